/*
 * Drives the modal entry dialog the way a user would. run() registers the user's actions first and
 * then opens the dialog, because that call comes back only when the dialog is gone. The tests read
 * the outcome from the returned flag and from the fields vector, which the dialog both shows and
 * fills.
 */
#include "ui/entry_dialog.h"

#include <gtest/gtest.h>

#include "tools/text_host/desktop.h"
#include "tools/text_host/keyboard.h"

namespace zavu {
namespace {

HWND dialog() {
    return host::findWindow(L"ZAVUDictEditWnd");
}

class EntryDialogTest : public testing::Test {
protected:
    ~EntryDialogTest() override { DestroyWindow(owner); }

    bool run(std::function<void()> user) {
        host::once([] { return dialog() != nullptr; }, std::move(user));
        const bool accepted = showEntryEditDialog(owner, "", fields);
        EXPECT_EQ(dialog(), nullptr);
        return accepted;
    }

    HWND owner = CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, {}, {}, {}, {});
    std::vector<DialogField> fields = {{"code", "ab"}, {"text", "one\ntwo", true}};
};

TEST_F(EntryDialogTest, EnterBreaksALongFieldAndConfirmsAShortOne) {
    EXPECT_TRUE(run([&] {
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_EQ(SendDlgItemMessageW(dialog(), 101, EM_GETLINECOUNT, 0, 0), 2);
        // A second dialog is refused while one is open, even when it is given no owner.
        EXPECT_FALSE(showEntryEditDialog(nullptr, "second", fields));
        // Enter breaks the line after "zero" in the long field and, one Tab later, confirms.
        host::queueKeys("<End>c<Tab><Up><Home>zero<Enter><Tab><Enter>");
    }));
    EXPECT_EQ(fields[0].value, "abc");
    EXPECT_EQ(fields[1].value, "zero\none\ntwo");
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(EntryDialogTest, EveryWayOfCancellingLeavesTheFields) {
    // Every round opens the dialog on the same owner, so the way that destroys it has to stay
    // last.
    const std::function<void()> ways[] = {
        [] { host::queueKeys("<Esc>"); },
        [] {
            host::queueClick(dialog(), {490, 290});
        },
        [] { SendMessageW(dialog(), WM_CLOSE, 0, 0); },
        [&] { DestroyWindow(owner); },
    };
    for (const auto& cancel : ways) {
        EXPECT_FALSE(run([&] {
            // There must be something typed to lose, or the check for "ab" would prove nothing.
            SetDlgItemTextW(dialog(), 100, L"typed");
            cancel();
        }));
        EXPECT_EQ(fields[0].value, "ab");
    }
}

TEST_F(EntryDialogTest, HandsTheQuitMessageOn) {
    EXPECT_FALSE(run([] { PostQuitMessage(7); }));
    MSG message{};
    // WM_QUIT is tested for before dispatching, so the loop stops with it still in message.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
        DispatchMessageW(&message);
    }
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 7u);
}

}  // namespace
}  // namespace zavu
