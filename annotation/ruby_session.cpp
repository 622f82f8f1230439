#include "annotation/ruby_session.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <utility>

#include "annotation/edit_control.h"
#include "annotation/key_injection.h"
#include "annotation/message_pump.h"
#include "base/log.h"
#include "base/system.h"
#include "base/text.h"
#include "ui/toolkit/process.h"

namespace zavu {
namespace {

constexpr UINT kTimerResolutionMs = 1;

constexpr DWORD kUpEchoMs = 300;
constexpr DWORD kQuietAfterMs = 80;
constexpr int kQuietRounds = 8;

constexpr DWORD kLongestDownWaitMs = 6000;
constexpr DWORD kStuckAtStartMs = 400;
constexpr int kStartColumnSlack = 8;

constexpr DWORD kWatchedUnitMs = 200;
constexpr DWORD kBlindUnitMs = 25;

constexpr int kMostPlausibleSpaces = 200;
constexpr int kMostSpacesPressed = 100;
constexpr DWORD kAfterSpacesMs = 10;

constexpr ULONGLONG kMarkerCheckMs = 1000;

// Windows does not always take this library from its own folder: imported, it would be looked for
// beside the host first.
struct TimerResolution {
    using Change = UINT WINAPI(UINT);
    Change* raise = systemFunction<Change>(L"winmm.dll", "timeBeginPeriod");
    Change* lower = systemFunction<Change>(L"winmm.dll", "timeEndPeriod");
};

const TimerResolution& timerResolution() {
    static const TimerResolution functions;
    return functions;
}

// A control that scrolls sideways moves the caret on the screen when it shows another part of the
// line, so the caret is measured from the line's start where the control tells it.
int caretXInLine(const std::optional<EditControl>& control) {
    const auto offset = control ? control->caretOffsetInLine() : std::nullopt;
    return offset ? *offset : currentCaretX();
}

}  // namespace

ColumnAlignment ColumnAlignment::atCaret() {
    const auto control = EditControl::focused();
    ColumnAlignment alignment{.startX = caretXInLine(control)};
    if (alignment.startX < 1 || !control) return alignment;
    const int lineStart = control->lineStart();
    const int column = control->selectionStart() - lineStart;
    if (lineStart < 0 || column < 1) return alignment;
    alignment.pxW = alignment.startX / column;
    // A line scrolled far to the left has fewer pixels before the caret than columns.
    alignment.canAlign = alignment.pxW > 0;
    return alignment;
}

void ColumnAlignment::alignToStartColumn() const {
    if (!canAlign) return;
    const int x = caretXInLine(EditControl::focused());
    if (x < 0 || startX - x <= pxW) return;
    const int spaces = (startX - x) / pxW;
    if (spaces > kMostPlausibleSpaces) return;
    sendKeyPresses({{VK_SPACE, std::min(spaces, kMostSpacesPressed)}});
    Sleep(kAfterSpacesMs);
}

std::string CaretTrack::describe() const {
    return formatText("src=%d cp=%d tsf=%d uia=%d preCp=%s postCp=%s", static_cast<int>(source),
                      before.cp.has_value(), before.tsf.has_value(), before.uia.has_value(),
                      pointText(before.cp).c_str(), pointText(after.cp).c_str());
}

RubySession::RubySession(AnnotationState& state, const AnnotationHost& host)
    : m_state(state), m_host(host) {
    m_state.rubyBusy = true;
    if (const auto raise = timerResolution().raise) raise(kTimerResolutionMs);
}

RubySession::~RubySession() {
    m_state.rubyBusy = false;
    if (const auto lower = timerResolution().lower) lower(kTimerResolutionMs);
}

bool caretEndsLinePair(const AnnotationState& state) {
    const auto control = EditControl::focused();
    if (!control) return state.rubyReady;
    // A pair begun by a mark has blanks above it.
    const LineKind above = control->lineAbove();
    return control->caretAtLineEnd() && (above == LineKind::Pinyin || above == LineKind::Blank);
}

bool RubySession::beginsNewGroup() const {
    const auto control = EditControl::focused();
    const LineKind above = control ? control->lineAbove() : LineKind::Unknown;
    const bool fromEnter = std::exchange(m_state.rubyFromEnter, false);
    const bool started = std::exchange(m_state.rubyGroupStarted, true);
    const bool usersTextBefore = control && control->textBeforeCaretOutgrowsLineAbove();
    const bool newGroup = !started || fromEnter || above == LineKind::Text || usersTextBefore;
    debugLog(
        "RUBY group fromEnter=%d ever=%d upperRuby=%d upperBlank=%d checked=%d usersText=%d "
        "newGroup=%d",
        fromEnter, started, above == LineKind::Pinyin, above == LineKind::Blank,
        above != LineKind::Unknown, usersTextBefore, newGroup);
    return newGroup;
}

void RubySession::finishCharacters() {
    m_state.afterRubyOutput = true;
    m_state.rubyReady = true;
}

void RubySession::waitForKeyEcho(int count, DWORD maxMs) const {
    const unsigned before = m_state.keyEchoCount;
    pumpUntil(Pace::Brisk, maxMs, [&](const PumpRound& round) {
        return std::cmp_greater_equal(m_state.keyEchoCount - before, count) ||
               (round.elapsedMs >= kQuietAfterMs && round.idleRounds >= kQuietRounds);
    });
}

void RubySession::waitForKeyEchoOrTimeout(int count, DWORD maxMs) const {
    const unsigned before = m_state.keyEchoCount;
    pumpUntil(Pace::Brisk, maxMs, [&](const PumpRound&) {
        return std::cmp_greater_equal(m_state.keyEchoCount - before, count);
    });
}

void RubySession::pressUp(bool thenEnd) const {
    sendKeyPresses({{VK_UP}, {VK_END, thenEnd}});
    waitForKeyEcho(1 + thenEnd, kUpEchoMs);
}

void RubySession::pressEnterAfter(WORD sideKey, int columns, bool viaLineEnd) const {
    sendKeyPresses({{sideKey, columns}, {VK_END, viaLineEnd}, {VK_RETURN}});
}

std::optional<POINT> RubySession::readCaret(CaretSource source) const {
    return zavu::readCaret(source, m_host.readCaretRect);
}

void RubySession::waitForCaretDown(const CaretTrack& track, DWORD blindLimitMs) const {
    const auto start = track.before.through(track.source);
    const auto reference = track.reference();
    if (!start || !reference) return pumpFor(std::min(blindLimitMs, kLongestDownWaitMs));

    const int threshold = caretThreshold();
    std::optional<DWORD> atStartSince;
    pumpUntil(Pace::Relaxed, kLongestDownWaitMs, [&](const PumpRound& round) {
        const auto caret = readCaret(track.source);
        if (!caret) return round.elapsedMs >= blindLimitMs;
        if (caret->y - reference->y >= threshold) return true;
        // The Left keys are through and the caret stays: there is no line to go down to.
        if (caret->x > start->x + kStartColumnSlack) {
            atStartSince.reset();
        } else if (!atStartSince) {
            atStartSince = round.elapsedMs;
        }
        return atStartSince && round.elapsedMs - *atStartSince >= kStuckAtStartMs;
    });
}

DownVerdict RubySession::caretMovedDown(CaretSource source, std::optional<POINT> reference,
                                        bool whenUnmeasured) const {
    const auto caret = reference ? readCaret(source) : std::nullopt;
    if (!caret) return {.down = whenUnmeasured};
    const int dy = caret->y - reference->y;
    return {dy, std::abs(dy) >= caretThreshold()};
}

std::string RubySession::describe(const DownVerdict& verdict, CaretSource source,
                                  const ColumnAlignment& alignment) const {
    return formatText("dy=%d measured=%d downOK=%d src=%d th=%d ready=%d canAlign=%d pxW=%d",
                      verdict.dy.value_or(kNotMeasured), verdict.dy.has_value(), verdict.down,
                      static_cast<int>(source), caretThreshold(), m_state.rubyReady,
                      alignment.canAlign, alignment.pxW);
}

void typeTextWithCaretWait(std::string_view text) {
    const bool classic = EditControl::focused().has_value();
    for (const wchar_t unit : toWide(text)) {
        const auto before = classic ? systemCaret() : std::nullopt;
        sendUnicodeChars({&unit, 1});
        pumpUntil(Pace::Eager, before ? kWatchedUnitMs : kBlindUnitMs, [&](const PumpRound&) {
            const auto now = before ? systemCaret() : std::nullopt;
            return now && (now->x > before->x || now->y != before->y);
        });
    }
    Sleep(kSettleMs);
}

bool isRubyNoArrows() {
    static std::atomic<ULONGLONG> nextCheck = 0;
    static std::atomic<bool> present = false;
    if (const ULONGLONG now = GetTickCount64(); now >= nextCheck) {
        nextCheck = now + kMarkerCheckMs;
        present = fileExists(tempFolder() / "zavu_ruby_noarrows.flag");
    }
    return present;
}

}  // namespace zavu
