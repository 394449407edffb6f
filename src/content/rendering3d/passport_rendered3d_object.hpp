#pragma once

#include "content/rendering3d/rendered3d_object.hpp"

namespace kelmora {

class ParticleSystem;

class PassportRendered3DObject final : public Rendered3DObject {
public:
    /// Opens the passport and stamps it.
    void Open();

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
    KELMORA_COMPONENT(PassportRendered3DObject, _particleSystems)
};

} // namespace kelmora
