#include "ui/settings/prompts.h"

#include <commdlg.h>

#include <array>

#include "base/text.h"

namespace zavu {
namespace {

constexpr std::string_view kDictionaryCaption = "ZAVU 词典";

}  // namespace

bool WindowPrompts::confirm(std::string_view question) {
    return showBox(kDictionaryCaption, question, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void WindowPrompts::warn(std::string_view problem) {
    showBox(kDictionaryCaption, problem, MB_OK | MB_ICONWARNING);
}

void WindowPrompts::inform(std::string_view caption, std::string_view text) {
    showBox(caption, text, MB_OK | MB_ICONINFORMATION);
}

bool WindowPrompts::edit(std::string_view title, std::span<DialogField> fields) {
    return showEntryEditDialog(m_owner, title, fields);
}

std::optional<Path> WindowPrompts::chooseDictionaryFile() {
    std::array<wchar_t, MAX_PATH> path{};
    OPENFILENAMEW request{.lStructSize = sizeof request,
                          .hwndOwner = m_owner,
                          .lpstrFilter = L"词典文件\0*.txt;*.dic\0所有文件\0*.*\0",
                          .lpstrFile = path.data(),
                          .nMaxFile = MAX_PATH,
                          // The current folder is the host's.
                          .Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR};
    if (!GetOpenFileNameW(&request)) return std::nullopt;
    return Path(path.data());
}

int WindowPrompts::showBox(std::string_view caption, std::string_view text, UINT style) const {
    return MessageBoxW(m_owner, toWide(text).c_str(), toWide(caption).c_str(), style);
}

}  // namespace zavu
