/*
 * Swaps the towed picture on the renderer's shared material, so other users of that material
 * change with it.
 */
#include "content/rendering3d/cloud_transition_rendered3d_object.hpp"

namespace kelmora {

void CloudTransitionRendered3DObject::SwapBannerTo(BannerType banner) {
    if (const auto found = _banners.find(banner); found != _banners.end()) {
        _renderer->SharedMaterial()->SetSprite("_Base_Color", found->second);
    }
}

} // namespace kelmora
