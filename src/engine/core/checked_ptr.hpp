#pragma once

#include "engine/core/errors.hpp"

namespace kelmora {

/// A `std::shared_ptr` that throws `MissingObjectError` when it is used while null, instead of crashing. For a context
/// or a record that late callbacks may find gone.
template <class T>
class CheckedPtr : public std::shared_ptr<T> {
public:
    CheckedPtr() = default;
    CheckedPtr(std::nullptr_t) {}
    template <class U>
    CheckedPtr(std::shared_ptr<U> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

    T& operator*() const { return Require<T>(*this); }
    T* operator->() const { return &**this; }
};

} // namespace kelmora
