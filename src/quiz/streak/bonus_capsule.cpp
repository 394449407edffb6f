/*
 * Passes a new background and text straight on to the badge's image and label.
 */
#include "quiz/streak/bonus_capsule.hpp"

namespace kelmora {

void BonusCapsule::SetTheme(std::shared_ptr<Sprite> backgroundSprite) {
    _backgroundImage->SetSprite(std::move(backgroundSprite));
}

void BonusCapsule::SetLabel(std::string text) {
    _label->SetText(std::move(text));
}

} // namespace kelmora
