#include "tools/text_host/keyboard.h"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "tools/text_host/candidate_finder.h"
#include "tools/text_host/desktop.h"

namespace zavu::host {
namespace {

// Without the flag these would be the numeric keypad's keys of the same name, and Wine
// would take the right Shift for the left.
bool isExtended(WORD key) {
    constexpr WORD kOthers[] = {VK_DELETE, VK_DIVIDE, VK_RSHIFT, VK_RCONTROL,
                                VK_RMENU,  VK_LWIN,   VK_RWIN};
    return (key >= VK_PRIOR && key <= VK_DOWN) ||
           std::ranges::find(kOthers, key) != std::end(kOthers);
}

void queueKey(WORD key, DWORD direction) {
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki = {.wVk = key,
                .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                .dwFlags = direction | (isExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0),
                .dwExtraInfo = kTypistMark};
    SendInput(1, &input, sizeof input);
}

void queueRelease(const Gesture& gesture) {
    if (gesture.kind == Gesture::Kind::Hold) return;
    for (const WORD key : gesture.keys | std::views::reverse) queueKey(key, KEYEVENTF_KEYUP);
}

// The keys come up as soon as the last one has been seen, before any work that it posted: nobody
// keeps a key down for the whole of an annotation output.
void performKeys(const Gesture& gesture) {
    if (gesture.kind != Gesture::Kind::Release) {
        for (const WORD key : gesture.keys) {
            queueKey(key, 0);
            dispatchNextMessage(WM_KEYFIRST, WM_KEYLAST);
        }
    }
    queueRelease(gesture);
    settle();
}

}  // namespace

void perform(const Gesture& gesture) {
    if (!gesture.keys.empty()) return performKeys(gesture);

    const bool onRow = gesture.kind == Gesture::Kind::ClickRow;
    const auto point = onRow ? findBottomRow(gesture.number) : findCandidate(gesture.number);
    if (!point) throw std::runtime_error("nothing of that number is there to click");
    click(findWindow(kCandidateWindowClass), *point);
}

void queueKeys(std::string_view notation) {
    for (const Gesture& gesture : parseKeyNotation(notation)) {
        if (gesture.kind != Gesture::Kind::Release) {
            for (const WORD key : gesture.keys) queueKey(key, 0);
        }
        queueRelease(gesture);
    }
}

}  // namespace zavu::host
