/*
 * Drives the on-screen keyboard by mouse and by physical keys, and checks the text that reaches
 * the document. The fixture opens it from the main menu with no input under way, so it takes the
 * physical keys from the start. Tests that need an input first either close it, type and open it
 * again, or use a Scenario of their own.
 */
#include <gtest/gtest.h>

#include "tests/scenarios/tool_windows.h"
#include "ui/keyboard/keyboard_geometry.h"

namespace zavu::host {
namespace {

class SoftKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        chooseFromMainMenu(MenuCommand::SoftKeyboard);
        m_window = findWindow(kSoftKeyboardClass);
        ASSERT_TRUE(m_window);
        // Recomputes the layout from the client width at the default scale, so that clicks land on
        // the keys as the window drew them.
        m_geometry = layoutSoftKeyboard(clientRect(m_window).right, Dpi{});
    }

    void press(KeyboardButton button) { click(m_window, centreOf(m_geometry[button])); }
    POINT centreOfKey(UINT virtualKey) const {
        // A virtual key without a place on the keyboard makes value() throw, so pass only keys
        // that it shows.
        return centreOf(m_geometry.keys[softKeyOfVirtualKey(virtualKey).value()]);
    }
    void press(UINT virtualKey) { click(m_window, centreOfKey(virtualKey)); }
    void chooseLayout(int layout) {
        // The choice is arranged before the click, because the menu is already waiting for input
        // while the click is being handled.
        onceShown(kMenuClass, [layout] { queueMenuClick(kFirstChoice + layout); });
        press(KeyboardButton::LayoutMenu);
    }

    Scenario m_scenario;
    HWND m_window = nullptr;
    KeyboardGeometry m_geometry{};
};

// Shift stays on through key presses and changes of layout: after it W gives a capital, Q in the
// previous layout gives ㅃ, and Q two layouts further on gives the Greek capital Α. Backspace then
// removes the Β from W.
TEST_F(SoftKeyboardTest, CommitsByClick) {
    press('Q');
    press('Q');
    press(KeyboardButton::Shift);
    press('W');
    press(KeyboardButton::Previous);
    press('Q');
    press('A');  // This layout has nothing shifted there.
    press(KeyboardButton::Next);
    press(KeyboardButton::Next);
    press('Q');
    press('W');
    press(KeyboardButton::Backspace);
    EXPECT_EQ(m_scenario.document(), "qqWㅃΑ");
    expectFocusInDocument(m_scenario);
}

TEST_F(SoftKeyboardTest, EveryPressOfAKeyTypesHoweverQuick) {
    doubleClick(m_window, centreOfKey('Q'));
    EXPECT_EQ(m_scenario.document(), "qq");
}

TEST_F(SoftKeyboardTest, TakesThePhysicalKeysUntilItIsClosed) {
    chooseLayout(1);
    // The 1 has no Greek counterpart and passes through unchanged.
    EXPECT_EQ(m_scenario.type("qW1"), "αΒ1");
    chooseLayout(3);
    expectFocusInDocument(m_scenario);
    EXPECT_EQ(m_scenario.type("Q"), "αΒ1ㄆ");
    press(KeyboardButton::Close);
    EXPECT_EQ(m_scenario.type("hao<Space>"), "αΒ1ㄆ好");
}

TEST_F(SoftKeyboardTest, AClickDuringAnInputKeepsWhatWasTyped) {
    // The keyboard is closed first so that the letters start an input instead of being typed by
    // it.
    press(KeyboardButton::Close);
    m_scenario.type("nihaoo");
    chooseFromMainMenu(MenuCommand::SoftKeyboard);
    // While an input is open, Backspace edits it: nihaoo becomes nihao, and 1 then picks 你好.
    press(KeyboardButton::Backspace);
    EXPECT_EQ(m_scenario.type("1"), "你好");
    press(KeyboardButton::Close);
    m_scenario.type("hao");
    chooseFromMainMenu(MenuCommand::SoftKeyboard);
    press('Q');
    // A character key clicked during an input commits its letters unconverted and then adds its
    // own.
    EXPECT_EQ(m_scenario.document(), "你好haoq");
}

TEST_F(SoftKeyboardTest, AnInputKeepsItsKeysInAnotherLayout) {
    chooseLayout(1);
    press(KeyboardButton::Close);
    m_scenario.type("nihao");
    chooseFromMainMenu(MenuCommand::SoftKeyboard);
    // The 1 still goes to the candidates; the a comes after them and gives κ, so the layout also
    // survived closing.
    EXPECT_EQ(m_scenario.type("1a"), "你好κ");
}

// Opened while candidates are shown, it leaves the keys to the input until that has ended.
TEST(SoftKeyboard, LeavesTheKeysOfAnInputToIt) {
    const struct {
        Config config;
        std::string typed;
        std::string keys;
        std::string document;
    } cases[] = {
        {{}, "nihao", "1a", "你好a"},     {{}, "ni", "hao<Space>", "你好"},
        {{}, "hao", ";2", "háo"},         {{}, "hao", "]1", "好"},
        {{}, "xi", "'an<Space>", "西安"}, {{}, "hao", ",", "hao，"},
        {{}, "hao", "<Shift+2>", "豪"},   {{.mode = InputMode::Shuangpin}, "nihp", "1a", "你好a"},
    };
    for (const auto& [config, typed, keys, document] : cases) {
        SCOPED_TRACE(typed + keys);
        Scenario scenario({.config = config});
        scenario.type(typed);
        chooseFromMainMenu(MenuCommand::SoftKeyboard);
        // In "1a" the 1 ends the input, so the a is typed by the keyboard instead of opening a new
        // input.
        EXPECT_EQ(scenario.type(keys), document);
    }
}

TEST_F(SoftKeyboardTest, ACancelledMenuKeepsTheLayout) {
    press(KeyboardButton::Next);
    onceShown(kMenuClass, [] { queueKeys("<Esc>"); });
    press(KeyboardButton::LayoutMenu);
    EXPECT_EQ(m_scenario.type("q"), "α");
}

TEST_F(SoftKeyboardTest, TheServiceMayBeReleasedUnderItsMenu) {
    onceShown(kMenuClass, [&] { m_scenario.host().releaseService(); });
    press(KeyboardButton::LayoutMenu);
    // By the time the click returns the menu has gone, and the released service must have taken
    // the window with it. With no service left, q reaches the document as it is.
    EXPECT_FALSE(IsWindow(m_window));
    EXPECT_EQ(m_scenario.type("q"), "q");
}

}  // namespace
}  // namespace zavu::host
