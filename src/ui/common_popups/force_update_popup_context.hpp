#pragma once

#include "ui/popups/popup_context.hpp"

#include <string>

namespace kelmora {

struct ForceUpdatePopupResult final : IPopupResult {};

struct ForceUpdatePopupContext final : PopupContext<ForceUpdatePopupResult> {
    PopupType Type() const override { return PopupType::ForceUpdate; }

    /// Both follow the platform. The addresses are set in the data asset "settings/store_pages".
    std::string Subtitle() const;
    std::string StoreUrl() const;
};

} // namespace kelmora
