#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

#include "base/file.h"
#include "ui/entry_dialog.h"

namespace zavu {

// What the settings commands ask of the user and tell them. Each call runs a modal loop, during
// which files change and the window may close.
class Prompts {
public:
    virtual bool confirm(std::string_view question) = 0;
    virtual void warn(std::string_view problem) = 0;
    virtual void inform(std::string_view caption, std::string_view text) = 0;
    virtual bool edit(std::string_view title, std::span<DialogField> fields) = 0;
    virtual std::optional<Path> chooseDictionaryFile() = 0;

protected:
    ~Prompts() = default;
};

class WindowPrompts final : public Prompts {
public:
    explicit WindowPrompts(HWND owner) : m_owner(owner) {}

    bool confirm(std::string_view question) override;
    void warn(std::string_view problem) override;
    void inform(std::string_view caption, std::string_view text) override;
    bool edit(std::string_view title, std::span<DialogField> fields) override;
    std::optional<Path> chooseDictionaryFile() override;

private:
    int showBox(std::string_view caption, std::string_view text, UINT style) const;

    HWND m_owner;
};

}  // namespace zavu
