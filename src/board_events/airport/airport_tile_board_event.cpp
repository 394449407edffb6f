/*
 * Takes a pawn that stops on an airport tile back to tile 0 by airplane. The flight path is worked
 * out when the board has loaded, and must exist before the stop is handled, since the flight
 * starts by reading its first point. A stop hides the interface and the pin, takes over the tile
 * event steps and starts one three-second sequence that moves the airplane and steps on tiles
 * below it. The end of the path runs the landing, which brings pin and interface back and hands
 * the steps back before it reports completion.
 */
#include "board_events/airport/airport_tile_board_event.hpp"

#include "board/pawn/player_pawn.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "board_events/airport/flight_path.hpp"
#include "board_events/tile_event_steps.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/events/events.hpp"
#include "frame/views/view_context.hpp"

namespace kelmora {

namespace {

constexpr int START_TILE = 0;
constexpr float FLIGHT_SECONDS = 3;
constexpr float SCALE_SECONDS = 0.5f;
constexpr Vec3 TILT{0, 0, 15};
constexpr Vec3 PARKED_POSITION{0, -999, 0};
constexpr PathOptions ALONG_THE_PATH{.Shape = SplineShape::CatmullRom,
                                     .Resolution = 10,
                                     .Facing = PathFacing::Forward,
                                     .LookAhead = 0.05f,
                                     .Tilt = TILT};

// Looks the tile up only when its turn in the flight comes, and passes over an index that yields
// none.
void StepOn(int index) {
    if (const Ref<Tile> tile = CurrentBoard()->Tiles()->GetTile(index)) {
        tile->StepOn();
    }
}

} // namespace

void AirportTileBoardEvent::Initialize(std::shared_ptr<BoardContext> context) {
    _context = std::move(context);
    HideAirplane();
    Events::Board::Loaded.Add(this, &AirportTileBoardEvent::OnBoardLoaded);
    Events::Board::PlayerStoppedOnTile.Add(this, &AirportTileBoardEvent::OnPlayerStoppedOnTile);
}

void AirportTileBoardEvent::Cleanup() {
    // The flight's callbacks use this object, so the flight must end with the subscriptions.
    _flight.Kill();
    Events::Board::Loaded.Remove(this, &AirportTileBoardEvent::OnBoardLoaded);
    Events::Board::PlayerStoppedOnTile.Remove(this, &AirportTileBoardEvent::OnPlayerStoppedOnTile);
}

void AirportTileBoardEvent::OnPlayerStoppedOnTile(int index) {
    if (_context->Tiles.at(index).Type != TileType::Airport) {
        return;
    }
    Events::HideUI.Raise();
    TileEventSteps::TakeOver();
    const auto pin = CurrentBoard()->Pin();
    pin->SetVisible(false);
    // The pin changes tiles while it is hidden, so its jump across the board is not seen. The
    // landing sets the same tile again, with the first flag true.
    pin->SetTile(START_TILE, false, false);
    Animate(index, [this] { OnLanded(); });
    // Comes after Animate, which has moved the airplane from its parked height of -999 to the
    // start of the path; the camera would otherwise be given a target far below the board.
    CurrentBoard()->Camera()->SetFollowTarget(*Airplane(), true);
}

void AirportTileBoardEvent::OnLanded() {
    const auto pin = CurrentBoard()->Pin();
    pin->SetVisible(true);
    pin->SetTile(START_TILE, true, false);
    CurrentBoard()->Camera()->SetFollowTarget(pin->GetPawn()->GetNode(), true);
    Events::ShowUI.Raise();
    TileEventSteps::HandBack();
    TileEventSteps::ReportCompleted(EnumName(ViewType::Board), {.EventTileType = TileType::Airport});
}

const Ref<Node>& AirportTileBoardEvent::Airplane() {
    if (!_airplane) {
        _airplane = Scenes::Find("Airplane");
    }
    return _airplane;
}

void AirportTileBoardEvent::HideAirplane() {
    // The call fills the field that the next two lines use. A scene without the node is left alone
    // here.
    if (Airplane()) {
        _airplane->SetLocalScale(0);
        _airplane->SetPosition(PARKED_POSITION);
    }
}

void AirportTileBoardEvent::GenerateHalfCircleFlightPath() {
    // The first airport in the list sets the start, and its distance from the beginning is its
    // tile index: found at position 12, it gives GetTile(12). The board must hold such a tile.
    const auto airport = std::ranges::find(_context->Tiles, TileType::Airport, &TileState::Type);
    const auto tiles = CurrentBoard()->Tiles();
    const Vec3 start = tiles->GetTile(static_cast<int>(airport - _context->Tiles.begin()))->GetNode().Position();
    _flightPath = FlightPath::HalfCircle(start, tiles->GetTile(START_TILE)->GetNode().Position());
}

void AirportTileBoardEvent::Animate(int index, std::function<void()> completed) {
    Node& airplane = *Airplane();
    // The airplane grows from 0 to 0.5 seconds and shrinks from 2.5 to 3, while path and tiles
    // both fill the whole 3 seconds.
    airplane.SetPosition(_flightPath.at(0));
    airplane.SetLocalEuler(TILT);
    const auto land = [this, completed = std::move(completed)] {
        HideAirplane();
        completed();
    };
    // The landing hangs on the path, which ends unheard when the scene is left in mid-flight.
    _flight =
        Sequence(this)
            .Insert(0, Tween::Scale(airplane, 1.0f, SCALE_SECONDS).From(0.0f).Eased(Ease::OutCirc))
            .Insert(FLIGHT_SECONDS - SCALE_SECONDS, Tween::Scale(airplane, 0.0f, SCALE_SECONDS).Eased(Ease::InCirc))
            .Insert(0, AnimateTiles(index, FLIGHT_SECONDS))
            .Insert(0, Tween::Path(airplane, _flightPath, FLIGHT_SECONDS, ALONG_THE_PATH)
                           .Eased(Ease::Linear)
                           .OnComplete(land));
}

// The tile right after the airport is left out.
Sequence AirportTileBoardEvent::AnimateTiles(int index, float totalDuration) {
    // Counts the tiles behind the airport. On a board of 40 with the airport at index 30 this is
    // 9, so each step takes 3 / 9, or about 0.33 seconds.
    const int steps = static_cast<int>(_context->Tiles.size()) - index - 1;
    const Sequence sequence(this);
    for (const Ref<Tile>& tile : CurrentBoard()->Tiles()->GetTiles(index + 1, steps)) {
        // The callback stands before its interval, so the first tile is stepped on as the airplane
        // sets off.
        sequence.AppendCallback([tileIndex = tile->TileIndex()] { StepOn(tileIndex); })
            .AppendInterval(totalDuration / static_cast<float>(steps));
    }
    return sequence;
}

} // namespace kelmora
