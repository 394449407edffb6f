#include "engine/graphics/drawn_detail.hpp"

namespace kelmora {

void DrawnDetail::Note(float texelsPerUnit) {
    const float told = std::isfinite(texelsPerUnit) ? std::max(texelsPerUnit, 0.0f) : 0;
    float known = _noted.load(std::memory_order_relaxed);
    while ((known < 0 || told < known) && !_noted.compare_exchange_weak(known, told, std::memory_order_relaxed)) {
    }
}

void DrawnDetail::NoteComing(float texelsPerUnit) {
    Note(texelsPerUnit);
    _isComing = true;
}

void DrawnDetail::Settle(double now, float screenDensity, Vec2i size) {
    const float noted = _noted.exchange(-1, std::memory_order_relaxed);
    if (noted < 0) {
        return;
    }
    const float held = _held.load(std::memory_order_relaxed);
    if (held < 0 || noted < held) {
        _held.store(noted, std::memory_order_relaxed);
        _calmSince.reset();
        return;
    }
    const bool asksLess = HalvingsAt(noted / MARGIN, screenDensity, size) > HalvingsAt(held, screenDensity, size);
    if (!asksLess) {
        _calmSince.reset();
        return;
    }
    if (!_calmSince) {
        _calmSince = now;
        _calmFinest = noted;
    }
    _calmFinest = std::min(_calmFinest, noted);
    if (now - *_calmSince >= PATIENCE_SECONDS) {
        _held.store(_calmFinest / MARGIN, std::memory_order_relaxed);
        _calmSince.reset();
    }
}

float DrawnDetail::Finest() const {
    const float held = _held.load(std::memory_order_relaxed);
    const float noted = _noted.load(std::memory_order_relaxed);
    return held < 0 || (noted >= 0 && noted < held) ? noted : held;
}

int DrawnDetail::Halvings(float screenDensity, Vec2i size) const {
    return HalvingsAt(Finest(), screenDensity, size);
}

int DrawnDetail::HalvingsAt(float texelsPerUnit, float screenDensity, Vec2i size) {
    int halvings = 0;
    if (texelsPerUnit > 0 && screenDensity > 0) {
        // A picture drawn at two texels to a pixel, give or take a rounding, is halved.
        constexpr float ROUNDING = 1.001f;
        while (halvings < MOST_HALVINGS &&
               texelsPerUnit * ROUNDING >= screenDensity * static_cast<float>(2 << halvings) &&
               std::min(size.x, size.y) >> (halvings + 1) > 0) {
            ++halvings;
        }
    }
    return halvings;
}

} // namespace kelmora
