#include "annotation/key_injection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zavu {
namespace {

constexpr LPARAM kLeftShiftFlags = 0x2A << 16;
constexpr LPARAM kRightShiftFlags = 0x36 << 16;
constexpr LPARAM kRightCtrlFlags = (0x1D << 16) | (1 << 24);

bool isDown(int key) {
    return GetKeyState(key) < 0;
}

// As the user's keys would leave the thread's key state.
void setKeyState(std::initializer_list<WORD> down) {
    BYTE state[256];
    ASSERT_TRUE(GetKeyboardState(state));
    for (const WORD key : {VK_SHIFT, VK_LSHIFT, VK_RSHIFT, VK_CONTROL, VK_LCONTROL, VK_RCONTROL}) {
        state[key] &= 0x7F;
    }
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
    EXPECT_EQ(sidedModifier('A', kRightShiftFlags), std::nullopt);
}

// The host sees no modifier while the writer is at work; afterwards the key state shows what the
// user's own events left, whether the key sink was shown them or only the thread's messages.
TEST(ModifiersHidden, ShowTheUsersModifiersAgainAsTheirEventsLeftThem) {
    struct Case {
        const char* name;
        std::initializer_list<WORD> heldBefore;
        std::function<void(KeyOriginReader&)> duringOutput;
        bool shiftAfter;
        bool ctrlAfter;
    };
    const Case cases[] = {
        {"Shift held throughout", {VK_SHIFT, VK_LSHIFT}, [](KeyOriginReader&) {}, true, false},
        {"Shift let go, seen by the key sink",
         {VK_SHIFT, VK_LSHIFT},
         [](KeyOriginReader& reader) {
             reader.test({VK_SHIFT, true, kLeftShiftFlags});
         },
         false,
         false},
        {"Shift let go, seen only as a message",
         {VK_SHIFT, VK_RSHIFT},
         [](KeyOriginReader&) { noteKeyMessage(keyMessage(WM_KEYUP, VK_SHIFT, kRightShiftFlags)); },
         false,
         false},
        {"Shift let go and pressed again",
         {VK_SHIFT, VK_LSHIFT},
         [](KeyOriginReader& reader) {
             noteKeyMessage(keyMessage(WM_KEYUP, VK_SHIFT, kLeftShiftFlags));
             reader.test({VK_SHIFT, false, kLeftShiftFlags});
         },
         true,
         false},
        {"the right Ctrl pressed",
         {},
         [](KeyOriginReader& reader) {
             reader.test({VK_CONTROL, false, kRightCtrlFlags});
         },
         false,
         true},
    };
    for (const auto& [name, heldBefore, duringOutput, shiftAfter, ctrlAfter] : cases) {
        SCOPED_TRACE(name);
        setKeyState(heldBefore);
        {
            const ModifiersHidden hidden;
            hideModifiersFromHost();
            EXPECT_FALSE(isDown(VK_SHIFT) || isDown(VK_CONTROL) || isDown(VK_LSHIFT));
            KeyOriginReader reader;
            duringOutput(reader);
            hideModifiersFromHost();
            EXPECT_FALSE(isDown(VK_SHIFT) || isDown(VK_CONTROL));
            const auto held = usersHiddenModifiers();
            ASSERT_TRUE(held);
            EXPECT_EQ(held->shift, shiftAfter);
            EXPECT_EQ(held->ctrl, ctrlAfter);
        }
        EXPECT_EQ(isDown(VK_SHIFT), shiftAfter);
        EXPECT_EQ(isDown(VK_CONTROL), ctrlAfter);
        EXPECT_EQ(isDown(VK_RCONTROL), ctrlAfter);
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
