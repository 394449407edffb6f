#pragma once

#include "engine/json/json.hpp"

namespace kelmora {

class Sprite;

enum class CoExplorerEventType { Unknown, WeeklyGlobeTrotter, QuizMaster };
BOOST_DESCRIBE_ENUM(CoExplorerEventType, Unknown, WeeklyGlobeTrotter, QuizMaster)

/// Who a co-explorer is.
struct CoExplorerIdentity {
    /// Whether this is the player.
    bool IsSelf = false;
    std::string UserId;
    std::string ScreenName;
    std::string Avatar;
    /// Set by whoever loads it; never stored or sent.
    std::shared_ptr<Sprite> AvatarSprite;
    KELMORA_MEMBERS(CoExplorerIdentity, IsSelf, UserId, ScreenName, Avatar)
};

struct IxCoExplorerGroupMember : CoExplorerIdentity {
    /// Oldest first.
    std::vector<bool> LatestQuizResults;
    KELMORA_MEMBERS(IxCoExplorerGroupMember, LatestQuizResults)
};

/// A member's standing in an event. A score of 0 is not the same as none.
struct IxCoExplorerEventMember : CoExplorerIdentity {
    std::optional<int> CorrectQuizAnswers;
    std::optional<int> TravelPoints;
    KELMORA_MEMBERS(IxCoExplorerEventMember, CorrectQuizAnswers, TravelPoints)
};

/// An event with its standings. Times are Unix seconds.
struct IxCoExplorerEvent {
    /// Both ends of its time included.
    bool IsActive() const;
    bool HasSyncedSinceFinished() const;
    /// The player's place by score, 0 being the first; -1 when the player is not among the members.
    int GetPlacementIndex() const;

    CoExplorerEventType EventType = CoExplorerEventType::Unknown;
    std::string EventId;
    std::optional<int> StartTime;
    std::optional<int> EndTime;
    bool IsStartedByUser = false;
    bool IsRewardClaimed = false;
    /// When the backend last told of this event.
    int LastServerSync = 0;
    std::vector<IxCoExplorerEventMember> Progress;
    KELMORA_MEMBERS(IxCoExplorerEvent, EventType, EventId, StartTime, EndTime, IsStartedByUser, IsRewardClaimed,
                    LastServerSync, Progress)
};

/// The player's group.
struct IxCoExplorer {
    std::string UserId;
    std::string GroupId;
    std::vector<IxCoExplorerGroupMember> CoExplorers;
    std::vector<IxCoExplorerEvent> Events;
    int StartTime = 0;
    int EndTime = 0;
    KELMORA_MEMBERS(IxCoExplorer, UserId, GroupId, CoExplorers, Events, StartTime, EndTime)
};

/// One day's progress that the backend has not confirmed yet.
struct IxCoExplorerIncrement {
    /// A day counts for an event when its midnight lies within the event's time.
    bool IsDateWithin(const IxCoExplorerEvent& event) const;

    /// "yyyy-MM-dd".
    std::string UtcDate;
    int TravelPoints = 0;
    int CorrectAnswers = 0;
    KELMORA_MEMBERS(IxCoExplorerIncrement, UtcDate, TravelPoints, CorrectAnswers)
};

struct GetExplorerEventResult {
    /// The backend no longer knows the event.
    bool IsExpired = false;
    std::shared_ptr<IxCoExplorerEvent> Event;
};

} // namespace kelmora
