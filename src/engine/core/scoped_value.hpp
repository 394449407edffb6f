#pragma once

#include <type_traits>
#include <utility>

namespace kelmora {

/// Gives a variable another value until the end of the scope, however that is left.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : _variable(variable), _original(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { _variable = std::move(_original); }

private:
    T& _variable;
    T _original;
};

} // namespace kelmora
