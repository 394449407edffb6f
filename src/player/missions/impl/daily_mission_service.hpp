/*
 * Declares the service behind the daily mission chain and its claim popups. Reports from the
 * mission service set the current mission, and timers and popup callbacks act on it. The mission
 * on offer links the two halves: the popups set and clear it, and the expiry check respects it.
 */
#pragma once

#include "frame/time/timers.hpp"
#include "player/missions/daily_mission_popup_context.hpp"
#include "player/missions/daily_mission_registry.hpp"
#include "player/missions/daily_mission_service.hpp"
#include "player/missions/mission_service.hpp"

namespace kelmora {

class Rendered3DTrunk;

class DailyMissionService final : public IDailyMissionService, public Object {
public:
    explicit DailyMissionService(std::shared_ptr<DailyMissionRegistry> registry)
        : _dailyMissionRegistry(std::move(registry)) {}

    void Initialise() override;
    // The task is not awaited, so this returns before the popup is up, and the popup may not come
    // at all.
    void ShowDailyMissionPopup() override { PrepareAndShowPopup(); }
    void ReadyDailyMissionPopup() override;
    void StartNextMission() override;
    // Also serves a running chain, since SwitchTo ends the current mission before starting the
    // first.
    void RestartFromDay1() override { SwitchTo(_dailyMissionRegistry->GetFirstMission()); }
    std::shared_ptr<MissionData> GetCurrentMission() const override { return _currentMission; }

private:
    // The chain
    IMissionService::Missions DailyMissionsAmong(IMissionService::Missions missions) const;
    void OnActiveMissionsChanged(const IMissionService::Missions& activeMissions);
    void SwitchTo(const DailyMissionRegistry::Definition& definition);
    void SetupMissionExpirationCheck();
    Task<> CheckMissionExpiration();

    // The claim
    Task<> PrepareAndShowPopup();
    Task<std::shared_ptr<DailyMissionPopupContext>> CreateDailyMissionPopupContext();
    void OnPopupClosed(const std::shared_ptr<DailyMissionPopupResult>& result);
    void OnClaimButtonClicked();
    void ShowRewardPopup(const std::shared_ptr<RewardBundle>& bundle);
    Task<> DelayRewardAnimation(std::shared_ptr<DailyMissionRewardPopupContext> context);
    void OnRewardPopupClosed();
    std::shared_ptr<RewardBundle> RewardOf(const MissionData& mission) const;
    void UnloadRendering3D();

    std::shared_ptr<DailyMissionRegistry> _dailyMissionRegistry;
    // Null until the first daily mission is reported. After a mission ends, this still points to
    // it until the next one is reported.
    std::shared_ptr<MissionData> _currentMission;
    /// The completed mission whose reward the popups are offering. The day does not turn while there is one.
    std::shared_ptr<MissionData> _missionOnOffer;
    // Replaced on every setup, so at most one expiry check is pending.
    std::unique_ptr<DelayedFunctionCaller> _caller;
    // Set while a popup's chest is loaded; it tells UnloadRendering3D whether there is anything of
    // its own to unload.
    Ref<Rendered3DTrunk> _chest;
};

} // namespace kelmora
