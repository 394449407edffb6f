/*
 * Fills a sliding panel from the context of one map icon and moves it between two heights. `Show`
 * and `Hide` share `_tween`, and each kills the motion under way before it starts its own.
 */
#include "world/world_map/impl/world_map_toast_panel.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"

namespace kelmora {

namespace {

constexpr float HIDDEN_Y = -320;
constexpr float VISIBLE_Y = 0;

std::string DescriptionOf(WorldMapLocationType state) {
    switch (state) {
    case WorldMapLocationType::Locked: return "Play more to unlock this location";
    case WorldMapLocationType::Tick: return "You already completed this city.";
    default: return "Current progress";
    }
}

} // namespace

void WorldMapToastPanel::SetContext(std::shared_ptr<WorldMapToastPanelContext> context) {
    if (!context) {
        return;
    }
    const WorldMapLocationType state = context->WorldMapIcon->LocationType();
    const bool isCurrent = state == WorldMapLocationType::Available;
    _headerText->SetText(context->WorldMapIcon->GetNode().Name());
    _descriptionText->SetText(DescriptionOf(state));
    _progressBar->SetValue(context->Progress);
    _progressBar->SetActive(isCurrent);
    _ctaButton->SetActive(isCurrent);
    // The context can be set again on the same panel, so the earlier handler goes first; otherwise
    // one click would run both.
    _ctaButton->Clicked.RemoveAll(this);
    if (context->Continue) {
        _ctaButton->Clicked.Add(this, context->Continue);
    }
}

void WorldMapToastPanel::Show() {
    _tween.Kill();
    _tween = Tween::AnchoredMoveY(this, VISIBLE_Y, 0.25f).From(HIDDEN_Y).Eased(Ease::OutBack);
}

void WorldMapToastPanel::Hide() {
    // A panel already at -320 stays there, since the tween below starts from the visible height
    // and would make it flash up.
    if (std::abs(GetRect().AnchoredPosition().y - HIDDEN_Y) < 0.001f) {
        return;
    }
    _tween.Kill();
    _tween = Tween::AnchoredMoveY(this, HIDDEN_Y, 0.2f).From(VISIBLE_Y).Eased(Ease::InExpo);
}

} // namespace kelmora
