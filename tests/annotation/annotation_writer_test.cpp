#include "annotation/annotation_writer.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "tests/annotation/visible_blanks.h"
#include "tools/text_host/desktop.h"
#include "tools/text_host/editor.h"

// The queue, without a text service: no key comes back as an echo.
namespace zavu {
namespace {

class AnnotationQueue : public testing::Test {
protected:
    std::string document() {
        host::settle();
        return visibleBlanks(editor.text());
    }

    host::Editor editor{host::ControlKind::Edit};
    AnnotationState state;
    AnnotationWriter writer{
        state,
        {.owner = nullptr,
         .readCaretRect = [] { return std::nullopt; },
         .commitText =
             [this](std::string_view text) { editor.replace(editor.selection(), toWide(text)); }}};
};

TEST_F(AnnotationQueue, WritesEveryOutputInOrderOnceTheKeyHandlerHasReturned) {
    state.inKeyHandler = true;
    writer.rubyQueue(RubyKind::AboveCharacters, "你", "nǐ");
    writer.rubyQueue(RubyKind::AboveCharacters, "好", "hǎo");
    for (int i = 0; i < 20; ++i) host::dispatchNextMessage();
    EXPECT_EQ(editor.text(), "");

    state.inKeyHandler = false;
    host::once([&] { return state.rubyBusy; },
               [&] {
                   writer.rubyQueue(RubyKind::AboveCharacters, "吗", "ma");
                   writer.outputRubyPunct("？");
               });
    EXPECT_EQ(document(), "_nǐ___hǎo__ma__     \n_你___好___吗__ ？  ");
}

TEST_F(AnnotationQueue, TheHostsQuitMessageOutlivesAnOutput) {
    writer.rubyQueue(RubyKind::AboveCharacters, "你", "nǐ");
    PostQuitMessage(7);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    EXPECT_EQ(message.wParam, 7u);
    EXPECT_FALSE(state.rubyBusy);
    EXPECT_EQ(document(), "_nǐ__\n_你__");
}

}  // namespace
}  // namespace zavu
