/*
 * Keeps the sale of landmarks in step with the player's record. The area, the purchases and the
 * coins are read from the record at each call, while the two counts are cached by
 * SyncWithProgression. A purchase goes from AcquireUpgradeWithId to RecordPurchase, whose change
 * of coins comes back through OnStatsChanged, refreshes the counts and raises how many more
 * landmarks are affordable. Initialize must run first, with the progression and area services
 * registered, because it subscribes to the record and fills the counts.
 */
#include "player/upgrades/impl/upgrade_service.hpp"

#include "backend/analytics/analytics_service.hpp"
#include "content/assets/asset_services.hpp"
#include "engine/core/strings.hpp"
#include "frame/core/constants.hpp"
#include "frame/events/events.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/goals/goal_service.hpp"
#include "player/progression/progression_service.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {

namespace {

UserProgression& Record() {
    return Require(Services::Get<IProgressionService>()->Get());
}

std::shared_ptr<Area> CurrentArea() {
    return Services::Get<IAreaService>()->Get(Record().AreaInfo.Id);
}

// The id is added before the coins are set, because setting them raises StatsChanged: its
// listeners would otherwise still count this landmark as for sale.
void RecordPurchase(const Upgrade& upgrade) {
    const auto service = Services::Get<IProgressionService>();
    const std::shared_ptr<UserProgression> progression = service->Get();
    progression->AreaInfo.UnlockedUpgrades.push_back(upgrade.Id);
    // Worked out in 64 bits and floored at 0: 100 coins less a cost of 30 leaves 70, while 20 less
    // 50 leaves 0.
    const int64_t coinsLeft = int64_t{progression->Value(StatsType::Coins)} - upgrade.Cost;
    progression->Set(StatsType::Coins, std::max(TruncateToInt(static_cast<double>(coinsLeft)), 0));
    progression->Update(StatsType::Xp, 1);
    service->Update(progression);
    service->Save();
}

// The first two parts of the id pick the picture: "2_5" asks for 2 and 5. Later parts are ignored,
// a part that is no number counts as 0, and an id without an underscore gives null.
std::shared_ptr<Sprite> LoadCardIcon(std::string_view upgradeId) {
    const std::vector<std::string_view> parts = Split(upgradeId, '_');
    if (parts.size() < 2) {
        return nullptr;
    }
    return Services::Get<IUpgradeAssetService>()->LoadUpgradeCardIconResource(ParseNumber<int>(parts[0]).value_or(0),
                                                                              ParseNumber<int>(parts[1]).value_or(0));
}

} // namespace

void UpgradeService::Initialize() {
    const auto progression = Services::Get<IProgressionService>();
    progression->Updated.Add(this, &UpgradeService::SyncWithProgression);
    progression->StatsChanged.Add(this, &UpgradeService::OnStatsChanged);
    SyncWithProgression(progression->Get());
}

std::vector<std::shared_ptr<Upgrade>> UpgradeService::GetAvailableUpgrades() const {
    const std::shared_ptr<Area> area = CurrentArea();
    if (!area) {
        return {};
    }
    const std::vector<std::string>& bought = Record().AreaInfo.UnlockedUpgrades;
    // A copy, so that dropping the bought ones leaves the area's own list whole; what remains
    // keeps the area's order.
    std::vector<std::shared_ptr<Upgrade>> available = area->Upgrades;
    std::erase_if(available, [&](const auto& upgrade) { return std::ranges::count(bought, upgrade->Id) > 0; });
    return available;
}

void UpgradeService::AcquireUpgradeWithId(const std::string& upgradeId) {
    // With this setting on, the event is raised alone: no coins are taken and nothing is recorded.
    if (Settings().GetInt(Constants::Cheats::INFINITE_UPGRADES) == 1) {
        Events::Board::UpgradePurchased.Raise(upgradeId);
        return;
    }
    const auto available = GetAvailableUpgrades();
    const auto found = std::ranges::find(available, upgradeId, &Upgrade::Id);
    if (found == available.end()) {
        Logger().Warning("{} The upgrade {} is not for sale in this area.", LogChannel::Exploration, upgradeId);
        return;
    }
    const std::shared_ptr<Area> area = CurrentArea();
    // The reference stays valid through the purchase because `available` shares ownership of the
    // upgrade.
    const Upgrade& upgrade = **found;
    RecordPurchase(upgrade);

    const auto analytics = Services::Get<IAnalyticsService>();
    const auto goals = Services::Get<IGoalService>();
    analytics->SendAreaUpgraded(area->Id, _completedUpgrades);
    goals->UpdateGoalProgress(GoalType::UpgradesPurchased, 1);
    Events::Board::UpgradePurchased.Raise(upgrade.Id);
    if (!area->GetNextUpgrade(upgrade.Id)) {
        analytics->SendAreaCompleted(area->Id);
        goals->UpdateGoalProgress(GoalType::AreasCompleted, 1);
    }
}

// Buys in order on paper and stops at the first landmark that is too dear. With 100 coins and
// costs of 40, 50 and 5, the balance goes 60, 10, 5 and the count is 3; with costs of 40, 70 and 5
// it stops at 1, although the third would fit.
void UpgradeService::CheckUpgradeAffordable() {
    int64_t coins = Record().Value(StatsType::Coins);
    int count = 0;
    for (const auto& upgrade : GetAvailableUpgrades()) {
        if (coins < upgrade->Cost) {
            break;
        }
        coins -= upgrade->Cost;
        ++count;
    }
    UpgradeAffordableChanged.Raise(count);
}

std::shared_ptr<Upgrade> UpgradeService::GetNextUpgrade() const {
    if (const auto available = GetAvailableUpgrades(); !available.empty()) {
        return available.front();
    }
    const std::shared_ptr<Area> area = CurrentArea();
    return area && !area->Upgrades.empty() ? area->Upgrades.back() : nullptr;
}

std::shared_ptr<Sprite> UpgradeService::GetUpgradeCardSpriteResource(const std::string& upgradeId) {
    std::string id = upgradeId;
    // An empty id stands for the last landmark still for sale, not the next one.
    if (id.empty()) {
        const auto available = GetAvailableUpgrades();
        if (available.empty()) {
            return nullptr;
        }
        id = available.back()->Id;
    }
    // The reference points into the cache, so a loaded picture is stored by the assignment below.
    // A failed load leaves null there, and the next call tries again.
    std::shared_ptr<Sprite>& sprite = _upgradeCardSprites[id];
    if (!sprite) {
        sprite = LoadCardIcon(id);
    }
    if (!sprite) {
        Logger().Error("{} Failed to load upgrade sprite: {}", LogChannel::Exploration, id);
    }
    return sprite;
}

void UpgradeService::SyncWithProgression(const std::shared_ptr<UserProgression>& progression) {
    const UserAreaInfo& info = Require(progression).AreaInfo;
    const std::shared_ptr<Area> area = Services::Get<IAreaService>()->Get(info.Id);
    _completedUpgrades = area ? static_cast<int>(info.UnlockedUpgrades.size()) : 0;
    _maxUpgradeNumber = area ? static_cast<int>(area->Upgrades.size()) : 0;
}

// A change is raised before the record's update is announced: the counts follow the record first, so that those who
// hear the new amount find the purchase that came with it.
void UpgradeService::OnStatsChanged(StatsChangeInfo info) {
    if (info.Type == StatsType::Coins) {
        SyncWithProgression(Services::Get<IProgressionService>()->Get());
        CheckUpgradeAffordable();
    }
}

} // namespace kelmora
