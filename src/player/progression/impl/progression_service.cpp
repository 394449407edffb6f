#include "player/progression/impl/progression_service.hpp"

#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "player/progression/player_level_registry.hpp"

#include <fmt/ranges.h>

namespace kelmora {

namespace {

/// Measured from the update before, so that a burst of updates saves once.
constexpr int AUTO_SAVE_INTERVAL = 5;

std::shared_ptr<UserProgression> GetDefaultProgression(std::optional<std::string> userId) {
    auto progression = std::make_shared<UserProgression>(std::move(userId));
    progression->Version = "2.0.0";
    progression->Set(StatsType::Coins, 0);
    progression->Set(StatsType::Xp, 0);
    progression->Set(StatsType::Level, 1);
    // The count and its maximum come from the same constant, so a new player starts with full
    // tickets.
    progression->Set(StatsType::Tickets, Constants::MaxStartTravelTicketCount);
    progression->Set(StatsType::MaxTickets, Constants::MaxStartTravelTicketCount);
    progression->Set(StatsType::TicketsTimerStarted, 0);
    progression->Set(StatsType::MaxMultiplier, 1);
    progression->Set(StatsType::CurrentTileIndex, 0);
    progression->Set(StatsType::BackwardTurns, 0);
    progression->Set(StatsType::TouristClashAmount, Constants::COMMUNITY_BASE_REWARD);
    return progression;
}

// The area and the tile index as one text, so that two places can be compared as strings.
std::string PlaceOf(const UserProgression& record) {
    return fmt::format("{} {}", Json::Write(record.AreaInfo), record.Value(StatsType::CurrentTileIndex));
}

} // namespace

Task<> ProgressionService::Initialize(std::optional<std::string> userId) {
    _progression = _storage->GetLocalProgression();
    if (!_progression) {
        // The id goes only into a new record; a loaded one keeps its own.
        _progression = GetDefaultProgression(std::move(userId));
        Logger().Info("{} Progression is null, creating default progression", LogChannel::Progression);
    }
    // Hands over a new or freshly mended record at once, without waiting for an update.
    Save();
    co_return;
}

std::shared_ptr<UserProgression> ProgressionService::Get() {
    // Covers a call that comes before Initialize. No default is made here, so the result can be
    // null.
    if (!_progression) {
        _progression = _storage->GetLocalProgression();
    }
    if (!_progression) {
        Logger().Error("{} Progression is null", LogChannel::Progression);
    }
    return _progression;
}

void ProgressionService::Update(std::shared_ptr<UserProgression> progression) {
    // Must run before UpdateCache, or the cache would already match and nothing would be reported.
    // The comparison is with the cache because callers may change the shared record in place,
    // which leaves no old record to compare with.
    const std::vector<StatsType> changed = ChangedStats(Require(progression));
    _progression = progression;
    UpdateCache();
    // Raised after the record and cache are in place, so a listener that calls Get sees the new
    // state.
    for (const StatsType type : changed) {
        StatsChanged.Raise({type, progression->Value(type)});
    }
    Updated.Raise(progression);

    // Strictly more than the interval: after an update at second 20, one at 25 doesn't save, and
    // one at 31 does, being 6 after the last.
    if (UnixTime::Seconds() - _lastUpdate > AUTO_SAVE_INTERVAL) {
        Save();
    }
    _lastUpdate = UnixTime::Seconds();
    Logger().Info("{} Updated state", LogChannel::Progression);
}

// A full disk leaves the last good file, and the record is saved with a later update.
void ProgressionService::Save() {
    if (!_progression || !_isSaving) {
        return;
    }
    // Once the pawn has moved, or anything else has changed in the stand-in, it is the player's place.
    if (_placeOnDisk && PlaceOf(*_progression) != _standIn) {
        _placeOnDisk.reset();
    }
    try {
        _storage->Save(_placeOnDisk ? WithPlaceOnDisk() : *_progression);
    } catch (const std::system_error& error) {
        Logger().Error("#Progression# The record can't be saved.", error);
    }
}

void ProgressionService::EnterStandIn(UserAreaInfo area, int tileIndex) {
    UserProgression& record = Require(_progression);
    const ProgressionStats* tile = record.Get(StatsType::CurrentTileIndex);
    // Copied before the lines below overwrite it. A missing tile stat is remembered as missing.
    _placeOnDisk = Place{record.AreaInfo, tile ? std::optional(*tile) : std::nullopt};
    record.AreaInfo = std::move(area);
    record.Set(StatsType::CurrentTileIndex, tileIndex);
    // Taken after both changes and before Update, whose save compares against it; an older text
    // would make that save drop the kept place.
    _standIn = PlaceOf(record);
    Update(_progression);
}

UserProgression ProgressionService::WithPlaceOnDisk() const {
    UserProgression record = *_progression;
    record.AreaInfo = _placeOnDisk->Area;
    record.Set(StatsType::CurrentTileIndex, _placeOnDisk->Tile.value_or(ProgressionStats()));
    return record;
}

float ProgressionService::GetLevelProgress() {
    const int64_t xp = Require(Get()).Value(StatsType::Xp);
    const auto levels = Services::Get<PlayerLevelRegistry>();
    const auto current = levels->GetCurrent(static_cast<float>(xp));
    const auto next = levels->GetNext(static_cast<float>(xp));
    // With levels at 100 and 300, an xp of 250 gives 150 / 200, or 0.75.
    return next ? static_cast<float>(xp - current->Xp) / static_cast<float>(next->Xp - current->Xp) : 1;
}

Task<> ProgressionService::SyncFromServer() {
    const auto result = co_await _syncHelper.SyncFromServer();
    if (result.IsSuccessful) {
        Update(result.Content);
        // The cache compares values, not deltas, so clearing the deltas needs no second update.
        result.Content->ResetDeltas();
    }
}

void ProgressionService::OnApplicationQuit() {
    // Saves whatever the interval held back.
    Save();
    ProgressionSyncHelper::SetForceSyncToServer(true);
}

Task<> ProgressionService::SyncToServerAndUpdateChanges() {
    co_return;
}

Task<> ProgressionService::SyncStatsToServerAndUpdateChanges() {
    Require(_progression).ResetDeltas();
    co_return;
}

std::vector<StatsType> ProgressionService::ChangedStats(const UserProgression& progression) const {
    std::vector<StatsType> changed;
    for (const auto& [type, stat] : progression.Stats()) {
        const auto cached = _cache.find(type);
        // A stat new to the cache counts as changed even at 0. One that has left the record isn't
        // reported, as only the record's own stats are walked.
        if (cached == _cache.end() || cached->second != stat.Value()) {
            changed.push_back(type);
        }
    }
    return changed;
}

void ProgressionService::UpdateCache() {
    _cache.clear();
    std::vector<std::string> entries;
    for (const auto& [type, stat] : _progression->Stats()) {
        _cache[type] = stat.Value();
        // Stats at their default are left out of the log only; they are cached all the same.
        if (stat != ProgressionStats()) {
            entries.push_back(fmt::format("{}={}", type, stat.ToString()));
        }
    }
    Logger().Info("{} Cache updated: {}", LogChannel::Progression, fmt::to_string(fmt::join(entries, ", ")));
}

} // namespace kelmora
