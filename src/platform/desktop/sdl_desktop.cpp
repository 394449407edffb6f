/*
 * Passes clipboard and browser requests to SDL and turns its error codes into warnings, so callers
 * are not told of a failure.
 */
#include "platform/desktop/sdl_desktop.hpp"

#include "engine/core/log.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <memory>

namespace kelmora {

std::string SdlDesktop::ClipboardText() const {
    // SDL gives the caller ownership of this text, so it is freed with `SDL_free` once the result
    // is copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlDesktop::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(fmt::format("Could not copy to the clipboard: {}", SDL_GetError()));
    }
}

void SdlDesktop::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("Could not open {}: {}", url, SDL_GetError()));
    }
}

} // namespace kelmora
