#pragma once

#include "engine/core/engine.hpp"

/// The device's services, each behind an interface. `app/` provides the Linux forms before the first scene opens, and a
/// test may provide doubles. Main thread only: another thread is handed what it needs.
namespace kelmora::Platform {

template <class Interface>
struct Slot final : Object {
    std::shared_ptr<Interface> Service;
};

template <class Interface>
void Provide(std::shared_ptr<std::type_identity_t<Interface>> service) {
    Engine::System<Slot<Interface>>().Service = std::move(service);
}

/// Throws when none was provided.
template <class Interface>
std::shared_ptr<Interface> Get() {
    const auto& service = Engine::System<Slot<Interface>>().Service;
    Require(service);
    return service;
}

} // namespace kelmora::Platform
