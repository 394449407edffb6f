#pragma once

#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"

namespace kelmora {

/// The small badge in which a quiz's screens show the streak or the tile's multiplier. Its templates are
/// `quiz/streak_capsule` and `quiz/multiplier_capsule`.
class BonusCapsule final : public Component {
public:
    void SetTheme(std::shared_ptr<Sprite> backgroundSprite);
    void SetLabel(std::string text);

private:
    Ref<Image> _backgroundImage;
    Ref<Text> _label;
    KELMORA_COMPONENT(BonusCapsule, _backgroundImage, _label)
};

} // namespace kelmora
