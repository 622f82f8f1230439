/*
 * Keeps a test's files in a folder with a random number in its name.
 */
#include "tests/support/temp_folder.h"

#include <random>
#include <stdexcept>

#include "base/system.h"

namespace zavu {

TempFolder::TempFolder()
    : m_path(tempFolder() / ("zavu-test-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directory(m_path);
}

TempFolder::~TempFolder() {
    // Taking an error code keeps the removal from throwing out of a destructor; what cannot be
    // removed stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

Path TempFolder::write(std::string_view name, std::string_view bytes) const {
    const Path file = *this / name;
    if (!replaceFile(file, bytes)) throw std::runtime_error("cannot write " + pathText(file));
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    return readWholeFile(*this / name).bytes;
}

}  // namespace zavu
