/*
 * Works out the texture offset afresh from game time at each update, so no rounding errors add up.
 */
#include "frame/animation/uv_scroll.hpp"

#include "engine/time/time.hpp"

namespace kelmora {

void UVscroll::Update() {
    const Vec2 offset = Vec2(scrollSpeedX, scrollSpeedY) * static_cast<float>(Time::Game());
    rend->OwnMaterial(materialId).SetTextureOffset("_MainTex", offset);
}

} // namespace kelmora
