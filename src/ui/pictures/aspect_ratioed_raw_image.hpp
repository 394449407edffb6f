#pragma once

#include "engine/ui/layout/aspect_fitter.hpp"
#include "engine/ui/raw_image.hpp"

namespace kelmora {

/// Shows each texture in its own proportions, through the `AspectFitter` on its node.
class AspectRatioedRawImage final : public RawImage {
public:
    void SetTexture(std::shared_ptr<Texture> texture) override;

private:
    void OnLoaded() override;

    AspectMode _aspectMode = AspectMode::HeightControlsWidth;
    Ref<AspectFitter> _fitter;
    KELMORA_COMPONENT(AspectRatioedRawImage, _aspectMode)
};

} // namespace kelmora
