/*
 * Shows the state of today's mission from its context and passes presses back through that
 * context's signals. The wiggle is built once, paused, and from then on only restarted or rewound
 * by `RefreshWiggle`, which runs on a new context and on enabling, as either can change whether it
 * should play.
 */
#include "player/missions/daily_mission_widget.hpp"

#include "engine/tween/sequence.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "frame/countdown/countdown.hpp"

namespace kelmora {

namespace {

constexpr Vec3 WIGGLE_TILT{0, 0, 5};
constexpr float WIGGLE_SWING_SECONDS = 0.1f;
constexpr float WIGGLE_SETTLE_SECONDS = 0.05f;
constexpr float WIGGLE_REST_SECONDS = 1.5f;

} // namespace

void DailyMissionWidget::SetContext(std::shared_ptr<DailyMissionWidgetContext> context) {
    // Comes before the rest, since `RefreshWiggle` starts the wiggle only on an active widget, and
    // the last deadline may have hidden this one.
    SetActive(Require(context).Deadline != 0);
    if (context->Deadline == 0) {
        return;
    }
    _context = context;
    const auto& finished = context->MissionClaimed ? _claimed : _completed;
    _clipboardImage->SetSprite(context->MissionClaimed ? _claimedClipboard : _unclaimedClipboard);
    // Claimed art needs both flags: a mission that isn't completed shows as ongoing even if marked
    // claimed.
    _clipboardContentImage->SetSprite(context->MissionCompleted ? finished : _ongoing);
    _countdown->SetContext(std::make_shared<CountdownContext>(context->Deadline, context->MissionCompleted));
    RefreshWiggle();
}

void DailyMissionWidget::OnCreate() {
    // One loop lasts 0.1 + 0.1 + 0.05 + 1.5 = 1.75 seconds. Yoyo plays every second loop
    // backwards, so two rests meet in a pause of 3 seconds.
    _wiggleSequence = Sequence(this)
                          .Append(Tween::LocalRotate(_clipboardImage, WIGGLE_TILT, WIGGLE_SWING_SECONDS))
                          .Append(Tween::LocalRotate(_clipboardImage, -WIGGLE_TILT, WIGGLE_SWING_SECONDS))
                          .Append(Tween::LocalRotate(_clipboardImage, Vec3(0), WIGGLE_SETTLE_SECONDS))
                          .AppendInterval(WIGGLE_REST_SECONDS)
                          .Loops(Tween::ENDLESS, LoopType::Yoyo)
                          .KeepAlive()
                          .Pause();
}

void DailyMissionWidget::OnEnable() {
    _button->Clicked.Add(this, &DailyMissionWidget::OnPressed);
    _countdown->OnZero.Add(this, &DailyMissionWidget::OnTimerZero);
    RefreshWiggle();
}

void DailyMissionWidget::OnDisable() {
    _button->Clicked.RemoveAll(this);
    _countdown->OnZero.RemoveAll(this);
    // Rewinding rather than pausing brings the clipboard back to its starting angle instead of
    // leaving it tilted.
    _wiggleSequence.Rewind();
}

void DailyMissionWidget::RefreshWiggle() {
    const bool isRewardWaiting = _context && _context->MissionCompleted && !_context->MissionClaimed;
    if (isRewardWaiting && IsActiveAndEnabled()) {
        _wiggleSequence.Restart();
    } else {
        _wiggleSequence.Rewind();
    }
}

void DailyMissionWidget::OnPointerDown(const PointerEvent& /*event*/) {
    // The local pointer keeps the context alive while its signal runs, even if a handler gives the
    // widget a new one.
    if (const auto context = _context) {
        context->WidgetPressing.Raise();
    }
}

void DailyMissionWidget::OnPressed() {
    if (const auto context = _context) {
        context->WidgetPressed.Raise();
    }
}

} // namespace kelmora
