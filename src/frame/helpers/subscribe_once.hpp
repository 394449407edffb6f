#pragma once

#include "engine/core/signal.hpp"

namespace kelmora {

/// For a set-up that may run again: leaves that object and method subscribed one time, not once more.
template <class Owner, class Method, class... Args>
void SubscribeOnce(Signal<Args...>& signal, Owner* owner, Method method) {
    signal.Remove(owner, method);
    signal.Add(owner, method);
}

} // namespace kelmora
