/*
 * Fills the popup from its context, fades and scales the content in, and plays the reverse when
 * the player closes it. The popup really closes at the end of that exit animation, with a null
 * result. OnHide then empties the texts and pictures, so the next context starts from a blank
 * popup.
 */
#include "world/area_popups/impl/welcome_to_area_popup.hpp"

#include "engine/tween/sequence.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "ui/controls/fancy_text_controller.hpp"
#include "ui/controls/fun_fact_row.hpp"

namespace kelmora {

namespace {

constexpr float MOTION_SECONDS = 0.25f;
constexpr float ENTRY_SCALE = 0.8f;

} // namespace

void WelcomeToAreaPopup::OnDefaultBackgroundSpriteChanged() {
    _backgroundImage->SetSprite(_defaultBackgroundSprite);
}

void WelcomeToAreaPopup::OnContextSet(std::shared_ptr<WelcomeToAreaPopupContext> context) {
    // An area is required, while the two sprites of the context have fallbacks: the default
    // background, and the name as text.
    const Area& area = Require(context->Area);
    _descriptionText->SetText(area.Description);
    _backgroundImage->SetSprite(context->BackgroundSprite ? context->BackgroundSprite : _defaultBackgroundSprite);
    ShowName(area, context->NameSprite);
    ShowFunFacts(area.FunFacts);
}

void WelcomeToAreaPopup::OnShow() {
    _sequence = Sequence(this)
                    .Append(Tween::Fade(_contentGroup, 1, MOTION_SECONDS).From(0.0f))
                    .Join(Tween::Scale(_contentGroup, 1.0f, MOTION_SECONDS).From(ENTRY_SCALE).Eased(Ease::OutBack));
}

Task<> WelcomeToAreaPopup::OnHide() {
    _sequence.Kill();
    _descriptionText->SetText("");
    _backgroundImage->SetSprite(nullptr);
    _areaNameImage->SetSprite(nullptr);
    _areaNameText->SetText("");
    _funFactsContainer->SetActive(false);
    return {};
}

void WelcomeToAreaPopup::OnCloseButtonClicked() {
    // Removed before the animation starts, so a second tap during its 0.25 seconds can't start it
    // again.
    ClearCloseButtonListeners();
    _sequence = Sequence(this)
                    .Append(Tween::Fade(_contentGroup, 0, MOTION_SECONDS).From(1.0f))
                    .Join(Tween::Scale(_contentGroup, 0.0f, MOTION_SECONDS).From(1.0f).Eased(Ease::InBack))
                    .OnComplete([this] { Close(nullptr); });
}

void WelcomeToAreaPopup::ShowName(const Area& area, const std::shared_ptr<Sprite>& picture) {
    // Both are set each time, because the previous area may have used the other form of the name.
    _areaNameImage->SetActive(picture != nullptr);
    _areaNameText->SetActive(picture == nullptr);
    if (picture) {
        _areaNameImage->SetSprite(picture);
    } else {
        _areaNameText->SetText(area.Name);
    }
}

void WelcomeToAreaPopup::ShowFunFacts(const std::vector<AreaFact>& facts) {
    _funFactsContainer->SetActive(!facts.empty());
    // Rows of an earlier area are still here, since OnHide just deactivates the container; without
    // this they would mix with the new ones.
    _funFactsContainer->DestroyChildren();
    for (const AreaFact& fact : facts) {
        _funFactTemplate->Instantiate<FunFactRow>(_funFactsContainer)->SetData(fact.Description, fact.Value);
    }
}

} // namespace kelmora
