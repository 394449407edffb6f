/*
 * Plays the landing of a new tile. `Show` creates a copy, tweens it to the hidden tile's place and
 * hands over to `Schedule`, whose timed steps swap the placeholder for the real tile and fire the
 * effects around that moment. The steps reach the board by index and look it up again as they run.
 */
#include "board/tiles/tile_swap_controller.hpp"

#include "board/service/current_board.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/scene/template.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

namespace {

constexpr float LINGER_SECONDS = 3;

} // namespace

void TileSwapController::Show(TileType tileType, const Node& tileToReplace, int tileToReplaceIndex) {
    const Vec3 place = tileToReplace.Position();
    GetNode().SetPosition(place);
    const auto look = CurrentBoard()->Tiles()->LoadTile(tileType);
    if (!look) {
        Logger().Warning("Failed to find BoardRegistry tile of type '{}'", tileType);
        return;
    }
    // The offset is itself the height passed in: for a place of (3, 1, 5) and an offset of 12,
    // that is (3, 12, 5).
    _tileInstance = look->Instantiate(&GetNode(), {place.x, _startHeightOffset, place.z}, tileToReplace.Rotation());
    _tileInstance->SetLocalScale(tileToReplace.LocalScale());
    Tween::Move(_tileInstance, place, _duration).Eased(_ease, _easeAmplitude, _easePeriod);
    Schedule(tileToReplaceIndex);
}

void TileSwapController::OnCreate() {
    // Counts from creation: with a duration of 1.5 the node goes after 4.5 seconds, so the steps'
    // delays must fit within that.
    GetNode().DestroyAfter(_duration + LINGER_SECONDS);
}

void TileSwapController::Schedule(int tileIndex) {
    _swapSequence.Kill();
    _swapSequence = Sequence(this);
    At(_tileDisappearDelay, [=](IBoardService& board) { board.Tiles()->SwapTileSetActive(tileIndex, false); });
    At(_swapDelay, [=, this](IBoardService& board) {
        board.Tiles()->ToggleSwapTile(tileIndex, false);
        // The copy would show through the real tile whenever that bounces.
        _tileInstance->SetActive(false);
    });
    At(_waveDelay, [this](IBoardService&) { _wave->Play(); });
    if (_poof) {
        At(_poofDelay, [this](IBoardService&) { _poof->Play(); });
    }
    At(_shakeDelay, [](IBoardService& board) { board.Camera()->Shake(IMPACT_SHAKE_SECONDS, IMPACT_SHAKE_STRENGTH); });
    At(_glowDelay, [=](IBoardService& board) { board.Tiles()->SwapTileGlow(tileIndex); });
}

void TileSwapController::At(float time, std::function<void(IBoardService&)> step) {
    // Inserted at its own time, so delays decide the order, not the calls.
    _swapSequence.InsertCallback(time, [step = std::move(step)] {
        if (const auto board = CurrentBoard()) {
            step(*board);
        }
    });
}

} // namespace kelmora
