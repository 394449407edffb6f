#pragma once

#include "board/service/tile_bonus_handler.hpp"
#include "engine/tween/tween.hpp"
#include "world/areas/tile_bonus.hpp"

#include <map>

namespace kelmora {

class Template;

class TileBonusHandler final : public ITileBonusHandler, public Object {
public:
    void Cleanup() override;
    void Show() override;
    void ShowUpgradeReward(const std::string& upgradeId, bool animate) override;
    bool HasTileBonus(const std::string& upgradeId) const override;

    std::optional<RewardType> TryGetRewardType(int tileIndex) const override;
    std::string GetBonusDescription(const Tile& tile, std::string defaultDescription) const override;

    std::shared_ptr<RewardBundle> GetEmptyTileBonus(int tileIndex, std::shared_ptr<RewardBundle> bundle) override;
    std::shared_ptr<RewardBundle> GetHomeTileBonus(int tileIndex, std::shared_ptr<RewardBundle> bundle) override;
    int GetTouristClashTileBonus(int tileIndex, int chestAmount) override;
    std::shared_ptr<TileQuizPopupContext> GetQuizTileBonus(std::shared_ptr<TileQuizPopupContext> popupContext,
                                                           int tileIndex) override;

private:
    /// With a `trailStart` it shoots there from that place, and the camera follows.
    void Place(const TileBonus& bonus, std::optional<Vec3> trailStart);
    void PlaceProp(const Template& pile, int tileIndex, int amount);
    /// Gives the seconds that it takes.
    float AnimateShootingTrail(Vec3 start, Vec3 end);

    /// Spends the tile's live bonus, and gives its reward.
    std::optional<Reward> Claim(int tileIndex);
    /// The same, giving the factor if that reward is a multiplier.
    std::optional<int> ClaimMultiplier(int tileIndex);
    void RemoveVisual(int tileIndex);

    std::map<int, Ref<Node>> _instantiatedProps;
    Tween _shootingTrailSequence;
};

} // namespace kelmora
