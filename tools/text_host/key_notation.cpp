/*
 * Turns a line of key notation into the gestures that a typist performs. splitKeyNotation cuts the
 * text into single characters and bracketed parts; parseKeyNotation sends the former to
 * keysOfCharacter and the inside of the latter to parseBracketed, which reads an optional verb and
 * then a number or key names. Unknown names and characters end in reject, which throws. The parts
 * are views into the caller's text, which must outlive them.
 */
#include "tools/text_host/key_notation.h"

#include <map>
#include <stdexcept>
#include <string>

#include "base/text.h"

namespace zavu::host {
namespace {

const std::map<std::string_view, WORD> kNamedKeys = {
    {"Space", VK_SPACE},       {"Enter", VK_RETURN},     {"Esc", VK_ESCAPE},
    {"Backspace", VK_BACK},    {"Delete", VK_DELETE},    {"Tab", VK_TAB},
    {"Left", VK_LEFT},         {"Right", VK_RIGHT},      {"Up", VK_UP},
    {"Down", VK_DOWN},         {"Home", VK_HOME},        {"End", VK_END},
    {"PageUp", VK_PRIOR},      {"PageDown", VK_NEXT},    {"CapsLock", VK_CAPITAL},
    {"Shift", VK_LSHIFT},      {"RShift", VK_RSHIFT},    {"Ctrl", VK_LCONTROL},
    {"Alt", VK_LMENU},         {"RAlt", VK_RMENU},       {"Win", VK_LWIN},
    {"RWin", VK_RWIN},         {"NumPlus", VK_ADD},      {"NumMinus", VK_SUBTRACT},
    {"NumTimes", VK_MULTIPLY}, {"NumDivide", VK_DIVIDE}, {"NumPoint", VK_DECIMAL},
};

// The key right of the space bar on many layouts, which the system reports as the left Ctrl and
// the right Alt together.
constexpr std::string_view kAltGr = "AltGr";

const std::map<std::string_view, Gesture::Kind> kVerbs = {
    {"Hold", Gesture::Kind::Hold},
    {"Release", Gesture::Kind::Release},
    {"Click", Gesture::Kind::ClickCandidate},
    {"Row", Gesture::Kind::ClickRow},
};

// The keys that are no letters, what they give plain, and what they give with Shift.
constexpr WORD kSymbolKeys[] = {
    '1',      '2',          '3',         '4',          '5',           '6',      '7',      '8',
    '9',      '0',          VK_OEM_1,    VK_OEM_2,     VK_OEM_3,      VK_OEM_4, VK_OEM_5, VK_OEM_6,
    VK_OEM_7, VK_OEM_MINUS, VK_OEM_PLUS, VK_OEM_COMMA, VK_OEM_PERIOD, VK_SPACE};
// The position in either string is the index into kSymbolKeys, so the three must keep the same
// order: ';' and ':' are both at 10 and give VK_OEM_1. The space comes last because it has no
// shifted partner.
constexpr std::string_view kPlainSymbols = "1234567890;/`[\\]'-=,. ";
constexpr std::string_view kShiftedSymbols = "!@#$%^&*():?~{|}\"_+<>";

[[noreturn]] void reject(std::string_view text) {
    throw std::invalid_argument("not a key: " + std::string(text));
}

std::vector<WORD> keysOfCharacter(char character) {
    // The virtual key of a letter is its capital's character code: 'q' gives 'Q' alone, and 'Q'
    // gives the left Shift and then 'Q'.
    if (isAsciiLower(character)) return {static_cast<WORD>(character - 'a' + 'A')};
    if (isAsciiUpper(character)) return {VK_LSHIFT, static_cast<WORD>(character)};
    if (isOneOf(character, kPlainSymbols)) return {kSymbolKeys[kPlainSymbols.find(character)]};
    if (!isOneOf(character, kShiftedSymbols)) reject({&character, 1});
    return {VK_LSHIFT, kSymbolKeys[kShiftedSymbols.find(character)]};
}

std::vector<WORD> keysOfName(std::string_view name) {
    // Inside brackets a character names just its key, so back() drops any Shift: "Ctrl+A" and
    // "Ctrl+a" give the same two keys.
    if (name.size() == 1) return {keysOfCharacter(name[0]).back()};
    if (name.size() == 4 && name.starts_with("Num") && isAsciiDigit(name.back())) {
        // "Num7" gives VK_NUMPAD0 + 7. The length check leaves longer names such as "NumPlus" to
        // the table.
        return {static_cast<WORD>(VK_NUMPAD0 + name.back() - '0')};
    }
    if (name == kAltGr) return {VK_LCONTROL, VK_RMENU};
    if (!kNamedKeys.contains(name)) reject(name);
    return {kNamedKeys.at(name)};
}

Gesture parseBracketed(std::string_view text) {
    const auto words = splitBySpaces(text);
    Gesture gesture;
    // A verb counts only with a second word. "Click" alone stays a Press and is then rejected as
    // an unknown key name.
    if (words.size() == 2 && kVerbs.contains(words[0])) {
        gesture.kind = kVerbs.at(words[0]);
    } else if (words.size() != 1) {
        reject(text);
    }
    if (gesture.kind == Gesture::Kind::ClickCandidate || gesture.kind == Gesture::Kind::ClickRow) {
        gesture.number = parseInteger<int>(words.back());
        if (gesture.number < 1) reject(text);
    } else {
        // The keys keep the order in which they are written, so modifiers must be written first.
        // "Ctrl+Shift+Enter" gives three keys, and AltGr adds two by itself.
        for (const auto name : split(words.back(), '+')) {
            for (const WORD key : keysOfName(name)) gesture.keys.push_back(key);
        }
    }
    return gesture;
}

}  // namespace

std::vector<std::string_view> splitKeyNotation(std::string_view notation) {
    std::vector<std::string_view> parts;
    while (!notation.empty()) {
        // For "<Esc>b" this is 4, which makes a part of five characters and leaves "b", where it
        // is 0. A bracket that is never closed is rejected together with all that follows it.
        const std::size_t last = notation[0] == '<' ? notation.find('>') : 0;
        if (last == notation.npos) reject(notation);
        parts.push_back(notation.substr(0, last + 1));
        notation.remove_prefix(last + 1);
    }
    return parts;
}

std::vector<Gesture> parseKeyNotation(std::string_view notation) {
    std::vector<Gesture> gestures;
    for (const std::string_view part : splitKeyNotation(notation)) {
        // The size is enough to tell the two apart, as a bracketed part has at least its two
        // brackets, which substr takes off.
        gestures.push_back(part.size() == 1 ? Gesture{.keys = keysOfCharacter(part[0])}
                                            : parseBracketed(part.substr(1, part.size() - 2)));
    }
    return gestures;
}

}  // namespace zavu::host
