#pragma once

#include <string>
#include <string_view>

#include "base/file.h"

namespace zavu {

// A new, empty folder that is removed with its content at the end of the scope.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& path() const { return m_path; }
    Path operator/(std::string_view name) const { return m_path / name; }
    Path write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;

private:
    Path m_path;
};

}  // namespace zavu
