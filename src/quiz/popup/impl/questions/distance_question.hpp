#pragma once

#include "quiz/geo_map/geo_map_controller.hpp"
#include "quiz/popup/impl/questions/question_template_base.hpp"

namespace kelmora {

/// The map of the two places whose distance is asked.
class DistanceQuestion final : public QuestionTemplateBase {
public:
    IxQuizQuestionType Type() const override { return IxQuizQuestionType::Distance; }
    void Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) override;

    /// Null after a `Setup` with another kind.
    std::shared_ptr<IxQuizQuestionDistance> QuestionData;

private:
    Ref<GeoMapController> _map;
    std::shared_ptr<Template> _distancePinTemplate;
    KELMORA_COMPONENT(DistanceQuestion, _map, _distancePinTemplate)
};

} // namespace kelmora
