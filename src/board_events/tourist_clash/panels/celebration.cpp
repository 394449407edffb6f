/*
 * Fills in the prize and one winners' layout from the context, and runs a headline, share and
 * prize sequence that is built once and restarted on each enabling. The claim button is heard only
 * while the panel is enabled, and its click goes out through the context, which must be set by
 * then.
 */
#include "board_events/tourist_clash/panels/celebration.hpp"

#include "board_events/tourist_clash/panels/pop_in.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "frame/presentation/int_extensions.hpp"

namespace kelmora {

namespace {

constexpr float POP_SECONDS = 0.3f;
/// Leaves the stage to the winners' cards.
constexpr float AFTER_HEADLINE_SECONDS = 0.7f;

} // namespace

void Celebration::SetContext(std::shared_ptr<CelebrationContext> context) {
    _context = std::move(context);
    _prizeText->SetText(IntExtensions::ToMoneyPresentation(_context->PrizeAmount));
    for (const Ref<Winners>& layout : _winnerLayouts) {
        layout->SetActive(false);
    }
    // Layouts are found by count less one, so three winners use _winnerLayouts[2]. With no
    // winners, or more than there are layouts, every layout stays hidden.
    const size_t count = _context->Winners.size();
    if (count >= 1 && count <= _winnerLayouts.size()) {
        const Ref<Winners>& layout = _winnerLayouts[count - 1];
        layout->SetContext(std::make_shared<WinnersContext>(_context->Winners));
        layout->SetActive(true);
    }
}

void Celebration::OnCreate() {
    const Sequence sequence(this);
    sequence.Append(PopIn(_amazingText, POP_SECONDS)).AppendInterval(AFTER_HEADLINE_SECONDS);
    AppendPopIn(sequence, _yourShareText, POP_SECONDS);
    AppendPopIn(sequence, _prize, POP_SECONDS);
    _animation = sequence.KeepAlive().Pause();
}

void Celebration::OnEnable() {
    // The sequence switches these two on when their turn comes, so they must be off before each
    // restart.
    _yourShareText->SetActive(false);
    _prize->SetActive(false);
    _animation.Restart();
    _claimButton->Clicked.Add(this, &Celebration::OnClaimButtonClicked);
}

void Celebration::OnDisable() {
    _animation.Pause();
    _claimButton->Clicked.Clear();
}

void Celebration::OnClaimButtonClicked() {
    _context->ClaimButtonClicked.Raise();
}

} // namespace kelmora
