#pragma once

#include "board/model/board_file.hpp"
#include "board/pawn/player_pawn.hpp"
#include "board/service/current_board.hpp"
#include "board/tiles/tile.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/events/events.hpp"
#include "tests/player/player_test.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

/// The whole game on its board, for a player who is past the onboarding.
class BoardTest : public GameTest, public RecordAccess {
protected:
    BoardTest() { Launch.FirstScene = "Board"; }

    void SetUp() override {
        Game().WaitToSee([](const Sight& sight) { return sight.HasPopup("OnboardingWelcomeMessage"); });
        Services::Get<IPopupManager>()->HideAll();
        Services::Get<IOnboardingService>()->CompleteOnboarding();
        Game().Wait(0.6);
        Listen();
    }

    void Restart(int64_t secondsAway = 0) {
        RestartGame(secondsAway).WaitToSee([](const Sight& sight) { return sight.View == "Board"; });
        Game().Wait(1);
    }

    /// Puts a file in front of the built ones.
    void Override(const std::string& path, const std::string& text) {
        const Files::Path file = _overrides.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        Files::Replace(file, text);
        Resources().Mount(OpenAssetFolder(_overrides.Path()));
    }

    static BoardFile FileOf(int areaId) {
        return Json::Read<BoardFile>(Resources().Get<TextAsset>(BoardFile::ResourceName(areaId))->Bytes);
    }

    /// Loads a ring of tiles in place of the first area's: S is the start, H a hospital, and x an interesting tile on
    /// which nothing happens. All else is empty.
    void LoadRing(std::string_view tiles) {
        const std::map<char, TileType> types = {
            {'S', TileType::Start}, {'H', TileType::Hospital}, {'x', TileType::ContinentAntarctica}};
        BoardFile file = FileOf(0);
        file.Tiles.clear();
        for (const char letter : tiles) {
            const float degrees = 360.0f * static_cast<float>(file.Tiles.size()) / static_cast<float>(tiles.size());
            file.Tiles.push_back({.Type = types.contains(letter) ? types.at(letter) : TileType::Empty,
                                  .Position = Vector3State::From(FromEuler(AXIS_UP * degrees) * AXIS_FORWARD * 2.0f)});
        }
        Override(BoardFile::ResourceName(0), Json::Write(file));
        Load(0);
    }

    void Load(int areaId) {
        CurrentBoard()->LoadContent(areaId).Result();
        Game().RunFrames(2);
    }

    void WaitForStop() {
        Game().WaitUntil([] { return !Pin()->GetPawn()->IsMoving(); });
    }

    void Walk(int steps) {
        Pin()->Move(steps);
        WaitForStop();
    }

    void TapWorld(Vec3 position) {
        const Vec2 point = Camera::Main()->WorldToScreen(position);
        Game().Tap({point.x, static_cast<float>(Screen::Height()) - point.y});
    }

    static std::shared_ptr<IPinHandler> Pin() { return CurrentBoard()->Pin(); }
    static Ref<Tile> TileAt(int index) { return CurrentBoard()->Tiles()->GetTile(index); }
    static Vec3 FollowPoint() { return Scenes::Find("CameraFollowTarget")->Position(); }
    bool Sees(std::string_view text) { return Game().Look().HasText(text); }

    /// The walk's signals since the last call: ">3 2 3." is a move to tile 3, its two steps and its stop.
    std::string TakeHeard() { return std::exchange(_heard, {}); }

    bool IsInputLocked = false;

private:
    void Listen() {
        Events::Board::MoveToInitiated.Add(&_listener, [this](int index) { _heard += fmt::format(">{}", index); });
        Events::Board::PlayerSteppedOnTile.Add(&_listener, [this](int index) { _heard += fmt::format(" {}", index); });
        Events::Board::PlayerStoppedOnTile.Add(&_listener, [this] { _heard += "."; });
        Events::ToggleInputLock.Add(&_listener, [this](bool isLocked) { IsInputLocked = isLocked; });
    }

    TemporaryFolder _overrides;
    std::string _heard;
    Object _listener;
};

} // namespace kelmora
