#pragma once

#include "engine/text/text.hpp"
#include "frame/core/context_dependant.hpp"

namespace kelmora {

struct CountdownContext {
    /// Unix seconds; 0 for none.
    int Deadline = 0;
    bool Completed = false;
};

/// Writes the time left until a deadline as soon as it has one and whenever it is shown again, and then every five
/// seconds.
class Countdown final : public Component, public IContextDependant<CountdownContext> {
public:
    /// Raised once the deadline has passed; the ticks then rest until the next context.
    Signal<> OnZero;

    void SetContext(std::shared_ptr<CountdownContext> context) override;

    // For trying it out.
    void SetTimeTo1Hour();
    void SetTimeTo5Minutes();
    void SetTimeTo24Hours();
    void SetTimeTo5Seconds();

private:
    void OnCreate() override { StartTicking(); }
    void OnEnable() override;
    void OnDisable() override { _isActive = false; }

    void SetDeadline(int deadline) { SetContext(std::make_shared<CountdownContext>(deadline)); }
    void StartTicking();
    void Tick();
    /// Gives the seconds left, or nothing while there is no deadline.
    std::optional<int> ShowTimeLeft();

    Ref<Text> _timerText;
    Color _normalTextColor;
    Color _alertTextColor;
    Color _completedTextColor;
    std::shared_ptr<CountdownContext> _ctx;
    TimedCall _tick;
    bool _isActive = false;
    bool _hasRunOut = false;
    KELMORA_COMPONENT(Countdown, _timerText, _normalTextColor, _alertTextColor, _completedTextColor)
};

} // namespace kelmora
