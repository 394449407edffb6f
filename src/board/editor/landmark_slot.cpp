#include "engine/scene/template.hpp"

namespace kelmora {

/// Stands a landmark on its node. Landmarks' templates are generated, so a hand-written scene can't `use` them.
class LandmarkSlot final : public Component {
    void OnCreate() override { _landmark->Instantiate(&GetNode())->SetActive(true); }

    std::shared_ptr<Template> _landmark;
    KELMORA_COMPONENT(LandmarkSlot, _landmark)
};

} // namespace kelmora
