#pragma once

#include "engine/tween/tween.hpp"

namespace kelmora {

/// The playhead, callbacks and life of one tween. By itself it is a delay; subclasses show something.
///
/// Whoever calls into one holds a share of it, since any callback may kill it.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    /// The time of a tween that has not left its start, which tells a tween of no length from one that is complete.
    static constexpr double BEFORE_START = -1;

    /// What runs on the way when the playhead moves.
    enum class Pass { Everything, NoCallbackSteps, Silent };

    explicit TweenCore(float seconds) : _loopSeconds(std::max(seconds, 0.0f)) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    Lifetime Owner;
    /// As it was given, and the node that it moves, if it moves one.
    Lifetime Target;
    Lifetime MovedNode;

    Ease EaseKind = Ease::OutQuad;
    float EaseAmplitude = DEFAULT_EASE_AMPLITUDE;
    float EasePeriod = 0;
    AnimationCurve EaseCurve;
    float DelaySeconds = 0;
    int LoopCount = 1;
    LoopType Looping = LoopType::Restart;
    bool IsRelative = false;
    bool IsUnscaled = false;
    bool IsKeptAlive = false;
    bool IsNested = false;
    /// Its place in the runner's list, unless it is nested.
    size_t Slot = 0;

    Tween::Callback OnStart;
    Tween::Callback OnUpdate;
    Tween::Callback OnLoop;
    Tween::Callback OnComplete;
    Tween::Callback OnRewind;
    std::vector<Tween::Callback> OnKill;

    bool IsKilled() const { return _isKilled; }
    bool IsAlive() const { return !_isKilled && !Owner.HasEnded() && !Target.HasEnded(); }
    bool IsPlaying() const { return _isPlaying; }
    bool HasBegun() const { return _hasBegun; }
    bool IsComplete() const { return _time >= TotalSeconds(); }
    double Elapsed() const { return std::max(_time, 0.0); }
    /// Infinite for an endless one.
    double TotalSeconds() const;

    /// Without a value, the tween's ends change places.
    virtual void StartFrom(const std::optional<TweenValue>& /*start*/) {}

    void Advance(double seconds);
    /// Moves the playhead; any negative time is `BEFORE_START`.
    void Seek(double time, Pass pass);

    void Pause() { _isPlaying = false; }
    void Play() { _isPlaying = !HasArrived(); }
    void Play(bool isBackwards);
    void Restart();
    void Rewind();
    void Complete(CallbackSteps steps);
    /// `mayCallBack` is false when what the kill hooks captured may be gone.
    void Kill(bool mayCallBack = true);

    Task<> Finished();

protected:
    /// Reads the start values.
    virtual void Begin() {}
    /// Shows the present time, having come from `previous`. Before `Begin`, the time can only be `BEFORE_START`.
    virtual void Show(double /*previous*/, Pass /*pass*/) {}
    virtual void KillParts(bool /*mayCallBack*/) {}

    double Now() const { return _time; }
    double LoopSeconds() const { return _loopSeconds; }
    void SetLoopSeconds(double seconds) { _loopSeconds = seconds; }
    /// The end of the last loop still belongs to it.
    int LoopAt(double time) const;
    double TimeInLoop(double time) const;
    bool RunsBack(int loop) const { return Looping == LoopType::Yoyo && loop % 2 == 1; }
    float EaseAt(float share) const;
    /// 0 at the start value and 1 at the end value, with the ease and the loops applied.
    double Progress() const;
    /// The least and the most that `Progress` reaches over the whole tween, an ease's overshoot and incremental loops
    /// counted; the most of an endless incremental tween is that of its first loop.
    EaseReach ProgressReach() const;

    /// Changes with every seek and kill, by which a pass finds out that a callback has taken over.
    uint32_t Epoch() const { return _epoch; }
    /// Returns whether the pass that called it may go on.
    bool Invoke(const Tween::Callback& callback);

private:
    bool HasArrived() const { return _isBackwards ? _time < 0 : IsComplete(); }
    /// `EasePeriod` as a share of a loop, as `Eased` takes it.
    float EaseShareOfPeriod() const;
    void ReportProgress(double previous);
    void Arrive(const Tween::Callback& callback);
    void ResumeWaiters();

    double _loopSeconds;
    double _time = BEFORE_START;
    double _waitedSeconds = 0;
    std::optional<CompletionSource<>> _finished;
    uint32_t _epoch = 0;
    bool _isPlaying = true;
    bool _isBackwards = false;
    bool _hasBegun = false;
    bool _isKilled = false;
};

} // namespace kelmora
