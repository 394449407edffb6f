/*
 * Gathers facts about the machine from the kernel, system files and the graphics driver, with
 * fallbacks for sources that tell nothing. They are read afresh at each call, except for the
 * memory reading, which `LinuxDeviceFacts` keeps for a short while. Separately,
 * `LoadOrCreateDeviceId` keeps a random id in a file and replaces it when its form is wrong.
 */
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/files/files.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/time/time.hpp"
#include "platform/device/device_facts.hpp"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace kelmora {

namespace {

constexpr double MEMORY_READING_SECONDS = 0.25;
// A GUID has this many hexadecimal digits once its hyphens are removed.
constexpr size_t DEVICE_ID_LENGTH = 32;
constexpr const char* UNKNOWN = "unknown";

/// The value of the first line of a system file that reads "<key> <separator> <value>".
std::optional<std::string> FindValue(const char* file, std::string_view key, char separator) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view text = line;
        // Only the first separator splits the line, so the value may contain more of them. A file
        // that can't be opened yields no lines, and so no value.
        const size_t split = text.find(separator);
        if (split != std::string_view::npos && Trim(text.substr(0, split)) == key) {
            return ReplaceAll(Trim(text.substr(split + 1)), "\"", "");
        }
    }
    return std::nullopt;
}

utsname Kernel() {
    // Zeroed first, so that the fields read as empty strings if `uname` fails.
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

class LinuxDeviceFacts final : public IDeviceFacts {
public:
    std::string Model() const override {
        std::string model;
        // An unreadable file leaves the model empty, which leads to the fallback, such as `PC
        // (x86_64)`.
        std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
        return IsBlank(model) ? fmt::format("PC ({})", Kernel().machine) : model;
    }

    std::string OperatingSystem() const override {
        const utsname kernel = Kernel();
        const auto distribution = FindValue("/etc/os-release", "PRETTY_NAME", '=');
        return std::string(Trim(fmt::format("{} {} {}", kernel.sysname, kernel.release, distribution.value_or(""))));
    }

    int SystemMemoryMB() const override {
        // The product is taken before the shift, which turns bytes into megabytes: 4194304 pages
        // of 4096 bytes give 16384.
        return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
    }

    // OpenGL ES 3.0 tells neither the memory nor of storage buffers.
    GraphicsFacts Graphics() const override {
        // `glGetString` needs a current context, so without one the driver is not asked and the
        // name is "unknown".
        const GLubyte* name = Gl::HasContext() ? glGetString(GL_RENDERER) : nullptr;
        return {.Name = name ? reinterpret_cast<const char*>(name) : UNKNOWN};
    }

    std::string ProcessorType() const override {
        return FindValue("/proc/cpuinfo", "model name", ':').value_or(UNKNOWN);
    }
    // The standard library may answer 0 when it can't tell the count.
    int ProcessorCount() const override { return static_cast<int>(std::thread::hardware_concurrency()); }

    MemoryReading Memory() override {
        if (Time::Real() >= _nextReadingTime) {
            _nextReadingTime = Time::Real() + MEMORY_READING_SECONDS;
            int64_t mappedPages = 0;
            int64_t residentPages = 0;
            int64_t sharedPages = 0;
            // The system gives these as counts of pages, in this order: mapped, resident, shared.
            std::ifstream("/proc/self/statm") >> mappedPages >> residentPages >> sharedPages;
            const int64_t pageSize = sysconf(_SC_PAGESIZE);
            // With 4096-byte pages, 50000 resident and 20000 shared give 122880000 bytes allocated
            // and 204800000 reserved.
            _memory = {(residentPages - sharedPages) * pageSize, residentPages * pageSize};
        }
        return _memory;
    }

private:
    MemoryReading _memory;
    double _nextReadingTime = 0;
};

} // namespace

std::shared_ptr<IDeviceFacts> MakeLinuxDeviceFacts() {
    return std::make_shared<LinuxDeviceFacts>();
}

std::string LoadOrCreateDeviceId(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadText(file);
    std::string id(Trim(text.value_or("")));
    // A missing file gives an empty id and fails on length. Upper-case digits are refused as well,
    // so a new id has to be in lower case to be accepted at the next start.
    if (id.size() != DEVICE_ID_LENGTH || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        // A first start has no file and passes without a warning.
        if (text) {
            Log::Warning(fmt::format("The device id in {} is damaged, so the device gets a new one.", file.string()));
        }
        id = ReplaceAll(Random::NewGuid(), "-", "");
        try {
            Files::Replace(file, id + '\n', Files::Access::OwnerOnly);
        } catch (const std::system_error& error) {
            Log::Warning(fmt::format("The device id is only for this run: {}", error.what()));
        }
    }
    return id;
}

} // namespace kelmora
