#pragma once

#include "engine/tween/impl/tween_core.hpp"

namespace kelmora {

/// Owns its parts, and moves their playheads with its own.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0) { EaseKind = Ease::Linear; }

    bool TakesParts() const { return !HasBegun() && !IsNested; }
    double AppendTime() const { return _appendTime; }
    double JoinTime() const { return _joinTime; }

    void Insert(double time, std::shared_ptr<TweenCore> part);
    void AppendInterval(double seconds);

private:
    struct Step {
        double Start;
        double End;
        std::shared_ptr<TweenCore> Part;
    };

    void Show(double previous, Pass pass) override;
    void KillParts(bool mayCallBack) override;

    // These return whether the pass may go on.
    bool ShowLoop(int loop, double time, Pass pass);
    bool Sweep(double time, Pass pass);

    /// By start, and then in the order of adding.
    std::vector<Step> _steps;
    double _appendTime = 0;
    double _joinTime = 0;
    double _sweptTo = BEFORE_START;
};

/// A step of no length that calls back whenever it is played across, in either direction.
class CallbackStepCore final : public TweenCore {
public:
    explicit CallbackStepCore(Tween::Callback callback) : TweenCore(0), _callback(std::move(callback)) {}

private:
    void Show(double previous, Pass pass) override;

    Tween::Callback _callback;
};

} // namespace kelmora
