/*
 * One promise reports from the holding thread whether it got the lock, another tells it to let go.
 */
#include "tests/support/held_lock.h"

#include <stdexcept>

namespace zavu {

HeldLock::HeldLock(const Path& path) {
    std::promise<bool> held;
    std::future<bool> taken = held.get_future();
    m_holder = std::thread([&, done = m_done.get_future()] {
        const FileLock lock(path, std::chrono::milliseconds(0));
        held.set_value(bool(lock));
        done.wait();
    });
    // The destructor does not run when the constructor throws, and destroying a thread that was
    // not joined ends the program.
    if (!taken.get()) {
        m_done.set_value();
        m_holder.join();
        throw std::runtime_error("cannot lock " + pathText(path));
    }
}

HeldLock::~HeldLock() {
    m_done.set_value();
    m_holder.join();
}

}  // namespace zavu
