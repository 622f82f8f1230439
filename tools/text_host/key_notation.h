#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace zavu::host {

// One thing that a typist does.
struct Gesture {
    enum class Kind { Press, Hold, Release, ClickCandidate, ClickRow };

    Kind kind = Kind::Press;
    std::vector<WORD> keys;  // Virtual keys, the modifiers first.
    int number = 0;          // What is clicked, from 1.
};

// A character is its key on the US layout, with Shift where it takes that. In angle brackets:
//
//     <Space> <Enter> <Esc> <Backspace> <Delete> <Tab> <Left> <Right> <Up> <Down> <Home> <End>
//     <PageUp> <PageDown> <CapsLock> <Num0>...<Num9> <NumPlus> <NumMinus> <NumTimes> <NumDivide>
//     <NumPoint>                        named keys
//     <Shift> <RShift> <Ctrl> <Alt>     a modifier pressed alone; also <RAlt>, <Win>, <RWin> and
//                                       <AltGr>, which is the left Ctrl with the right Alt
//     <Ctrl+.> <Ctrl+Shift+Enter>       a chord; the two brackets are <Shift+,> and <Shift+.>
//     <Hold Shift> <Release Shift>      half a keystroke
//     <Click 2> <Row 3>                 a click on that candidate, or on that row below them
//
// Throws std::invalid_argument for anything else.
std::vector<Gesture> parseKeyNotation(std::string_view notation);
// The text of each gesture, in order.
std::vector<std::string_view> splitKeyNotation(std::string_view notation);

}  // namespace zavu::host
