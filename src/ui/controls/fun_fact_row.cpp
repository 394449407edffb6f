/*
 * Puts two ready-made strings on their texts, with no formatting of its own.
 */
#include "ui/controls/fun_fact_row.hpp"

namespace kelmora {

void FunFactRow::SetData(std::string fact, std::string count) {
    _factText->SetText(std::move(fact));
    _countText->SetText(std::move(count));
}

} // namespace kelmora
