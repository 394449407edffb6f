#pragma once

#include "backend/analytics/analytics_event.hpp"
#include "board/model/tile_type.hpp"
#include "player/progression/user_progression.hpp"
#include "tests/support/game_test.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

class Node;
class Texture;

/// Plays turns on the real board, with loaded dice, as a player who is past the onboarding's rolls.
class TurnTest : public GameTest {
protected:
    /// Starts the game on that area's board, and waits for the roll button.
    void StartOnBoard(int area = 0);
    /// What `AnswerQuiz` needs, for a test that starts the game in its own way.
    void WatchPopups();

    /// The first tile of that type; throws when the board has none.
    static int IndexOf(TileType type);
    /// Puts the pawn that many steps before the tile, rolls that number by a tap, and runs until the pawn has stopped.
    void RollOnto(int index, int steps = 1);
    void RollOnto(TileType type) { RollOnto(IndexOf(type)); }

    /// Taps an option of the quiz popup, or a place on the image game's map and then the guess button.
    void AnswerQuiz(bool rightly);
    Sight WaitForPopup(std::string_view name);
    /// Runs until no popup is left and both locks are off.
    void WaitForTurn();

    template <class T>
    T Await(const Task<T>& task) {
        Game().WaitUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// The pictures that the popup shows now, leaving out those that are drawn into.
    static std::vector<std::shared_ptr<Texture>> PicturesShownBy(const Node& popup);
    static void ExpectReadied(const std::vector<std::shared_ptr<Texture>>& pictures);

    static std::shared_ptr<UserProgression> Record();
    static int Coins() { return Record()->Value(StatsType::Coins); }
    /// The parameters of each analytics event of that name in the log.
    std::vector<AnalyticsParameters> Reported(std::string_view eventName) const;

    /// Of all popups so far, in order.
    const std::vector<std::shared_ptr<IPopupContext>>& ShownContexts() const { return *_shownContexts; }
    /// Whether any of them said that the game can't connect.
    bool HasToldOfNoConnection() const;

    bool IsInputLocked = false;
    bool IsCameraLocked = false;
    /// Every tile that the pawn has stopped on.
    std::vector<int> Stops;
    Object Listener;

private:
    void PlacePin(bool rightly);

    std::shared_ptr<std::vector<std::shared_ptr<IPopupContext>>> _shownContexts;
};

} // namespace kelmora
