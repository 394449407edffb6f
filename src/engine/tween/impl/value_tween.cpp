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
    _access.Set(*_start);
}

void ValueTween::Begin() {
    if (!_start) {
        _start = _access.Get().Parts;
    }
}

TweenValue ValueTween::ValueAt(double progress) const {
    return progress == 1 ? End() : Start() + (End() - Start()) * progress;
}

void ValueTween::Show(double, Pass) {
    if (_start) {
        _access.Set(Now() < 0 ? *_start : ValueAt(Progress()));
    }
}

} // namespace kelmora
