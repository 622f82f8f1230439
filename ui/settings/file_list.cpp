#include "ui/settings/file_list.h"

namespace zavu {
namespace {

enum Button { kAdd, kEdit, kDelete, kImport };
constexpr std::string_view kToolbar[] = {"添加", "编辑", "删除", "导入文件"};

}  // namespace

std::span<const std::string_view> FileList::toolbar() const {
    return kToolbar;
}

void FileList::runCommand(int button, int row, Prompts& prompts) {
    if (button == kAdd) editEntry(std::nullopt, prompts);
    if (button == kEdit && hasRow(row)) editEntry(row, prompts);
    if (button == kDelete && hasRow(row)) deleteEntry(row, prompts);
    if (button == kImport) importFile(prompts);
}

ListSummary FileList::summary() const {
    return {.lines = unusableFileLines(), .callsForAction = true};
}

std::vector<std::string> FileList::unusableFileLines() const {
    if (!file().unknownEncoding()) return {};
    return {formatText("「%s」的文件编码无法识别, 其中的词条未能读入, 文件也不会被改写。",
                       std::string(m_texts.dictionaryName).c_str()),
            "请用记事本打开它, 另存为 UTF-8 或 Unicode 编码后再来此页。"};
}

void FileList::editEntry(OptionalRow row, Prompts& prompts) {
    const std::string identity = row ? identityOf(*row) : "";
    Fields fields = fieldsOf(row);
    if (!prompts.edit(row ? m_texts.editTitle : m_texts.addTitle, fields)) return;
    if (const std::string_view problem = problemWith(fields); !problem.empty()) {
        prompts.warn(problem);
        return;
    }

    if (!beginChange(prompts)) return;
    const OptionalRow rowNow = row ? findEntry(identity, *row) : std::nullopt;
    const bool vanished = row && !rowNow;
    if (vanished || !store(rowNow, fields)) {
        prompts.warn(m_texts.entryRefused);
        return;
    }
    finishChange(prompts);
}

void FileList::deleteEntry(int row, Prompts& prompts) {
    const std::string identity = identityOf(row);
    if (!prompts.confirm("删除选中条目?") || !beginChange(prompts)) return;
    if (const OptionalRow rowNow = findEntry(identity, row)) {
        remove(*rowNow);
        finishChange(prompts);
    }
}

void FileList::importFile(Prompts& prompts) {
    const std::optional<Path> file = prompts.chooseDictionaryFile();
    if (!file) return;
    const std::string question = "确认将码表 \"" + pathText(file->filename()) + "\" 导入到「" +
                                 std::string(m_texts.dictionaryName) + "」吗？";
    if (!prompts.confirm(question) || !beginChange(prompts)) return;

    const Imported imported = import(*file);
    if (!imported.refusal.empty()) {
        prompts.warn(imported.refusal);
    } else if (finishChange(prompts)) {
        prompts.inform("导入完成", imported.report);
    }
}

bool FileList::beginChange(Prompts& prompts) {
    reload();
    if (file().readWhole()) return true;
    const std::vector<std::string> unusable = unusableFileLines();
    prompts.warn(unusable.empty() ? "保存失败: 词典文件无法完整读取, 为避免丢失词条未作改动。"
                                  : join(unusable, "\n"));
    return false;
}

bool FileList::finishChange(Prompts& prompts) {
    const bool saved = save();
    // The list behind the message must already show what the file holds.
    reload();
    if (!saved) prompts.warn(kSaveFailed);
    return saved;
}

FileList::OptionalRow FileList::findEntry(const std::string& identity, int formerRow) const {
    if (hasRow(formerRow) && identityOf(formerRow) == identity) return formerRow;
    for (int row = 0; row < rowCount(); ++row) {
        if (identityOf(row) == identity) return row;
    }
    return std::nullopt;
}

}  // namespace zavu
