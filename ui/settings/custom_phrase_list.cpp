#include "ui/settings/custom_phrase_list.h"

#include <algorithm>

#include "base/text.h"
#include "userdata/paths.h"

namespace zavu {
namespace {

enum Field { kCodes, kText, kWeight };

std::vector<std::string> splitCodes(std::string typed) {
    const auto endsCode = [](char c) { return isOneOf(c, "\t/"); };
    std::ranges::replace_if(typed, endsCode, ' ');
    const auto codes = splitBySpaces(typed);
    return {codes.begin(), codes.end()};
}

}  // namespace

CustomPhraseList::CustomPhraseList()
    : FileList({.dictionaryName = "自定义词典 user1.dic",
                .addTitle = "添加自定义词条",
                .editTitle = "编辑自定义词条",
                .entryRefused = "保存失败: 请检查编码格式(字母/数字, ≤30 字节)。"}) {}

void CustomPhraseList::reload() {
    m_dict.load(user1Path());
}

std::string CustomPhraseList::rowText(int row) const {
    const User1Entry& entry = m_dict.entries()[row];
    return join(entry.codes, " / ") + "    " + entry.preview;
}

std::string CustomPhraseList::identityOf(int row) const {
    const User1Entry& entry = m_dict.entries()[row];
    return join(entry.codes, " ") + '\t' + entry.text;
}

FileList::Fields CustomPhraseList::fieldsOf(OptionalRow row) const {
    const User1Entry entry = row ? m_dict.entries()[*row] : User1Entry{};
    return {{.label = "编码（空格分隔，1~4）", .value = join(entry.codes, " ")},
            {.label = "内容", .value = entry.text, .multiline = true},
            {.label = "频率", .value = std::to_string(entry.baseWeight)}};
}

std::string_view CustomPhraseList::problemWith(const Fields& fields) const {
    const std::size_t codes = splitCodes(fields[kCodes].value).size();
    if (codes == 0 || fields[kText].value.empty())
        return "编码与内容都不能为空(多个编码用空格分隔)。";
    if (codes > kMaxUser1Codes) return "编码最多 4 个。";
    if (holdsUser1Comment(fields[kText].value)) {
        return "内容的行首或空格后不能写「//」: 词典文件会把它当作注释, 其后的文字会丢失。";
    }
    return "";
}

bool CustomPhraseList::store(OptionalRow row, const Fields& fields) {
    const auto codes = splitCodes(fields[kCodes].value);
    const std::string& text = fields[kText].value;
    const int weight = parseInteger<int>(fields[kWeight].value);
    return row ? m_dict.updateAt(*row, codes, text, weight) : m_dict.add(codes, text, weight);
}

FileList::Imported CustomPhraseList::import(const Path& file) {
    const User1ImportResult result = m_dict.importFromFile(file);
    if (result.unknownEncoding) return {.refusal = kImportEncodingUnknown};
    if (result.strokeRejected) return {.refusal = "这是笔画码格式, 不能导入自定义词典。"};
    return {formatText("新增 %d 条, 合并 %d 条, 跳过 %d 条, 失败 %d 行", result.added,
                       result.merged, result.skipped, result.failed)};
}

}  // namespace zavu
