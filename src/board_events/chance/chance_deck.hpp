#pragma once

#include "board_events/chance/chance_event_content.hpp"

namespace kelmora {

class AssetLibrary;

/// The chance cards, the data assets in "chance/cards/", and how one is drawn of them.
namespace ChanceDeck {

using Card = std::shared_ptr<ChanceEventContent>;

/// Every card, loaded. Any thread.
std::vector<Card> Load(AssetLibrary& library);
/// Of the cards whose effect fits the current board: any one for `Random`, else the first of that kind; the fallback
/// card, with an error logged, when none fits. Main thread.
Card Draw(const std::vector<Card>& deck, ChanceEventType kind);
/// The pictures that a card shows.
std::vector<std::shared_ptr<Texture>> PicturesOf(const ChanceEventContent& card);

} // namespace ChanceDeck
} // namespace kelmora
