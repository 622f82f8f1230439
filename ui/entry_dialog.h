#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

namespace zavu {

struct DialogField {
    std::string label;
    std::string value;
    bool multiline = false;
};

// The modal dialog behind every "add" and "edit" command. True when the user confirmed, and only
// then do the fields hold the edited texts. False at once without fields or while another dialog is
// open. An empty title stands for "编辑条目".
//
// Its loop dispatches every message of the thread, so whatever the caller does not keep alive
// itself, its own window included, may be gone when it returns.
bool showEntryEditDialog(HWND owner, std::string_view title, std::span<DialogField> fields);

}  // namespace zavu
