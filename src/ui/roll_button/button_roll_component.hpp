#pragma once

#include "engine/text/text.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/canvas_group.hpp"

namespace kelmora {

/// The two digits inside the roll button, which spin into place. Its node needs a `CanvasGroup`.
class ButtonRollComponent final : public Component {
public:
    /// Shows nothing for a number below 1.
    void ShowNumberAnimation(int finalValue);
    /// Fades the number out, and tells how many seconds that takes.
    float AnimateLeave();

private:
    void OnLoaded() override;

    void AnimateEnter();
    void Fade(float from, float to);
    void FlipNumbers(int finalValue);
    Sequence SpinBoth(int left, int right);
    /// A negative number stands for a random digit.
    static void AddSpin(const Sequence& sequence, const Ref<Text>& text, int number);

    Ref<Text> _leftText;
    Ref<Text> _rightText;
    Ref<CanvasGroup> _group;
    Tween _fade;
    Tween _flip;
    KELMORA_COMPONENT(ButtonRollComponent, _leftText, _rightText)
};

} // namespace kelmora
