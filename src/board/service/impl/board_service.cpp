/*
 * Owns the handlers of the current board and runs them in order when content is loaded or cleared.
 * Initialize must come first: it makes the handlers and the empty context that most of them share.
 * LoadContent fills that context and then shows what depends on it, and Clear takes the parts down
 * again. The service also listens for new tiles and holds the tour that presents them.
 */
#include "board/service/impl/board_service.hpp"

#include "board/pawn/player_pawn.hpp"
#include "board/service/impl/board_environment_handler.hpp"
#include "board/service/impl/board_query_handler.hpp"
#include "board/service/impl/camera_handler.hpp"
#include "board/service/impl/roll_handler.hpp"
#include "board/service/impl/tile_bonus_handler.hpp"
#include "board/service/impl/tiles_visuals_handler.hpp"
#include "board/service/impl/upgrade_visuals_handler.hpp"
#include "board/view/board_view_context.hpp"
#include "frame/events/events.hpp"
#include "frame/services/services.hpp"
#include "frame/views/view_manager.hpp"

namespace kelmora {

namespace {

// Casting an int to an enum checks nothing, so a number that matches no enumerator is turned into
// Unknown here.
TileType ToTileType(int number) {
    const auto type = static_cast<TileType>(number);
    const bool isKnown = std::ranges::count(Enumerators<TileType>, type, &Enumerator<TileType>::Value) > 0;
    return isKnown ? type : TileType::Unknown;
}

} // namespace

// The handlers built with the context hold the same object as the loader, so what Load puts there
// reaches them without being passed on.
BoardService::BoardHandlers::BoardHandlers(const std::shared_ptr<BoardContext>& context)
    : DefinitionLoader(std::make_shared<BoardDefinitionLoader>()),
      Events(std::make_shared<BoardEventHandler>(context)),
      Pin(std::make_shared<PinHandler>(context)),
      Camera(std::make_shared<CameraHandler>(context)),
      Tiles(std::make_shared<TilesVisualsHandler>(context)),
      Upgrades(std::make_shared<UpgradeVisualsHandler>(context)),
      Environment(std::make_shared<BoardEnvironmentHandler>()),
      Queries(std::make_shared<BoardQueryHandler>(context)),
      Roll(std::make_shared<RollHandler>()),
      TileBonuses(std::make_shared<TileBonusHandler>()) {
    DefinitionLoader->Initialize(context);
}

void BoardService::Initialize() {
    // Replaces the whole set, so no state of the last board's handlers or context carries over.
    _handlers = std::make_shared<BoardHandlers>(std::make_shared<BoardContext>());
    // The service outlives a single set-up, so without this a second Initialize would leave it
    // subscribed twice.
    Events::Board::ShowNewTiles.RemoveAll(this);
    Events::Board::ShowNewTiles.Add(this, &BoardService::OnShowNewTiles);
}

void BoardService::Clear() {
    Camera()->Cleanup();
    Tiles()->Cleanup();
    Upgrades()->CleanupPreviousState();
    Environment()->Cleanup();
    _handlers->Events->Cleanup();
    TileBonuses()->Cleanup();
    _handlers->AssetsHelper.Clear();
    // From here on new tiles are not heard until Initialize subscribes again; LoadContent does
    // not.
    Events::Board::ShowNewTiles.RemoveAll(this);
    // The member is already null when the tour is cut short, so a second Clear cannot reach the
    // same tour.
    if (const auto tour = std::exchange(_newTilesTour, nullptr)) {
        tour->CutShort();
    }
}

Task<> BoardService::LoadContent(int id) {
    // Has to finish first, as the steps below work from the tiles and bounds it loads. If it
    // fails, the exception leaves here before anything is shown.
    co_await _handlers->DefinitionLoader->Load(id);
    // Puts the area's own assets in front of the defaults before anything of the board is shown.
    _handlers->AssetsHelper.Load(id);
    Tiles()->Show(id);
    Tiles()->AnimateWave(_handlers->Pin->ClampSavedIndex());
    // Reads the tile types from the context, so it would make no tile events before the load.
    _handlers->Events->Initialise();
    Upgrades()->Show(Resources().Get<BoardUpgradesRegistry>(BoardUpgradesRegistry::KeyOf(id)));
    Environment()->Show(id);
    TileBonuses()->Show();
    // Needs the tiles in place, since it draws the camera's bounds round them.
    Camera()->Initialize();
    // With `true` the followed point rides along with the pawn, so the view keeps up as it moves.
    Camera()->SetFollowTarget(Pin()->GetPawn()->GetNode(), true);
    Pin()->Show();
    // Raised last, so that listeners find the tiles, landmarks, city, camera and pawn set up.
    Events::Board::Loaded.Raise();
}

void BoardService::LoadBoardView(bool appStart, bool /*showView*/, std::function<void()> onCompleted) {
    const auto context = std::make_shared<BoardViewContext>(appStart);
    Services::Get<IViewManager>()->LoadView(ViewType::Board, context, std::move(onCompleted));
}

void BoardService::OnShowNewTiles(const std::vector<int>& numbers) {
    std::vector<TileType> types;
    // Keeps the order and the count of the numbers; unknown ones become Unknown and are not
    // dropped.
    std::ranges::transform(numbers, std::back_inserter(types), ToTileType);
    _newTilesTour = std::make_unique<NewTilesHelper>();
    _newTilesTour->Show(types);
}

} // namespace kelmora
