#pragma once

#include "ui/popups/popup_context.hpp"

namespace kelmora {

struct WorldMapPopupResult final : IPopupResult {};

struct WorldMapPopupContext final : PopupContext<WorldMapPopupResult> {
    PopupType Type() const override { return PopupType::WorldMap; }

    int CurrentLocationId = 0;
    /// Above 0, it asks for the flight there from the place before.
    int TravelToIndex = -1;
};

} // namespace kelmora
