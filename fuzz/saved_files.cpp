/*
 * Reads fuzzed JSON as several kinds of saved record. What one of them accepts is written and read
 * again, and that second read stands outside `Try`, so a record that cannot read its own output
 * ends the run with an uncaught `JsonError`.
 */
#include "backend/analytics/analytics_event.hpp"
#include "content/bundles/manifest.hpp"
#include "fuzz/fuzzing.hpp"
#include "player/goals/goal_progression.hpp"
#include "player/progression/user_progression.hpp"
#include "player/user/ix_user_profile.hpp"
#include "world/areas/area.hpp"
#include "world/areas/area_registry.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

using namespace kelmora;

template <class... Records>
void ReadAndSaveAsEach(const JsonValue& json) {
    (Fuzzing::ReadAndSave<Records>(json), ...);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<JsonValue> json;
    Fuzzing::Try([&] { json = JsonValue::Parse(Fuzzing::Begin(data, size)); });
    // Text that is not JSON leaves `json` empty, and the run ends quietly.
    if (json) {
        ReadAndSaveAsEach<UserProgression, IxUserProfile, GoalProgression, Area, AreaRegistry, IxCoExplorerEvent,
                          Manifest, AnalyticsEvent>(*json);
    }
    return 0;
}
