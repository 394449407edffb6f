/*
 * Copies the target's text and its settings anew at each late update, without checking whether
 * they have changed.
 */
#include "ui/controls/text_outline.hpp"

namespace kelmora {

void TextOutline::LateUpdate() {
    self->SetText(target->Value());
    self->SetFontSize(target->FontSize());
    self->SetBold(target->IsBold());
    self->SetCharacterSpacing(target->CharacterSpacing());
    self->SetAlignment(target->GetAlignment());
}

} // namespace kelmora
