/*
 * Works out from an event's own times and standings whether it is running and where the player is
 * placed, with one shared test for whether a moment lies within it.
 */
#include "world/co_explorers/ix_co_explorer.hpp"

#include "engine/time/calendar.hpp"
#include "frame/time/unix_time.hpp"

namespace kelmora {

namespace {

// An event that lacks a start or an end covers no moment, so it is never active.
bool Covers(const IxCoExplorerEvent& event, int64_t unixSeconds) {
    return event.StartTime && event.EndTime && *event.StartTime <= unixSeconds && unixSeconds <= *event.EndTime;
}

} // namespace

bool IxCoExplorerEvent::IsActive() const {
    return Covers(*this, UnixTime::Seconds());
}

bool IxCoExplorerEvent::HasSyncedSinceFinished() const {
    return !IsActive() && EndTime && *EndTime < LastServerSync;
}

int IxCoExplorerEvent::GetPlacementIndex() const {
    const auto score = EventType == CoExplorerEventType::WeeklyGlobeTrotter
                           ? &IxCoExplorerEventMember::TravelPoints
                           : &IxCoExplorerEventMember::CorrectQuizAnswers;
    // Sorts a copy, so Progress keeps its order. Scores of none, 5 and 0 rank as 5, 0, none; equal
    // scores stay in their listed order.
    auto ranked = Progress;
    std::ranges::stable_sort(ranked, std::greater(), score);
    const auto self = std::ranges::find_if(ranked, &IxCoExplorerEventMember::IsSelf);
    return self == ranked.end() ? -1 : static_cast<int>(self - ranked.begin());
}

bool IxCoExplorerIncrement::IsDateWithin(const IxCoExplorerEvent& event) const {
    const auto midnight = ParseDate(UtcDate);
    return midnight && Covers(event, ToUnixSeconds(*midnight));
}

} // namespace kelmora
