#pragma once

#include "engine/core/signal.hpp"
#include "player/rewards/reward_bundle.hpp"

namespace kelmora {

class Camera;
class Node;
class RectTransform;

/// Pays rewards into the progression record, and flies coins and tickets to their counters.
class IRewardService {
public:
    virtual ~IRewardService() = default;

    /// The record changes inside the call; a flight only shows it.
    virtual void ProcessReward(std::shared_ptr<RewardBundle> rewardBundle, bool animateCoins, bool animateTickets) = 0;
    /// Binds the flights to the current view. Any argument may be empty.
    virtual void Setup(Ref<RectTransform> coinTarget, Ref<RectTransform> ticketTarget, Ref<Node> spawnPoint,
                       Ref<Camera> viewCamera) = 0;
    virtual void CancelRewardAnimations() = 0;
    /// Lets an amount float up from a place in the world.
    virtual void SpawnWorldSpaceReward(int reward, Vec3 position, bool withConfetti, bool ignoreCoinsParticles) = 0;

    /// With the running count of coins.
    Signal<int> SingleCoinReachedTarget;
    /// With the running count of tickets, and their maximum.
    Signal<int, int> SingleTicketReachedTarget;
    /// Each start is followed by exactly one end of the same type, also when the flight is cut short.
    Signal<RewardType> OnRewardAnimationStarted;
    Signal<RewardType> OnRewardAnimationEnded;
};

} // namespace kelmora
