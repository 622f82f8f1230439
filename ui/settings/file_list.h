#pragma once

#include <optional>

#include "ui/settings/dictionary_list.h"
#include "userdata/file_backed.h"

namespace zavu {

// A dictionary file with the commands add, edit, delete and import. Others write the file too, so
// each change is made to the file as it is once the user has answered, never to the listed copy.
class FileList : public DictionaryList {
public:
    std::span<const std::string_view> toolbar() const final;
    void runCommand(int button, int row, Prompts& prompts) final;
    // Why the file cannot be used, when it cannot.
    ListSummary summary() const override;

protected:
    using Fields = std::vector<DialogField>;
    // None stands for a new entry.
    using OptionalRow = std::optional<int>;

    struct Texts {
        std::string_view dictionaryName;
        std::string_view addTitle;
        std::string_view editTitle;
        std::string_view entryRefused;
    };

    struct Imported {
        std::string report;
        std::string_view refusal;  // For a file of the wrong kind; nothing was imported.
    };
    static constexpr std::string_view kImportEncodingUnknown =
        "无法识别这个文件的编码, 请先用记事本将它另存为 UTF-8 或 Unicode 编码。";

    explicit FileList(const Texts& texts) : m_texts(texts) {}

private:
    virtual const FileBacked& file() const = 0;
    [[nodiscard]] virtual bool save() = 0;

    // What tells the entry from the others, wherever it stands and however often it was used.
    virtual std::string identityOf(int row) const = 0;
    virtual Fields fieldsOf(OptionalRow row) const = 0;
    // Empty when the fields make an entry.
    virtual std::string_view problemWith(const Fields& fields) const = 0;
    virtual bool store(OptionalRow row, const Fields& fields) = 0;
    virtual void remove(int row) = 0;
    virtual Imported import(const Path& file) = 0;

    void editEntry(OptionalRow row, Prompts& prompts);
    void deleteEntry(int row, Prompts& prompts);
    void importFile(Prompts& prompts);
    bool beginChange(Prompts& prompts);
    std::vector<std::string> unusableFileLines() const;
    bool finishChange(Prompts& prompts);
    OptionalRow findEntry(const std::string& identity, int formerRow) const;

    Texts m_texts;
};

}  // namespace zavu
