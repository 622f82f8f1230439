#include "userdata/user1_entry.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace zavu {
namespace {

constexpr std::size_t kMaxCodeBytes = 30;
constexpr std::size_t kMaxPreviewBytes = 60;
constexpr std::string_view kEllipsis = "...";

}  // namespace

User1Entry makeUser1Entry(std::vector<std::string> codes, std::string_view text, int weight) {
    weight = std::max(weight, 0);
    return {std::move(codes), std::string(text), previewText(text), weight, weight};
}

std::string previewText(std::string_view text) {
    std::string preview(text);
    if (text.size() > kMaxPreviewBytes) {
        preview.assign(utf8Prefix(text, kMaxPreviewBytes - kEllipsis.size())).append(kEllipsis);
    }
    std::ranges::replace(preview, '\n', ' ');
    return preview;
}

bool isValidUser1Code(std::string_view code) {
    return !code.empty() && code.size() <= kMaxCodeBytes &&
           std::ranges::all_of(code, [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); });
}

bool normalizeUser1Codes(std::vector<std::string>& codes) {
    if (codes.empty() || codes.size() > kMaxUser1Codes) return false;
    if (!std::ranges::all_of(codes, isValidUser1Code)) return false;
    for (std::string& code : codes) code = lowerAscii(code);
    return true;
}

}  // namespace zavu
