/*
 * Shows a board's tiles and everything that happens to them on screen: swaps, replacements, waves
 * and tooltips. The loader owns the list of tiles, and this code looks them up there by index each
 * time instead of keeping its own copy. Each tile that enters the list must pass through ListenTo,
 * which gives it the click handler and the current input lock. A tap then ends in a tooltip,
 * provided the pawn could move and the tile's type has a text.
 */
#include "board/service/impl/tiles_visuals_handler.hpp"

#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "engine/animation/spline_container.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/motion/delay.hpp"
#include "ui/tooltips/tooltip_service.hpp"

namespace kelmora {

namespace {

// With 40 tiles the spline gets 10 knots, at the tiles 0, 4, 8 and so on up to 36.
constexpr size_t TILES_PER_KNOT = 4;
constexpr float WAVE_STEP_SECONDS = 0.05f;
constexpr float TOOLTIP_HEIGHT = 0.3f;

/// Empty for a tile that says nothing when tapped.
std::string DescriptionOf(TileType type) {
    using enum TileType;
    switch (type) {
    case Airport: return "Takes you home immediately!";
    case Bonus: return "Land here to test your luck!";
    case Chance: return "Land here to draw a Chance card!";
    case Flags: return "Land here and explore the world of flags!";
    case DurovodIzavo: return "Answer all questions correctly and share the prize!";
    case Countries: return "Match the country to its outline!";
    case ContinentEurope: return "Land here to explore Europe!";
    case ContinentNorthAmerica: return "Land here to explore North America!";
    case ContinentSouthAmerica: return "Land here to explore South America!";
    case ContinentAfrica: return "Land here to explore Africa!";
    case ContinentOceania: return "Land here to explore Oceania!";
    case ContinentAsia: return "Land here to explore Asia!";
    case Hospital: return "Get well soon!";
    case Start: return "Land here for extra travel coins!";
    case ImageSeekrCities:
    case ImageSeekrPlaces: return "Land here and test your skills.";
    case Distance: return "Land here and test your distance skills.";
    default: return "";
    }
}

} // namespace

TilesVisualsHandler::TilesVisualsHandler(std::shared_ptr<const BoardContext> context) : _context(std::move(context)) {
    // Subscribed before any tile exists: a lock raised ahead of Show is remembered in _inputLocked
    // and reaches the tiles through ListenTo.
    Events::ToggleInputLock.Add(this, &TilesVisualsHandler::OnInputLock);
}

void TilesVisualsHandler::Show(int areaId) {
    // Steps of a wave that is still running look tiles up by index, so they would bounce tiles of
    // the new board.
    Tween::KillOwnedBy(this);
    // Placeholders hang under the loader's container, and Load destroys its children; only the
    // references to them have to be dropped here.
    _swapTiles.clear();
    const Ref<Node> container = _tileLoader->Load(areaId, *_context);
    for (const Ref<Tile>& tile : GetAllTiles()) {
        ListenTo(*tile);
    }
    GenerateSpline(*container);
}

void TilesVisualsHandler::Cleanup() {
    Events::ToggleInputLock.RemoveAll(this);
    Tween::KillOwnedBy(this);
    for (const Ref<Tile>& tile : GetAllTiles()) {
        if (tile) {
            tile->Clicked.RemoveAll(this);
        }
    }
    _tileLoader->Clear();
}

Ref<Tile> TilesVisualsHandler::GetClosestTile(Vec3 worldPos) const {
    const auto distance = [&](const Ref<Tile>& tile) { return glm::distance(tile->GetNode().Position(), worldPos); };
    // The empty list is handled apart because min_element would give its end, which must not be
    // dereferenced. Of two tiles equally near, the one with the lower index wins.
    return GetAllTiles().empty() ? nullptr : *std::ranges::min_element(GetAllTiles(), {}, distance);
}

// Leaves out the tile at `from` and ends with the one the walk lands on. Steps of 3 give the tiles
// at offsets 1, 2 and 3, steps of -2 those at -1 and -2, and 0 gives an empty path.
std::vector<Ref<Tile>> TilesVisualsHandler::GetTiles(int from, int steps) const {
    const int direction = steps > 0 ? 1 : -1;
    std::vector<Ref<Tile>> path;
    for (int taken = 1; taken <= std::abs(steps); ++taken) {
        path.push_back(GetTile(_context->Around(from, taken * direction)));
    }
    return path;
}

// Hides the real tile behind an empty placeholder at the same position and rotation, or undoes
// that. The real tile stays in the loader's list, so lookups by index still find it while it is
// inactive. Switching off an index without a placeholder does nothing.
void TilesVisualsHandler::ToggleSwapTile(int index, bool state) {
    if (!IsOnBoard(index)) {
        return;
    }
    Node& real = GetTile(index)->GetNode();
    const Ref<Tile> placeholder = SwapTile(index);
    if (state && placeholder) {
        Logger().Warning("Swap tile at index {} already exists.", index);
    } else if (state) {
        _swapTiles[index] = _tileLoader->InstantiateEmptyTile();
        _swapTiles[index]->GetNode().SetPosition(real.Position());
        _swapTiles[index]->GetNode().SetRotation(real.Rotation());
        real.SetActive(false);
    } else if (placeholder) {
        placeholder->GetNode().Destroy();
        _swapTiles.erase(index);
        real.SetActive(true);
    }
}

void TilesVisualsHandler::SwapTileGlow(int index) {
    if (const Ref<Tile> placeholder = SwapTile(index)) {
        placeholder->Glow();
    }
}

void TilesVisualsHandler::SwapTileSetActive(int index, bool state) {
    if (const Ref<Tile> placeholder = SwapTile(index)) {
        placeholder->SetActive(state);
    }
}

void TilesVisualsHandler::ReplaceTile(int tileIndex, const std::shared_ptr<Template>& tile) {
    if (!GetTile(tileIndex)) {
        Logger().Error("ReplaceTile failed: No tile found at index {}", tileIndex);
    } else if (!tile) {
        Logger().Error("ReplaceTile failed: Provided tile is null");
    } else {
        // The context still holds the tile's own state, which supplies the position and rotation
        // here and the original type when RestoreTile is called.
        _tileLoader->ReplaceTile(tileIndex, _context->Tiles.at(tileIndex), tile);
        // The loader has put a new tile at this index, which has no click handler and no lock
        // state yet.
        ListenTo(*GetTile(tileIndex));
    }
}

void TilesVisualsHandler::RestoreTile(int tileIndex) {
    if (IsOnBoard(tileIndex)) {
        _tileLoader->RestoreTile(tileIndex, _context->Tiles.at(tileIndex));
        ListenTo(*GetTile(tileIndex));
    }
}

// Bounces the start tile at once, then pairs of tiles moving away from it on both sides. On a loop
// of 8 tiles there are (8 + 1) / 2 = 4 pairs, the last of them after 3 * 0.05 = 0.15 seconds. The
// start index must be on the board.
void TilesVisualsHandler::AnimateWave(int startTileIndex) {
    GetTile(startTileIndex)->Bounce();
    const int pairs = (_context->TileCount() + 1) / 2;
    for (int pair = 0; pair < pairs; ++pair) {
        const int left = _context->Around(startTileIndex, pair + 1);
        const int right = _context->Around(startTileIndex, -(pair + 1));
        // The callback keeps indices, not tiles, so a tile replaced while the wave runs is bounced
        // in its new form.
        Delay::For(this, static_cast<float>(pair) * WAVE_STEP_SECONDS).OnComplete([this, left, right] {
            GetTile(left)->Bounce();
            // On an even loop both sides meet at the tile opposite the start, as offsets 4 and -4
            // do with 8 tiles; it must bounce only once.
            if (right != left) {
                GetTile(right)->Bounce();
            }
        });
    }
}

std::vector<Ref<Tile>> TilesVisualsHandler::GetTilesOfType(TileType type) const {
    // A copy, so that erasing from it leaves the loader's list as it is.
    std::vector<Ref<Tile>> tiles = GetAllTiles();
    std::erase_if(tiles, [type](const Ref<Tile>& tile) { return tile->GetTileType() != type; });
    return tiles;
}

Ref<Tile> TilesVisualsHandler::SwapTile(int index) const {
    const auto found = _swapTiles.find(index);
    return found != _swapTiles.end() ? found->second : nullptr;
}

void TilesVisualsHandler::GenerateSpline(Node& container) {
    std::vector<Vec3> knots;
    for (size_t index = 0; index < GetAllTiles().size(); index += TILES_PER_KNOT) {
        // Local positions, because the spline component sits on the container that is the tiles'
        // parent.
        knots.push_back(GetAllTiles()[index]->GetNode().LocalPosition());
    }
    // The container outlives a reload, so a second Show finds the component of the first and only
    // sets new knots.
    _splineContainer = container.GetOrAdd<SplineContainer>();
    _splineContainer->SetKnots(std::move(knots), true);
}

/// Every tile, also one that replaces another during a turn, takes taps only while input is free, whoever listens.
void TilesVisualsHandler::ListenTo(Tile& tile) {
    tile.SetTapsLocked(_inputLocked);
    tile.Clicked.Add(this, &TilesVisualsHandler::OnTileClicked);
}

void TilesVisualsHandler::OnInputLock(bool locked) {
    // Kept for tiles that are placed later, while the lock still holds.
    _inputLocked = locked;
    for (const Ref<Tile>& tile : GetAllTiles()) {
        if (tile) {
            tile->SetTapsLocked(locked);
        }
    }
}

void TilesVisualsHandler::OnTileClicked(Ref<Tile> tile) {
    const auto board = CurrentBoard();
    auto reason = MovementBlockReason::None;
    if (!board->Pin()->CanMove(reason)) {
        Logger().Warning("OnTileClicked failed with reason {}", reason);
        return;
    }
    const std::string description = DescriptionOf(tile->GetTileType());
    // Checked before the bonus is asked for, so a type without a text, such as Empty, shows no
    // tooltip even when a bonus lies on the tile.
    if (description.empty()) {
        return;
    }
    Services::Get<ITooltipService>()->Show({
        .Description = board->TileBonuses()->GetBonusDescription(*tile, description),
        .Position = tile->GetNode().Position() + AXIS_UP * TOOLTIP_HEIGHT,
        .WorldSpace = true,
    });
}

} // namespace kelmora
