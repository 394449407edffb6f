#pragma once

#include "frame/motion/delay.hpp"
#include "frame/services/services.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

/// A bar that is sliding out ignores the call to come back, so a popup that closes at once would leave the player
/// without a HUD. This repeats the call when the slide is over, unless a popup is open then. Kill it when hiding.
inline Tween SecondCall(Lifetime owner, std::function<void()> showBars) {
    constexpr float SLIDE_OVER_SECONDS = 0.5f;
    return Delay::For(std::move(owner), SLIDE_OVER_SECONDS).OnComplete([showBars = std::move(showBars)] {
        if (!Services::Get<IPopupManager>()->IsAnyPopupActive()) {
            showBars();
        }
    });
}

} // namespace kelmora
