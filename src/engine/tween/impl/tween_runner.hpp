#pragma once

#include "engine/core/engine.hpp"
#include "engine/tween/impl/tween_core.hpp"

namespace kelmora {

/// Keeps the tweens that are not part of a sequence, and advances them each frame, oldest first.
class TweenRunner final : public Object {
public:
    TweenRunner();

    static TweenRunner& Get() { return Engine::System<TweenRunner>(); }

    Tween Add(std::shared_ptr<TweenCore> tween);
    Tween Add(const TweenTarget& target, std::shared_ptr<TweenCore> tween);
    std::shared_ptr<TweenCore> Take(const TweenCore& tween) { return std::move(_tweens[tween.Slot]); }

    void Reserve(size_t count) { _tweens.reserve(count); }
    /// A copy, safe to walk while tweens come and go.
    std::vector<Tween> Find(const std::function<bool(const TweenCore&)>& matches) const;

private:
    void Update();
    void CloseGaps();

    /// Has gaps until the end of the next update.
    std::vector<std::shared_ptr<TweenCore>> _tweens;
};

} // namespace kelmora
