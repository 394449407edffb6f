/*
 * Keeps the clock of one clip and shows it through the pose. Beginning a clip sets the clock to 0;
 * each advance moves it, shows the new moment and then fires the events passed on the way. The
 * clock never wraps, so progress and fades can be read from it directly.
 */
#include "engine/animation/clip_driver.hpp"

#include "engine/animation/impl/pose.hpp"
#include "engine/core/engine.hpp"

namespace kelmora {

ClipDriver::ClipDriver() : _pose(std::make_unique<Pose>()) {}

ClipDriver::~ClipDriver() = default;

void ClipDriver::OnCreate() {
    Engine::Current().Schedule(FramePhase::Animation, this, [this] {
        if (IsActiveAndEnabled()) {
            Animate(Time::Delta() * std::max(Speed, 0.0f));
        }
    });
}

void ClipDriver::BeginClip(const AnimationClip& clip, float fadeSeconds) {
    _clip = &clip;
    _length = clip.Length();
    _time = 0;
    _fadeSeconds = fadeSeconds;
    // Must come before ShowClip, which overwrites what was shown last.
    _pose->BeginFade();
    _pose->Foresee(clip);
    ShowClip();
}

void ClipDriver::AdvanceClip(float seconds) {
    const float before = std::exchange(_time, _time + seconds);
    ShowClip();
    FireEvents(before, before + seconds);
}

float ClipDriver::ClipProgress() const {
    return _length > 0 ? _time / _length : 1;
}

void ClipDriver::ShowClip() {
    const bool loops = _clip->Loop && _length > 0;
    _pose->Show(*_clip, loops ? Repeat(_time, _length) : std::min(_time, _length), ClipWeight());
}

// An event at a clip's very end must fire in the frame that ends the clip, and one at 0 in its first.
void ClipDriver::FireEvents(float from, float to) {
    const AnimationClip& clip = *_clip;
    for (const AnimationEvent& event : clip.Events) {
        const bool repeats = clip.Loop && _length > 0 && to > event.Time;
        // The latest pass of the event up to `to`: at 0.5 in a loop of 2 seconds, a frame that
        // ends at 5 finds 4.5. It fires once, however many passes the frame spans.
        const float latest = event.Time + (repeats ? std::floor((to - event.Time) / _length) * _length : 0);
        if (to > from && latest <= to && (latest > from || from == 0)) {
            Guarded([&] { EventFired.Raise(event.Name); });
        }
    }
}

} // namespace kelmora
