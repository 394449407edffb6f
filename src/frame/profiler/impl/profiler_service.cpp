/*
 * Feeds each frame's real duration to the monitors and, whenever the timer fires, passes their
 * readings on to analytics. Named profiles keep only a start time and are sent when they end,
 * together with the averages of that moment. The current view's name goes along with the frame
 * rate and memory events, so SetView decides which view later readings are filed under.
 */
#include "frame/profiler/impl/profiler_service.hpp"

#include "backend/analytics/analytics_service.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "platform/device/device_facts.hpp"
#include "platform/platform.hpp"

namespace kelmora {

namespace {

constexpr int HISTORY_SECONDS = 60;
constexpr int SIGNIFICANT_CHANGE = 5;
constexpr int AVERAGED_SECONDS = 3;
constexpr float REPORT_SECONDS = 1;

// Looked up for each use, so the profiler keeps no reference to the analytics service.
ServiceRef<IAnalyticsService> Analytics() {
    return Services::Get<IAnalyticsService>();
}

} // namespace

NewProfilerService::NewProfilerService()
    : _fps(HISTORY_SECONDS, SIGNIFICANT_CHANGE),
      _memory(HISTORY_SECONDS, SIGNIFICANT_CHANGE),
      _reportTimer(REPORT_SECONDS, false, false) {
    Engine::Current().LowMemory.Add(this, &NewProfilerService::OnLowMemory);
}

int NewProfilerService::GetAverageFps() const {
    return _fps.Average(AVERAGED_SECONDS);
}

int NewProfilerService::GetAverageMemoryUsage() const {
    return _memory.Allocated.Latest();
}

int NewProfilerService::GetAverageMemoryReserved() const {
    return _memory.Reserved.Average(AVERAGED_SECONDS);
}

void NewProfilerService::SetView(const std::string& viewName, float loadTime) {
    // Sent before the name changes, so the event holds both the view being left and the new one.
    // The first view comes from "Launch".
    Analytics()->SendBenchmarkViewLoadTime(_currentViewName.value_or("Launch"), viewName, loadTime);
    _currentViewName = viewName;
    Logger().Info("{} Loaded view: {}, Load time: {}", LogChannel::Performance, viewName, loadTime);
}

void NewProfilerService::StartProfile(const std::string& tagName) {
    StartProfile(tagName, static_cast<float>(Time::Real()));
}

void NewProfilerService::StartProfile(const std::string& tagName, float overrideStartTime) {
    _profiling[tagName] = overrideStartTime;
}

void NewProfilerService::EndProfile(const std::string& tagName) {
    // Takes the entry out as it reads it, so ending the same tag twice only logs a warning the
    // second time.
    const auto profile = _profiling.extract(tagName);
    if (profile.empty()) {
        Logger().Warning("{} Tag {} does not exist", LogChannel::Performance, tagName);
        return;
    }
    // Both times are on the real clock: a start at 12.5 ended at 14 gives 1.5. An overridden start
    // has to use that clock too.
    SendProfile(tagName, static_cast<float>(Time::Real()) - profile.mapped());
}

void NewProfilerService::ProfileSnapshot(const std::string& tagName) {
    SendProfile(tagName, std::nullopt);
}

void NewProfilerService::OnUpdate() {
    // The monitors come first, so a report includes the frame just measured.
    _fps.Update(Time::RealDelta());
    _memory.Update(Time::RealDelta());
    if (_reportTimer.Tick()) {
        Report();
    }
}

void NewProfilerService::Report() {
    const int fps = _fps.Latest();
    const int memory = _memory.Allocated.Average(AVERAGED_SECONDS);
    // The parameters are refreshed on each report, while the events below go out only after a jump
    // between the last two seconds.
    Analytics()->SetPermanentParameter("fps", std::to_string(fps));
    Analytics()->SetPermanentParameter("memory_usage", std::to_string(memory));
    if (_fps.HasSignificantChange()) {
        Analytics()->SendBenchmarkFps(static_cast<float>(fps), _currentViewName);
    }
    // Allocated memory alone decides; the reserved figure just goes along. The jump is between
    // single seconds but the event holds averages: 200, 200, 210 is a change of 10, sent as 203.
    if (_memory.Allocated.HasSignificantChange()) {
        Analytics()->SendBenchmarkMemory(memory, GetAverageMemoryReserved(), _currentViewName);
    }
}

void NewProfilerService::SendProfile(const std::string& tagName, std::optional<float> duration) const {
    // Without a duration this is a snapshot; the averages are read at the moment of sending.
    Analytics()->SendBenchmarkProfile(tagName, GetAverageFps(), _memory.Allocated.Average(AVERAGED_SECONDS),
                                      GetAverageMemoryReserved(), duration);
}

// The device's memory stands in the reserved field, so that the event's percentage is the game's share of it.
void NewProfilerService::OnLowMemory() {
    Analytics()->SendBenchmarkLowMemory(_memory.Allocated.Average(AVERAGED_SECONDS),
                                        Platform::Get<IDeviceFacts>()->SystemMemoryMB(), _currentViewName);
}

} // namespace kelmora
