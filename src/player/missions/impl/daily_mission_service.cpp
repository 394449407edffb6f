/*
 * Keeps a daily mission running from a chain of definitions and pays its reward by way of two
 * popups. The mission service reports changes to the active list, which set the current mission
 * and restart the expiry timer; when the timer fires, the chain moves on, starts over or waits
 * again. Showing the popup settles expiry first, then puts a completed, unclaimed mission on
 * offer. A claim leads to the reward popup, and the payout follows when that one closes. While an
 * offer stands, expiry checks change nothing, so closing without a claim, or closing the reward
 * popup, clears the offer and checks again.
 */
#include "player/missions/impl/daily_mission_service.hpp"

#include "content/rendering3d/rendered3d_trunk.hpp"
#include "content/rendering3d/rendering3d_service.hpp"
#include "engine/tasks/wait.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

namespace {

// In seconds, counted from the claim, so that the chest has time to open before the rewards
// appear.
constexpr double REWARD_ANIMATION_DELAY = 1;
/// For so long after a claimed day, the chain goes on.
constexpr int64_t GRACE_SECONDS = UnixTime::DaysInSeconds(1);

Ref<Rendered3DTrunk> RenderChest(RenderedType type, RenderCameraType camera, RenderOutputType output) {
    return Services::Get<IRendering3DService>()->Load(type, camera, output).As<Rendered3DTrunk>();
}

} // namespace

void DailyMissionService::Initialise() {
    const auto missions = Services::Get<IMissionService>();
    // Set before anything below starts a mission, because the current mission is learned only
    // through this handler. The Ref is tested on each call, as the slot may outlive this service.
    missions->OnActiveMissionsChanged = [self = Ref(this)](const IMissionService::Missions& active) {
        if (self) {
            self->OnActiveMissionsChanged(active);
        }
    };
    if (DailyMissionsAmong(missions->GetActiveMissions()).empty()) {
        RestartFromDay1();
        return;
    }
    // The slot reports only later updates, so a mission restored from the record is passed in by
    // hand. This also sets the current mission that the expiry check reads.
    OnActiveMissionsChanged(missions->GetActiveMissions());
    CheckMissionExpiration();
}

void DailyMissionService::StartNextMission() {
    if (_currentMission) {
        SwitchTo(_dailyMissionRegistry->GetNextMission(_currentMission->Id));
    } else {
        RestartFromDay1();
    }
}

// Works on its own copy of the list, so erasing leaves the caller's missions alone. A mission
// counts as daily when the registry knows its id.
IMissionService::Missions DailyMissionService::DailyMissionsAmong(IMissionService::Missions missions) const {
    std::erase_if(missions,
                  [this](const auto& mission) { return !_dailyMissionRegistry->GetMissionById(mission->Id); });
    return missions;
}

void DailyMissionService::OnActiveMissionsChanged(const IMissionService::Missions& activeMissions) {
    const IMissionService::Missions daily = DailyMissionsAmong(activeMissions);
    // The list can be empty between the EndMission and StartMission of a switch. The old mission
    // then stays current until its successor is reported.
    if (daily.empty()) {
        return;
    }
    // New missions are appended to the record, so the last one is the latest. If there are
    // several, the others are logged but left running.
    _currentMission = daily.back();
    OnTodaysMissionUpdated.Raise(_currentMission);
    // Runs on every report, even for an unchanged mission, which is why the setup cancels the
    // earlier timer first.
    SetupMissionExpirationCheck();
    if (daily.size() > 1) {
        std::string ids;
        for (const auto& mission : daily) {
            ids += mission->Id + ", ";
        }
        Logger().Error("More than one daily mission active at the same time: {}", ids);
    }
}

void DailyMissionService::SwitchTo(const DailyMissionRegistry::Definition& definition) {
    const auto missions = Services::Get<IMissionService>();
    if (_currentMission) {
        // Ending comes first: it removes the old mission's goals by id, which would also delete
        // the new goals if the same definition were started again, as on a restart during day 1.
        missions->EndMission(_currentMission);
    }
    missions->StartMission(definition->Id, definition->Description, definition->Deadline, definition->Goals);
}

void DailyMissionService::SetupMissionExpirationCheck() {
    if (_caller) {
        _caller->Cancel();
    }
    _caller = std::make_unique<DelayedFunctionCaller>();
    // An expiry of 0 means no deadline, so no timer is started.
    if (const int expiry = _currentMission->UtcExpirationTime; expiry != 0) {
        // The extra second is needed because HasExpired is still false during the deadline second
        // itself. With 10 seconds left the delay is 11,000 ms; a deadline already past is clamped
        // to 0 and gives 1,000 ms.
        const std::chrono::milliseconds delay =
            std::chrono::seconds(int64_t{std::max(DateTimeExtensions::SecondsUntilNow(expiry), 0)} + 1);
        _caller->CallFunctionWithDelay([this] { CheckMissionExpiration(); }, delay.count());
    }
}

Task<> DailyMissionService::CheckMissionExpiration() {
    // Holds the mission across the wait, so that a switch in the meantime can be noticed by
    // comparing pointers.
    const std::shared_ptr<MissionData> mission = _currentMission;
    const MissionProgression progression = co_await Services::Get<IMissionService>()->GetMissionProgression(mission);
    // Gives up if another mission took over during the wait, or if a reward is on offer. In the
    // second case the popup's closing runs the check again.
    if (mission != _currentMission || _missionOnOffer) {
        co_return;
    }
    // Matters only once the mission has expired. With a deadline at second 1,000,000 and a grace
    // of 86,400, a claimed and completed day leads to the next one up to second 1,086,399; from
    // 1,086,400 on, the chain restarts at day 1.
    const bool isInTime = UnixTime::Seconds() < mission->UtcExpirationTime + GRACE_SECONDS;
    if (!mission->HasExpired()) {
        // The timer may have come early, when the device's clock was set back.
        SetupMissionExpirationCheck();
    } else if (mission->Claimed && progression.AllComplete && isInTime) {
        StartNextMission();
    } else {
        RestartFromDay1();
    }
}

void DailyMissionService::ReadyDailyMissionPopup() {
    Services::Get<IRendering3DService>()->Ready(RenderedType::TrunkDailyIcon);
}

Task<> DailyMissionService::PrepareAndShowPopup() {
    _chest = RenderChest(RenderedType::TrunkDailyIcon, RenderCameraType::Orthographic, RenderOutputType::Sqr300);
    const auto context = co_await CreateDailyMissionPopupContext();
    if (!context) {
        co_return;
    }
    // Completed but unclaimed is the one state that creates an offer; the chest fidgets for it,
    // and stands open once the reward is claimed.
    const bool isClaimable = context->IsCompleted && !context->IsClaimed;
    if (_chest && context->IsClaimed) {
        _chest->Open();
    } else if (_chest && isClaimable) {
        _chest->StartFidget();
    }
    context->CurrentIndex = _dailyMissionRegistry->GetCurrentMissionIndex(_currentMission->Id);
    Services::Get<IPopupManager>()->Show(context, false);
    // Any other state clears the offer, so that expiry checks are not held up by a popup with
    // nothing to claim.
    _missionOnOffer = isClaimable ? _currentMission : nullptr;
}

Task<std::shared_ptr<DailyMissionPopupContext>> DailyMissionService::CreateDailyMissionPopupContext() {
    co_await CheckMissionExpiration();
    // The day may turn while the goals are read.
    std::shared_ptr<MissionData> mission;
    MissionProgression progression;
    // Repeats until the mission read is still the current one after the wait, so that the goals
    // and the mission in the context belong together. The first pass always runs when there is a
    // current mission, since the local pointer starts out null.
    while (mission != _currentMission) {
        mission = _currentMission;
        progression = co_await Services::Get<IMissionService>()->GetMissionProgression(mission);
    }
    // No popup is built for a mission without a deadline. An ended mission looks the same here,
    // because Deactivate sets its expiry to 0.
    if (mission->UtcExpirationTime == 0) {
        co_return nullptr;
    }
    const auto context = std::make_shared<DailyMissionPopupContext>();
    context->Description = mission->Description;
    context->ExpirationTime = mission->UtcExpirationTime;
    context->IsCompleted = progression.AllComplete;
    context->IsClaimed = mission->Claimed;
    context->Goals = progression.Goals;
    for (const auto& definition : _dailyMissionRegistry->GetMissions()) {
        context->Missions.push_back(definition->Description);
    }
    context->OnClaimButtonClicked = [self = Ref(this)] { self->OnClaimButtonClicked(); };
    context->OnClosed.Add(this, &DailyMissionService::OnPopupClosed);
    co_return context;
}

/// Only the claim closes the popup with a result; the offer then lasts until the reward popup closes.
void DailyMissionService::OnPopupClosed(const std::shared_ptr<DailyMissionPopupResult>& result) {
    UnloadRendering3D();
    // The exchange clears the offer before the check, which would otherwise stop at it. With a
    // result, the offer is kept for the reward popup; with no offer, there is no check to catch up
    // on.
    if (!result && std::exchange(_missionOnOffer, nullptr)) {
        CheckMissionExpiration();
    }
}

void DailyMissionService::OnClaimButtonClicked() {
    // Looked up before the popup is hidden, while the offer is certain to be there.
    const std::shared_ptr<RewardBundle> bundle = RewardOf(Require(_missionOnOffer));
    // The empty result object only has to be non-null: that is how OnPopupClosed tells a claim
    // from a dismissal.
    Services::Get<IPopupManager>()->Hide(PopupType::DailyMission, std::make_shared<DailyMissionPopupResult>());
    ShowRewardPopup(bundle);
}

void DailyMissionService::ShowRewardPopup(const std::shared_ptr<RewardBundle>& bundle) {
    _chest = RenderChest(RenderedType::TrunkDailyOverlay, RenderCameraType::Perspective, RenderOutputType::Overlay);
    const auto context = std::make_shared<DailyMissionRewardPopupContext>(bundle);
    context->OnClosed.Add(this, &DailyMissionService::OnRewardPopupClosed);
    // Not awaited, so the delay runs while the popup is being shown.
    DelayRewardAnimation(context);
    if (_chest) {
        _chest->Open();
    }
    Services::Get<IPopupManager>()->Show(context, false);
}

// Takes the context by value, so the coroutine keeps it alive through the wait even if the popup
// closes first.
Task<> DailyMissionService::DelayRewardAnimation(std::shared_ptr<DailyMissionRewardPopupContext> context) {
    co_await Wait::Seconds(REWARD_ANIMATION_DELAY);
    context->RequestRewardAnimation.Raise();
}

void DailyMissionService::OnRewardPopupClosed() {
    // Clears the offer first, so that the check at the end can turn the day.
    const std::shared_ptr<MissionData> mission = std::exchange(_missionOnOffer, nullptr);
    UnloadRendering3D();
    // ClaimReward pays without checking, so a mission that was ended or already claimed while the
    // popup was open is sorted out here.
    if (mission && mission->IsActive && !mission->Claimed) {
        Services::Get<IMissionService>()->ClaimReward(mission, RewardOf(*mission));
    }
    // After the claim on purpose: if the deadline passed during the offer, the mission now counts
    // as claimed and the chain can go on instead of restarting.
    CheckMissionExpiration();
}

// The stored mission carries no reward, so it is found in the registry by id.
std::shared_ptr<RewardBundle> DailyMissionService::RewardOf(const MissionData& mission) const {
    return Require(_dailyMissionRegistry->GetMissionById(mission.Id)).RewardBundle;
}

/// Another screen may have replaced the chest by a model of its own.
void DailyMissionService::UnloadRendering3D() {
    // Unloads only if this service still holds a live chest, and clears the reference so that a
    // second call does nothing.
    if (std::exchange(_chest, nullptr)) {
        Services::Get<IRendering3DService>()->Unload();
    }
}

} // namespace kelmora
