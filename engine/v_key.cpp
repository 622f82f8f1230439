#include "engine/v_key.h"

#include <optional>

#include "engine/date_time.h"
#include "engine/key_rules.h"

namespace zavu {
namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kOperators = "+-*/";
constexpr std::int64_t kLargestSpelledNumber = 99999;

struct Numerals {
    std::array<std::string_view, 10> digits;
    std::array<std::string_view, 5> places;
};
constexpr Numerals kLowerNumerals = {{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"},
                                     {"", "十", "百", "千", "万"}};
constexpr Numerals kUpperNumerals = {{"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"},
                                     {"", "拾", "佰", "仟", "万"}};

std::string_view withoutSign(std::string_view text) {
    return text.starts_with('-') || text.starts_with('+') ? text.substr(1) : text;
}

// Nothing unless the whole text is the number, and it fits.
std::optional<int> wholeNumber(std::string_view text) {
    const std::string_view digits = withoutSign(text);
    const int value = parseInteger<int>(text);
    if (digits.empty() || !std::ranges::all_of(digits, isAsciiDigit) || value != parseInt64(text)) {
        return std::nullopt;
    }
    return value;
}

// The two readers below give nothing for an expression of another form, and no texts for one of
// their form that they could answer only by ignoring part of it.
std::optional<Texts> dateTexts(std::string_view expression) {
    const std::vector<std::string_view> fields = split(expression, '.');
    if (fields.size() < 3 || std::any_of(fields.begin(), fields.begin() + 3,
                                         [](auto field) { return parseInt64(field) < 1; })) {
        return std::nullopt;
    }
    const auto year = wholeNumber(fields[0]);
    const auto month = wholeNumber(fields[1]);
    const auto day = wholeNumber(fields[2]);
    if (fields.size() > 3 || !year || !month || !day) return Texts{};

    const LocalTime date{.year = *year, .month = *month, .day = *day};
    Texts texts = {dateTimeText(DateTimeKind::Date, date),
                   dateTimeText(DateTimeKind::DashedDate, date),
                   dateTimeText(DateTimeKind::ChineseDate, date)};
    std::erase(texts, "");
    return texts;
}

Texts calculate(int a, char operation, int b) {
    const std::string question = formatText("%d%c%d=", a, operation, b);
    if (operation == '/') {
        const std::string quotient = formatText("%.3f", a == 0 ? 0.0 : static_cast<double>(a) / b);
        return {question + quotient, quotient};
    }
    const std::int64_t wide = a;
    const std::string result = std::to_string(operation == '+'   ? wide + b
                                              : operation == '-' ? wide - b
                                                                 : wide * b);
    return {result, question + result};
}

std::optional<Texts> arithmeticTexts(std::string_view expression) {
    const std::size_t at = expression.find_first_of(kOperators);
    if (at == 0 || at == std::string_view::npos) return std::nullopt;
    const char operation = expression[at];
    const std::string_view right = expression.substr(at + 1);
    if (parseInt64(right) == 0 && !right.starts_with('0')) return std::nullopt;

    const auto a = wholeNumber(expression.substr(0, at));
    const auto b = wholeNumber(right);
    if (!a || !b) return Texts{};
    if (operation == '/' && *b == 0) return std::nullopt;
    return calculate(*a, operation, *b);
}

std::string spelledOut(std::int64_t number, const Numerals& numerals) {
    std::string text;
    bool gap = false;
    for (std::size_t place = 0; number > 0; ++place, number /= 10) {
        const auto digit = static_cast<std::size_t>(number % 10);
        if (digit != 0) {
            if (gap && !text.empty()) text.insert(0, numerals.digits[0]);
            text.insert(0, numerals.places[place]).insert(0, numerals.digits[digit]);
        }
        gap = digit == 0;
    }
    return text;
}

Texts numberTexts(std::string_view expression) {
    std::string_view digits = expression.substr(expression.find_first_of(kDigits));
    digits = digits.substr(0, digits.find_first_not_of(kDigits));
    const std::int64_t number = parseInt64(digits);
    if (number > kLargestSpelledNumber) return {std::string(digits)};
    if (number == 0) return {std::string(kLowerNumerals.digits[0])};
    return {spelledOut(number, kLowerNumerals), spelledOut(number, kUpperNumerals)};
}

}  // namespace

std::vector<std::string> evaluateVKeyExpression(std::string_view expression) {
    std::optional<Texts> texts = dateTexts(expression);
    if (!texts) texts = arithmeticTexts(expression);
    if (!texts) return numberTexts(expression);
    return texts->empty() ? Texts{std::string(expression)} : *texts;
}

bool addVKeyResults(Pipeline& run) {
    std::string expression = run.state.input.m_pinyinBuf;
    if (!startsWithVKey(expression) || std::ranges::none_of(expression, isAsciiDigit)) return false;
    std::erase_if(expression,
                  [](char c) { return !isAsciiDigit(c) && !isOneOf(c, kOperators) && c != '.'; });

    CandidateList& list = run.state.list;
    list.specialTexts = evaluateVKeyExpression(expression);
    list.specialKinds.clear();
    for (int i = 0; i < std::ssize(list.specialTexts); ++i)
        run.results.push_back(specialCandidate(i));
    return true;
}

}  // namespace zavu
