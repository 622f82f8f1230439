#pragma once

#include <utility>

namespace zavu {

// Gives a variable a value until the end of the scope. Scopes may nest, as they do when messages
// are pumped.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T during)
        : m_variable(variable), m_before(std::exchange(variable, std::move(during))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { m_variable = std::move(m_before); }

private:
    T& m_variable;
    T m_before;
};

// Sets a flag until the end of the scope.
class ScopedFlag : public ScopedValue<bool> {
public:
    explicit ScopedFlag(bool& flag) : ScopedValue(flag, true) {}
};

}  // namespace zavu
