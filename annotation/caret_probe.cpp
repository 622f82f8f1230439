/*
 * Reads the caret through the system, TSF and UI Automation, and compares two such looks to find a
 * source that saw it move. A caller probes before and after an action and hands both probes to
 * pickCaretSource; readCaret then follows a single source without the cost of the others. The rest
 * measures the caret and describes it for the logs.
 */
#include "annotation/caret_probe.h"

#include "base/log.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/process.h"

namespace zavu {
namespace {

constexpr int kDefaultThreshold = 3;
constexpr int kShortestCaret = 7;
constexpr int kTallestCaret = 79;

// Thread 0 stands for the foreground thread, which need not be the calling one.
std::optional<GUITHREADINFO> foregroundThreadInfo() {
    GUITHREADINFO info{.cbSize = sizeof(info)};
    return GetGUIThreadInfo(0, &info) ? std::optional(info) : std::nullopt;
}

// The call can succeed for a thread that has no caret, so the window is checked before the
// rectangle is used.
std::optional<RECT> foregroundCaret() {
    const auto info = foregroundThreadInfo();
    return info && info->hwndCaret ? std::optional(info->rcCaret) : std::nullopt;
}

}  // namespace

std::optional<POINT> CaretProbe::through(CaretSource source) const {
    switch (source) {
        case CaretSource::System:
            return cp;
        case CaretSource::Tsf:
            return tsf;
        case CaretSource::Automation:
            return uia;
        default:
            return std::nullopt;
    }
}

// In client coordinates, unlike the screen coordinates of the other two sources.
std::optional<POINT> systemCaret() {
    POINT point{};
    return GetCaretPos(&point) ? std::optional(point) : std::nullopt;
}

std::optional<POINT> readCaret(CaretSource source, const TsfCaretReader& readCaretRect) {
    switch (source) {
        case CaretSource::System:
            return systemCaret();
        case CaretSource::Tsf:
            return tryLocateCaretViaTSFSafe(readCaretRect);
        case CaretSource::Automation:
            return locateCaretViaUIASafe();
        default:
            return std::nullopt;
    }
}

CaretProbe probeCaret(const TsfCaretReader& readCaretRect) {
    return {systemCaret(), tryLocateCaretViaTSFSafe(readCaretRect), locateCaretViaUIASafe()};
}

// A source counts only if it answered both times, and a difference of one pixel is enough. If the
// system caret stays at (10,20) while TSF goes from (50,40) to (58,40), the result is Tsf.
CaretSource pickCaretSource(const CaretProbe& before, const CaretProbe& after) {
    for (const auto source : {CaretSource::System, CaretSource::Tsf, CaretSource::Automation}) {
        const auto from = before.through(source);
        const auto to = after.through(source);
        if (from && to && (from->x != to->x || from->y != to->y)) return source;
    }
    return CaretSource::None;
}

int currentCaretX() {
    if (const auto caret = systemCaret()) return caret->x;
    const auto info = foregroundThreadInfo();
    return info ? info->rcCaret.left : -1;
}

// Half the caret's height: 16 pixels give 8, and the limits 7 and 79 give 3 and 39. With no caret
// the height is 0, which falls outside the limits and gives the default.
int caretThreshold() {
    const int height = heightOf(foregroundCaret().value_or(RECT{}));
    return height >= kShortestCaret && height <= kTallestCaret ? height / 2 : kDefaultThreshold;
}

std::string pointText(std::optional<POINT> point) {
    const auto [x, y] = point.value_or(POINT{kNotMeasured, kNotMeasured});
    return formatText("(%ld,%ld)", x, y);
}

void logRubyCaret(const char* tag, std::size_t index, int step) {
    if (!debugEnabled()) return;
    const auto caret = systemCaret();
    const auto gui = foregroundCaret();
    debugLog("RUBY %s si=%zu seq=%d cls=%s cpOK=%d cp=%s gui=(%ld,%ld,h=%d)", tag, index, step,
             windowClassName(GetFocus()).c_str(), caret.has_value(), pointText(caret).c_str(),
             gui ? gui->left : -1, gui ? gui->top : -1, gui ? heightOf(*gui) : -1);
}

}  // namespace zavu
