/*
 * Keeps the entries of one text board tab in a file of one entry a line, each with an optional use
 * count after its last tab. Reading fills two lists in step, m_entries and the origins in m_lines,
 * and a save uses both to rewrite only the lines of entries that changed. Edits run as callbacks
 * of changeFile, which may first read the file again, so they carry copies of texts and look up
 * their entry inside the callback. A callback returns false when it changed nothing.
 */
#include "userdata/text_board_store.h"

#include <algorithm>
#include <optional>

#include "userdata/paths.h"
#include "userdata/text_lines.h"

namespace zavu {
namespace {

struct TabInfo {
    std::string_view name;
    std::string_view fileName;
};

// Indexed by the value of BoardTab, so the rows must keep the order of the enum.
constexpr TabInfo kTabs[kBoardTabCount] = {
    {"特殊符号", "board_symbols.txt"},
    {"表情符号", "board_emoji.txt"},
    {"常用文本", "board_snippets.txt"},
};

constexpr std::string_view kDefaultSymbols =
    "√×÷±≠≈≤≥∞∑∏∫∂∈∉∪∩⊂⊃⊆⊇∅∆∇∝∵∴∠⊥∥⊙⌒←→↑↓↔↕⇐⇒⇔"
    "★☆○●◎◇◆□■△▲▽▼※§¶†‡①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮ⅠⅡⅢⅣⅤⅥⅦⅧ"
    "ⅨⅩ℃℉°′″‰‱￥＄€£¥￠「」『』【】《》〈〉（）〔〕━─│┌┐└┘├┤┬┴┼";

// clang-format off
constexpr std::string_view kDefaultEmoji =
    "😀😃😄😁😆😅😂🤣😊😇🙂🙃😉😌😍🥰😘😗😙😚😋😛😝😜🤪🤨🧐"
    "🤓😎🥳😏😒😞😔😟😕🙁😣😖😫😩🥺😢😭😤😠😡🤬🤯😳🥵🥶😱😨"
    "😰😥😓🤗🤔🤭🤫🤥😶😐😑😬🙄😯😦😧😮😲🥱😴🤤😪😵🤐🥴🤢🤮"
    "🤧😷🤒🤕👍👎👌✌🤞🤟🤘👏🙌👐🤲🤝🙏💪👊✊🤛🤜👈👉👆👇☝"
    "✋🤚🖐🖖❤🧡💛💚💙💜🖤🤍💔❣💕💞💓💗💖💘💝✨⭐🌟💫🔥💥"
    "⚡☀⛅🌧❄🌈☔🎉🎊🎈🎁🎂🍰☕🍺🍻✅❌⭕❗❓⚠⛔🚫💯🔔🔕";
// clang-format on

std::vector<std::string_view> defaultTexts(BoardTab tab) {
    if (tab == BoardTab::Snippets) {
        return {"姓名：\n日期：", "第一责任人：\n复核人：", "（此处待补充）"};
    }
    // Each character of the string becomes an entry of its own.
    return utf8Characters(tab == BoardTab::Symbols ? kDefaultSymbols : kDefaultEmoji);
}

// Each special character is written as a backslash and the letter at the same place.
constexpr std::string_view kSpecials = "\\\n\r\t";
constexpr std::string_view kEscapeLetters = "\\nrt";

constexpr std::string_view kComment = "//";

// At the start of a line these would be skipped as no part of an entry. A backslash protects them.
bool needsProtection(std::string_view text) {
    return text.starts_with(kComment) || withoutByteOrderMark(text) != text;
}

std::string escapeBoardText(std::string_view text) {
    // The text //a is stored as \//a, which the reader does not take for a comment.
    std::string escaped = needsProtection(text) ? "\\" : "";
    for (const char c : text) {
        if (isOneOf(c, kSpecials)) {
            escaped += {'\\', kEscapeLetters[kSpecials.find(c)]};
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string unescapeBoardText(std::string_view escaped) {
    // Only a backslash before something that needs protection is dropped whole. A text that itself
    // starts with \// is stored as \\//, where the rest after the first backslash starts with
    // another backslash, so it is decoded as an ordinary escape.
    if (escaped.starts_with('\\') && needsProtection(escaped.substr(1))) escaped.remove_prefix(1);
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // A backslash at the end, or before a letter that is no escape, stays as it is: C:\dir
        // keeps its backslash.
        const bool isEscape =
            escaped[i] == '\\' && i + 1 < escaped.size() && isOneOf(escaped[i + 1], kEscapeLetters);
        text += isEscape ? kSpecials[kEscapeLetters.find(escaped[++i])] : escaped[i];
    }
    return text;
}

BoardEntry readLine(std::string_view line) {
    // Tabs inside a saved text are escaped, so the last raw tab is the one before the count. If no
    // plain number follows it, the whole line is the text and the count is 0.
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos || !isNumber(line.substr(tab + 1))) {
        return {unescapeBoardText(line), 0};
    }
    return {unescapeBoardText(line.substr(0, tab)), parseInteger<int>(line.substr(tab + 1))};
}

}  // namespace

std::string_view boardTabName(BoardTab tab) {
    return kTabs[static_cast<int>(tab)].name;
}

Path boardFilePath(BoardTab tab) {
    return userDataPath(kTabs[static_cast<int>(tab)].fileName);
}

void TextBoardStore::open(BoardTab tab, const Path& path) {
    loadFile(path);
    if (!m_entries.empty()) return;
    // False from the callback leaves the entries just read in place of the defaults.
    changeFile([this, tab] {
        // The file may turn out to have entries after all, once it can be read.
        if (!m_entries.empty()) return false;
        for (const std::string_view text : defaultTexts(tab)) append(text);
        return true;
    });
}

bool TextBoardStore::parse(std::string_view bytes) {
    m_entries.clear();
    // The loop walks the copy that read returns, not `bytes`, because entryTaken measures offsets
    // within that copy.
    for (std::string_view rest = withoutByteOrderMark(m_lines.read(bytes)); !rest.empty();) {
        const std::string_view line = takeLine(rest).text;
        if (line.starts_with(kComment)) continue;
        BoardEntry entry = readLine(line);
        if (entry.text.empty()) continue;
        m_entries.push_back(std::move(entry));
        // Called once for each entry pushed, so that an entry and its origin share an index.
        // Skipped lines are not reported and so count as lines before the next entry.
        m_lines.entryTaken(line);
    }
    return true;
}

// An entry that the program left as it was stays as its line stood.
std::string TextBoardStore::serialize(const Path&) const {
    return m_lines.write(
        [this](std::string& out, std::size_t index, std::optional<std::string_view> line) {
            const BoardEntry& entry = m_entries[index];
            // A text replaced by itself leaves its line as it stood.
            if (line && readLine(*line) == entry) {
                out += *line;
            } else {
                // The line end is left out because KeptLines::write adds it.
                out += escapeBoardText(entry.text) + '\t' + std::to_string(entry.useCount);
            }
        });
}

bool TextBoardStore::append(std::string_view text) {
    if (text.empty() || std::ranges::count(m_entries, text, &BoardEntry::text) > 0) return false;
    m_entries.push_back({std::string(text), 0});
    m_lines.entryAdded();
    return true;
}

bool TextBoardStore::addBoardEntry(std::string_view text) {
    // The text is copied because it may be a view into an entry that a new read of the file
    // replaces.
    return changeFile([this, text = std::string(text)] { return append(text); });
}

template <typename Edit>
bool TextBoardStore::changeEntry(int index, Edit edit) {
    if (!isValidIndex(index, m_entries.size())) return false;
    // The text is remembered along with the index. If another application put a line above entry
    // 2, index 2 now holds a different text, and the search finds the entry at 3.
    return changeFile([this, index, edit, text = m_entries[index].text] {
        // The index tells equal texts apart, unless another application has moved the entries.
        const bool inPlace = isValidIndex(index, m_entries.size()) && m_entries[index].text == text;
        const auto entry = inPlace ? m_entries.begin() + index
                                   : std::ranges::find(m_entries, text, &BoardEntry::text);
        if (entry == m_entries.end()) return false;
        edit(entry);
        return true;
    });
}

bool TextBoardStore::removeBoardEntry(int index) {
    return changeEntry(index, [this](auto entry) {
        // Compares addresses, not texts, so that an entry with an equal text stays. Erasing
        // through m_lines keeps the origins in step with the entries.
        const BoardEntry* erased = &*entry;
        m_lines.eraseIf(m_entries, [erased](const BoardEntry& e) { return &e == erased; });
    });
}

bool TextBoardStore::replaceBoardEntry(int index, std::string_view text) {
    // An empty text is refused because parse would skip its line on the next read.
    return !text.empty() && changeEntry(index, [this, text = std::string(text)](auto entry) {
        entry->text = text;
        // The position is worked out from the entry found after the file was taken in, as it may
        // differ from the index passed.
        m_lines.entryChanged(static_cast<std::size_t>(entry - m_entries.begin()));
    });
}

}  // namespace zavu
