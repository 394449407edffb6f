#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

/// Only `Selection`, `Light` and `Rigid` have a definition from the start.
enum class HapticPreset { Selection, Light, Medium, Heavy, Rigid, Soft, Success, Failure, Warning };
BOOST_DESCRIBE_ENUM(HapticPreset, Selection, Light, Medium, Heavy, Rigid, Soft, Success, Failure, Warning)

struct HapticDefinition {
    /// In seconds.
    float Time = 0;
    float Amplitude = 0;
    /// Of a transient only.
    float Frequency = 0;
    float Intensity = 0;
    int Loops = 0;
    bool IsTransient = false;
};

/// Short vibrations on the game's events.
class IHapticService {
public:
    virtual ~IHapticService() = default;

    virtual void Initialise() = 0;
    /// A preset without a definition is logged and skipped.
    virtual void Play(HapticPreset preset) = 0;
    virtual void Play(const HapticDefinition& definition) = 0;
    /// Until the app restarts.
    virtual void SetHapticForPreset(HapticPreset preset, const HapticDefinition& definition) = 0;
};

} // namespace kelmora
