#pragma once

#include <memory>
#include <vector>

namespace kelmora {

class Object;

namespace detail {

class TaskCore;

/// Outlives its object, so that handles can find out that the object is gone.
struct LifeState {
    Object* Target = nullptr;
    std::vector<std::weak_ptr<TaskCore>> Coroutines;
};

} // namespace detail

/// The base of everything that owns handlers, coroutines, tweens or timers: they all end with it.
///
/// A service derives from its interface and from `Object`. When it is held by a `std::shared_ptr`, its handlers and
/// member coroutines keep it alive while they run. Costs one allocation.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Kills every handle to this object and ends its coroutines, ahead of the destructor.
    void EndLife();

private:
    friend class Lifetime;
    friend class detail::TaskCore;

    std::shared_ptr<detail::LifeState> _life;
};

/// Tells whether an object still exists, without keeping it alive. One made from nothing never ends.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Object* owner) : _state(owner ? owner->_life : nullptr) {}

    bool HasOwner() const { return _state != nullptr; }
    bool HasEnded() const { return _state && !_state->Target; }

    /// Keeps a shared owner alive for as long as the result is held; empty for any other owner.
    std::shared_ptr<Object> Pin() const {
        return _state && _state->Target ? _state->Target->weak_from_this().lock() : nullptr;
    }

    bool operator==(const Lifetime&) const = default;

private:
    std::shared_ptr<detail::LifeState> _state;
};

/// A further share of an object that a `std::shared_ptr` already holds; throws for any other.
template <class T>
std::shared_ptr<T> SharedFrom(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

} // namespace kelmora
