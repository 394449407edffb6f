/*
 * Adds each vibration to a record and then tries to play it on a game controller through SDL. Both
 * play methods pack their arguments into one `Vibration`, add it under its kind and hand it to
 * `Rumble`. That looks for a controller anew each time, so one plugged in later is found, and
 * returns quietly when there is none.
 */
#include "platform/device_record.hpp"
#include "platform/haptics/haptic_device.hpp"

#include <SDL.h>

namespace kelmora {

namespace {

struct Vibration {
    double Time = 0;
    double Amplitude = 0;
    double Frequency = 0;
    double Intensity = 0;
    int Loops = 0;
    KELMORA_MEMBERS(Vibration, Time, Amplitude, Frequency, Intensity, Loops)
};

/// A controller's motors need this long to be felt at all.
constexpr double SHORTEST_RUMBLE_SECONDS = 0.04;

/// The first controller that can rumble. SDL closes it when it stops watching controllers.
SDL_GameController* FindController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        return nullptr;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        // A controller that is already open is found by its instance id, which stays the same
        // while the index may shift as others come and go. Only one that isn't open yet gets
        // opened.
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        if (!controller && SDL_IsGameController(index)) {
            controller = SDL_GameControllerOpen(index);
        }
        if (controller && SDL_GameControllerHasRumble(controller)) {
            return controller;
        }
    }
    return nullptr;
}

/// The heavy motor plays knocks, and the light one buzzes.
void Rumble(const Vibration& vibration, bool isTransient) {
    SDL_GameController* controller = FindController();
    if (!controller) {
        return;
    }
    // Held to 0 to 1, so that the strength fits into 16 bits: an amplitude of 0.5 at intensity 1
    // gives 32767, and anything above 1 gives 65535.
    const double share = std::clamp(vibration.Amplitude * vibration.Intensity, 0.0, 1.0);
    const auto strength = static_cast<Uint16>(share * SDL_MAX_UINT16);
    // All loops run together as one rumble: 3 loops of 0.1 seconds last 300 milliseconds, while 1
    // loop of 0.01 is raised to 40.
    const double seconds = std::max(vibration.Time * vibration.Loops, SHORTEST_RUMBLE_SECONDS);
    SDL_GameControllerRumble(controller, isTransient ? strength : 0, isTransient ? 0 : strength,
                             RoundToInt(seconds * 1000));
}

class LinuxHapticDevice final : public IHapticDevice {
public:
    LinuxHapticDevice(std::filesystem::path file, bool usesController) : _record(std::move(file)) {
        // Signals are the game's own business, whichever part of SDL starts first.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL counts the starts of a subsystem, so only a start that succeeded is noted for the
        // destructor to take back.
        _hasControllers = usesController && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }

    ~LinuxHapticDevice() override {
        if (_hasControllers) {
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        }
    }

    void PlayTransient(double time, double amplitude, double frequency, double intensity, int loops) override {
        const Vibration vibration{time, amplitude, frequency, intensity, loops};
        _record.Add("transient", vibration);
        Rumble(vibration, true);
    }

    void PlayConstant(double amplitude, double time, double intensity, int loops) override {
        // Amplitude comes before time here, unlike in `PlayTransient`, so the fields are named.
        // The frequency stays 0 in the record.
        const Vibration vibration{.Time = time, .Amplitude = amplitude, .Intensity = intensity, .Loops = loops};
        _record.Add("constant", vibration);
        Rumble(vibration, false);
    }

private:
    DeviceRecord _record;
    bool _hasControllers = false;
};

} // namespace

std::shared_ptr<IHapticDevice> MakeLinuxHapticDevice(const std::filesystem::path& deviceFolder, bool usesController) {
    return std::make_shared<LinuxHapticDevice>(deviceFolder / "haptics.jsonl", usesController);
}

} // namespace kelmora
