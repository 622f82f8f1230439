#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "userdata/aux_entry.h"
#include "userdata/aux_index.h"
#include "userdata/file_backed.h"

namespace zavu {

struct AuxImportResult {
    int added = 0;
    int skipped = 0;               // Already present.
    bool rejected = false;         // The file holds custom phrases.
    bool unknownEncoding = false;  // Nothing of the file could be read.
};

enum class ToneCodeMatch { None, Match, ToneConflict };

// Whether the code spells exactly the syllables, each optionally followed by a tone digit or a tone
// key. A tone of 0 agrees with any.
ToneCodeMatch matchToneCode(std::string_view code, std::span<const std::string> syllables,
                            std::span<const int> tones);

// The highest first; ties keep their order.
void sortAuxEntriesByFrequency(std::vector<AuxEntry>& entries);

// A dictionary of short codes, in a text or a binary file. To edit one: load (free when nothing
// has changed), check readWhole, edit, save; after a failed save, load brings back the file's list.
class AuxDict final : public FileBacked {
public:
    AuxDict() = default;

    // True when the file was read whole and holds an entry.
    bool load(const Path& path);
    // Binary when the name ends in ".dic". False also when the file is no longer as it was read.
    [[nodiscard]] bool save(const Path& path) { return saveFile(path); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return size() == 0; }
    AuxEntry entryAt(std::size_t position) const { return m_entries[position]; }
    bool hasDigitKinds() const { return m_index.hasDigitKinds(); }
    bool hasToneCodes() const { return m_index.hasToneCodes(); }

    // Both give the `limit` most frequent matches, the most frequent first.
    std::vector<AuxEntry> search(std::string_view query, std::size_t limit, bool exact) const;
    std::vector<AuxEntry> matchSyllables(std::span<const std::string> syllables,
                                         std::span<const int> tones, std::size_t limit) const;

    // Refused without a code or characters, and with a TAB or line break in any text. The texts
    // must not be views into this dictionary.
    bool add(std::string_view code, std::string_view code2, std::string_view chars,
             std::string_view reading, int frequency);
    // Keeps the entry's kind and number.
    bool updateAt(int position, std::string_view code, std::string_view code2,
                  std::string_view chars, std::string_view reading, int frequency);
    bool removeAt(int position);
    AuxImportResult importFromFile(const Path& path);

private:
    bool parse(std::string_view bytes) override;
    std::string serialize(const Path& target) const override;
    TextEncoding encodingToWrite(const Path& target) const override;
    bool isBinaryForm(std::string_view bytes) const override;
    void onRead(const FileContent& content) const override;
    void onWritten(const Path& target, std::size_t bytes) const override;
    void onWriteFailed(const Path& target, unsigned long error) const override;

    void entriesEdited();

    AuxEntryTable m_entries;
    AuxIndex m_index;
};

}  // namespace zavu
