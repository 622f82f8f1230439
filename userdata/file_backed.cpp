#include "userdata/file_backed.h"

#include <exception>
#include <utility>

#include "base/system.h"

namespace zavu {

std::string keptAsideNotice(std::span<const Path> kept) {
    if (kept.empty()) return {};
    std::vector<std::string> names;
    for (const Path& path : kept) names.push_back(pathText(path.filename()));
    return "原文件无法读取, 已原样保留为 " + join(names, "、") + "。";
}

bool FileBacked::changedOnDisk() const {
    return m_state != State::Detached && fileStamp(m_path) != m_stamp;
}

void FileBacked::loadFile(const Path& path) {
    if (path != m_path || m_edited) {
        if (path != m_path) m_keptAside.reset();
        m_path = path;
        m_state = State::Unread;
        m_edited = false;
        m_keptChanges.clear();
        parse({});
    }
    refresh();
}

void FileBacked::refresh() {
    if (m_state == State::Detached) return;
    // Taken before the read: a save in between then costs one more read, and is never missed.
    const std::optional<FileStamp> stamp = fileStamp(m_path);
    if (m_state != State::Unread && stamp == m_stamp) return;

    const FileContent content = readWholeFile(m_path);
    onRead(content);
    m_stamp = stamp;
    if (content.status == ReadStatus::Unreadable) {
        // An older version, if there is one, still serves for typing.
        m_state = State::Unread;
        return;
    }
    std::optional<DecodedText> text = isBinaryForm(content.bytes)
                                          ? std::optional(DecodedText{content.bytes})
                                          : decodeText(content.bytes, m_utf8);
    if (!text && m_whenUnreadable == WhenUnreadable::KeptAside && setAside(stamp)) {
        text = DecodedText{};
        // As though it had been read missing: a file that another application starts meanwhile
        // is read next time.
        m_stamp.reset();
    }
    m_encoding = text ? text->encoding : TextEncoding::Utf8;
    if (!text) {
        parse({});
        m_state = State::UnknownEncoding;
    } else {
        m_state = parse(text->text) ? State::Whole : State::Damaged;
    }
    // A change that finds nothing to do in this version is no longer a reason to save.
    std::erase_if(m_keptChanges, [](const Change& change) { return !change(); });
}

bool FileBacked::setAside(const std::optional<FileStamp>& stamp) {
    // A version saved since the read may well be readable.
    if (!stamp || fileStamp(m_path) != stamp) return false;
    m_keptAside = keepFileAside(m_path, kUnreadableMark);
    return m_keptAside.has_value();
}

bool FileBacked::changeFile(Change change) {
    refresh();
    if (!change()) return false;
    if (m_state != State::Detached) {
        m_keptChanges.push_back(std::move(change));
        saveKeptChanges();
    }
    return true;
}

void FileBacked::saveKeptChanges(std::chrono::milliseconds wait) {
    if (m_keptChanges.empty()) return;
    const FileLock lock(m_path, wait);
    if (!lock) return;
    refresh();
    if (!m_keptChanges.empty()) write(m_path);
}

void FileBacked::saveKeptChangesAtExit() noexcept {
    try {
        saveKeptChanges(kExitWait);
    } catch (const std::exception&) {
        // Out of memory; ending the host would be worse than losing the latest change.
    }
}

bool FileBacked::saveFile(const Path& path) {
    const FileLock lock(path, kSaveWait);
    return lock && write(path);
}

bool FileBacked::write(const Path& path) {
    if (!readWhole() || (path == m_path ? changedOnDisk() : fileExists(path))) return false;
    const std::string bytes = encodeText(serialize(path), encodingToWrite(path));
    std::optional<FileStamp> written;
    if (!replaceFile(path, bytes, written)) {
        onWriteFailed(path, lastSystemError());
        return false;
    }
    m_path = path;
    m_stamp = written;
    m_state = State::Whole;
    m_edited = false;
    m_keptChanges.clear();
    onWritten(path, bytes.size());
    return true;
}

}  // namespace zavu
