#pragma once

#include "engine/text/text.hpp"
#include "quiz/popup/impl/questions/question_template_base.hpp"

namespace kelmora {

/// The wording of any question. Its highlight is pale, and needs a dark ground.
class TextQuestion final : public QuestionTemplateBase {
public:
    IxQuizQuestionType Type() const override { return IxQuizQuestionType::Text; }
    void Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& theme) override;

    /// Highlights what stands between the first two asterisks, or after a single one.
    static std::string GetFormattedText(std::string text);

private:
    Ref<Text> _question;
    KELMORA_COMPONENT(TextQuestion, _question)
};

} // namespace kelmora
