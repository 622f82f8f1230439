#pragma once

#include <future>
#include <thread>

#include "base/file.h"

namespace zavu {

// Another holder of a file's lock, on a thread of its own, until the end of the scope.
class HeldLock {
public:
    explicit HeldLock(const Path& path);
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock();

private:
    std::promise<void> m_done;
    std::thread m_holder;
};

}  // namespace zavu
