#pragma once

#include "board/model/tile_type.hpp"
#include "engine/scene/template.hpp"
#include "engine/tween/sequence.hpp"
#include "ui/popups/popup.hpp"
#include "world/area_popups/area_popup_contexts.hpp"

namespace kelmora {

/// Lists the tile types that an area brings, and masks one tile of each on the board. A tap hands over to the board's
/// tour of them: the popup then stays open, unseen, until that tour hides it.
class NewTilesPopup final : public Popup<NewTilesPopupContext> {
private:
    void OnContextSet(std::shared_ptr<NewTilesPopupContext>) override {}
    void OnShow() override;
    Task<> OnHide() override;
    void OnCloseButtonClicked() override;

    Ref<Node> AddItem(TileType type);
    void AnimateHeading();
    void AnimateItems(const std::vector<Ref<Node>>& items);
    void AnimatePrompt(int itemCount);

    Ref<Text> title;
    Ref<Text> tapToContinue;
    Ref<Node> separator;
    Ref<Node> newTilesContainer;
    Ref<Node> Glow;
    Ref<Button> _buttonContinue;
    std::shared_ptr<Template> _tileListItemTemplate;
    AnimationCurve curve;

    Sequence _sequence;
    Tween _promptPulse;
    KELMORA_COMPONENT(NewTilesPopup, title, tapToContinue, separator, newTilesContainer, Glow, _buttonContinue,
                      _tileListItemTemplate, curve)
};

} // namespace kelmora
