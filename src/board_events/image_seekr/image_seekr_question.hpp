#pragma once

#include "board_events/image_seekr/image_seekr_view.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/canvas_group.hpp"

namespace kelmora {

/// The page with the photo and the map, which pops in each time it is shown.
class ImageSeekrQuestion final : public ImageSeekrView {
    void OnEnable() override;
    void OnDisable() override { _sequence.Kill(); }

    Ref<CanvasGroup> _questionCanvasGroup;
    Sequence _sequence;
    KELMORA_COMPONENT(ImageSeekrQuestion, _questionCanvasGroup)
};

} // namespace kelmora
