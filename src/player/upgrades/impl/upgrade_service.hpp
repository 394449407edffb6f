/*
 * Serves the counts from two cached ints and works out the rest on request. Both ints are written
 * together in SyncWithProgression, so the three getters agree with one another, but they read 0
 * until Initialize has run.
 */
#pragma once

#include "player/progression/user_progression.hpp"
#include "player/upgrades/upgrade_service.hpp"

#include <map>

namespace kelmora {

/// An area that the catalogue does not know counts as one without landmarks.
class UpgradeService final : public IUpgradeService, public Object {
public:
    int CompletedUpgradesInCurrentArea() const override { return _completedUpgrades; }
    int MaxUpgradeNumberForCurrentArea() const override { return _maxUpgradeNumber; }
    // Also true when both counts are 0, as in an area without landmarks.
    bool HasUnlockedAllUpgradesInCurrentArea() const override { return _completedUpgrades == _maxUpgradeNumber; }

    void Initialize() override;
    std::vector<std::shared_ptr<Upgrade>> GetAvailableUpgrades() const override;
    void AcquireUpgradeWithId(const std::string& upgradeId) override;
    void CheckUpgradeAffordable() override;
    std::shared_ptr<Upgrade> GetNextUpgrade() const override;
    std::shared_ptr<Sprite> GetUpgradeCardSpriteResource(const std::string& upgradeId) override;

private:
    void SyncWithProgression(const std::shared_ptr<UserProgression>& progression);
    void OnStatsChanged(StatsChangeInfo info);

    int _completedUpgrades = 0;
    int _maxUpgradeNumber = 0;
    // By landmark id; entries are kept as long as the service lives.
    std::map<std::string, std::shared_ptr<Sprite>> _upgradeCardSprites;
};

} // namespace kelmora
