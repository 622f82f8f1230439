#include "ui/settings/user_word_list.h"

#include <shellapi.h>

#include <algorithm>

#include "base/system.h"
#include "base/text.h"
#include "userdata/paths.h"
#include "userdata/user_dict.h"

namespace zavu {
namespace {

enum Button { kCleanUp, kDelete, kOpenFolder };
constexpr std::string_view kToolbar[] = {"清理建议条目", "删除选中", "打开数据目录"};

constexpr int kMaxListed = 50;
constexpr int kUnsuggestedCleanup = 30;

void openDataFolder() {
    if (environmentPath("APPDATA").empty()) return;
    const Path folder = userDataPath("").parent_path();
    ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

void UserWordList::reload() {
    m_wordCount = m_bridge.activeUserCreatedCount();
    m_keptAside = m_bridge.activeLearningFilesKeptAside();
    const int listed = suggestedCleanup() > 0 ? suggestedCleanup() : m_wordCount;
    m_lines = m_bridge.listActiveUserCreated(std::min(listed, kMaxListed));
    if (m_lines.empty()) m_lines.emplace_back("（用户词库为空）");
}

int UserWordList::rowCount() const {
    return static_cast<int>(m_lines.size());
}

std::string UserWordList::rowText(int row) const {
    return m_lines[row];
}

ListSummary UserWordList::summary() const {
    const int suggested = suggestedCleanup();
    ListSummary summary;
    if (suggested == 0) {
        summary.lines = {formatText("用户词库总计 %d 条。", m_wordCount)};
    } else {
        summary = {
            .lines = {formatText("用户词库总计 %d 条，发现 %d 条长期未使用的词条%s，", m_wordCount,
                                 suggested, suggested > kMaxListed ? "（列表仅显示前 50 条）" : ""),
                      "建议清理以提升打字速度！"},
            .callsForAction = true};
    }
    // It takes the place of the advice, which can wait: the user should know where the words are.
    if (const std::string notice = keptAsideNotice(m_keptAside); !notice.empty()) {
        summary.lines.resize(1);
        summary.lines.push_back(notice);
        summary.callsForAction = true;
    }
    return summary;
}

std::span<const std::string_view> UserWordList::toolbar() const {
    return kToolbar;
}

void UserWordList::runCommand(int button, int row, Prompts& prompts) {
    if (button == kCleanUp) cleanUp(prompts);
    if (button == kDelete && hasRow(row)) deleteWord(row, prompts);
    if (button == kOpenFolder) openDataFolder();
}

int UserWordList::suggestedCleanup() const {
    return suggestedCleanupCount(m_wordCount);
}

void UserWordList::cleanUp(Prompts& prompts) {
    const int count = suggestedCleanup() > 0 ? suggestedCleanup() : kUnsuggestedCleanup;
    if (!prompts.confirm(formatText("确定清理最久未使用的 %d 条词条？", count))) return;
    if (!m_bridge.cleanupActiveUserCreated(count)) prompts.warn(kSaveFailed);
}

void UserWordList::deleteWord(int row, Prompts& prompts) {
    const std::string chosen = m_lines[row];
    if (!prompts.confirm("删除选中的这个词条?")) return;

    // Typing since the list was made has reordered the words, so the row may hold another by now.
    const auto lines = m_bridge.listActiveUserCreated(m_bridge.activeUserCreatedCount());
    const auto withoutFrequency = [](std::string_view line) {
        return line.substr(0, line.rfind('('));
    };
    const auto found = std::ranges::find(lines, withoutFrequency(chosen), withoutFrequency);
    if (found == lines.end()) return;
    if (!m_bridge.deleteActiveUserCreatedAt(static_cast<int>(found - lines.begin()))) {
        prompts.warn(kSaveFailed);
    }
}

}  // namespace zavu
