/*
 * Feeds one fuzzed JSON text to the readers of several record types and of quizzes. A `JsonError`
 * counts as a proper refusal; any other exception leaves the fuzz target and ends the run.
 */
#include "backend/experiments/experiment_service.hpp"
#include "backend/models/area_models.hpp"
#include "backend/models/auth_models.hpp"
#include "backend/models/dlc_models.hpp"
#include "backend/models/ix_quiz_converter.hpp"
#include "backend/models/progression_models.hpp"
#include "fuzz/fuzzing.hpp"
#include "player/store/store_product.hpp"
#include "player/user/ix_user_profile.hpp"
#include "world/co_explorers/ix_co_explorer.hpp"

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Try([text = Fuzzing::Begin(data, size)] {
        const JsonValue json = JsonValue::Parse(text);
        // Each type is read in a `Try` of its own, so a refusal by one does not keep the next from
        // the same input.
        Fuzzing::ReadAsEach<IxArea, IxAreaRegistrySnapshot, IxAuthResponse, IxDlcManifestSnapshot,
                            IxProgressionSnapshot, IxUserProfile, IxCoExplorer, IxCoExplorerEvent,
                            std::vector<Experiment>, std::vector<StoreProduct>>(json);
        IxQuizConverter().ReadJson(json);
        IxQuizConverter().ReadList(json);
    });
    return 0;
}
