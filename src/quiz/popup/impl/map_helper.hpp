#pragma once

#include "quiz/geo_map/geo_map_controller.hpp"
#include "quiz/model/ix_quiz_question.hpp"

namespace kelmora {

namespace MapHelper {

/// Shows the continent nearest to the place, with a pin on it.
void InitializeContinentGame(GeoMapController& map, const Coordinate& correctLocation);
/// Shows the question's places as titled pins, with a line between the first two. Throws when it has fewer.
void InitializeDistanceGame(GeoMapController& map, const IxQuizQuestionDistance& question,
                            const std::shared_ptr<Template>& pinTemplate);

} // namespace MapHelper

} // namespace kelmora
