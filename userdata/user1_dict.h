#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "userdata/file_backed.h"
#include "userdata/user1_entry.h"
#include "userdata/user1_formats.h"

namespace zavu {

struct User1ImportResult {
    int added = 0;
    int merged = 0;   // Brought a new code to a phrase that was there.
    int skipped = 0;  // Brought nothing new.
    int failed = 0;   // Unusable lines; 1 for a file that cannot be read.
    User1ImportFormat format = User1ImportFormat::Native;
    bool strokeRejected = false;
    bool unknownEncoding = false;  // Nothing of the file could be read.

    bool operator==(const User1ImportResult&) const = default;
};

// The custom phrases. To edit them: load (free when nothing has changed), check readWhole, edit,
// save; after a failed save, load brings back the file's list. Pointers to entries last until the
// next change or load.
class User1Dict final : public FileBacked {
public:
    // The file is the user's to edit, and goes back in the encoding it came in.
    User1Dict() : FileBacked(Utf8Bytes::WellFormed) {}
    ~User1Dict() { saveKeptChangesAtExit(); }

    // Always true: a file that is missing or unreadable leaves the dictionary empty.
    bool load(const Path& path);
    // False also when the file is no longer as it was read.
    [[nodiscard]] bool save(const Path& path) { return saveFile(path); }

    const std::vector<User1Entry>& entries() const { return m_entries; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Only the letters of a code count. Whole codes come first, then the heaviest.
    std::vector<const User1Entry*> search(std::string_view typedCode, std::size_t limit) const;
    // Raises the weight of the entry with the chosen text among those listed for the code (the
    // first listed, when several have that text), in the file too. It may read the file again:
    // copy the chosen text first.
    void recordUse(std::string_view typedCode, std::string_view chosenText);

    bool add(std::vector<std::string> codes, std::string_view text, int weight);
    bool updateAt(int index, std::vector<std::string> codes, std::string_view text, int weight);
    bool removeAt(int index);
    User1ImportResult importFromFile(const Path& path);

private:
    bool parse(std::string_view bytes) override;
    std::string serialize(const Path& target) const override;
    void onRead(const FileContent& content) const override;
    void onWritten(const Path& target, std::size_t bytes) const override;
    void onWriteFailed(const Path& target, unsigned long error) const override;

    void rebuildIndex();
    void entriesEdited();
    void addOrMerge(std::vector<User1Entry> imported, User1ImportResult& result);

    std::vector<User1Entry> m_entries;
    User1Layout m_layout;
    // By the first one and the first two letters of every code.
    std::unordered_map<std::string, std::vector<std::size_t>> m_codeIndex;
};

}  // namespace zavu
