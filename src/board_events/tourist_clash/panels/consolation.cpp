/*
 * Shows the avatar and the rounds completed, then fades the panel in and pops its parts in one
 * after another. The sequence is built once and restarted on each enabling, while the button's
 * click is passed on to the context.
 */
#include "board_events/tourist_clash/panels/consolation.hpp"

#include "board_events/tourist_clash/panels/pop_in.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "frame/core/constants.hpp"

namespace kelmora {

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float POP_SECONDS = 0.3f;

} // namespace

void Consolation::SetContext(std::shared_ptr<ConsolationContext> context) {
    _context = std::move(context);
    _avatar->SetSprite(_context->CoExplorer.AvatarSprite);
    _roundsText->SetText(fmt::format("{}/{}", _context->CompletedRounds, Constants::Quiz::TOURIST_CLASH_QUIZ_COUNT));
}

void Consolation::OnCreate() {
    const Sequence sequence(this);
    // The fade takes 1 second and the three parts 0.3 each, so the button is fully there after 1.9
    // seconds.
    sequence.Append(Tween::Fade(_group, 1, FADE_SECONDS).From(0.0f));
    for (const Ref<Node>& part : PartsInOrder()) {
        AppendPopIn(sequence, part, POP_SECONDS);
    }
    _animation = sequence.KeepAlive().Pause();
}

void Consolation::OnEnable() {
    for (const Ref<Node>& part : PartsInOrder()) {
        part->SetActive(false);
    }
    _animation.Restart();
    _button->Clicked.Add(this, &Consolation::OnButtonClicked);
}

void Consolation::OnDisable() {
    _animation.Pause();
    _button->Clicked.Clear();
}

// Both the hiding in OnEnable and the popping in follow this list, so its order is the order of
// appearance.
std::array<Ref<Node>, 3> Consolation::PartsInOrder() const {
    return {_message, _infoBox, &_button->GetNode()};
}

void Consolation::OnButtonClicked() {
    _context->ContinueButtonClicked.Raise();
}

} // namespace kelmora
