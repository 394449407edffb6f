/*
 * Drives a pawn round the loop of tiles laid out in the scene, from number keys and from debug
 * panel buttons. The walks and the jump animation ask for the path afresh, so tiles that were
 * moved, added or disabled in the meantime count at the next action. The key handler follows the
 * component's enabled state, while the buttons are added once, at the start. Without a pawn the
 * path and the jumps still work, and the walks do nothing.
 */
#include "board/editor/board_layout.hpp"
#include "board/editor/shoelace_pathfinder.hpp"
#include "board/pawn/player_pawn.hpp"
#include "board/tiles/tile.hpp"
#include "engine/debug_panel/debug_panel.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

/// Lets a designer try the loop of the board that is laid out: a digit walks the pawn so many tiles.
class LevelEditorBootstrapper final : public Component {
    static constexpr float JUMP_POWER = 0.5f;
    static constexpr float JUMP_SECONDS = 0.25f;

    void OnStart() override {
        OfferActions();
        const auto path = GetPath();
        // The pawn begins on the path's first tile, which matches the index 0 that the digit walks
        // count from.
        if (_pin && !path.empty()) {
            _pin->Teleport(*path.front(), false, false);
        }
    }

    void OnEnable() override { Input::KeyPressed().Add(this, &LevelEditorBootstrapper::OnKey); }
    void OnDisable() override { Input::KeyPressed().Remove(this, &LevelEditorBootstrapper::OnKey); }

    void OfferActions() {
        const auto actions = std::make_shared<OptionContainer>(BoardLayout::PREVIEW_CATEGORY);
        const auto offer = [&](std::string label, void (LevelEditorBootstrapper::*preview)()) {
            actions->AddButton(std::move(label), [this, preview] {
                DebugPanel::Hide();
                (this->*preview)();
            });
        };
        // Only logs, so unlike the previews it leaves the panel open.
        actions->AddButton("Get Path", [] { Logger().Info("The path has {} tiles.", GetPath().size()); });
        offer("Play Board Path Animation", &LevelEditorBootstrapper::PlayBoardPathAnimation);
        offer("Move Pin Along Entire Board", &LevelEditorBootstrapper::MovePinAlongEntireBoard);
        DebugPanel::AddOptionContainer(actions, this);
    }

    /// Also tells each tile its index.
    static std::vector<Ref<Tile>> GetPath() {
        const Ref<Node> root = Scenes::Find(BoardLayout::TILES_ROOT);
        if (!root) {
            Logger().Error("No tiles parent named 'Tiles' found");
            return {};
        }
        const auto path = ShoelacePathfinder::FindPath(*root);
        for (int i = 0; i < std::ssize(path); ++i) {
            path[i]->Initialize(i);
        }
        return path;
    }

    void PlayBoardPathAnimation() {
        // A tile caught in the air would take that for its place, and be saved there.
        for (const Tween& jump : std::exchange(_jumps, {})) {
            jump.Complete();
        }
        for (const Ref<Tile>& tile : GetPath()) {
            // Each tile lands where it stood. The jumps follow one another: tile 4 starts after 4
            // * 0.25 = 1 second, just as tile 3 lands.
            const Tween jump = Tween::Jump(tile, tile->GetNode().Position(), JUMP_POWER, 1, JUMP_SECONDS);
            _jumps.push_back(jump.Delayed(tile->TileIndex() * JUMP_SECONDS));
        }
    }

    void MovePinAlongEntireBoard() { Walk(GetPath()); }

    void OnKey(Key key) {
        if (const auto digit = DigitOf(key)) {
            MoveDistance(*digit);
        }
    }

    void MoveDistance(int distance) {
        const auto path = GetPath();
        std::vector<Ref<Tile>> steps;
        // The index wraps at the loop's end: on 20 tiles, a 3 from tile 18 walks 19, 0 and 1.
        // Testing for an empty path first keeps the modulo from dividing by zero.
        while (!path.empty() && std::ssize(steps) < distance) {
            _currentPinTileIndex = (_currentPinTileIndex + 1) % std::ssize(path);
            steps.push_back(path[_currentPinTileIndex]);
        }
        Walk(steps);
    }

    void Walk(const std::vector<Ref<Tile>>& tiles) {
        if (_pin && !tiles.empty()) {
            _pin->CleanUp();
            _pin->Move(tiles);
        }
    }

    Ref<PlayerPawn> _pin;
    // Where the last digit walk ended. The modulo brings it back into range if the path has become
    // shorter since.
    int _currentPinTileIndex = 0;
    std::vector<Tween> _jumps;
    KELMORA_COMPONENT(LevelEditorBootstrapper, Optional(_pin))
};

} // namespace kelmora
