/*
 * Translates SDL events into calls on Input and the engine. Positions go through
 * Screen::FromWindow, so mouse and touch reach Input in the same space. Key presses and typed text
 * take separate paths: KeyOf picks out the few keys the engine knows, while characters come as
 * text input.
 */
#include "engine/window/window_events.hpp"

#include "engine/core/engine.hpp"
#include "engine/graphics/screen.hpp"
#include "engine/input/input.hpp"

#include <SDL.h>

namespace kelmora {
namespace {

Vec2 MousePosition(int x, int y) {
    // Half a pixel is added to aim at the pixel's centre: x 10 becomes 10.5.
    return Screen::FromWindow(Vec2(x, y) + 0.5f);
}

Vec2 TouchPosition(const SDL_TouchFingerEvent& touch) {
    // SDL gives touches as fractions of the window, so 0.5 across a width of 800 is 400.
    return Screen::FromWindow(Vec2(touch.x, touch.y) * Vec2(Screen::WindowSize()));
}

/// Finger 0 is the mouse.
int FingerOf(const SDL_TouchFingerEvent& touch) {
    // Keeps the low 16 bits of SDL's wider id. Adding 1 after widening to int gives 1 to 65536, so
    // a touch never gets the mouse's 0.
    return static_cast<uint16_t>(touch.fingerId) + 1;
}

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_1 && key.sym <= SDLK_9) {
        // Relies on the digits following one another in both enums: SDLK_3 is Digit1 plus 2. The
        // digit 0 is not mapped.
        return static_cast<Key>(static_cast<int>(Key::Digit1) + key.sym - SDLK_1);
    }
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F12: return Key::F12;
    case SDLK_f: return Key::F;
    case SDLK_u: return Key::U;
    // Without Ctrl, a V is no key here and arrives only as text.
    case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    const auto key = KeyOf(event.keysym);
    // Relies on the order of Key: those from Backspace to Paste repeat while held. An empty
    // optional compares less than any key, so it gives false.
    const bool repeats = key >= Key::Backspace && key <= Key::Paste;
    if (key && (repeats || !event.repeat)) {
        Input::FeedKey(*key);
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) {
        const Vec2 position = MousePosition(event.x, event.y);
        event.state == SDL_PRESSED ? Input::FeedPointerDown(position) : Input::FeedPointerUp(position);
    }
}

void OnWindowChange(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Engine::Current().NotifyFocus(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The release may happen outside the window and never arrive, so a press under way is
        // ended here.
        Input::FeedPointerCancel();
        Engine::Current().NotifyFocus(false);
    }
}

} // namespace

void DispatchWindowEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Engine::Current().RequestQuit(); break;
    case SDL_APP_LOWMEMORY: Engine::Current().NotifyLowMemory(); break;
    case SDL_WINDOWEVENT: OnWindowChange(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(MousePosition(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN: Input::FeedPointerDown(TouchPosition(event.tfinger), FingerOf(event.tfinger)); break;
    case SDL_FINGERMOTION: Input::FeedPointerMove(TouchPosition(event.tfinger), FingerOf(event.tfinger)); break;
    case SDL_FINGERUP: Input::FeedPointerUp(TouchPosition(event.tfinger), FingerOf(event.tfinger)); break;
    case SDL_KEYDOWN: OnKey(event.key); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    default: break;
    }
}

} // namespace kelmora
