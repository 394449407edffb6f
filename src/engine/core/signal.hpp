#pragma once

#include "engine/core/ref.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace kelmora {

namespace detail {

/// The bits of a pointer to a member function, by which a subscription is found again.
using MethodId = std::array<std::byte, 2 * sizeof(void*)>;

template <class Method>
MethodId IdOf(Method method) {
    static_assert(sizeof(Method) == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), &method, id.size());
    return id;
}

} // namespace detail

/// An ordered list of handlers, called synchronously. Main thread only.
///
/// A raise walks the list as it was when the raise began, so a handler may subscribe, unsubscribe, raise again or
/// destroy the signal. A handler whose owner is gone is skipped and dropped; a shared owner stays alive during its
/// call. An error in a handler passes to the raiser and skips the rest. A handler takes all the arguments or none, and
/// may return a task, which then runs on its own. Raising allocates nothing.
template <class... Args>
class Signal {
public:
    /// Subscribing twice means being called twice.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method) {
        Append(owner, detail::IdOf(method), [owner, method](Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args&...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }

    /// A callback that ends with `owner`, so that it may capture the owner's `this`.
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    void Add(Lifetime owner, F callback) {
        Append(std::move(owner), {}, [callback = std::move(callback)]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::is_invocable_v<F&, Args&...>) {
                callback(args...);
            } else {
                callback();
            }
        });
    }

    /// A callback that lasts as long as the signal: it must own or weakly hold all that it captures.
    template <class F>
    void Add(F callback) {
        Add(Lifetime(), std::move(callback));
    }

    /// Removes the latest subscription of that object and method, if there is one.
    template <class T, class Method>
    void Remove(T* owner, Method method) {
        List list = Copy();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& handler) {
            return handler->Owner == Lifetime(owner) && handler->Method == detail::IdOf(method);
        });
        if (found != list.rend()) {
            list.erase(std::next(found).base());
            Store(std::move(list));
        }
    }

    /// Removes every method and callback of one owner.
    void RemoveAll(const Lifetime& owner) {
        List list = Copy();
        std::erase_if(list, [&](const auto& handler) { return handler->Owner == owner; });
        Store(std::move(list));
    }

    void Clear() { Store({}); }

    bool HasHandlers() const { return _handlers && !std::ranges::all_of(*_handlers, IsDead); }

    void Raise(Args... args) const {
        if (_handlers && std::ranges::any_of(*_handlers, IsDead)) {
            Store(Copy());
        }
        const auto snapshot = _handlers;
        if (!snapshot) {
            return;
        }
        for (const auto& handler : *snapshot) {
            if (!IsDead(handler)) {
                const auto pinned = handler->Owner.Pin();
                handler->Call(args...);
            }
        }
    }

private:
    struct Handler {
        Lifetime Owner;
        detail::MethodId Method;
        std::function<void(Args...)> Call;
    };
    using List = std::vector<std::shared_ptr<Handler>>;

    static bool IsDead(const std::shared_ptr<Handler>& handler) { return handler->Owner.HasEnded(); }

    List Copy() const {
        List list = _handlers ? *_handlers : List();
        std::erase_if(list, IsDead);
        return list;
    }

    void Store(List list) const {
        // What a dropped handler captured may own this signal, so it goes last.
        const auto dropped = std::move(_handlers);
        _handlers = list.empty() ? nullptr : std::make_shared<const List>(std::move(list));
    }

    void Append(Lifetime owner, detail::MethodId method, std::function<void(Args...)> call) {
        List list = Copy();
        list.push_back(std::make_shared<Handler>(Handler{std::move(owner), method, std::move(call)}));
        Store(std::move(list));
    }

    mutable std::shared_ptr<const List> _handlers;
};

} // namespace kelmora
