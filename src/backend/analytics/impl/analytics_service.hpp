/*
 * Declares the service that game code uses through IAnalyticsService to report events. It owns the
 * processor that takes them and keeps the state that goes into each one: the ids, the app version
 * and the permanent parameters. The ids are fixed at construction, the version arrives with
 * Initialize, and the permanent parameters may change between events.
 */
#pragma once

#include "backend/analytics/analytics_service.hpp"
#include "backend/analytics/impl/analytics_processor.hpp"

namespace kelmora {

class AnalyticsService final : public IAnalyticsService, public Object {
public:
    AnalyticsService();

    /// 0 when nothing is reserved.
    static int GetAverageMemoryUsagePercentage(int allocatedMemory, int reservedMemory);

    // Call once, before the other sends: it subscribes to the processor's flush signal, which
    // Cleanup unsubscribes from again.
    Task<> Initialize(std::string appVersion, std::filesystem::path cachePath) override;

    // The way out for all the typed sends below; it can also be called directly for an event that
    // has no method of its own.
    Task<> SendEvent(std::string eventName, AnalyticsParameters parameters = {});
    Task<> SendDeviceInfo(DeviceInfo info) override;
    Task<> SendAreaCompleted(int areaId) override;
    Task<> SendAreaUpgraded(int areaId, int upgradeStep) override;
    Task<> SendAreaUnlocked(int areaId) override;
    Task<> SendTravel() override;
    Task<> SendBoardEventStarted(AnalyticsParameters parameters) override;
    Task<> SendBoardEventCompleted(AnalyticsParameters parameters) override;
    Task<> SendFunnel(std::string funnelName, std::string stepId);
    Task<> SendOnServerError(ViewName viewType, std::string url, std::string errorCode,
                             std::string errorMessage) override;
    Task<> SendOnDataError(std::string errorMessage) override;
    Task<> SendOnInAppPurchase(std::string productId, bool success, std::optional<std::string> error,
                               std::string entrypoint) override;
    Task<> SendBenchmarkViewLoadTime(std::string fromView, std::string toView, float loadTime) override;
    Task<> SendBenchmarkFps(float currentAverageFps, ViewName viewType) override;
    Task<> SendBenchmarkLowFps(float currentAverageFps, ViewName viewType) override;
    Task<> SendBenchmarkMemory(int allocated, int reserved, ViewName viewType) override;
    Task<> SendBenchmarkLowMemory(int allocated, int reserved, ViewName viewType) override;
    Task<> SendBenchmarkProfile(std::string tagName, int fps, int allocatedMemory, int reservedMemory,
                                std::optional<float> duration) override;

    void SetPermanentParameter(const std::string& key, const std::string& value) override;
    // Events already handed over keep the value, and an unknown key is ignored.
    void RemovePermanentParameter(const std::string& key) override { _permanentParameters.erase(key); }
    void ClearPermanentParameters() override { _permanentParameters.clear(); }
    void Cleanup() override;

private:
    Task<> SendAppFirstInstall();
    Task<> SendAppStarted();
    Task<> SendBenchmarkFpsInternal(std::string key, float fps, ViewName viewType);
    Task<> SendBenchmarkMemoryInternal(std::string eventName, int allocated, int reserved, ViewName viewType);
    void AppendPermanentParameters(AnalyticsParameters& parameters) const;
    void OnFlushedCache();

    // Made together with the service and never replaced, so it can be used without a null check.
    const std::shared_ptr<IAnalyticsProcessor> _processor = std::make_shared<AnalyticsProcessor>();
    // Merged into each event at the time of sending, where the event's own parameters take
    // precedence.
    OrderedMap<std::string, std::string> _permanentParameters;
    const std::string _internalDeviceId;
    const std::string _appInstanceId;
    const std::string _sessionId;
    // None until Initialize sets it.
    std::optional<std::string> _appVersion;
};

} // namespace kelmora
