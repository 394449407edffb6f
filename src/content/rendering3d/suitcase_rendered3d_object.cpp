/*
 * Activates the suitcase's particle systems; one that is already destroyed gets a warning instead,
 * and the loop goes on to the rest.
 */
#include "content/rendering3d/suitcase_rendered3d_object.hpp"

#include "engine/particles/particle_system.hpp"
#include "frame/logging/logger.hpp"

namespace kelmora {

void SuitcaseRendered3DObject::Open() {
    for (const Ref<ParticleSystem>& particles : _particleSystems) {
        if (particles) {
            particles->SetActive(true);
        } else {
            Logger().Warning("Particle system was destroyed: Are you a secret spam tapper?");
        }
    }
}

} // namespace kelmora
