#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/settings/prompts.h"

namespace zavu {

inline constexpr std::string_view kSaveFailed = "保存失败: 无法写入词典文件。";

struct ListSummary {
    std::vector<std::string> lines;
    bool callsForAction = false;
};

// What a dictionary page lists, and the commands of its toolbar. Rows are formatted on demand, so
// a long list costs no more to show than a short one.
class DictionaryList {
public:
    virtual ~DictionaryList() = default;

    // Takes in the dictionary as it is now. The list is empty until the first call.
    virtual void reload() = 0;
    virtual int rowCount() const = 0;
    virtual std::string rowText(int row) const = 0;
    virtual ListSummary summary() const { return {}; }

    virtual std::span<const std::string_view> toolbar() const = 0;
    // `row` is the selected one and need not exist. Reload afterwards.
    virtual void runCommand(int button, int row, Prompts& prompts) = 0;

protected:
    bool hasRow(int row) const { return row >= 0 && row < rowCount(); }
};

}  // namespace zavu
