#pragma once

#include <string>

namespace kelmora {

/// Watches frame rate and memory, and reports them, load times and named profiles to analytics. Memory is in MiB, and
/// every reading is 0 during the first second.
class INewProfilerService {
public:
    virtual ~INewProfilerService() = default;

    /// Over the last three seconds.
    virtual int GetAverageFps() const = 0;
    /// Over the last second.
    virtual int GetAverageMemoryUsage() const = 0;
    /// Over the last three seconds.
    virtual int GetAverageMemoryReserved() const = 0;

    /// A view has loaded, in that many seconds.
    virtual void SetView(const std::string& viewName, float loadTime) = 0;

    /// Starts a profile now, or at a time in real seconds since launch. Replaces a running one of the same tag.
    virtual void StartProfile(const std::string& tagName) = 0;
    virtual void StartProfile(const std::string& tagName, float overrideStartTime) = 0;
    virtual void EndProfile(const std::string& tagName) = 0;
    /// Reports the averages under a tag, without a duration.
    virtual void ProfileSnapshot(const std::string& tagName) = 0;
};

} // namespace kelmora
