#pragma once

#include "frame/core/context_dependant.hpp"
#include "quiz/popup/image_seekr_context.hpp"
#include "quiz/streak/bonus_capsule.hpp"

namespace kelmora {

/// One of the image-guessing popup's two pages. Each shows the streak and the tile's multiplier, where there are any.
class ImageSeekrView : public Component, public IContextDependant<ImageSeekrContext> {
public:
    void SetContext(std::shared_ptr<ImageSeekrContext> context) override;

protected:
    Ref<BonusCapsule> _streakCapsule;

private:
    Ref<BonusCapsule> _multiplierCapsule;
    KELMORA_COMPONENT(ImageSeekrView, _streakCapsule, _multiplierCapsule)
};

} // namespace kelmora
