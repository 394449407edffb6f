/*
 * Pairs the connection-lost popup type with the shared API handle it works through.
 */
#pragma once

#include "ui/popups/popup_context.hpp"

namespace kelmora {

// A declaration is enough here, as only a shared pointer to it is held.
class IVantoroApi;

struct ConnectionLostPopupContext final : PopupContext<EmptyPopupResult> {
    explicit ConnectionLostPopupContext(std::shared_ptr<IVantoroApi> vantoroApi) : VantoroApi(std::move(vantoroApi)) {}

    PopupType Type() const override { return PopupType::ConnectionLost; }

    /// What the retry button pings.
    std::shared_ptr<IVantoroApi> VantoroApi;
};

} // namespace kelmora
