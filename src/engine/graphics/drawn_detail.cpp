#include "engine/graphics/drawn_detail.hpp"

namespace kelmora {

void DrawnDetail::Note(float texelsPerUnit) {
    const float told = std::isfinite(texelsPerUnit) ? std::max(texelsPerUnit, 0.0f) : 0;
    float known = _noted.load(std::memory_order_relaxed);
    while ((known < 0 || told < known) && !_noted.compare_exchange_weak(known, told, std::memory_order_relaxed)) {
    }
}

void DrawnDetail::NoteMadeFor(float texelsPerUnit) {
    const float told = std::isfinite(texelsPerUnit) ? std::max(texelsPerUnit, 0.0f) : 0;
    float known = _madeFor.load(std::memory_order_relaxed);
    while ((known < 0 || told < known) && !_madeFor.compare_exchange_weak(known, told, std::memory_order_relaxed)) {
    }
    Note(told);
}

void DrawnDetail::Forget() {
    const float madeFor = _madeFor.load(std::memory_order_relaxed);
    const float held = _held.load(std::memory_order_relaxed);
    // A picture without art of a known scale, or held no finer than that, keeps what it holds.
    if (madeFor < 0 || held < 0 || held >= madeFor) {
        return;
    }
    _held.store(-1, std::memory_order_relaxed);
    _calmSince.reset();
    Note(madeFor);
}

void DrawnDetail::NoteComing(float texelsPerUnit) {
    const float told = std::isfinite(texelsPerUnit) ? std::max(texelsPerUnit, 0.0f) : 0;
    _coming = _coming < 0 ? told : std::min(_coming, told);
    _isComing = true;
}

void DrawnDetail::Settle(double now, float screenDensity, Vec2i size) {
    const float drawn = _noted.exchange(-1, std::memory_order_relaxed);
    const float coming = std::exchange(_coming, -1.0f);
    if (drawn < 0 && coming < 0) {
        return;
    }
    const float held = _held.load(std::memory_order_relaxed);
    const float finer = FinerThanHeld(held, drawn, coming, screenDensity, size);
    if (finer >= 0) {
        _held.store(finer, std::memory_order_relaxed);
        _calmSince.reset();
        return;
    }
    // What the drawings asked, a stretch within the tolerance aside: a coarser copy must still show each of them with
    // a texel to a pixel, however long ago something asked for more.
    const float noted = coming < 0 ? drawn : drawn < 0 ? coming : std::min(drawn, coming);
    const bool asksLess = HalvingsAt(noted, screenDensity, size) > HalvingsAt(held, screenDensity, size);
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
        _held.store(_calmFinest, std::memory_order_relaxed);
        _calmSince.reset();
    }
}

float DrawnDetail::FinerThanHeld(float held, float drawn, float coming, float screenDensity, Vec2i size) {
    // Untold, a drawing at rest gets the detail it shows, and one to come no more than its stretch asks.
    if (held < 0) {
        const float stretched = coming < 0 ? -1 : coming * STRETCH;
        return stretched < 0 ? drawn : drawn < 0 ? stretched : std::min(drawn, stretched);
    }
    const int halvings = HalvingsAt(held, screenDensity, size);
    float finer = -1;
    for (const float noted : {drawn, coming}) {
        if (noted >= 0 && HalvingsAt(noted * STRETCH, screenDensity, size) < halvings) {
            finer = finer < 0 ? noted : std::min(finer, noted);
        }
    }
    return finer;
}

int DrawnDetail::Halvings(float screenDensity, Vec2i size) const {
    const float held = _held.load(std::memory_order_relaxed);
    const float finer = FinerThanHeld(held, _noted.load(std::memory_order_relaxed), _coming, screenDensity, size);
    return HalvingsAt(finer >= 0 ? finer : held, screenDensity, size);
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
