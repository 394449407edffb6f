#include "engine/tween/impl/value_tween.hpp"

namespace kelmora {

void ValueTween::StartFrom(const std::optional<TweenValue>& start) {
    if (start) {
        _start = start->Parts;
    } else {
        const glm::dvec4 present = _access.Get().Parts;
        _start = std::exchange(IsRelative, false) ? present + _end : _end;
        _end = present;
    }
    Foresee();
    _access.Set(*_start);
}

void ValueTween::Begin() {
    if (!_start) {
        _start = _access.Get().Parts;
        Foresee();
    }
}

TweenValue ValueTween::ValueAt(double progress) const {
    return progress == 1 ? End() : Start() + (End() - Start()) * progress;
}

glm::dvec4 ValueTween::Largest() const {
    return glm::max(glm::abs(Start()), glm::abs(End()));
}

void ValueTween::Foresee() const {
    if (_access.Foresee) {
        _access.Foresee(Largest());
    }
}

void ValueTween::Show(double, Pass) {
    if (_start) {
        _access.Set(Now() < 0 ? *_start : ValueAt(Progress()));
    }
}

} // namespace kelmora
