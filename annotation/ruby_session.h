#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "annotation/annotation_state.h"
#include "annotation/caret_probe.h"

namespace zavu {

// After Unicode input that is not waited for.
inline constexpr DWORD kSettleMs = 15;

// Carries the caret back to the column where an output began when Up or Down has left it on a
// shorter line. Only a classic edit control tells how wide a column is.
struct ColumnAlignment {
    static constexpr int kDefaultColumnPixels = 8;

    int startX = -1;
    int pxW = kDefaultColumnPixels;
    bool canAlign = false;

    static ColumnAlignment atCaret();
    void alignToStartColumn() const;
};

// The source that followed the pinyin, and what it showed before and after it.
struct CaretTrack {
    CaretSource source = CaretSource::None;
    CaretProbe before;
    CaretProbe after;

    std::optional<POINT> reference() const { return after.through(source); }
    std::string describe() const;
};

// Whether Down has taken the caret to another line.
struct DownVerdict {
    std::optional<int> dy;  // Nothing when it could not be measured.
    bool down = true;
};

// Whether the caret is at the end of a pair of annotated lines.
bool caretEndsLinePair(const AnnotationState& state);

// One output: the steps that the writers share. While it lives the key sink knows that keys are
// echoes, and the system's timer is fine enough for the short waits.
class RubySession {
public:
    RubySession(AnnotationState& state, const AnnotationHost& host);
    RubySession(const RubySession&) = delete;
    RubySession& operator=(const RubySession&) = delete;
    ~RubySession();

    AnnotationState& state() const { return m_state; }
    DWORD elapsedMs() const { return GetTickCount() - m_start; }
    // Up and Down keep the caret's pixel column, which a proportional font puts inside the other
    // line, so at the end of a pair of lines End has to follow them.
    bool extendsLinePair() const { return caretEndsLinePair(m_state); }
    // Whether the output opens a new pair of lines at the caret, a group, rather than going on with
    // the lines above it: the first of all, and any after Enter, under a line of the user's or
    // after text of the user's on the caret's line. The output is taken to belong to a group from
    // then on.
    bool beginsNewGroup() const;
    // The caret stands after annotated characters, where the next output can go on.
    void finishCharacters();

    // Until the key sink has seen that many more keys. The first also ends once the host has gone
    // quiet, since some hosts never show injected keys to the input method.
    void waitForKeyEcho(int count, DWORD maxMs) const;
    void waitForKeyEchoOrTimeout(int count, DWORD maxMs) const;
    void pressUp(bool thenEnd) const;
    // Goes that many columns to one side, and then opens a line with an Enter that is let through.
    void pressEnterAfter(WORD sideKey, int columns, bool viaLineEnd) const;

    template <typename Typing>
    CaretTrack trackCaret(Typing type) const {
        const CaretProbe before = probeCaret();
        type();
        const CaretProbe after = probeCaret();
        return {pickCaretSource(before, after), before, after};
    }
    std::optional<POINT> readCaret(CaretSource source) const;
    CaretProbe probeCaret() const { return zavu::probeCaret(m_host.readCaretRect); }

    void waitForCaretDown(const CaretTrack& track, DWORD blindLimitMs) const;
    DownVerdict caretMovedDown(CaretSource source, std::optional<POINT> reference,
                               bool whenUnmeasured = true) const;
    std::string describe(const DownVerdict& verdict, CaretSource source,
                         const ColumnAlignment& alignment) const;

private:
    AnnotationState& m_state;
    const AnnotationHost& m_host;
    const ModifiersHidden m_modifiersHidden;
    DWORD m_start = GetTickCount();
};

// One unit at a time, each after the host has taken the one before.
void typeTextWithCaretWait(std::string_view text);

// While the marker file is there, the character writers send no navigation keys.
bool isRubyNoArrows();

}  // namespace zavu
