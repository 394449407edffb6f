#pragma once

#include "content/rendering3d/rendered3d_object.hpp"

namespace kelmora {

/// The chest of the daily missions. It is out of sight until `Open`.
class Rendered3DTrunk final : public Rendered3DObject {
public:
    void Open();
    void Hide();
    /// From a second on, it stirs every second for as long as it exists.
    void StartFidget();

    KELMORA_COMPONENT(Rendered3DTrunk)
};

} // namespace kelmora
