#pragma once

#include "engine/graphics/drawable.hpp"
#include "engine/particles/particle.hpp"

namespace kelmora {

/// Emits and moves small pictures that face the viewer: in the world, or with `UiParticles` on its node in a canvas.
/// It runs in game time and never draws from `Random`. Disabling it stops it and clears its particles.
///
/// `Play`, `Stop`, `Clear` and `IsAlive` take in the systems below its node, so an effect of several is one.
class ParticleSystem final : public Drawable, public ParticleSettings {
public:
    bool PlayOnEnable = true;
    /// Destroys its node once the effect has played out.
    bool DestroyWhenDone = false;

    /// Starts a new round, unless it is looping already. While inactive, it starts when it is next enabled.
    void Play();
    /// Ends the emitting; the particles live on.
    void Stop();
    void Clear();
    bool IsEmitting() const { return _isEmitting; }
    /// Emitting, or with particles left.
    bool IsAlive() const;

    void Emit(int count);
    /// To be read or changed, until the next frame or emission.
    std::span<Particle> Particles() { return _particles; }
    /// Between a particle's position and the world.
    Vec3 ToWorld(Vec3 position) const;
    Vec3 FromWorld(Vec3 world) const;

    void Draw(DrawPass& pass) override;
    bool IsSeenBy(const Camera& camera) const override;
    int SortOrder() const override { return _sortOrder; }

private:
    friend class UiParticles;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Ref<ParticleSystem>> WithDescendants() const;
    void Begin();
    void Simulate(float seconds);
    void Move(float seconds);
    void EmitDue(float seconds);
    void EmitBursts(float from, float to);
    /// Tells its sprites' textures the detail that the pass draws them with.
    void NoteDrawnDensity(const DrawPass& pass) const;
    Particle NewParticle();
    Vec3 BirthPlace();
    Vec3 Heading(Vec3 birthPlace) const;

    std::vector<Particle> _particles;
    /// Within the round; negative during the delay.
    float _time = 0;
    /// The part of a particle that the rate has earned so far.
    float _owed = 0;
    float _ringAngle = 0;
    int _sortOrder = 0;
    bool _isEmitting = false;
    bool _isPlayPending = false;
    bool _hasPlayed = false;
    bool _isInCanvas = false;
    KELMORA_COMPONENT(ParticleSystem, PlayOnEnable, DestroyWhenDone, Named("SortOrder", _sortOrder))
};

} // namespace kelmora
