/*
 * Sets the contract between pools and their elements, each of which refers to the other.
 */
#pragma once

#include "engine/core/ref.hpp"

namespace kelmora {

class IComponentPoolElement;

class IPool {
public:
    virtual ~IPool() = default;

    // Takes the untyped element, so an element can go back without knowing the pool's T.
    virtual void ReturnToPool(const Ref<IComponentPoolElement>& element) = 0;
};

template <class T>
class IComponentPool : public IPool {
public:
    virtual Ref<T> GetFromPool() = 0;
    virtual std::vector<Ref<T>> GetFromPool(int count) = 0;
};

class IComponentPoolElement {
public:
    virtual ~IComponentPoolElement() = default;

    virtual void SetParentPool(Ref<IPool> pool) = 0;
    virtual void ReturnToPool() = 0;
};

} // namespace kelmora
