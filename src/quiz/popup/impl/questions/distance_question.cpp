/*
 * Hands a distance question and a pin template to the map helper, then shows the map.
 */
#include "quiz/popup/impl/questions/distance_question.hpp"

#include "frame/logging/logger.hpp"
#include "quiz/popup/impl/map_helper.hpp"

namespace kelmora {

void DistanceQuestion::Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& /*theme*/) {
    QuestionData = std::dynamic_pointer_cast<IxQuizQuestionDistance>(question);
    // The cast gives null for another kind, and a distance needs two ends.
    if (!QuestionData || QuestionData->Locations.size() < 2) {
        Logger().Error("Failed to setup DistanceQuestion, missing data.");
        return;
    }
    MapHelper::InitializeDistanceGame(*_map, *QuestionData, _distancePinTemplate);
    _map->SetActive(true);
}

} // namespace kelmora
