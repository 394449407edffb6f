#pragma once

#include "engine/text/text.hpp"
#include "engine/ui/raw_image.hpp"
#include "engine/ui/slider.hpp"
#include "quiz/popup/impl/clock_animation.hpp"

namespace kelmora {

/// The quiz screen's countdown, in game time. Disabling it stops it and fills the bar again.
class QuizTimer final : public Component {
public:
    /// Without a sprite, the stripes and the colour stay as they are.
    void SetupTimer(const std::shared_ptr<Sprite>& fillSprite, Color color, int time);
    /// From the beginning, also when it is running.
    void StartCountdown();
    /// Leaves the bar where it is, and drops every listener of `TimerFinished`.
    void StopTimer();

    /// In seconds. It never reads 0, and stopping a countdown resets it.
    float TimeElapsed = START_TIME;
    Signal<> TimerFinished;

private:
    static constexpr float START_TIME = 0.01f;

    void OnLoaded() override { _defaultFillUVWidth = _stripesImage->UvRect().Size.x; }
    void OnDisable() override;
    void LateUpdate() override;

    void ShowTimeLeft();
    void ShowSeconds(int seconds);

    Ref<Slider> _slider;
    Ref<Text> _text;
    Ref<RawImage> _stripesImage;
    Ref<Graphic> _fillImage;
    Ref<ClockAnimation> _clock;
    float _defaultFillUVWidth = 8;
    int _maxTime = 15;
    bool _isCounting = false;
    KELMORA_COMPONENT(QuizTimer, _slider, _text, _stripesImage, _fillImage, _clock)
};

} // namespace kelmora
