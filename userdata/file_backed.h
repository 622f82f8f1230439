#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file.h"
#include "base/text.h"

namespace zavu {

// What becomes of a file that holds a form of text that cannot be read.
enum class WhenUnreadable {
    LeftAlone,  // The user edits it, and is told to save it in another form.
    KeptAside,  // The program writes it as it learns; learning goes on in a fresh file.
};

// One line for the user: the files that could not be read were kept under these names. Empty
// without any.
std::string keptAsideNotice(std::span<const Path> kept);

// Content that lives in a file which every application with the input method shares. A file is
// only ever replaced by a holder that has read, whole, the very version it replaces, and it is
// parsed again only when it has changed. The read, the change and the replace are one step under
// the file's FileLock, so that no other application saves in between; a save that finds the lock
// taken for longer than a typist may wait keeps its change for the next attempt.
class FileBacked {
public:
    FileBacked(const FileBacked&) = delete;
    FileBacked& operator=(const FileBacked&) = delete;

    // Empty until the first load.
    const Path& path() const { return m_path; }
    // False when the file exists but could not be read, or only in part. It is then never saved.
    bool readWhole() const {
        return m_state != State::Unread && m_state != State::Damaged &&
               m_state != State::UnknownEncoding;
    }
    // Whether the file holds a form of text that cannot be read, so that none of it was.
    bool unknownEncoding() const { return m_state == State::UnknownEncoding; }
    // Where such a file was kept, as it was, when it was set aside here.
    const std::optional<Path>& keptAside() const { return m_keptAside; }
    // Whether the file has been written, created or deleted since it was read or saved here.
    bool changedOnDisk() const;

    bool hasUnsavedChanges() const { return !m_keptChanges.empty(); }
    // Gives them up.
    void revertToFile() {
        markEdited();
        loadFile(m_path);
    }

protected:
    // Returns whether it changed anything. It may run again on a newer version of the file, so it
    // must find its entries by content, never by position.
    using Change = std::function<bool()>;

    // A file edited by hand may be UTF-16, and comes to `parse` as UTF-8 all the same.
    explicit FileBacked(Utf8Bytes utf8 = Utf8Bytes::AsTheyAre,
                        WhenUnreadable unreadable = WhenUnreadable::LeftAlone)
        : m_utf8(utf8), m_whenUnreadable(unreadable) {}
    ~FileBacked() = default;

    // That of the version last read; UTF-8 for a file that was missing.
    TextEncoding encodingRead() const { return m_encoding; }

    // Makes the content that of the file, plus any Change that could not be saved yet.
    void loadFile(const Path& path);
    // Applies the change to the newest version of the file and saves it. A change that cannot be
    // saved is kept for the next attempt.
    bool changeFile(Change change);
    void saveKeptChanges() { saveKeptChanges(kSaveWait); }
    // For the destructors: what could not be saved yet gets a last attempt.
    void saveKeptChangesAtExit() noexcept;

    // For content edited in memory: the next load reads the file, changed or not.
    void markEdited() { m_edited = true; }
    // Refused when that would lose something: the own file is not as it was read, or the path names
    // another file that exists. A new file becomes the own one.
    bool saveFile(const Path& path);

private:
    enum class State { Detached, Unread, UnknownEncoding, Damaged, Whole };

    // Another application's save takes a few milliseconds; one that holds the lock longer is stuck,
    // and typing must not wait for it.
    static constexpr std::chrono::milliseconds kSaveWait{10};
    // Nobody types into an application that is ending, and its changes have no later chance.
    static constexpr std::chrono::milliseconds kExitWait{500};

    // Replaces the content; false when the bytes could be understood only in part.
    virtual bool parse(std::string_view bytes) = 0;
    // The content as UTF-8, or in a binary form of its own.
    virtual std::string serialize(const Path& target) const = 0;
    // The form of text it is saved in: the one it was read in, so that a file in UTF-16 stays one
    // encoding, and keeps its mark or its lack of one.
    virtual TextEncoding encodingToWrite(const Path& /*target*/) const { return m_encoding; }
    // Bytes in a binary form of its own, which are no text and come to `parse` as they are.
    virtual bool isBinaryForm(std::string_view /*bytes*/) const { return false; }
    // For the logs.
    virtual void onRead(const FileContent&) const {}
    virtual void onWritten(const Path&, std::size_t /*bytes*/) const {}
    virtual void onWriteFailed(const Path&, unsigned long /*error*/) const {}

    void refresh();
    // True when the version read, whose stamp that is, now lies under another name.
    bool setAside(const std::optional<FileStamp>& stamp);
    void saveKeptChanges(std::chrono::milliseconds wait);
    // Under the lock of `path`.
    bool write(const Path& path);

    Utf8Bytes m_utf8;
    WhenUnreadable m_whenUnreadable;
    Path m_path;
    State m_state = State::Detached;
    TextEncoding m_encoding = TextEncoding::Utf8;
    std::optional<FileStamp> m_stamp;
    bool m_edited = false;
    std::vector<Change> m_keptChanges;
    std::optional<Path> m_keptAside;
};

}  // namespace zavu
