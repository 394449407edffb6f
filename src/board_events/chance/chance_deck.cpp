/*
 * Loads the chance cards and draws one that the current board can carry out. Each draw filters the
 * deck against the board's tile types first, so one loaded deck serves different boards.
 */
#include "board_events/chance/chance_deck.hpp"

#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "board_events/chance/tile_type_helper.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/core/random.hpp"
#include "frame/logging/logger.hpp"

#include <set>

namespace kelmora {

namespace {

constexpr std::string_view CARDS = "chance/cards";
constexpr std::string_view FALLBACK = "chance/fallback";

std::vector<ChanceDeck::Card> UsableCards(const std::vector<ChanceDeck::Card>& deck) {
    std::set<TileType> available;
    for (const Ref<Tile>& tile : CurrentBoard()->Tiles()->GetAllTiles()) {
        available.insert(tile->GetTileType());
    }
    std::vector<ChanceDeck::Card> usable;
    std::ranges::copy_if(deck, std::back_inserter(usable), [&](const ChanceDeck::Card& card) {
        const TileType target = card->Result.TileToWalkTo;
        // A card without a target tile fits every board. One that sends the pawn to a tile type
        // needs that type among those collected above.
        return target == TileType::Unknown || TileTypeHelper::ContainsTileType(available, target);
    });
    return usable;
}

} // namespace

std::vector<ChanceDeck::Card> ChanceDeck::Load(AssetLibrary& library) {
    std::vector<Card> deck;
    for (const std::string& key : library.List<ChanceEventContent>(CARDS)) {
        deck.push_back(library.Get<ChanceEventContent>(key));
    }
    return deck;
}

ChanceDeck::Card ChanceDeck::Draw(const std::vector<Card>& deck, ChanceEventType kind) {
    const std::vector<Card> usable = UsableCards(deck);
    // With no usable card, a random draw falls through to the fallback as well.
    if (kind == ChanceEventType::Random && !usable.empty()) {
        return Random::Pick(usable);
    }
    // Takes the first match in deck order, so further cards of the same kind come up only in
    // random draws.
    if (const auto card = std::ranges::find(usable, kind, &ChanceEventContent::Type); card != usable.end()) {
        return *card;
    }
    // Loaded by its own key and not checked against the board's tiles.
    const auto fallback = Resources().Get<ChanceEventContent>(FALLBACK);
    Logger().Error("Chance event failed to load {}. Falling back to {} event", kind, fallback->Type);
    return fallback;
}

std::vector<std::shared_ptr<Texture>> ChanceDeck::PicturesOf(const ChanceEventContent& card) {
    std::vector<std::shared_ptr<Texture>> pictures;
    // A card may leave out layers, and those add no picture.
    for (const auto& sprite : {card.Scenery, card.Figure, card.Traveller}) {
        if (sprite) {
            pictures.push_back(sprite->GetTexture());
        }
    }
    return pictures;
}

} // namespace kelmora
