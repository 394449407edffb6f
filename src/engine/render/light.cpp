/*
 * Keeps the enabled lights in a shared list and picks, for a layer, the last listed whose mask
 * holds it, or null.
 */
#include "engine/render/light.hpp"

#include "engine/scene/enabled_list.hpp"

namespace kelmora {

Light* Light::For(Layer layer) {
    Light* latest = nullptr;
    for (Light* light : EnabledList<Light>::All()) {
        latest = light->Layers.Contains(layer) ? light : latest;
    }
    return latest;
}

void Light::OnEnable() {
    EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
    EnabledList<Light>::Remove(this);
}

} // namespace kelmora
