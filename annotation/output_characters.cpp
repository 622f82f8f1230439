#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "annotation/edit_control.h"
#include "annotation/key_injection.h"
#include "annotation/message_pump.h"
#include "annotation/ruby_cells.h"
#include "annotation/ruby_output.h"
#include "base/log.h"

namespace zavu {
namespace {

constexpr DWORD kEndAboveMs = 80;
constexpr DWORD kDownReleaseMs = 20;
constexpr DWORD kEndBelowMs = 100;
constexpr DWORD kEnterMs = 400;
constexpr DWORD kHomeMs = 40;
constexpr int kNewLinePixels = 4;

// Without a caret to watch, the time allowed grows with the number of Left keys.
constexpr DWORD blindDownMs(int lefts) {
    return 500 + 15 * lefts;
}

// Whether the caret is on the line where it was before Up, as the source of the track sees it.
bool staysOnItsLine(const CaretProbe& beforeUp, const CaretTrack& track) {
    const auto before = beforeUp.through(track.source);
    const auto after = track.before.through(track.source);
    return before && after && std::abs(after->y - before->y) < caretThreshold();
}

class CharacterOutput {
public:
    CharacterOutput(RubySession& session, RubyText lines);
    void write(bool newGroup);

private:
    void insertAboveCaretLine();
    void typeBothLines(bool opensLine);
    // Returns where the caret was before.
    CaretProbe goUp() const;
    void goBackDown(const CaretTrack& track) const;
    // Goes that many columns back first.
    void openLineBelow(int lefts) const;
    void pressEndIfWasAtEnd(DWORD waitMs) const;
    void logVerdict(const CaretTrack& track, bool openedLine) const;

    RubySession& m_session;
    const std::optional<EditControl> m_control = EditControl::focused();
    const bool m_atLineEnd = !m_control || m_control->caretAtLineEnd();
    const RubyText m_lines;
    const int m_pinyinUnits;
};

CharacterOutput::CharacterOutput(RubySession& session, RubyText lines)
    : m_session(session),
      m_lines(std::move(lines)),
      m_pinyinUnits(static_cast<int>(toWide(m_lines.pinyin).size())) {
    debugLog("RUBY char-in(batch) build=%s chars=%s py=%s pyChars=%d classic=%d", kRubyBuildTag,
             m_lines.chars.c_str(), m_lines.pinyin.c_str(), m_pinyinUnits, m_control.has_value());
    logDocumentTail("in");
    debugLog("RUBY caret atLineEnd=%d", m_atLineEnd);
}

void CharacterOutput::write(bool newGroup) {
    // In any other control the line above is unknown, and is taken to be there for the pinyin.
    const bool needsNewLine = newGroup && m_control;
    if (needsNewLine && m_control->isRichEditD2D()) {
        insertAboveCaretLine();
    } else {
        typeBothLines(needsNewLine);
    }
    m_session.finishCharacters();
}

void CharacterOutput::insertAboveCaretLine() {
    // The user's text before the caret stays on its line, and the pair goes below it.
    if (m_control->hasTextBeforeCaret()) {
        m_control->insertAt(m_control->lineStart() + m_control->lineLength(), L"\n");
    }
    const int caret = m_control->selectionStart();
    const int reportedStart = m_control->lineStart();
    const int lineStart = reportedStart < 0 ? caret : reportedStart;
    const std::wstring chars = toWide(m_lines.chars);
    debugLog("RUBY above-insert lineStart=%d selS=%d py=%d hz=%zu", lineStart, caret, m_pinyinUnits,
             chars.size());
    m_control->insertAt(lineStart, toWide(m_lines.pinyin + '\n'));
    m_control->insertAt(lineStart + m_pinyinUnits + 1, chars);
    logDocumentTail("above");
    debugTrace("[ZAVU] Ruby above-insert: %s\n", m_lines.chars.c_str());
}

// With `opensLine` the caret's line becomes the pinyin line.
void CharacterOutput::typeBothLines(bool opensLine) {
    const bool navigates = !isRubyNoArrows();
    // The pinyin line begins where the caret is: not after text of the user's.
    if (navigates && opensLine && m_control->hasTextBeforeCaret()) openLineBelow(0);
    const auto beforeUp = navigates && !opensLine ? std::optional(goUp()) : std::nullopt;
    logRubyCaret(opensLine ? "batch-new" : "batch-UP", 0, 1);
    logDocumentTail("up");

    const CaretTrack track = m_session.trackCaret([&] {
        typeTextWithCaretWait(m_lines.pinyin);
        logDocumentTail("py");
    });
    debugLog("RUBY batch-src-pick %s", track.describe().c_str());
    // A control that tells nothing of its lines may have had none above the caret. The source that
    // followed the pinyin shows whether Up went anywhere; others may report a fixed point.
    if (beforeUp && staysOnItsLine(*beforeUp, track)) {
        debugLog("RUBY batch-first-line: Up stayed on the line");
        opensLine = true;
    }

    if (navigates && opensLine) openLineBelow(m_pinyinUnits);
    if (navigates && !opensLine) goBackDown(track);
    logRubyCaret(opensLine ? "batch-ENTER" : "batch-DOWN", 0, 2);
    logDocumentTail("down");
    logVerdict(track, opensLine);

    typeTextWithCaretWait(m_lines.chars);
    logDocumentTail("hz");
    debugLog("RUBY batch-end ms=%lu", m_session.elapsedMs());
    debugTrace("[ZAVU] Ruby output(batch): %s done\n", m_lines.chars.c_str());
}

CaretProbe CharacterOutput::goUp() const {
    const CaretProbe before = m_session.probeCaret();
    m_session.pressUp(false);
    pressEndIfWasAtEnd(kEndAboveMs);
    return before;
}

void CharacterOutput::goBackDown(const CaretTrack& track) const {
    sendKeyPresses({{VK_LEFT, m_pinyinUnits}, {VK_DOWN}});
    m_session.waitForCaretDown(track, blindDownMs(m_pinyinUnits));
    // A second release, in case the host has missed the first and would go on repeating the key.
    sendEvents({keyboardEvent(VK_DOWN, 0, KEYEVENTF_KEYUP)});
    pumpFor(kDownReleaseMs);
    pressEndIfWasAtEnd(kEndBelowMs);
}

void CharacterOutput::openLineBelow(int lefts) const {
    const auto before = systemCaret();
    m_session.pressEnterAfter(VK_LEFT, lefts, true);
    pumpUntil(Pace::Relaxed, kEnterMs, [&](const PumpRound&) {
        const auto now = systemCaret();
        return before && now && now->y > before->y + kNewLinePixels;
    });
    sendKeyPresses({{VK_HOME}});
    pumpFor(kHomeMs);
}

void CharacterOutput::pressEndIfWasAtEnd(DWORD waitMs) const {
    if (!m_atLineEnd) return;
    sendKeyPresses({{VK_END}});
    pumpFor(waitMs);
}

// The verdict changes nothing here: the characters go wherever the caret is.
void CharacterOutput::logVerdict(const CaretTrack& track, bool openedLine) const {
    if (!debugEnabled()) return;
    const DownVerdict verdict =
        openedLine ? DownVerdict{} : m_session.caretMovedDown(track.source, track.reference());
    ColumnAlignment columns;
    if (const int width = m_control ? m_control->spaceWidth() : 0; width > 0) columns.pxW = width;
    debugLog("RUBY batch-down-verdict newGroup=%d %s", openedLine,
             m_session.describe(verdict, track.source, columns).c_str());
    if (!verdict.down) {
        debugLog("RUBY DOWN not applied; write Chinese at current caret (no Enter fallback)");
    }
}

}  // namespace

void outputRubyCharsBatch(RubySession& session, const std::string& chars,
                          const std::string& pinyin) {
    const auto control = EditControl::focused();
    const bool engAvailable = !control || control->fontHasGlyph(L'ŋ');
    debugLog("RUBY font ng=%d", engAvailable);
    const std::vector<RubyText> cells = pinyin.empty()
                                            ? std::vector{blankAbove(chars, kEnSpace)}
                                            : characterCells(chars, pinyin, engAvailable);
    outputRubyLines(session, cells, session.beginsNewGroup());
}

void outputRubyLines(RubySession& session, std::span<const RubyText> cells, bool newGroup) {
    while (!cells.empty()) {
        const auto control = EditControl::focused();
        std::size_t fit = control ? control->cellsThatFit(cells, newGroup) : cells.size();
        if (fit == 0 && !newGroup) {
            debugLog("RUBY pair full: new lines below");
            newGroup = true;
            fit = control->cellsThatFit(cells, true);
        }
        // A cell wider than the control goes on lines of its own all the same.
        fit = std::max<std::size_t>(fit, 1);
        CharacterOutput(session, joined(cells.first(fit))).write(newGroup);
        cells = cells.subspan(fit);
        newGroup = true;
    }
}

}  // namespace zavu
