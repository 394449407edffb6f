/*
 * Builds the drop animation once, for replay on each enabling.
 */
#include "player/profile/impl/info_text.hpp"

#include "engine/scene/rect_transform.hpp"

namespace kelmora {

namespace {

constexpr float DROP_HEIGHT = 400;
constexpr float DROP_SECONDS = 0.3f;

} // namespace

void InfoText::OnCreate() {
    // Read before the tween moves anything. A rest of 50 makes the drop start at 450.
    const float rest = GetRect().AnchoredPosition().y;
    _sequence =
        Tween::AnchoredMoveY(this, rest, DROP_SECONDS).From(rest + DROP_HEIGHT).Eased(Ease::OutBack).KeepAlive();
}

} // namespace kelmora
