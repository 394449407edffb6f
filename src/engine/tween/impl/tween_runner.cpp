/*
 * Advances the tweens that stand on their own, once a frame. A new tween goes to the end of one
 * list and remembers its index in `Slot`, by which `Take` can later lift it out. `Update` kills or
 * advances each entry, and `CloseGaps` then drops the killed ones and renumbers the rest. Until
 * then an entry may be null, so every walk over the list checks for that.
 */
#include "engine/tween/impl/tween_runner.hpp"

namespace kelmora {

TweenRunner::TweenRunner() {
    Engine::Current().Schedule(FramePhase::Tweens, this, [this] { Update(); });
}

Tween TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    tween->Slot = _tweens.size();
    return Tween(_tweens.emplace_back(std::move(tween)));
}

Tween TweenRunner::Add(const TweenTarget& target, std::shared_ptr<TweenCore> tween) {
    tween->Target = target.Given();
    tween->MovedNode = &target.GetNode();
    return Add(std::move(tween));
}

std::vector<Tween> TweenRunner::Find(const std::function<bool(const TweenCore&)>& matches) const {
    std::vector<Tween> found;
    for (const auto& tween : _tweens) {
        if (tween && tween->IsAlive() && matches(*tween)) {
            found.emplace_back(tween);
        }
    }
    return found;
}

// What a callback starts lies beyond `count`, and so waits for the next frame.
void TweenRunner::Update() {
    const bool isGameTimeRunning = Time::Scale() > 0;
    const size_t count = _tweens.size();
    for (size_t slot = 0; slot < count; ++slot) {
        // This copy keeps the tween alive through its own callbacks. The index stays good when one
        // of them adds a tween and the list reallocates.
        const std::shared_ptr<TweenCore> tween = _tweens[slot];
        if (!tween) {
            continue;
        }
        if (!tween->IsAlive()) {
            tween->Kill();
        } else if (tween->IsPlaying() && (tween->IsUnscaled || isGameTimeRunning)) {
            tween->Advance(tween->IsUnscaled ? Time::RealDelta() : Time::Delta());
        }
    }
    CloseGaps();
}

void TweenRunner::CloseGaps() {
    // Freed last: what a callback captured may start a tween as it goes.
    std::vector<std::shared_ptr<TweenCore>> killed;
    size_t kept = 0;
    for (auto& tween : _tweens) {
        if (tween && tween->IsKilled()) {
            killed.push_back(std::move(tween));
        } else if (tween) {
            tween->Slot = kept;
            // With a killed tween, A and B in the list, A moves to slot 0 and B to slot 1. While
            // there is no gap yet, an entry swaps with itself and stays.
            _tweens[kept++].swap(tween);
        }
    }
    _tweens.resize(kept);
}

} // namespace kelmora
