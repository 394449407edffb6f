/*
 * Finds the wording of a question of any of five kinds and shows it with its asterisks turned into
 * rich-text tags.
 */
#include "quiz/popup/impl/questions/text_question.hpp"

#include "frame/logging/logger.hpp"

namespace kelmora {
namespace {

// Tries the kinds in turn, calling itself with one fewer each time, and gives null after the last.
// The pointer leads into the question, so it is valid only while that lives.
template <class Kind, class... Others>
const std::string* TextOf(const IxQuizQuestion* question) {
    if (const auto* kind = dynamic_cast<const Kind*>(question)) {
        return &kind->Text;
    }
    if constexpr (sizeof...(Others) > 0) {
        return TextOf<Others...>(question);
    }
    return nullptr;
}

} // namespace

void TextQuestion::Setup(const std::shared_ptr<IxQuizQuestion>& question, const MiniGameTheme& /*theme*/) {
    const std::string* text = TextOf<IxQuizQuestionText, IxQuizQuestionCustomImage, IxQuizQuestionDistance,
                                     IxQuizQuestionFlag, IxQuizQuestionOutline>(question.get());
    if (!text) {
        Logger().Error("Failed to setup TextQuestion, missing question text.");
        return;
    }
    _question->SetText(GetFormattedText(*text));
}

std::string TextQuestion::GetFormattedText(std::string text) {
    // The first pass opens the highlight and the second closes it: in `*A* or *B*` only A is
    // marked, and the asterisks around B stay.
    for (const std::string_view tags : {"<color=#86C9FC><size=160%>", "</color></size>"}) {
        if (const size_t asterisk = text.find('*'); asterisk != std::string::npos) {
            text.replace(asterisk, 1, tags);
        }
    }
    return text;
}

} // namespace kelmora
