#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace kelmora {

struct GraphicsFacts {
    std::string Name;
    /// 0 when the driver does not tell.
    int MemoryMB = 0;
    /// How many storage buffers a fragment shader may read.
    int MaxFragmentComputeBuffers = 0;
};

struct MemoryReading {
    /// What the game itself has put into memory.
    int64_t AllocatedBytes = 0;
    /// All that the system holds in memory for it, shared libraries included.
    int64_t ReservedBytes = 0;
};

/// What the machine is, and how much of its memory the game takes.
class IDeviceFacts {
public:
    virtual ~IDeviceFacts() = default;

    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int SystemMemoryMB() const = 0;
    virtual GraphicsFacts Graphics() const = 0;
    virtual std::string ProcessorType() const = 0;
    virtual int ProcessorCount() const = 0;
    /// Cheap enough for every frame; may be a moment old.
    virtual MemoryReading Memory() = 0;
};

std::shared_ptr<IDeviceFacts> MakeLinuxDeviceFacts();

/// The id kept in that file, which is made on first use. It is drawn at random, and so tells nothing of the machine.
/// When it can't be stored, as on a full disk, it lasts for this run.
std::string LoadOrCreateDeviceId(const std::filesystem::path& file);

} // namespace kelmora
