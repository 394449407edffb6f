#pragma once

#include "engine/scene/template.hpp"
#include "frame/pooling/pool.hpp"

#include <deque>

namespace kelmora {

/// Keeps copies of a template under its own node, and hands out the one that has been idle longest. It neither switches
/// them on or off nor tells them their pool.
template <class T>
class ComponentPool : public Component, public IComponentPool<T> {
public:
    Ref<T> GetFromPool() override {
        std::erase_if(_pooledComponents, [](const Ref<T>& idle) { return !idle; });
        if (_pooledComponents.empty()) {
            return Create();
        }
        const Ref<T> oldest = _pooledComponents.front();
        _pooledComponents.pop_front();
        return oldest;
    }

    std::vector<Ref<T>> GetFromPool(int count) override {
        std::vector<Ref<T>> taken;
        std::generate_n(std::back_inserter(taken), count, [this] { return GetFromPool(); });
        return taken;
    }

    void ReturnToPool(const Ref<IComponentPoolElement>& element) override { ReturnToPool(element.template As<T>()); }
    void ReturnToPool(const Ref<T>& element) { _pooledComponents.push_back(element); }

protected:
    void OnCreate() override {
        std::generate_n(std::back_inserter(_pooledComponents), _initialPoolSize, [this] { return Create(); });
    }

private:
    Ref<T> Create() { return Require(_template).template Instantiate<T>(&GetNode()); }

    std::shared_ptr<Template> _template;
    int _initialPoolSize = 10;
    std::deque<Ref<T>> _pooledComponents;
    KELMORA_MEMBERS(ComponentPool, _template, _initialPoolSize)
};

} // namespace kelmora
