#pragma once

#include "platform/desktop/desktop.hpp"

namespace kelmora {

/// The system's own clipboard and browser. It needs the window to be open, and logs what fails.
class SdlDesktop final : public IDesktop {
public:
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
};

} // namespace kelmora
