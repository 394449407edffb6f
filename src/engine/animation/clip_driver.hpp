#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

class Pose;

/// What an `Animator` and a `ClipPlayer` share: one clip at a time, shown after the frame's tweens, in game time.
class ClipDriver : public Component {
public:
    ~ClipDriver() override;

    float Speed = 1;
    /// With the name of a clip's event, whenever its time is passed.
    Signal<const std::string&> EventFired;

protected:
    ClipDriver();

    /// Once a frame while enabled.
    virtual void Animate(float seconds) = 0;

    Pose& GetPose() const { return *_pose; }
    /// Starts a bound clip and shows its first moment, fading in over that time.
    void BeginClip(const AnimationClip& clip, float fadeSeconds = 0);
    void AdvanceClip(float seconds);
    /// In lengths of the clip; it goes on past 1.
    float ClipProgress() const;
    float ClipWeight() const { return _time < _fadeSeconds ? _time / _fadeSeconds : 1; }

    void OnCreate() override;

private:
    void ShowClip();
    void FireEvents(float from, float to);

    std::unique_ptr<Pose> _pose;
    const AnimationClip* _clip = nullptr;
    float _length = 0;
    float _time = 0;
    float _fadeSeconds = 0;
    KELMORA_MEMBERS(ClipDriver, Speed)
};

} // namespace kelmora
