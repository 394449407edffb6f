#pragma once

#include <string>

namespace kelmora {

/// The clipboard and the browser: `Platform::Get<IDesktop>()->OpenUrl(url)`.
class IDesktop {
public:
    virtual ~IDesktop() = default;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace kelmora
