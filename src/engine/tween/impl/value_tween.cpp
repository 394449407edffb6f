#include "engine/tween/impl/value_tween.hpp"

namespace kelmora {

void ValueTween::StartFrom(const std::optional<TweenValue>& start) {
    const glm::dvec4 present = _access.Get().Parts;
    _before = present;
    if (start) {
        _start = start->Parts;
    } else {
        _start = std::exchange(IsRelative, false) ? present + _end : _end;
        _end = present;
    }
    Foresee();
    _access.Set(*_start);
}

// Once more where it started from a given value, for the ease that may have been set since, and for a tween that
// waited in a sequence, at its start, for longer than the detail that it asked for was kept.
void ValueTween::Begin() {
    if (!_start) {
        _start = _access.Get().Parts;
    }
    Foresee();
}

TweenValue ValueTween::ValueAt(double progress) const {
    return progress == 1 ? End() : Start() + (End() - Start()) * progress;
}

// The value goes along a line, so that it is largest at one of the ends of what the progress reaches.
glm::dvec4 ValueTween::Largest() const {
    const EaseReach reach = ProgressReach();
    const glm::dvec4 way = End() - Start();
    return glm::max(glm::abs(Start() + way * static_cast<double>(reach.Least)),
                    glm::abs(Start() + way * static_cast<double>(reach.Most)));
}

void ValueTween::Foresee() const {
    if (_access.Foresee) {
        _access.Foresee(Largest(), TweenValue(_before.value_or(Start())));
    }
}

void ValueTween::Show(double, Pass) {
    if (_start) {
        _access.Set(Now() < 0 ? *_start : ValueAt(Progress()));
    }
}

} // namespace kelmora
