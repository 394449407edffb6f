#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/math.hpp"

#include <string>
#include <vector>

namespace kelmora {

struct BoardUpgradesRegistry;
class UpgradeController;

/// The landmarks that stand in the scene. It answers a purchase with the reveal, for which it locks input and camera;
/// whoever hears `UpgradeAnimationFinished` releases them. The first landmark's reveal ends as its introduction closes.
class IUpgradeVisualsHandler {
public:
    virtual ~IUpgradeVisualsHandler() = default;

    /// Places all the board's landmarks; those not bought stay inactive.
    virtual void Show(std::shared_ptr<BoardUpgradesRegistry> registry) = 0;
    virtual const std::vector<Ref<UpgradeController>>& GetUpgrades() const = 0;
    virtual void ShowCelebrations(bool state) = 0;
    virtual void CleanupPreviousState() = 0;
    /// Logs an unknown id, and gives the origin.
    virtual Vec3 GetUpgradePosition(const std::string& upgradeId) const = 0;
};

} // namespace kelmora
