#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/tasks/task.hpp"

#include <filesystem>
#include <string>

namespace kelmora {

/// An event's parameters, in order. A value may be absent, which is not the same as empty.
using AnalyticsParameters = OrderedMap<std::string, std::optional<std::string>>;

struct DeviceInfo {
    std::string Device;
    std::string Os;
    /// In MiB.
    int MemoryUsage = 0;
    int MemoryReserved = 0;
    std::string Graphics;
    std::string Processor;
    std::string ScreenResolution;
    float Dpi = 0;
};

/// Queues named events on disk, from where they are uploaded in batches. A sender's task completes once its event is
/// queued, and need not be awaited.
class IAnalyticsService {
public:
    /// None before the first view has loaded.
    using ViewName = std::optional<std::string>;

    virtual ~IAnalyticsService() = default;

    virtual Task<> Initialize(std::string appVersion, std::filesystem::path cachePath) = 0;

    virtual Task<> SendDeviceInfo(DeviceInfo info) = 0;
    virtual Task<> SendAreaCompleted(int areaId) = 0;
    virtual Task<> SendAreaUpgraded(int areaId, int upgradeStep) = 0;
    virtual Task<> SendAreaUnlocked(int areaId) = 0;
    virtual Task<> SendTravel() = 0;
    virtual Task<> SendBoardEventStarted(AnalyticsParameters parameters) = 0;
    virtual Task<> SendBoardEventCompleted(AnalyticsParameters parameters) = 0;
    virtual Task<> SendOnServerError(ViewName viewType, std::string url, std::string errorCode,
                                     std::string errorMessage) = 0;
    virtual Task<> SendOnDataError(std::string errorMessage) = 0;
    virtual Task<> SendOnInAppPurchase(std::string productId, bool success, std::optional<std::string> error,
                                       std::string entrypoint) = 0;
    virtual Task<> SendBenchmarkViewLoadTime(std::string fromView, std::string toView, float loadTime) = 0;
    virtual Task<> SendBenchmarkFps(float currentAverageFps, ViewName viewType) = 0;
    virtual Task<> SendBenchmarkLowFps(float currentAverageFps, ViewName viewType) = 0;
    virtual Task<> SendBenchmarkMemory(int allocated, int reserved, ViewName viewType) = 0;
    virtual Task<> SendBenchmarkLowMemory(int allocated, int reserved, ViewName viewType) = 0;
    virtual Task<> SendBenchmarkProfile(std::string tagName, int fps, int allocatedMemory, int reservedMemory,
                                        std::optional<float> duration = {}) = 0;

    /// Every later event carries the permanent parameters.
    virtual void SetPermanentParameter(const std::string& key, const std::string& value) = 0;
    virtual void RemovePermanentParameter(const std::string& key) = 0;
    virtual void ClearPermanentParameters() = 0;
    /// Stops the uploads, at quit.
    virtual void Cleanup() = 0;
};

} // namespace kelmora
