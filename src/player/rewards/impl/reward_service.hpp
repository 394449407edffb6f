#pragma once

#include "engine/scene/template.hpp"
#include "engine/tween/sequence.hpp"
#include "player/progression/user_progression.hpp"
#include "player/rewards/impl/spawn_context.hpp"
#include "player/rewards/reward_service.hpp"

namespace kelmora {

class StepReward;
class WalletWidget;

/// Lives on a canvas of its own above the popups. Its flights end at its own unseen wallet and ticket target, which
/// stand where the screens' rest, so that they end well while those are still sliding in.
class RewardService final : public Component, public IRewardService {
public:
    void ProcessReward(std::shared_ptr<RewardBundle> rewardBundle, bool animateCoins, bool animateTickets) override;
    void Setup(Ref<RectTransform> coinTarget, Ref<RectTransform> ticketTarget, Ref<Node> spawnPoint,
               Ref<Camera> viewCamera) override;
    void CancelRewardAnimations() override;
    void SpawnWorldSpaceReward(int reward, Vec3 position, bool withConfetti, bool ignoreCoinsParticles) override;

private:
    void ProcessCoins(const RewardBundle& bundle, const UserProgression& progression);
    void ProcessTickets(const RewardBundle& bundle, const UserProgression& progression);
    void ProcessTopUpTickets(int missing, const UserProgression& progression);
    void AddFlight(RewardType type, int amount, const UserProgression& progression);
    Sequence Launch(const std::shared_ptr<SpawnContext>& context, int step, int maxTickets);
    void OnArrived(RewardType type, int value, int maxTickets);

    void RaiseStarted(RewardType type);
    void AppendEnd(RewardType type);
    void RaiseEnded(RewardType type);

    const Ref<RectTransform>& TargetOf(RewardType type) const;
    Vec2 SpawnPosition() const;
    Vec2 ToCanvas(Vec2 screenPoint) const;
    /// Where a floating amount with that extent starts instead of `at`: above those still shown that it would cover.
    Vec3 ClearOfShownSigns(const Camera& camera, Vec3 at, Vec2 extent) const;

    /// The coin, and then the picture of every other reward.
    std::vector<std::shared_ptr<Template>> _particles;
    std::shared_ptr<Template> _targetHitTemplate;
    Ref<RectTransform> _canvasRect;
    /// The pictures start spread along a line, and are first pushed apart and away from their target.
    float _spawnLineWidth = 100;
    float _nudgeXPower = 100;
    float _nudgeNoiseFactorXMin = 0.9f;
    float _nudgeNoiseFactorXMax = 1.5f;
    float _nudgeYPower = 35;
    float _nudgeNoiseFactorYMin = 1.5f;
    float _nudgeNoiseFactorYMax = 3;
    float _fanOffset = 1;
    Ref<Node> _rewardContainer;
    Ref<WalletWidget> _localWalletWidget;
    Ref<RectTransform> _localTicketTarget;
    Ref<Node> _localStoreButton;
    std::shared_ptr<Template> _stepReward;
    /// The floating amounts on the board, oldest first; some may have faded.
    std::vector<Ref<StepReward>> _signs;

    Ref<Camera> _camera;
    Ref<RectTransform> _coinTarget;
    Ref<RectTransform> _ticketTarget;
    Ref<Node> _spawnPoint;

    Sequence _mainRewardSequence;
    /// What the running sequence has to clear away, however it ends.
    std::vector<Ref<Node>> _flyingPictures;
    std::vector<Ref<RectTransform>> _punchedTargets;
    std::vector<RewardType> _unendedAnimations;
    KELMORA_COMPONENT(RewardService, _particles, _targetHitTemplate, _canvasRect, _spawnLineWidth, _nudgeXPower,
                      _nudgeNoiseFactorXMin, _nudgeNoiseFactorXMax, _nudgeYPower, _nudgeNoiseFactorYMin,
                      _nudgeNoiseFactorYMax, _fanOffset, _rewardContainer, _localWalletWidget, _localTicketTarget,
                      _localStoreButton, _stepReward)
};

} // namespace kelmora
