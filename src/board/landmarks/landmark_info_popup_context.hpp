/*
 * Carries the landmark and its picture to the info popup.
 */
#pragma once

#include "ui/popups/popup_context.hpp"
#include "world/areas/area.hpp"

namespace kelmora {

class Sprite;

struct LandmarkInfoPopupContext final : PopupContext<EmptyPopupResult> {
    PopupType Type() const override { return PopupType::LandmarkInfo; }

    // Must be set. The member hides the type's name, hence the qualifier.
    std::shared_ptr<kelmora::Upgrade> Upgrade;
    /// May be null.
    std::shared_ptr<Sprite> UpgradeImage;
};

} // namespace kelmora
