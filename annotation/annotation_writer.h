#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "annotation/annotation_state.h"
#include "annotation/caret_probe.h"
#include "annotation/ruby_session.h"
#include "ui/toolkit/window.h"

namespace zavu {

enum class RubyKind { AboveCharacters = 1, AboveWord = 2 };

// Types pinyin above chosen text into the host's document. Outputs are written one at a time and in
// the order given, from the host's message loop once the key handler has returned.
class AnnotationWriter final : private Window {
public:
    AnnotationWriter(AnnotationState& state, AnnotationHost host);

    // The pinyin has tone marks, and spaces between its syllables. Text without any goes in
    // plainly, under blanks where it follows annotated text.
    void rubyQueue(RubyKind kind, std::string_view chars, std::string_view pinyin);
    // Writes a mark after annotated characters, at once unless output is waiting. The host takes
    // the writer's keys as if no modifier were down, so a Shift held for the mark is no reason to
    // wait.
    void outputRubyPunct(std::string_view text);

private:
    struct Output {
        std::optional<RubyKind> kind;  // Nothing for a punctuation mark.
        std::string chars;
        std::string pinyin;
    };

    enum class Replay { Done, OutputQueued, Waiting };

    MessageResult onMessage(const Message& message) override;
    bool post(UINT message);
    void onPosted(UINT message);
    void run(bool insideKeyHandler);
    void writeNext();
    static void writeOutput(RubySession& session, const Output& output);
    bool keepsToLinePair(RubyKind kind) const;
    void writePlainly(const std::string& text);
    bool caretHasLeftOutput() const;
    void noteWhereOutputEnds();
    Replay replayUntilOutput();
    bool waitForModifiersUp();
    void sendHeldKeys();

    AnnotationState& m_state;
    AnnotationHost m_host;
    std::deque<Output> m_queue;
    std::optional<CaretProbe> m_caretAfterOutput;
    int m_modifierPolls = 0;  // Looks at the modifiers since the held keys were first due.
};

}  // namespace zavu
