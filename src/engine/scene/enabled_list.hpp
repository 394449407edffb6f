#pragma once

#include "engine/core/engine.hpp"

namespace kelmora {

/// The enabled components of one type, in the order in which they were enabled. A component enters itself in
/// `OnEnable` and leaves in `OnDisable`.
template <class T>
class EnabledList final : public Object {
public:
    static void Add(T* component) { Engine::System<EnabledList>()._items.push_back(component); }
    static void Remove(T* component) { std::erase(Engine::System<EnabledList>()._items, component); }

    /// The live list, for walks that call no game code.
    static const std::vector<T*>& All() { return Engine::System<EnabledList>()._items; }

private:
    std::vector<T*> _items;
};

} // namespace kelmora
