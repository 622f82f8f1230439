/*
 * Finds the mark for a key in two steps: a table lookup, which gives nothing while the key has
 * other work in the current input, then the choices that depend on earlier keys, a full stop after
 * a digit and a closing quotation mark. Only the second step uses the Punctuator's state.
 */
#include "engine/punctuation.h"

#include <utility>

#include "engine/key_rules.h"

namespace zavu {
namespace {

// A digit has an empty plain mark, so 1 gives none and Shift with 1 gives ！. The quote key lists
// only its opening marks.
struct Marks {
    char key;
    std::string_view plain;
    std::string_view shifted;
};

// clang-format off
constexpr Marks kMarks[] = {
    {';', "；", "："}, {'=', "=", "+"},   {',', "，", "《"}, {'-', "-", "——"},
    {'.', "。", "》"}, {'/', "/", "？"},  {'`', "·", "~"},   {'[', "【", "【"},
    {'\\', "、", "、"}, {']', "】", "】"}, {'\'', "‘", "“"},
    {'1', "", "！"},   {'2', "", "@"},    {'3', "", "#"},    {'4', "", "￥"},
    {'5', "", "%"},    {'6', "", "……"},   {'7', "", "&"},    {'8', "", "*"},
    {'9', "", "（"},   {'0', "", "）"}};
// clang-format on

bool hasAnotherJob(const InputState& state, char key, bool shift) {
    // Shift frees = and - for their marks, but not the semicolon, the backslash or the brackets.
    const bool composing = state.input.composing;
    const bool shown = state.list.candsShown;
    const bool actsOnList = composing && shown && state.modes.zhuyin == AnnotationMode::Off;
    switch (key) {
        case ';':
            return actsOnList || semicolonContinuesSyllable(state.input);
        case '\\':
            return actsOnList;
        case '=':
            return !shift && composing;
        case '-':
            return !shift && (composing || shown);
        case '[':
        case ']':
            return shown;
        default:
            return false;
    }
}

std::string_view plainMarkFor(const InputState& state, char key, bool shift) {
    const Marks* marks = std::ranges::find(kMarks, key, &Marks::key);
    if (marks == std::end(kMarks) || hasAnotherJob(state, key, shift)) return {};
    return shift ? marks->shifted : marks->plain;
}

}  // namespace

bool Punctuator::isMark(const InputState& state, char key, bool shift) {
    return !plainMarkFor(state, key, shift).empty();
}

std::string_view Punctuator::markFor(const InputState& state, char key, bool shift) {
    const std::string_view mark = plainMarkFor(state, key, shift);
    if (mark.empty()) return mark;

    const std::string& keys = state.input.m_pinyinBuf;
    // The exchange stands first so that each mark uses up the flag, whatever the typed keys end
    // with. With nothing composed, a comma and a full stop after a digit give ， and then 。.
    const bool afterDigit =
        std::exchange(m_afterDigit, false) || (!keys.empty() && isAsciiDigit(keys.back()));
    if (key == '.' && !shift && afterDigit) return ".";
    if (key == '\'') {
        bool& open = shift ? m_doubleQuoteOpen : m_singleQuoteOpen;
        open = !open;
        if (!open) return shift ? "”" : "’";
    }
    return mark;
}

}  // namespace zavu
