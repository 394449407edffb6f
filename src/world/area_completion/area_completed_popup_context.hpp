#pragma once

#include "engine/core/ref.hpp"
#include "player/rewards/reward.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

class PassportRendered3DObject;
class Rendered3DObject;

struct AreaCompletedPopupResult final : IPopupResult {
    explicit AreaCompletedPopupResult(bool didFinishLastAvailableArea)
        : DidFinishLastAvailableArea(didFinishLastAvailableArea) {}

    bool DidFinishLastAvailableArea;
};

/// Asks for the end of an area as one full-screen sequence. The board has its own, `AreaInfoWidget`.
struct AreaCompletedPopupContext final : PopupContext<AreaCompletedPopupResult> {
    AreaCompletedPopupContext(const AreaRewards& rewards, std::string nextAreaTitle, bool isLastArea)
        : Rewards(AreaRewardsExtension::ToRewardsList(rewards)),
          NextAreaTitle(std::move(nextAreaTitle)),
          IsLastArea(isLastArea) {}

    PopupType Type() const override { return PopupType::AreaCompleted; }

    RewardsList Rewards;
    std::string NextAreaTitle;
    bool IsLastArea;

    // The popup's present steps call none of these.
    std::function<Ref<PassportRendered3DObject>()> LoadPassport;
    std::function<Ref<Rendered3DObject>()> LoadAirplane;
    std::function<void()> UnloadRenderedObjects;
    std::function<void()> OnPanAndCelebrateInArea;
    std::function<void()> OnPanAndCelebrateInAreaComplete;
    std::function<void(std::function<void()>)> OnShouldLoadNextArea;
};

} // namespace kelmora
