/*
 * Declares the service that joins the monitors, the report timer and the running profiles. Being
 * updatable, it does its sampling and reporting from OnUpdate, while the other calls only read
 * averages or send single events.
 */
#pragma once

#include "frame/profiler/impl/monitors.hpp"
#include "frame/profiler/profiler_service.hpp"
#include "frame/services/service_handlers.hpp"
#include "frame/time/timers.hpp"

#include <map>

namespace kelmora {

class NewProfilerService final : public INewProfilerService, public IServiceUpdatable, public Object {
public:
    NewProfilerService();

    int GetAverageFps() const override;
    int GetAverageMemoryUsage() const override;
    int GetAverageMemoryReserved() const override;

    void SetView(const std::string& viewName, float loadTime) override;
    void StartProfile(const std::string& tagName) override;
    void StartProfile(const std::string& tagName, float overrideStartTime) override;
    void EndProfile(const std::string& tagName) override;
    void ProfileSnapshot(const std::string& tagName) override;

    void OnUpdate() override;

private:
    void Report();
    void SendProfile(const std::string& tagName, std::optional<float> duration) const;
    void OnLowMemory();

    // Empty until the first SetView; events sent before then go out without a view.
    std::optional<std::string> _currentViewName;
    FpsMonitor _fps;
    MemoryMonitor _memory;
    // Sets the pace of reports only; the monitors are fed on every update.
    Timer _reportTimer;
    /// The start times of the running profiles.
    std::map<std::string, float> _profiling;
};

} // namespace kelmora
