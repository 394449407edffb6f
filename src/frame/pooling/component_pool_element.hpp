#pragma once

#include "engine/scene/component.hpp"
#include "frame/pooling/pool.hpp"

namespace kelmora {

/// A component that can hand itself back to the pool that it was told of.
class ComponentPoolElement : public Component, public IComponentPoolElement {
public:
    void SetParentPool(Ref<IPool> pool) override { _parentPool = std::move(pool); }
    /// Throws without a pool.
    void ReturnToPool() override;

private:
    Ref<IPool> _parentPool;
    KELMORA_COMPONENT(ComponentPoolElement)
};

} // namespace kelmora
