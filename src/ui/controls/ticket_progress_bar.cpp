/*
 * Hands each new count to a rate limiter, whose callback writes both the text and the bar.
 */
#include "ui/controls/ticket_progress_bar.hpp"

namespace kelmora {

void TicketProgressBar::UpdateTickets(int tickets, int maxTickets) {
    _rateLimiter.Trigger([this, tickets, maxTickets] {
        _ticketText->SetText(fmt::format("{}/{}", tickets, maxTickets));
        // A maximum of 0 counts as 1, so 0/0 gives an empty bar.
        _ticketSlider->SetValue(static_cast<float>(tickets) / static_cast<float>(std::max(maxTickets, 1)));
    });
}

} // namespace kelmora
