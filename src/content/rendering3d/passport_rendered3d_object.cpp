/*
 * Fires the open trigger, then activates the particle systems, whose references must still be
 * alive by then.
 */
#include "content/rendering3d/passport_rendered3d_object.hpp"

#include "engine/particles/particle_system.hpp"

namespace kelmora {

void PassportRendered3DObject::Open() {
    FireOpenTrigger();
    for (const Ref<ParticleSystem>& particles : _particleSystems) {
        particles->SetActive(true);
    }
}

} // namespace kelmora
