#pragma once

#include <string>

namespace kelmora {

/// Describes the device, as it is at the moment of the call.
class IDeviceService {
public:
    virtual ~IDeviceService() = default;

    virtual void Initialize() = 0;
    virtual std::string Device() const = 0;
    virtual std::string Os() const = 0;
    /// In MB.
    virtual int SystemMemory() const = 0;
    virtual std::string Graphics() const = 0;
    virtual std::string Processor() const = 0;
    virtual std::string ScreenResolution() const = 0;
    virtual float Dpi() const = 0;
    virtual bool IsHighEndDevice() const = 0;
    /// Asks for 60 frames a second.
    virtual void UpdateRefreshRate() = 0;
};

} // namespace kelmora
