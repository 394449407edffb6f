#pragma once

#include "engine/tasks/task.hpp"

#include <boost/describe/enum.hpp>

#include <functional>

namespace kelmora {

class IBoardEnvironmentHandler;
class IBoardQueryHandler;
class ICameraHandler;
class IPinHandler;
class IRollHandler;
class ITileBonusHandler;
class ITilesVisualsHandler;
class IUpgradeVisualsHandler;
class Template;

enum class BoardAssetType {
    None,
    FriendCoin,
    AreaCompletedCelebrations,
    TileSwap,
    ShootingTrail,
    SpawnParticles,
    CoinPile,
    TicketPile,
    DoubleHomeTile,
    DoubleTouristClashTile,
    DoubleCountryTile
};
BOOST_DESCRIBE_ENUM(BoardAssetType, None, FriendCoin, AreaCompletedCelebrations, TileSwap, ShootingTrail,
                    SpawnParticles, CoinPile, TicketPile, DoubleHomeTile, DoubleTouristClashTile, DoubleCountryTile)

/// The board, reached through its handlers. Each set-up of the board scene makes a fresh set of them.
class IBoardService {
public:
    virtual ~IBoardService() = default;

    /// Each throws until `Initialize` has run.
    virtual std::shared_ptr<IPinHandler> Pin() const = 0;
    virtual std::shared_ptr<ICameraHandler> Camera() const = 0;
    virtual std::shared_ptr<ITilesVisualsHandler> Tiles() const = 0;
    virtual std::shared_ptr<IUpgradeVisualsHandler> Upgrades() const = 0;
    virtual std::shared_ptr<IBoardEnvironmentHandler> Environment() const = 0;
    virtual std::shared_ptr<IBoardQueryHandler> Queries() const = 0;
    virtual std::shared_ptr<IRollHandler> Roll() const = 0;
    virtual std::shared_ptr<ITileBonusHandler> TileBonuses() const = 0;

    virtual void Initialize() = 0;
    /// Tears the loaded board's nodes down.
    virtual void Clear() = 0;
    /// Loads the board of that area.
    virtual Task<> LoadContent(int id) = 0;
    /// The area's own template of that kind, else the default one, else null.
    virtual std::shared_ptr<Template> LoadAsset(BoardAssetType type) = 0;
    virtual void LoadBoardView(bool appStart, bool showView, std::function<void()> onCompleted = {}) = 0;
};

} // namespace kelmora
