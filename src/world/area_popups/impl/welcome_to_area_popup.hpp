/*
 * Declares the popup that introduces an area; its content is set from the context before any
 * animation touches it, and one tween member serves both the way in and the way out.
 */
#pragma once

#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"
#include "ui/popups/popup.hpp"
#include "world/area_popups/area_popup_contexts.hpp"

namespace kelmora {

class FancyTextController;

/// Introduces a newly reached area with its picture, its description and a few facts.
class WelcomeToAreaPopup final : public Popup<WelcomeToAreaPopupContext> {
public:
    /// For trying a default picture out.
    void OnDefaultBackgroundSpriteChanged();

private:
    void OnContextSet(std::shared_ptr<WelcomeToAreaPopupContext> context) override;
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;

    // Shows the picture when there is one and the area's name as text otherwise, never both.
    void ShowName(const Area& area, const std::shared_ptr<Sprite>& picture);
    // Replaces the rows; an empty list hides the whole container.
    void ShowFunFacts(const std::vector<AreaFact>& facts);

    Ref<Text> _descriptionText;
    Ref<Image> _backgroundImage;
    Ref<Image> _areaNameImage;
    Ref<FancyTextController> _areaNameText;
    Ref<Node> _funFactsContainer;
    std::shared_ptr<Template> _funFactTemplate;
    Ref<CanvasGroup> _contentGroup;
    std::shared_ptr<Sprite> _defaultBackgroundSprite;

    // Holds the entry animation and, after a tap, the exit one; OnHide kills whichever it finds.
    Tween _sequence;
    KELMORA_COMPONENT(WelcomeToAreaPopup, _descriptionText, _backgroundImage, _areaNameImage, _areaNameText,
                      _funFactsContainer, _funFactTemplate, _contentGroup, _defaultBackgroundSprite)
};

} // namespace kelmora
