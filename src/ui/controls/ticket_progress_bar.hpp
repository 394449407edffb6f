#pragma once

#include "engine/text/text.hpp"
#include "engine/ui/slider.hpp"
#include "frame/time/timers.hpp"

namespace kelmora {

/// "19/25" over a bar. It changes at most five times a second, and always ends on the latest figures.
class TicketProgressBar final : public Component {
public:
    void UpdateTickets(int tickets, int maxTickets);

private:
    static constexpr float UPDATE_INTERVAL = 0.2f;

    Ref<Text> _ticketText;
    Ref<Slider> _ticketSlider;
    TimerRateLimiter _rateLimiter{UPDATE_INTERVAL};
    KELMORA_COMPONENT(TicketProgressBar, _ticketText, _ticketSlider)
};

} // namespace kelmora
