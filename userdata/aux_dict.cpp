#include "userdata/aux_dict.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "base/log.h"
#include "base/system.h"
#include "userdata/aux_formats.h"
#include "userdata/dict_log.h"
#include "userdata/text_lines.h"

namespace zavu {
namespace {

constexpr std::size_t kEntriesToTrace = 3;

bool isBinaryName(const Path& path) {
    return lowerAscii(pathText(path)).ends_with(".dic");
}

// False when the bytes could be understood only in part.
bool readEitherForm(std::string_view bytes, AuxEntryTable& entries) {
    if (isAuxBinary(bytes)) return readAuxBinary(bytes, entries);
    readAuxText(bytes, entries);
    return true;
}

void traceFirstEntries(const AuxEntryTable& entries) {
    for (std::size_t i = 0; i < std::min(entries.size(), kEntriesToTrace); ++i) {
        const AuxEntry entry = entries[i];
        debugTrace("aux[%zu]: code='%s' chars='%s' read='%s' freq=%d", i,
                   std::string(entry.code).c_str(), std::string(entry.chars).c_str(),
                   std::string(entry.reading).c_str(), entry.frequency);
    }
}

std::optional<AuxEntry> acceptedEdit(AuxEntry entry) {
    entry.reading = normalizeReading(entry.reading);
    entry.frequency = std::max(entry.frequency, 0);
    for (const std::string_view text : {entry.code, entry.code2, entry.chars, entry.reading}) {
        if (text.find_first_of("\t\n\r") != std::string_view::npos) return std::nullopt;
    }
    return entry.isUsable() ? std::optional(entry) : std::nullopt;
}

std::string identityOf(const AuxEntry& entry) {
    return std::string(entry.code).append(1, '\1').append(entry.chars);
}

}  // namespace

bool AuxDict::load(const Path& path) {
    auxLog("AuxDict::load: path=%s", pathText(path).c_str());
    loadFile(path);
    return readWhole() && !empty();
}

bool AuxDict::parse(std::string_view bytes) {
    m_entries = {};
    m_index = {};
    if (!readEitherForm(bytes, m_entries)) return false;
    m_index = AuxIndex(m_entries);
    if (!isAuxBinary(bytes)) traceFirstEntries(m_entries);
    return true;
}

std::string AuxDict::serialize(const Path& target) const {
    return isBinaryName(target) ? writeAuxBinary(m_entries) : writeAuxText(m_entries);
}

TextEncoding AuxDict::encodingToWrite(const Path& target) const {
    return isBinaryName(target) ? TextEncoding::Utf8 : encodingRead();
}

bool AuxDict::isBinaryForm(std::string_view bytes) const {
    return isAuxBinary(bytes);
}

void AuxDict::onRead(const FileContent& content) const {
    if (content.status != ReadStatus::Ok) {
        auxLog("AuxDict::load: CreateFileW FAILED err=%lu", lastSystemError());
    } else if (content.bytes.empty()) {
        auxLog("AuxDict::load: GetFileSize FAILED sz=0");
    } else {
        auxLog("AuxDict::load: file size=%zu", content.bytes.size());
        auxLog("AuxDict::load: read %zu bytes", content.bytes.size());
    }
}

void AuxDict::onWritten(const Path& target, std::size_t bytes) const {
    auxLog("AuxDict::%s: wrote %zu bytes, %zu entries",
           isBinaryName(target) ? "saveBinary" : "save", bytes, size());
}

void AuxDict::onWriteFailed(const Path& target, unsigned long) const {
    auxLog("AuxDict::%s: CreateFileW FAILED", isBinaryName(target) ? "saveBinary" : "save");
}

void AuxDict::entriesEdited() {
    markEdited();
    m_index = AuxIndex(m_entries);
}

bool AuxDict::add(std::string_view code, std::string_view code2, std::string_view chars,
                  std::string_view reading, int frequency) {
    const auto entry = acceptedEdit({code, code2, chars, reading, frequency});
    if (!entry) return false;
    m_entries.append(*entry);
    entriesEdited();
    return true;
}

bool AuxDict::updateAt(int position, std::string_view code, std::string_view code2,
                       std::string_view chars, std::string_view reading, int frequency) {
    if (!isValidIndex(position, size())) return false;
    // The kind and the number are not among the fields edited, so they stay.
    const AuxEntry former = m_entries[position];
    const auto entry =
        acceptedEdit({code, code2, chars, reading, frequency, former.kind, former.number});
    if (!entry) return false;
    m_entries.replace(position, *entry);
    entriesEdited();
    return true;
}

bool AuxDict::removeAt(int position) {
    if (!isValidIndex(position, size())) return false;
    m_entries.erase(position);
    entriesEdited();
    return true;
}

AuxImportResult AuxDict::importFromFile(const Path& path) {
    const std::string bytes = readWholeFile(path).bytes;
    // Text in a legacy code page would be stored as stray bytes; only the binary form is no text.
    const std::optional<DecodedText> file = isAuxBinary(bytes)
                                                ? std::optional(DecodedText{bytes})
                                                : decodeText(bytes, Utf8Bytes::WellFormed);
    if (!file) {
        auxLog("AuxDict::importFromFile: unknown encoding rejected");
        return {.unknownEncoding = true};
    }
    if (isUser1Format(file->text)) {
        auxLog("AuxDict::importFromFile: user1.dic format rejected");
        return {.rejected = true};
    }
    AuxEntryTable imported;
    readEitherForm(file->text, imported);

    std::unordered_set<std::string> present;
    for (std::size_t i = 0; i < size(); ++i) present.insert(identityOf(m_entries[i]));
    AuxImportResult result;
    for (std::size_t i = 0; i < imported.size(); ++i) {
        const bool isNew = present.insert(identityOf(imported[i])).second;
        if (isNew) m_entries.append(imported[i]);
        ++(isNew ? result.added : result.skipped);
    }
    if (result.added > 0) entriesEdited();
    return result;
}

}  // namespace zavu
