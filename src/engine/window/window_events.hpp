#pragma once

union SDL_Event;

namespace kelmora {

/// Hands one of the window's events to `Input` or to the engine.
void DispatchWindowEvent(const SDL_Event& event);

} // namespace kelmora
