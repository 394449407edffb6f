#pragma once

#include "board/model/board_context.hpp"
#include "board/service/upgrade_visuals_handler.hpp"
#include "engine/core/checked_ptr.hpp"
#include "engine/render/preload.hpp"

namespace kelmora {

class Node;
struct LandmarkInfoPopupContext;

class UpgradeVisualsHandler final : public IUpgradeVisualsHandler, public Object {
public:
    explicit UpgradeVisualsHandler(std::shared_ptr<const BoardContext> context) : _context(std::move(context)) {}

    void Show(std::shared_ptr<BoardUpgradesRegistry> registry) override;
    const std::vector<Ref<UpgradeController>>& GetUpgrades() const override { return _upgrades; }
    void ShowCelebrations(bool state) override;
    void CleanupPreviousState() override;
    Vec3 GetUpgradePosition(const std::string& upgradeId) const override;

private:
    Ref<UpgradeController> Place(const UpgradeState& state);
    /// Logs an id that no landmark has.
    Ref<UpgradeController> Find(const std::string& upgradeId) const;

    void OnUpgradeClicked(Ref<UpgradeController> landmark);
    /// Readies the popup that the click shows, with the landmark's picture along.
    void OnUpgradePressed(const Ref<UpgradeController>& landmark);
    void OnUpgradePurchased(const std::string& upgradeId);
    void Reveal(const Ref<UpgradeController>& landmark);
    void OnUpgradeShown(const std::string& upgradeId);
    void CompletePurchase(const std::string& upgradeId);
    /// Readies what introduces the first landmark, while it is revealed.
    void ReadyIntroduction(const UpgradeController& landmark);
    /// False when the catalogue does not know it.
    bool IntroduceFirstLandmark(const Ref<UpgradeController>& landmark);
    Task<> ShowIntroduction(std::shared_ptr<LandmarkInfoPopupContext> info, Ref<UpgradeController> landmark);

    std::vector<Ref<Node>> _celebrationInstances;
    Ref<Node> _container;
    std::shared_ptr<const BoardContext> _context;
    CheckedPtr<BoardUpgradesRegistry> _registry;
    std::vector<Ref<UpgradeController>> _upgrades;
    Task<Readied> _introductionPicture;
};

} // namespace kelmora
