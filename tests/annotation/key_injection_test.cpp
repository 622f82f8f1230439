#include "annotation/key_injection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zavu {
namespace {

constexpr LPARAM kLeftShiftFlags = 0x2A << 16;
constexpr LPARAM kRightShiftFlags = 0x36 << 16;
constexpr LPARAM kRightCtrlFlags = (0x1D << 16) | (1 << 24);
constexpr LPARAM kLeftAltFlags = 0x38 << 16;
constexpr LPARAM kRightAltFlags = (0x38 << 16) | (1 << 24);
constexpr WORD kModifierKeys[] = {VK_SHIFT,    VK_LSHIFT,   VK_RSHIFT, VK_CONTROL,
                                  VK_LCONTROL, VK_RCONTROL, VK_MENU,   VK_LMENU,
                                  VK_RMENU,    VK_LWIN,     VK_RWIN};

bool isDown(WORD key) {
    return GetKeyState(key) < 0;
}

// As the user's keys would leave the thread's key state.
void setKeyState(std::initializer_list<WORD> down) {
    BYTE state[256];
    ASSERT_TRUE(GetKeyboardState(state));
    for (const WORD key : kModifierKeys) state[key] &= 0x7F;
    for (const WORD key : down) state[key] |= 0x80;
    SetKeyboardState(state);
}

MSG keyMessage(UINT message, WPARAM key, LPARAM flags) {
    return {.message = message, .wParam = key, .lParam = flags};
}

TEST(SidedModifier, TellsTheSideFromTheEventAlone) {
    EXPECT_EQ(sidedModifier(VK_SHIFT, kLeftShiftFlags), VK_LSHIFT);
    EXPECT_EQ(sidedModifier(VK_SHIFT, kRightShiftFlags), VK_RSHIFT);
    EXPECT_EQ(sidedModifier(VK_CONTROL, 0x1D << 16), VK_LCONTROL);
    EXPECT_EQ(sidedModifier(VK_CONTROL, kRightCtrlFlags), VK_RCONTROL);
    EXPECT_EQ(sidedModifier(VK_RSHIFT, 0), VK_RSHIFT);
    EXPECT_EQ(sidedModifier(VK_MENU, kLeftAltFlags), VK_LMENU);
    EXPECT_EQ(sidedModifier(VK_MENU, kRightAltFlags), VK_RMENU);
    EXPECT_EQ(sidedModifier(VK_RWIN, 0), VK_RWIN);
    EXPECT_EQ(sidedModifier('A', kRightShiftFlags), std::nullopt);
}

// The host sees no modifier while the writer is at work; afterwards the key state shows what the
// user's own events left, whether the key sink was shown them or only the thread's messages.
TEST(ModifiersHidden, ShowTheUsersModifiersAgainAsTheirEventsLeftThem) {
    struct Case {
        const char* name;
        std::initializer_list<WORD> heldBefore;
        std::function<void(KeyOriginReader&)> duringOutput;
        std::initializer_list<WORD> heldAfter;
    };
    const Case cases[] = {
        {"Shift held throughout",
         {VK_SHIFT, VK_LSHIFT},
         [](KeyOriginReader&) {},
         {VK_SHIFT, VK_LSHIFT}},
        {"Shift let go, seen by the key sink",
         {VK_SHIFT, VK_LSHIFT},
         [](KeyOriginReader& reader) {
             reader.test({VK_SHIFT, true, kLeftShiftFlags});
         },
         {}},
        {"Shift let go, seen only as a message",
         {VK_SHIFT, VK_RSHIFT},
         [](KeyOriginReader&) { noteKeyMessage(keyMessage(WM_KEYUP, VK_SHIFT, kRightShiftFlags)); },
         {}},
        {"Shift let go and pressed again",
         {VK_SHIFT, VK_LSHIFT},
         [](KeyOriginReader& reader) {
             noteKeyMessage(keyMessage(WM_KEYUP, VK_SHIFT, kLeftShiftFlags));
             reader.test({VK_SHIFT, false, kLeftShiftFlags});
         },
         {VK_SHIFT, VK_LSHIFT}},
        {"the right Ctrl pressed",
         {},
         [](KeyOriginReader& reader) {
             reader.test({VK_CONTROL, false, kRightCtrlFlags});
         },
         {VK_CONTROL, VK_RCONTROL}},
        {"Alt let go, seen only as a system key's message",
         {VK_MENU, VK_LMENU},
         [](KeyOriginReader&) {
             noteKeyMessage(keyMessage(WM_SYSKEYUP, VK_MENU, kLeftAltFlags | (KF_ALTDOWN << 16)));
         },
         {}},
        {"AltGr pressed, which is the left Ctrl with the right Alt",
         {},
         [](KeyOriginReader& reader) {
             reader.test({VK_CONTROL, false, 0x1D << 16});
             reader.test({VK_MENU, false, kRightAltFlags});
         },
         {VK_CONTROL, VK_LCONTROL, VK_MENU, VK_RMENU}},
        {"the left Windows key held and the right one pressed",
         {VK_LWIN},
         [](KeyOriginReader& reader) {
             reader.test({VK_RWIN, false, 0x5C << 16});
         },
         {VK_LWIN, VK_RWIN}},
    };
    for (const auto& [name, heldBefore, duringOutput, heldAfter] : cases) {
        SCOPED_TRACE(name);
        const auto downAfter = [&heldAfter](WORD key) {
            return std::ranges::count(heldAfter, key) > 0;
        };
        const auto noneDown = [] { return std::ranges::none_of(kModifierKeys, isDown); };
        setKeyState(heldBefore);
        {
            const ModifiersHidden hidden;
            hideModifiersFromHost();
            EXPECT_TRUE(noneDown());
            KeyOriginReader reader;
            duringOutput(reader);
            hideModifiersFromHost();
            EXPECT_TRUE(noneDown());
            const auto held = usersHiddenModifiers();
            ASSERT_TRUE(held);
            EXPECT_EQ(*held, (HeldModifiers{.leftShift = downAfter(VK_LSHIFT),
                                            .rightShift = downAfter(VK_RSHIFT),
                                            .ctrl = downAfter(VK_CONTROL),
                                            .alt = downAfter(VK_MENU),
                                            .win = downAfter(VK_LWIN) || downAfter(VK_RWIN)}));
        }
        for (const WORD key : kModifierKeys) EXPECT_EQ(isDown(key), downAfter(key)) << key;
        EXPECT_FALSE(usersHiddenModifiers());
    }
    setKeyState({});
}

TEST(ModifiersHidden, OutsideAnOutputTheKeyStateIsLeftAlone) {
    setKeyState({VK_SHIFT, VK_LSHIFT});
    hideModifiersFromHost();
    noteKeyMessage(keyMessage(WM_KEYUP, VK_SHIFT, kLeftShiftFlags));
    EXPECT_TRUE(isDown(VK_SHIFT));
    EXPECT_FALSE(usersHiddenModifiers());
    setKeyState({});
}

}  // namespace
}  // namespace zavu
