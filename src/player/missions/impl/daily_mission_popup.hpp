#pragma once

#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"
#include "player/missions/daily_mission_popup_context.hpp"
#include "ui/popups/popup.hpp"

namespace kelmora {

class RawImage;
class RectTransform;

/// The chain's days, today's goals and the chest. It shows them as they stood when it opened. Its card is as tall as
/// the day's goals need, up to the room that the template gives them; more goals than that scroll.
class DailyMissionPopup final : public Popup<DailyMissionPopupContext> {
    void OnLoaded() override;
    void OnContextSet(std::shared_ptr<DailyMissionPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override { Close(nullptr); }

    bool IsClaimable() const { return Ctx->IsCompleted && !Ctx->IsClaimed; }
    void CreateDayLabels();
    void ScrollTo(const Node& dayLabel);
    Task<> CreateGoalRows(std::shared_ptr<DailyMissionPopupContext> context);
    /// Sets the goals' view, and the card with it, to the height of the rows.
    void FitToGoals();
    void OnClaimButtonClicked();

    Ref<Text> _timerText;
    Ref<Button> _claimButton;
    std::shared_ptr<Template> _goalRowTemplate;
    Ref<Node> _goalParent;
    Ref<Node> _streakParent;
    std::shared_ptr<Template> _streakIndicatorTemplate;
    Ref<ScrollView> _streakScrollRect;
    Ref<ScrollView> _missionScrollRect;
    Ref<RawImage> _chestImage;
    Ref<RectTransform> _card;
    Tween _staggerSequence;
    /// As the template has them.
    float _cardHeight = 0;
    float _goalRoom = 0;
    KELMORA_COMPONENT(DailyMissionPopup, _timerText, _claimButton, _goalRowTemplate, _goalParent, _streakParent,
                      _streakIndicatorTemplate, _streakScrollRect, _missionScrollRect, _chestImage, _card)
};

} // namespace kelmora
