#pragma once

#include "engine/scene/component.hpp"
#include "player/progression/progression_service.hpp"
#include "player/progression/ticket_generation_system.hpp"
#include "player/rewards/reward.hpp"

namespace kelmora {

class SpeechBubbleShowAnimation;
class StoreEntryPoint;
struct StoreEntryPointContext;
class Text;
class TicketProgressBar;

/// Runs the clock by which tickets come back, and shows them. It resumes from the start time in the record, and so
/// makes up for all the time in which it did not run. Only enabled components hear of the app's focus, so its node
/// must not be one that hides with the HUD.
class TicketController final : public Component {
public:
    void Initialize();
    void CleanUp();
    void SetStoreEntryPointContext(StoreEntryPointContext context);

    /// Opens the out-of-tickets bubble when there are none, and closes it when there are.
    void UpdateOutOfTicketsVisuals();
    void UpdatePostRollVisuals() { UpdateOutOfTicketsVisuals(); }
    void OnTicketsUpdated() { UpdateStateAndVisuals(); }
    /// For trying things out: the next refill is due in ten seconds.
    void SetTimerToTenSeonds();

private:
    void OnApplicationFocus(bool hasFocus) override { _hasFocus = hasFocus; }

    void InitializeTicketGeneration(int periodStart);
    void Tick();
    void OnStatsChanged(StatsChangeInfo info);
    void RewardAnimationStarted(RewardType type);
    void RewardAnimationFinished(RewardType type);

    void UpdateStateAndVisuals();
    void UpdateState();
    void UpdateVisuals();
    void UpdateTimerVisuals();

    Ref<Node> _outOfTicketsTooltip;
    Ref<Text> _outOfTicketsTimer;
    Ref<Text> _outOfTicketsAmount;
    Ref<SpeechBubbleShowAnimation> _outOfTicketsTooltipAnimation;
    Ref<StoreEntryPoint> _storeEntryPoint;
    Ref<TicketProgressBar> _progressBar;
    Ref<Text> _infoText;
    TicketGenerationSystem _system;
    TimedCall _ticking;
    bool _hasFocus = false;
    /// The bar then counts the tickets that arrive, while the clock goes on following the record.
    bool _areTicketsFlying = false;
    /// The tickets and their maximum, as they were last handed to the bar.
    std::optional<std::pair<int, int>> _shownCounts;
    KELMORA_COMPONENT(TicketController, _outOfTicketsTooltip, _outOfTicketsTimer, _outOfTicketsAmount,
                      _outOfTicketsTooltipAnimation, _storeEntryPoint, _progressBar, _infoText)
};

} // namespace kelmora
