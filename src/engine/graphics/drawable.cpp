/*
 * Keeps a `Drawable` on its type's enabled list from enabling until disabling.
 */
#include "engine/graphics/drawable.hpp"

#include "engine/scene/enabled_list.hpp"

namespace kelmora {

void Drawable::OnEnable() {
    EnabledList<Drawable>::Add(this);
}

void Drawable::OnDisable() {
    EnabledList<Drawable>::Remove(this);
}

} // namespace kelmora
