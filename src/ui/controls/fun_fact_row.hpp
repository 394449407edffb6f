#pragma once

#include "engine/text/text.hpp"

namespace kelmora {

/// A fact about a place, beside its figure.
class FunFactRow final : public Component {
public:
    void SetData(std::string fact, std::string count);

private:
    Ref<Text> _factText;
    Ref<Text> _countText;
    KELMORA_COMPONENT(FunFactRow, _factText, _countText)
};

} // namespace kelmora
