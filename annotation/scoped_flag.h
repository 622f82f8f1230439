#pragma once

#include <utility>

namespace zavu {

// Sets a flag until the end of the scope. Scopes may nest, as they do when messages are pumped.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag), m_before(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { m_flag = m_before; }

private:
    bool& m_flag;
    bool m_before;
};

}  // namespace zavu
