#pragma once

#include "engine/tween/impl/tween_core.hpp"

namespace kelmora {

/// Takes a value from a start to an end, in a straight line unless a subclass knows another way.
class ValueTween : public TweenCore {
public:
    ValueTween(ValueAccess access, TweenValue given, float seconds)
        : TweenCore(seconds), _access(std::move(access)), _end(given.Parts) {}

    void StartFrom(const std::optional<TweenValue>& start) override;

protected:
    void Begin() override;
    virtual TweenValue ValueAt(double progress) const;
    /// The largest size of each component that it writes, an ease's overshoot counted.
    virtual glm::dvec4 Largest() const;

    glm::dvec4 Start() const { return _start.value(); }
    glm::dvec4 End() const { return IsRelative ? Start() + _end : _end; }

private:
    void Show(double previous, Pass pass) override;
    /// Tells what it drives how far it will go, once its start is known.
    void Foresee() const;

    ValueAccess _access;
    std::optional<glm::dvec4> _start;
    /// What it drove held before the tween wrote its start, which its enlargement is measured from.
    std::optional<glm::dvec4> _before;
    glm::dvec4 _end;
};

} // namespace kelmora
