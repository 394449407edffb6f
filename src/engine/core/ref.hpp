#pragma once

#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"

#include <concepts>

namespace kelmora {

/// A weak handle to a node, a component or any other `Object`. It tests false once the object is destroyed, and throws
/// `MissingObjectError` when used while empty or dead. `T` may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifetime(object) {}

    /// For a `T` that is an interface of the object whose lifetime is given.
    Ref(T* object, Lifetime lifetime) : _object(object), _lifetime(std::move(lifetime)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other.Life()) {}

    /// Null when empty or dead. Good until the end of the frame; don't keep it.
    T* Get() const { return _lifetime.HasEnded() ? nullptr : _object; }
    const Lifetime& Life() const { return _lifetime; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) {
            ThrowMissing(TypeName<T>());
        }
        return object;
    }

    /// Empty when the object is no `U`.
    template <class U>
    Ref<U> As() const {
        U* object = dynamic_cast<U*>(Get());
        return object ? Ref<U>(object, _lifetime) : Ref<U>();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace kelmora
