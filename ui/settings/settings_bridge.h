#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/file.h"

namespace zavu {

// The settings window's way to the running text service. The window may outlive every text service
// object; without one, each operation does nothing and answers 0, no lines or true.
class SettingsBridge {
public:
    // config.json has been written: read it again and apply it.
    virtual void reloadActiveConfig() = 0;
    // The file of this auxiliary dictionary has been rewritten: load it again.
    virtual void reloadAuxDict(std::string_view stem) = 0;

    // The words that the user composed, counted and listed from the least recently used one on.
    virtual int activeUserCreatedCount() const = 0;
    virtual std::vector<std::string> listActiveUserCreated(int count) const = 0;
    // These two answer false only when a removal did not reach the file.
    [[nodiscard]] virtual bool deleteActiveUserCreatedAt(int row) = 0;
    [[nodiscard]] virtual bool cleanupActiveUserCreated(int count) = 0;
    // Where the learned words' files that could not be read were kept, before new ones started.
    virtual std::vector<Path> activeLearningFilesKeptAside() const = 0;

protected:
    ~SettingsBridge() = default;
};

}  // namespace zavu
