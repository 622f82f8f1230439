#include "ui/settings/aux_dict_list.h"

#include "base/text.h"
#include "userdata/paths.h"

namespace zavu {
namespace {

enum Field { kCode, kCode2, kChars, kReading, kFrequency };

}  // namespace

Path auxDictPath(std::string_view stem) {
    const Path shipped = findShippedDictFile(stem);
    Path userCopy = userDataPath(stem);
    userCopy += shipped.empty() ? Path(".txt") : shipped.extension();
    return userCopy;
}

AuxDictList::AuxDictList(const EditableAuxDict& dict, SettingsBridge& bridge)
    : FileList({.dictionaryName = dict.name,
                .addTitle = "添加辅助词条",
                .editTitle = "编辑辅助词条",
                .entryRefused = "保存失败: 请检查编码格式。"}),
      m_stem(dict.stem),
      m_bridge(bridge) {}

void AuxDictList::reload() {
    m_userCopy = auxDictPath(m_stem);
    // Until the first change is saved as the user's copy, the installed file is the one in use.
    const Path inUse = findShippedDictFile(m_stem);
    m_dict.load(inUse.empty() ? m_userCopy : inUse);
}

std::string AuxDictList::rowText(int row) const {
    const AuxEntry entry = m_dict.entryAt(row);
    std::string text(entry.code);
    if (!entry.code2.empty()) text.append(" / ").append(entry.code2);
    text.append("    ").append(entry.chars);
    if (!entry.reading.empty()) text.append("  (").append(entry.reading).append(")");
    return text;
}

bool AuxDictList::save() {
    if (!m_dict.save(m_userCopy)) return false;
    m_bridge.reloadAuxDict(m_stem);
    return true;
}

FileList::Fields AuxDictList::fieldsOf(OptionalRow row) const {
    const AuxEntry entry = row ? m_dict.entryAt(*row) : AuxEntry{};
    return {{"编码", std::string(entry.code)},
            {"第二编码", std::string(entry.code2)},
            {"汉字", std::string(entry.chars)},
            {"读音", std::string(entry.reading)},
            {"频率", std::to_string(entry.frequency)}};
}

std::string_view AuxDictList::problemWith(const Fields& fields) const {
    const bool incomplete = fields[kCode].value.empty() || fields[kChars].value.empty();
    return incomplete ? "编码与汉字都不能为空。" : "";
}

bool AuxDictList::store(OptionalRow row, const Fields& fields) {
    const std::string& code = fields[kCode].value;
    const std::string& code2 = fields[kCode2].value;
    const std::string& chars = fields[kChars].value;
    const std::string& reading = fields[kReading].value;
    const int frequency = parseInteger<int>(fields[kFrequency].value);
    return row ? m_dict.updateAt(*row, code, code2, chars, reading, frequency)
               : m_dict.add(code, code2, chars, reading, frequency);
}

FileList::Imported AuxDictList::import(const Path& file) {
    const AuxImportResult result = m_dict.importFromFile(file);
    if (result.unknownEncoding) return {.refusal = kImportEncodingUnknown};
    if (result.rejected) return {.refusal = "这是 user1.dic 格式, 请到「自定义词典」页导入。"};
    return {formatText("新增 %d 条, 跳过重复 %d 条", result.added, result.skipped)};
}

}  // namespace zavu
