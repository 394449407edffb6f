/*
 * Switches a round's disc between its number, a tick and a cross, with one face on at a time. The
 * endless pulse marks the current round and is built once, while the stamp is made anew for each
 * result. A stamp ends the pulse first, then switches the yellow background off when it is done.
 */
#include "board_events/tourist_clash/panels/round_checkbox.hpp"

namespace kelmora {

namespace {

constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.5f;
constexpr float STAMP_START_SCALE = 5;
constexpr float STAMP_SECONDS = 0.6f;

} // namespace

void RoundCheckbox::ShowNumber() {
    ShowOnly(_number);
    _yellowBackground->SetActive(false);
}

void RoundCheckbox::SetCurrent(bool isCurrent) {
    _yellowBackground->SetActive(isCurrent);
    // The pulse never ends by itself; rewinding stops it and brings the disc back to its normal
    // scale.
    isCurrent ? _pulse.Restart() : _pulse.Rewind();
}

void RoundCheckbox::ShowCheckmark() {
    Stamp(_checkmark);
}

void RoundCheckbox::ShowCross() {
    Stamp(_cross);
}

void RoundCheckbox::OnCreate() {
    _pulse = Tween::Scale(this, PULSE_SCALE, PULSE_SECONDS)
                 .From(1.0f)
                 .Eased(Ease::InOutSine)
                 .Loops(Tween::ENDLESS, LoopType::Yoyo)
                 .Pause();
}

void RoundCheckbox::OnDisable() {
    _pulse.Rewind();
    // Finishes the stamp at once, so that the mark is not left somewhere between 5 times and its
    // full size.
    _stamp.CompleteAndKill();
}

void RoundCheckbox::Stamp(const Ref<Node>& mark) {
    _pulse.Rewind();
    ShowOnly(mark);
    // It zooms in from far larger than its disc, over its neighbours.
    GetNode().SetAsLastSibling();
    _stamp = Tween::Scale(mark, 1.0f, STAMP_SECONDS)
                 .From(STAMP_START_SCALE)
                 .Eased(Ease::OutBack)
                 .OwnedBy(this)
                 .OnComplete([this] { _yellowBackground->SetActive(false); });
}

void RoundCheckbox::ShowOnly(const Ref<Node>& face) {
    for (const Ref<Node>& candidate : {_number, _checkmark, _cross}) {
        candidate->SetActive(candidate == face);
    }
}

} // namespace kelmora
