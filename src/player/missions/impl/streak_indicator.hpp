#pragma once

#include "engine/scene/component.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

class Text;

struct StreakIndicatorContext {
    bool IsCurrent = false;
    bool IsCompleted = false;
    std::string Title;
};

/// One day of the chain in the daily mission popup. It destroys itself when it is disabled.
class StreakIndicator final : public Component, public IContextDependant<StreakIndicatorContext> {
public:
    void SetContext(std::shared_ptr<StreakIndicatorContext> context) override;

private:
    void OnDisable() override { GetNode().Destroy(); }

    Ref<Node> _checkmark;
    Ref<Node> _activeBackground;
    Ref<Text> _titleText;
    KELMORA_COMPONENT(StreakIndicator, _checkmark, _activeBackground, _titleText)
};

} // namespace kelmora
