/*
 * Builds a canvas mesh from the particles that the system on the same node simulates. Loading
 * checks the system and its sprites, LateUpdate marks the mesh dirty while there is something to
 * show or to wipe away, and BuildMesh turns each particle into one quad.
 */
#include "engine/particles/ui_particles.hpp"

namespace kelmora {

void UiParticles::OnLoaded() {
    _system = GetNode().Get<ParticleSystem>();
    if (!_system) {
        throw AssetError("There is no particle system on this node.");
    }
    _system->_isInCanvas = true;
    for (const auto& sprite : _system->Sprites) {
        if (Require(sprite).GetTexture() != _system->Sprites.front()->GetTexture()) {
            throw AssetError(fmt::format("The sprite {} lies in another atlas than the first.", sprite->Key()));
        }
    }
}

void UiParticles::LateUpdate() {
    // The flag tells that the last mesh held particles, so one more rebuild follows the death of
    // the last one and empties the picture.
    if (_showsParticles || _system->IsEmitting() || !_system->Particles().empty()) {
        SetMeshDirty();
    }
}

void UiParticles::BuildMesh(UiMesh& mesh) {
    ParticleSystem& system = *_system;
    const bool isLeftInWorld = system.Space == ParticleSpace::World;
    // World particles have corners in world units, while the mesh is in the node's own: at a node
    // scale of 0.01, a corner 0.5 out lands 50 out. A scale of zero can't be divided by, so
    // nothing is built then.
    const float worldUnit = isLeftInWorld ? std::abs(GetNode().WorldScale().x) : 1;
    _showsParticles = !system.Particles().empty();
    if (worldUnit == 0) {
        return;
    }
    mesh.Picture = system.Sprites.empty() ? nullptr : system.Sprites.front()->GetTexture();
    for (const auto& sprite : system.Sprites) {
        const float texelsPerUnit = system.TexelsPerUnitAtLargest(*sprite);
        // The lowest density among the sprites wins; zero counts as not set yet.
        mesh.TexelsPerUnit = mesh.TexelsPerUnit > 0 ? std::min(mesh.TexelsPerUnit, texelsPerUnit) : texelsPerUnit;
    }
    mesh.IsAdditive = system.Additive;
    for (const Particle& particle : system.Particles()) {
        const ParticleQuad quad(particle, system);
        const Vec2 centre = isLeftInWorld ? GetNode().InverseTransformPoint(particle.Position) : particle.Position;
        for (size_t i = 0; i < quad.Corners.size(); ++i) {
            mesh.AddVertex(centre + quad.Corners[i] / worldUnit, quad.Tint, quad.Uv(i));
        }
        mesh.CloseQuad();
    }
}

} // namespace kelmora
