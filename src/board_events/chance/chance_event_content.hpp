#pragma once

#include "board/events/event_popup_contexts.hpp"
#include "engine/assets/asset.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/math/color.hpp"

namespace kelmora {

/// One chance card, a data asset in "chance/".
struct ChanceEventContent final : Asset {
    ChanceEventType Type = ChanceEventType::Random;
    /// A card that sends the pawn to no tile must state `TileToWalkTo: Unknown`.
    BoardEventResult Result;
    std::string Title;
    /// Shown in brackets; "{coins}" in it stands for the coins of `Result`, grouped as in the wallet.
    std::string SubTitle;
    /// The illustration's layers, from the back.
    std::shared_ptr<Sprite> Scenery;
    std::shared_ptr<Sprite> Figure;
    std::shared_ptr<Sprite> Traveller;
    Color FrameColor;
    KELMORA_MEMBERS(ChanceEventContent, Type, Result, Title, SubTitle, Scenery, Figure, Traveller, FrameColor)
};

} // namespace kelmora
