#pragma once

#include "content/rendering3d/banner_type.hpp"
#include "content/rendering3d/rendered3d_object.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace kelmora {

/// The airplane that tows a banner through clouds, framed for a field of view of 20 degrees. The first
/// `FireNextTrigger` flies it in, and the second out.
///
/// Behaviours on its animator's node raise the two signals: on entering `LOOP_STATE`, and on leaving `EXIT_STATE`.
class CloudTransitionRendered3DObject final : public Rendered3DObject {
public:
    static constexpr const char* LOOP_STATE = "Loop";
    static constexpr const char* EXIT_STATE = "Exit";

    /// The clouds cover the screen.
    Signal<> OnLoopStateReached;
    /// Nothing is left on the screen.
    Signal<> OnExitStateCompleted;

    /// An unknown value changes nothing.
    void SwapBannerTo(BannerType banner);

private:
    Ref<MeshRenderer> _renderer;
    std::map<BannerType, std::shared_ptr<Sprite>> _banners;
    KELMORA_COMPONENT(CloudTransitionRendered3DObject, _renderer, _banners)
};

} // namespace kelmora
