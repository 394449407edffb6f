#pragma once

#include "engine/tween/tween.hpp"
#include "frame/core/context_dependant.hpp"
#include "world/world_map/impl/world_map_icon.hpp"

namespace kelmora {

class Button;
class Slider;

struct WorldMapToastPanelContext {
    Ref<kelmora::WorldMapIcon> WorldMapIcon;
    /// The share of the current city's landmarks that stand.
    float Progress = 0;
    std::function<void()> Continue;
};

/// Slides up from the bottom to tell of the city that was tapped.
class WorldMapToastPanel final : public Component, public IContextDependant<WorldMapToastPanelContext> {
public:
    void SetContext(std::shared_ptr<WorldMapToastPanelContext> context) override;
    void Show();
    void Hide();

private:
    Ref<Text> _headerText;
    Ref<Text> _descriptionText;
    Ref<Slider> _progressBar;
    Ref<Button> _ctaButton;
    Tween _tween;
    KELMORA_COMPONENT(WorldMapToastPanel, _headerText, _descriptionText, _progressBar, _ctaButton)
};

} // namespace kelmora
