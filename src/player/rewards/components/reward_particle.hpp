#pragma once

#include "engine/ui/image.hpp"

namespace kelmora {

/// A flying coin or ticket: a flipbook that begins at a random picture, and transparent.
class RewardParticle final : public Component {
public:
    const Ref<RectTransform>& ParticleRect() const { return _rect; }
    const Ref<Image>& ParticleImage() const { return _image; }

private:
    void OnCreate() override;
    void Update() override;

    size_t _currentSpriteIndex = 0;
    /// Seconds for each picture.
    float _speed = 0.016f;
    float _elapsed = 0;
    Ref<Image> _image;
    std::vector<std::shared_ptr<Sprite>> _spriteSequence;
    Ref<RectTransform> _rect;
    KELMORA_COMPONENT(RewardParticle, _speed, _image, _spriteSequence, _rect)
};

} // namespace kelmora
