#pragma once

#include "player/rewards/reward.hpp"
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

class Tile;
class TileQuizPopupContext;

/// What bought landmarks put on tiles: piles of coins and tickets, and doubled tiles. A bonus is live while it is
/// permanent or unclaimed.
class ITileBonusHandler {
public:
    virtual ~ITileBonusHandler() = default;

    virtual void Cleanup() = 0;
    /// Shows the record's live bonuses, after adding those of bought landmarks that it lacks.
    virtual void Show() = 0;
    /// Grants a landmark's bonus; with `animate` it shoots from the landmark to its tile.
    virtual void ShowUpgradeReward(const std::string& upgradeId, bool animate) = 0;
    virtual bool HasTileBonus(const std::string& upgradeId) const = 0;

    /// Of the tile's live bonus. Coins and tickets count only while their pile stands there.
    virtual std::optional<RewardType> TryGetRewardType(int tileIndex) const = 0;
    virtual std::string GetBonusDescription(const Tile& tile, std::string defaultDescription) const = 0;

    /// Each claims the tile's live bonus, if it has one, into what it is given, and gives that back. A bonus of a kind
    /// that the claim has no use for is spent all the same.
    virtual std::shared_ptr<RewardBundle> GetEmptyTileBonus(int tileIndex,
                                                            std::shared_ptr<RewardBundle> defaultBundle) = 0;
    virtual std::shared_ptr<RewardBundle> GetHomeTileBonus(int tileIndex,
                                                           std::shared_ptr<RewardBundle> defaultBundle) = 0;
    virtual int GetTouristClashTileBonus(int tileIndex, int chestAmount) = 0;
    virtual std::shared_ptr<TileQuizPopupContext> GetQuizTileBonus(std::shared_ptr<TileQuizPopupContext> popupContext,
                                                                   int tileIndex) = 0;
};

} // namespace kelmora
