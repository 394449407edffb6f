#pragma once

#include "engine/json/json.hpp"
#include "frame/core/event_result_type.hpp"

namespace kelmora {

class Sprite;

/// One line of a leaderboard.
struct PlayerScore {
    std::string ScreenName;
    /// Read as the event's `EventResultType` says.
    int Result = 0;
    float Bonus = 0;
    std::string Avatar;
    /// Set by whoever loads it.
    std::shared_ptr<Sprite> AvatarSprite;
    bool IsCurrentPlayer = false;
    KELMORA_MEMBERS(PlayerScore, ScreenName, Result, Bonus, Avatar, IsCurrentPlayer)
};

struct LeaderBoardData {
    std::vector<PlayerScore> Scores;
    EventResultType ResultType = EventResultType::Default;
};

} // namespace kelmora
