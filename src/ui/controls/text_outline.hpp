#pragma once

#include "engine/text/text.hpp"

namespace kelmora {

/// Keeps the text on its node a copy of another in all but colour: a layer behind that one.
class TextOutline final : public Component {
private:
    void OnStart() override { self = GetNode().Get<Text>(); }
    void LateUpdate() override;

    Ref<Text> target;
    Ref<Text> self;
    KELMORA_COMPONENT(TextOutline, target)
};

} // namespace kelmora
