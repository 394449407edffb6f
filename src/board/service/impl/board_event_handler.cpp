/*
 * Builds the list of events for the loaded board from the types of its tiles, and hands each the
 * shared context. Initialise needs the context's tiles to be loaded already. It walks them in loop
 * order, turns each new type into an event through AddEventOf and Add, and initialises the events
 * once the list is complete. Cleanup undoes this and leaves the list empty.
 */
#include "board/service/impl/board_event_handler.hpp"

#include "board_events/airport/airport_tile_board_event.hpp"
#include "board_events/bonus/bonus_tile_board_event.hpp"
#include "board_events/chance/chance_tile_board_event.hpp"
#include "board_events/friend_coin/friend_coin_board_event.hpp"
#include "board_events/location_entry/location_mini_game_tile_board_event.hpp"
#include "board_events/plain/empty_tile_board_event.hpp"
#include "board_events/plain/hospital_tile_board_event.hpp"
#include "board_events/plain/start_tile_board_event.hpp"
#include "board_events/quiz_tile/quiz_tile_board_event.hpp"
#include "board_events/tourist_clash/tourist_clash_tile_board_event.hpp"
#include "engine/core/enum_name.hpp"
#include "engine/core/type_name.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "platform/settings/settings_store.hpp"

#include <fmt/ranges.h>

#include <set>

namespace kelmora {

namespace {

std::string ClassName(const IBoardEvent& event) {
    return TypeName(typeid(event));
}

} // namespace

// Several tile types can lead to one class, so the check is on the class of the events held, not
// on the tile type.
template <class Event>
void BoardEventHandler::Add() {
    const auto isOfThatClass = [](const auto& event) { return dynamic_cast<Event*>(event.get()) != nullptr; };
    if (std::ranges::none_of(_events, isOfThatClass)) {
        _events.push_back(std::make_shared<Event>());
    }
}

void BoardEventHandler::AddEventOf(TileType type) {
    switch (type) {
    case TileType::Empty: return Add<EmptyTileBoardEvent>();
    case TileType::Start: return Add<StartTileBoardEvent>();
    case TileType::Hospital: return Add<HospitalTileBoardEvent>();
    case TileType::Airport: return Add<AirportTileBoardEvent>();
    // One quiz event serves this whole group: a loop of Start, Flags, Empty, Distance gives three
    // events, in the order start, quiz, empty.
    case TileType::Flags:
    case TileType::Countries:
    case TileType::ContinentAfrica:
    case TileType::ContinentNorthAmerica:
    case TileType::ContinentSouthAmerica:
    case TileType::ContinentEurope:
    case TileType::ContinentAsia:
    case TileType::ContinentOceania:
    case TileType::ImageSeekrCities:
    case TileType::ImageSeekrPlaces:
    case TileType::Distance: return Add<QuizTileBoardEvent>();
    case TileType::Bonus: return Add<BonusTileBoardEvent>();
    case TileType::Chance: return Add<ChanceTileBoardEvent>();
    case TileType::DurovodIzavo: return Add<TouristClashTileBoardEvent>();
    case TileType::LocationMiniGameEntryPoint: return Add<LocationMiniGameTileBoardEvent>();
    // A type without a case is logged and gets no event, and the board still loads.
    default: Logger().Error("{} Event type {} has no implementation.", LogChannel::Board, type);
    }
}

void BoardEventHandler::Initialise() {
    Cleanup();
    std::set<TileType> met;
    for (const TileState& tile : _context->Tiles) {
        // `second` is true just for the first tile of a type. The set sorts by enum value, but the
        // events follow the walk along the tiles, which keeps them in loop order.
        if (met.insert(tile.Type).second) {
            AddEventOf(tile.Type);
        }
    }
    // Added after the tile events, so it stands last in the list. It depends on a setting and not
    // on a tile.
    if (Settings().GetInt(Constants::Cheats::FRIENDCOIN_ENABLED) == 1) {
        Add<FriendCoinBoardEvent>();
    }

    std::vector<std::string> names;
    for (const auto& event : _events) {
        // Follows the order of the list, which is also the order in which the events hear the
        // board's signals.
        event->Initialize(_context);
        names.push_back(ClassName(*event));
    }
    Logger().Info("{} Initialized events: {}", LogChannel::Board, fmt::format("{}", fmt::join(names, ", ")));
}

void BoardEventHandler::Cleanup() {
    // The list is emptied before the first event is cleaned up, so a repeated call does nothing
    // and no event is cleaned up twice.
    for (const auto& event : std::exchange(_events, {})) {
        event->Cleanup();
    }
}

} // namespace kelmora
