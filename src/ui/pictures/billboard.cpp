/*
 * Uses the camera's direction alone, so where the camera stands makes no difference.
 */
#include "ui/pictures/billboard.hpp"

namespace kelmora {

void Billboard::Update() {
    if (MainCamera) {
        GetNode().LookAt(GetNode().Position() - MainCamera->GetNode().Forward());
    }
}

} // namespace kelmora
