#include "ui/keyboard/keyboard_layouts.h"

#include <algorithm>

namespace zavu {
namespace {

constexpr KeyboardLayout::Rows kLabels = {L"`1234567890-=", L"QWERTYUIOP[]\\", L"ASDFGHJKL;'",
                                          L"ZXCVBNM,./"};

// clang-format off
constexpr std::array<UINT, kSoftKeyCount> kVirtualKeys = {
    VK_OEM_3, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', VK_OEM_MINUS, VK_OEM_PLUS,
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', VK_OEM_4, VK_OEM_6, VK_OEM_5,
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', VK_OEM_1, VK_OEM_7,
    'Z', 'X', 'C', 'V', 'B', 'N', 'M', VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2};
// clang-format on

wchar_t characterAt(const KeyboardLayout::Rows& rows, int key) {
    std::size_t row = 0;
    while (row + 1 < rows.size() && key >= kKeysInRow[row]) key -= kKeysInRow[row++];
    return key < std::ssize(rows[row]) && rows[row][key] != L' ' ? rows[row][key] : 0;
}

}  // namespace

constinit const std::array<KeyboardLayout, kKeyboardLayoutCount> kKeyboardLayouts = {{
    {.name = "PC 键盘",
     .plain = {L"`1234567890-=", L"qwertyuiop[]", L"asdfghjkl;'", L"zxcvbnm,./"},
     .shifted = {L"~!@#$%^&*()_+", L"QWERTYUIOP{}", L"ASDFGHJKL:\"", L"ZXCVBNM<>?"}},
    {.name = "希腊字母",
     .plain = {L"", L"αβγδεζηθι", L"κλμνξοπρ", L"στυφχψω"},
     .shifted = {L"", L"ΑΒΓΔΕΖΗΘΙ", L"ΚΛΜΝΞΟΠΡ", L"ΣΤΥΦΧΨΩ"}},
    {.name = "俄文字母",
     .plain = {L"", L"абвгдеёжзийк", L"лмнопрстуфх", L"цчшщъыьэюя"},
     .shifted = {L"", L"АБВГДЕЁЖЗИЙК", L"ЛМНОПРСТУФХ", L"ЦЧШЩЪЫЬЭЮЯ"}},
    {.name = "注音符号",
     .plain = {L" ㄅㄉˇˋㄓˊ˙ㄚㄞㄢㄦ", L"ㄆㄊㄍㄐㄔㄗㄧㄛㄟㄣ", L"ㄇㄋㄎㄑㄕㄘㄨㄜㄠㄤ",
               L"ㄈㄌㄏㄒㄖㄙㄩㄝㄡㄥ"},
     .fontFace = L"SimSun"},
    {.name = "拼音带声调",
     .plain = {L"", L"āáǎà ōóǒò ê", L"ēéěè īíǐì", L"ūúǔù ǖǘǚǜü"},
     .shifted = {L"", L"ĀÁǍÀ ŌÓǑÒ Ê", L"ĒÉĚÈ ĪÍǏÌ", L"ŪÚǓÙ ǕǗǙǛÜ"}},
    {.name = "日文平假名",
     .plain = {L"ぁぃぅぇぉかきくけこ ん", L"さしすせそたちつってとゐ", L"なにぬねのはひふへほゑ",
               L"まみむめもゃゅょゎを"},
     .shifted = {L"あいうえおがぎぐげご", L"ざじずぜぞだぢづ でど", L"ぱぴぷぺぽばびぶべぼ",
                 L"らりるれろやゆよわ"}},
    {.name = "日文片假名",
     .plain = {L"ァィゥヴェォカヵキクケヶコ", L"サシスセソタチツッテトヰン",
               L"ナニヌネノハヒフヘホヱ", L"マミムメモャュョヮヲ"},
     .shifted = {L"アイウ エオガ ギグゲ ゴ", L"ザジズゼゾダヂヅ デド", L"パピプペポバビブベボ",
                 L"ラリルレロヤユヨワ"}},
    {.name = "标点符号",
     .plain = {L"，。、；：？！…—·「」『", L"』（）【】《》〈〉“”‘’", L"～￥〔〕〖〗〝〞",
               L"﹁﹂﹃﹄"}},
    {.name = "数字序号",
     .plain = {L"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬", L"⑭⑮⑯⑰⑱⑲⑳⑴⑵⑶⑷⑸", L"⑹⑺⑻⑼⑽ⅠⅡⅢⅣⅤⅥ", L"ⅦⅧⅨⅩ㈠㈡㈢㈣㈤㈥"},
     .shifted = {L"", L"", L"⒈⒉⒊⒋⒌⒍⒎⒏⒐⒑", L"㈦㈧㈨㈩"}},
    {.name = "数学符号", .plain = {L"＋－×÷＝≠≈≤≥±∞∑∏", L"√∫∂∈∪∩∵∴∠⊥∥", L"⊙⌒≡≌∝∮⊂⊃⊆⊇", L"∅∆∇⊕⊗⌐"}},
    {.name = "单位符号",
     .plain = {L"￥＄€£℃℉㎡㎥㎝㎞㎎㎏㏄", L"㎜㎢㎟㎠㎣㎤㎧㎨㎩㎪㎫", L"㎬㎭㎮㎯㎰㎱㎲㎳㎴㎵㎶",
               L"㎷㎸㎹㎺㎻㎼㎽㎾㎿㏀"},
     .shifted = {L"¤₩₪₫₱₦₴₡₭₮₲₺₼", L"₽", L"", L""}},
    {.name = "制表符", .plain = {L"─│┌┐└┘├┤┬┴┼═║", L"╒╓╔╕╖╗╘╙╚╛╜╝", L"╞╟╠╡╢╣╤╥╦╧╨", L"╩╪╫╬"}},
    {.name = "特殊符号",
     .plain = {L"★☆○●◎◇◆□■△▲※→", L"←↑↓♀♂♪♫☀☁☂☺☻", L"♠♣♥♦☜☞☎☏✈✉", L"☑☒♨♤♡"},
     .shifted = {L"✩✪✫✬✭✮✯✦✧❂❉❋", L"", L"", L""}},
    {.name = "韩文字母",
     .plain = {L"`1234567890-=", L"ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ", L"ㅁㄴㅇㄹㅎㅗㅓㅏㅣ", L"ㅋㅌㅊㅍㅠㅜㅡ"},
     .shifted = {L"~!@#$%^&*()_+", L"ㅃㅉㄸㄲㅆ   ㅒㅖ", L"", L""},
     .fontFace = L"Malgun Gothic"},
}};

wchar_t softKeyChar(const KeyboardLayout& layout, int key, bool shifted) {
    return characterAt(shifted ? layout.shifted : layout.plain, key);
}

bool isInertKey(const KeyboardLayout& layout, int key) {
    return !softKeyChar(layout, key, false) && !softKeyChar(layout, key, true);
}

wchar_t softKeyLabel(int key) {
    return characterAt(kLabels, key);
}

std::optional<int> softKeyOfVirtualKey(UINT virtualKey) {
    const auto found = std::ranges::find(kVirtualKeys, virtualKey);
    if (found == kVirtualKeys.end()) return std::nullopt;
    return static_cast<int>(found - kVirtualKeys.begin());
}

}  // namespace zavu
