/*
 * Passes itself, as a Ref, to the pool it was given.
 */
#include "frame/pooling/component_pool_element.hpp"

namespace kelmora {

void ComponentPoolElement::ReturnToPool() {
    _parentPool->ReturnToPool(Ref(this));
}

} // namespace kelmora
