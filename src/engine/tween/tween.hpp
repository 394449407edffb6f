#pragma once

#include "engine/animation/animation_curve.hpp"
#include "engine/tween/tween_types.hpp"

namespace kelmora {

class CanvasGroup;
class Graphic;
class Image;
class MeshRenderer;
class ScrollView;
class Slider;
class Text;
class TweenCore;

/// A handle to a change over time. Copies name the same tween, dropping one stops nothing, and every operation on an
/// empty or dead one does nothing.
///
///     Tween::Scale(_picture, 1.0f, 0.3f).From(0.0f).Eased(Ease::OutBack);
///     co_await Tween::AnchoredMoveY(_panel, 0, 0.4f);
///
/// A tween plays from the next update on, so even one of no length never completes inside the call. It reads its start
/// value when it first plays and keeps it for later runs. It eases out-quad, follows game time, goes on while its
/// target is inactive, and dies on completing. Of two that drive one value, the one started later writes last.
///
/// It ends with its target and with its owner, and no callback runs after that: so a callback may capture `this` of
/// whatever lives as long as either. An error in a callback is reported, and the tween goes on. Any operation may be
/// called from any callback.
class Tween {
public:
    static constexpr int ENDLESS = -1;
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : _core(std::move(core)) {}

    // Time alone

    static Tween Delay(Lifetime owner, float seconds);
    static Tween Call(Lifetime owner, float seconds, Callback callback);

    // Values: int (rounded), float, Vec2, Vec3 or Color

    /// Hands `set` the values from `from` to `to`. The last one is always written.
    template <class T, class Setter>
    static Tween Value(Lifetime owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
        return To(std::move(owner), [from] { return from; }, std::move(set), to, seconds);
    }

    /// The same, from what `get` gives when the tween first plays.
    template <std::invocable Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(Lifetime owner, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
        return Drive({}, {std::move(get), Typed<T>(std::move(set))}, to, seconds).OwnedBy(std::move(owner));
    }

    /// Any property of a component: `Tween::Property(_lamp, &Lamp::Range, &Lamp::SetRange, 4, 0.5f)`.
    template <class C, class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter, C&>>>
    static Tween Property(const Ref<C>& target, Getter get, Setter set, std::type_identity_t<T> to, float seconds) {
        C* object = &*target;
        const auto read = [object, get] { return std::invoke(get, *object); };
        const auto write = [object, set](T value) { std::invoke(set, *object, value); };
        return Drive(target.Life(), {read, Typed<T>(write)}, to, seconds);
    }

    // Nodes. One that names an axis leaves the others alone.

    static Tween Move(const TweenTarget& target, Vec3 to, float seconds);
    static Tween MoveX(const TweenTarget& target, float to, float seconds);
    static Tween MoveY(const TweenTarget& target, float to, float seconds);
    static Tween MoveZ(const TweenTarget& target, float to, float seconds);
    static Tween LocalMove(const TweenTarget& target, Vec3 to, float seconds);
    static Tween LocalMoveX(const TweenTarget& target, float to, float seconds);
    static Tween LocalMoveY(const TweenTarget& target, float to, float seconds);
    static Tween LocalMoveZ(const TweenTarget& target, float to, float seconds);

    static Tween Rotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween LocalRotate(const TweenTarget& target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

    static Tween Scale(const TweenTarget& target, float to, float seconds);
    static Tween Scale(const TweenTarget& target, Vec3 to, float seconds);
    static Tween ScaleX(const TweenTarget& target, float to, float seconds);
    static Tween ScaleY(const TweenTarget& target, float to, float seconds);

    /// To a place in the world, in `jumps` hops of that height. Linear unless eased.
    static Tween Jump(const TweenTarget& target, Vec3 to, float height, int jumps, float seconds);
    /// From where the node stands through the waypoints, at an even pace but for the ease.
    static Tween Path(const TweenTarget& target, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});
    static Tween LocalPath(const TweenTarget& target, std::vector<Vec3> waypoints, float seconds,
                           PathOptions options = {});

    // These swing about the local value at their start, and end on it.

    static Tween PunchPosition(const TweenTarget& target, Vec3 punch, float seconds, PunchOptions options = {});
    static Tween PunchRotation(const TweenTarget& target, Vec3 punch, float seconds, PunchOptions options = {});
    static Tween PunchScale(const TweenTarget& target, Vec3 punch, float seconds, PunchOptions options = {});
    static Tween ShakePosition(const TweenTarget& target, Vec3 strength, float seconds, ShakeOptions options = {});
    static Tween ShakeRotation(const TweenTarget& target, Vec3 strength, float seconds, ShakeOptions options = {});
    static Tween ShakeScale(const TweenTarget& target, Vec3 strength, float seconds, ShakeOptions options = {});

    // Rectangles

    static Tween AnchoredMove(const TweenTarget& target, Vec2 to, float seconds);
    static Tween AnchoredMoveX(const TweenTarget& target, float to, float seconds);
    static Tween AnchoredMoveY(const TweenTarget& target, float to, float seconds);
    static Tween SizeDelta(const TweenTarget& target, Vec2 to, float seconds);
    static Tween AnchorMin(const TweenTarget& target, Vec2 to, float seconds);
    static Tween AnchorMax(const TweenTarget& target, Vec2 to, float seconds);
    static Tween Pivot(const TweenTarget& target, Vec2 to, float seconds);

    // Looks

    static Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
    /// Of a picture or a text.
    static Tween Fade(const Ref<Graphic>& graphic, float alpha, float seconds);
    static Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
    static Tween FillAmount(const Ref<Image>& image, float to, float seconds);
    static Tween FontSize(const Ref<Text>& text, float to, float seconds);
    static Tween SliderValue(const Ref<Slider>& slider, float to, float seconds);
    /// To a normalised position.
    static Tween Scroll(const Ref<ScrollView>& view, float to, float seconds);

    static Tween Fade(const Ref<MeshRenderer>& renderer, float alpha, float seconds);
    static Tween Tint(const Ref<MeshRenderer>& renderer, Color to, float seconds);
    static Tween Emission(const Ref<MeshRenderer>& renderer, Color to, float seconds);
    /// A named colour of the renderer's own copy of its first material.
    static Tween MaterialColor(const Ref<MeshRenderer>& renderer, std::string property, Color to, float seconds);

    // Many at once. The parts of a sequence are reached through their sequence only.

    /// Kills the tweens that were started on that component, or for a node all that move it.
    static void KillOn(const TweenTarget& target);
    static void CompleteAndKillOn(const TweenTarget& target);
    /// Kills the delays, value tweens and sequences of that owner, and what was given to it with `OwnedBy`.
    static void KillOwnedBy(const Lifetime& owner);
    /// Makes room ahead of time; it is no limit.
    static void SetCapacity(int tweens, int sequences);
    /// The live tweens and sequences that are not part of another.
    static int Count();

    // Settings, given before it plays or joins a sequence

    /// Starts from this value, which is written at once, even before a delay.
    Tween From(TweenValue start) const;
    /// Plays from the value that it was given, written at once, to the present one.
    Tween From() const;
    /// The value that it was given is a distance from the start. Goes before `From()`.
    Tween Relative() const;
    /// `amplitude` is for the back and elastic eases, and `period`, in seconds, for the elastic ones.
    Tween Eased(Ease ease, float amplitude = DEFAULT_EASE_AMPLITUDE, float period = 0) const;
    /// The curve is stretched over the tween. One without keys changes nothing.
    Tween Eased(AnimationCurve curve) const;
    /// A wait before the first loop.
    Tween Delayed(float seconds) const;
    /// `count` runs in all, or `ENDLESS`.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Follows real time, whatever the time scale.
    Tween Unscaled() const;
    /// Lives on after completing, to be restarted or played backwards.
    Tween KeepAlive() const;
    /// Sets its one owner: for a callback that captures something which the target may outlive.
    Tween OwnedBy(Lifetime owner) const;

    // Callbacks. Each replaces the one before, except that kill hooks add up.

    /// Whenever it leaves its start, after the delay.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// When it is back at its start, by `Rewind` or by playing backwards.
    Tween OnRewind(Callback callback) const;
    /// Also at the normal end, after the completion. With an owner that lives, also when the target is destroyed.
    Tween OnKill(Callback callback) const;

    // Control. Of these, a part of a sequence heeds only the kills.

    Tween Pause() const;
    /// Resumes in the direction that it had.
    Tween Play() const;
    Tween PlayForward() const;
    /// A sequence's callback steps run again as they are passed. It stops at its start, alive.
    Tween PlayBackwards() const;
    /// Restores the start values at once, and plays forward, delay included.
    Tween Restart() const;
    /// Restores the start values at once, and pauses.
    Tween Rewind() const;
    /// Jumps to that time since its start, skipping callback steps; it stays playing or paused.
    Tween GoTo(float seconds) const;
    /// Jumps to the end, and runs its completion and those of its parts. An endless one has no end to jump to.
    void Complete(CallbackSteps steps = CallbackSteps::Skip) const;
    /// Stops where it is. A sequence that loses a part keeps its timing.
    void Kill() const;
    void CompleteAndKill(CallbackSteps steps = CallbackSteps::Skip) const;

    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool IsPlaying() const;
    /// Alive and at its end.
    bool IsComplete() const;
    /// Of all loops, without the delay.
    float Duration() const;
    float Elapsed() const;

    /// Done when the tween completes, is killed, or arrives at its start backwards; at once if it has already.
    Task<> Finished() const;
    Task<>::Awaiter operator co_await() const { return {Finished()}; }

protected:
    /// Null unless alive.
    std::shared_ptr<TweenCore> Core() const;

private:
    friend class Sequence;

    template <class T, class Setter>
    static auto Typed(Setter set) {
        return [set = std::move(set)](const TweenValue& value) mutable { set(value.As<T>()); };
    }

    static Tween Drive(Lifetime target, ValueAccess access, TweenValue to, float seconds);

    template <class Action>
    Tween With(Action action) const;
    template <class Action>
    Tween Control(Action action) const;

    std::weak_ptr<TweenCore> _core;
};

} // namespace kelmora
