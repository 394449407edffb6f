/*
 * Registers a service that describes the device and sets the frame rate. Install puts one shared
 * instance into the service registry; Initialize looks it up there and has it ask for the target
 * frame rate, so Install has to run first. The service keeps no state: each answer is read afresh
 * from the platform's facts or from the screen.
 */
#include "frame/device/device_module_installer.hpp"

#include "engine/graphics/screen.hpp"
#include "frame/device/device_service.hpp"
#include "frame/services/services.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/platform.hpp"

#include <fmt/format.h>

namespace kelmora {

namespace {

constexpr int TARGET_FRAME_RATE = 60;
constexpr int HIGH_END_COMPUTE_BUFFERS = 750'000;

class DeviceService final : public IDeviceService {
public:
    void Initialize() override { UpdateRefreshRate(); }
    std::string Device() const override { return Facts()->Model(); }
    std::string Os() const override { return Facts()->OperatingSystem(); }
    int SystemMemory() const override { return Facts()->SystemMemoryMB(); }

    std::string Graphics() const override {
        const GraphicsFacts graphics = Facts()->Graphics();
        // A chip named X with 4096 MB gives "X (4096MB)".
        return fmt::format("{} ({}MB)", graphics.Name, graphics.MemoryMB);
    }

    std::string Processor() const override {
        return fmt::format("{} ({} cores)", Facts()->ProcessorType(), Facts()->ProcessorCount());
    }
    std::string ScreenResolution() const override { return fmt::format("{}x{}", Screen::Width(), Screen::Height()); }
    float Dpi() const override { return Screen::Dpi(); }
    bool IsHighEndDevice() const override {
        // The comparison is strict, so a device that reports exactly 750,000 does not count as
        // high-end.
        return Facts()->Graphics().MaxFragmentComputeBuffers > HIGH_END_COMPUTE_BUFFERS;
    }
    void UpdateRefreshRate() override { Screen::SetTargetFrameRate(TARGET_FRAME_RATE); }

private:
    static std::shared_ptr<IDeviceFacts> Facts() { return Platform::Get<IDeviceFacts>(); }
};

} // namespace

void DeviceModuleInstaller::Install() {
    Services::Add<IDeviceService>(std::make_shared<DeviceService>());
}

void DeviceModuleInstaller::Initialize() {
    Services::Get<IDeviceService>()->Initialize();
}

} // namespace kelmora
