/*
 * Emits particles over time, moves them and draws them as quads facing the camera. Begin sets the
 * clock to minus the delay; from then on LateUpdate calls Simulate, where Move ages particles and
 * drops the old before EmitDue turns the time passed into new ones. Positions and velocities are
 * kept in the emitter's space or the world's, as `Space` says, and ToWorld and FromWorld convert
 * them. Play, Stop, Clear and IsAlive go through WithDescendants, so that an effect made of
 * several systems acts as one.
 */
#include "engine/particles/particle_system.hpp"

#include "engine/core/cosmetic_random.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/time/time.hpp"

namespace kelmora {
namespace {

constexpr float PREWARM_STEP = 1.0f / 20;
constexpr float SHORTEST_ROUND = 0.01f;
/// Steps of it fill a ring evenly with any number of particles, where chance would leave gaps.
constexpr float GOLDEN_ANGLE = 137.508f;

float Pick(FloatRange range) {
    return CosmeticRandom::Range(range.x, range.y);
}

Vec3 InUnitBox() {
    return {Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
}

/// Between two points of the world, as they are drawn; 0 where either lies behind the viewer.
float PixelLength(const DrawPass& pass, Vec3 from, Vec3 to) {
    const Vec4 a = pass.ViewProjection * Vec4(from, 1);
    const Vec4 b = pass.ViewProjection * Vec4(to, 1);
    if (a.w <= 0 || b.w <= 0) {
        return 0;
    }
    // After the division by w the view spans -1..1, two units, hence half the pixel size.
    return glm::length((Vec2(b) / b.w - Vec2(a) / a.w) * Vec2(pass.PixelSize) / 2.0f);
}

} // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::WithDescendants() const {
    return GetNode().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (const auto& system : WithDescendants()) {
        if (system->IsActiveAndEnabled()) {
            system->Begin();
        } else {
            // Kept for OnEnable, which begins it then; Stop takes it back.
            system->_isPlayPending = true;
        }
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : WithDescendants()) {
        system->_isEmitting = false;
        system->_isPlayPending = false;
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : WithDescendants()) {
        system->_particles.clear();
    }
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(WithDescendants(),
                               [](const auto& system) { return system->_isEmitting || !system->_particles.empty(); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // The exchange comes first, so that the pending play is used up even when PlayOnEnable would
    // do by itself.
    if (std::exchange(_isPlayPending, false) || PlayOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

// Nothing is emitted before the late update, by when the node has been put in its place.
void ParticleSystem::Begin() {
    // A loop that is already running goes on undisturbed, while a single round starts again.
    // Particles in flight stay either way.
    if (!_isEmitting || !Loop) {
        _isEmitting = true;
        _hasPlayed = false;
        _time = -Delay;
        _owed = 0;
    }
}

void ParticleSystem::LateUpdate() {
    // The exchange is reached only while emitting, so `_hasPlayed` marks the first late update
    // after a start, and prewarming happens once. With no delay and a longest life of 2 seconds it
    // takes 40 steps.
    if (_isEmitting && !std::exchange(_hasPlayed, true) && Prewarm) {
        for (int step = 0; step * PREWARM_STEP < Delay + Life.y; ++step) {
            Simulate(PREWARM_STEP);
        }
    }
    Simulate(Time::Delta());
    // `_hasPlayed` spares a system that has never begun. IsAlive, which walks the descendants,
    // comes last and holds off the end while one of them is still busy.
    if (DestroyWhenDone && _hasPlayed && !_isEmitting && _particles.empty() && !IsAlive()) {
        GetNode().Destroy();
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Moving comes first, so that new particles are drawn at their birth place with an age of 0.
    if (!_particles.empty()) {
        Move(seconds);
    }
    if (_isEmitting) {
        EmitDue(seconds);
    }
}

void ParticleSystem::Move(float seconds) {
    // Exponential, so that the loss over a second doesn't depend on the frame rate: a drag of 1
    // leaves about 37%.
    const float speedKept = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * speedKept + Gravity * (particle.Unit * seconds);
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleSystem::EmitDue(float seconds) {
    const float round = std::max(Duration, SHORTEST_ROUND);
    const float from = std::exchange(_time, _time + seconds);
    // Only time since the end of the delay counts, and for a single round only up to its end. At a
    // rate of 10, a step from -0.25 to 0.25 owes 2.5: two are emitted now and the half is carried
    // over.
    _owed += Rate * std::max((Loop ? _time : std::min(_time, round)) - std::max(from, 0.0f), 0.0f);
    const int count = TruncateToInt(_owed);
    _owed -= count;
    Emit(count);

    EmitBursts(from, _time);
    if (_time > round) {
        _isEmitting = Loop;
        // In a loop of 1 second, a step from 0.9 to 1.1 wraps to 0.1, and the bursts of the new
        // round's first 0.1 seconds follow at once. After a single round the span is empty and
        // nothing is due.
        _time = Repeat(_time, round);
        EmitBursts(0, Loop ? _time : 0);
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    // The end is left out because the next step starts there; otherwise a burst on the border
    // would go off twice.
    const auto isDue = [&](float time) { return time >= from && time < to; };
    Emit(isDue(0) ? Burst : 0);
    for (const ParticleBurst& burst : Bursts) {
        Emit(isDue(burst.Time) ? burst.Count : 0);
    }
}

void ParticleSystem::Emit(int count) {
    // What doesn't fit under the limit is dropped, not put off: EmitDue has already taken it off
    // what is owed.
    for (int i = 0; i < count && std::ssize(_particles) < MaxParticles; ++i) {
        _particles.push_back(NewParticle());
    }
}

Particle ParticleSystem::NewParticle() {
    Particle particle;
    particle.Position = BirthPlace();
    particle.Velocity = Heading(particle.Position);
    particle.Velocity *= Pick(Speed);
    // Comes after the heading, which for `Outward` is measured from the shape's centre in the
    // emitter's space. The 0 as fourth component keeps the node's position out of the velocity.
    if (Space == ParticleSpace::World) {
        const Node& node = GetNode();
        particle.Position = node.TransformPoint(particle.Position);
        particle.Velocity = node.WorldMatrix() * Vec4(particle.Velocity, 0);
        particle.Unit = std::abs(node.WorldScale().x);
    }
    // Never 0, as ParticleQuad divides by it.
    particle.Life = std::max(Pick(Life), SHORTEST_ROUND);
    particle.Size = Pick(Size) * particle.Unit;
    particle.Rotation = Pick(Rotation);
    particle.Spin = Pick(Spin);
    particle.Flip = Pick(Flip);
    particle.Sway = Pick(Sway) * particle.Unit;
    particle.Phase = CosmeticRandom::Value();
    particle.Tint = Colors.empty() ? Color() : Colors[CosmeticRandom::Index(Colors.size())];
    // A flipbook starts at its first frame, and the age moves it on.
    particle.SpriteIndex = FramesPerSecond > 0 ? 0 : CosmeticRandom::Index(Sprites.size());
    return particle;
}

Vec3 ParticleSystem::BirthPlace() {
    switch (Shape) {
    case EmitterShape::Box: return InUnitBox() * ShapeSize;
    case EmitterShape::Sphere: return CosmeticRandom::InsideUnitSphere() * ShapeSize * 0.5f;
    case EmitterShape::Ring: {
        // Carried on from one particle to the next: from 0 the angles run 137.5, 275.0, 52.5.
        _ringAngle = Repeat(_ringAngle + GOLDEN_ANGLE, 360);
        const Vec2 point(std::cos(glm::radians(_ringAngle)), std::sin(glm::radians(_ringAngle)));
        return (_isInCanvas ? Vec3(point, 0) : Vec3(point.x, 0, point.y)) * ShapeSize * 0.5f;
    }
    case EmitterShape::Rect: {
        const Rect& area = GetRect().LocalRect();
        return {area.Center() + Vec2(InUnitBox()) * area.Size, 0};
    }
    }
    return Vec3(0);
}

Vec3 ParticleSystem::Heading(Vec3 birthPlace) const {
    if (Outward) {
        // A particle born exactly at the centre gets no heading, and so no speed of its own.
        return Normalized(birthPlace);
    }
    if (_isInCanvas) {
        return FromEuler({0, 0, Pick({-Spread, Spread})}) * Normalized(Direction);
    }
    // Even over the cap of a sphere.
    const float along = Pick({std::cos(glm::radians(Spread)), 1});
    // `along` is the cosine of the angle to the direction: 0.5 to 1 for a spread of 60, -1 to 1
    // for 180. The root gives the sideways part that makes the length 1.
    const Vec3 aroundForward(CosmeticRandom::OnUnitCircle() * std::sqrt(std::max(1 - along * along, 0.0f)), along);
    return LookRotation(Direction) * aroundForward;
}

Vec3 ParticleSystem::ToWorld(Vec3 position) const {
    return Space == ParticleSpace::World ? position : GetNode().TransformPoint(position);
}

Vec3 ParticleSystem::FromWorld(Vec3 world) const {
    return Space == ParticleSpace::World ? world : GetNode().InverseTransformPoint(world);
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    return !_isInCanvas && !_particles.empty() && Drawable::IsSeenBy(camera);
}

void ParticleSystem::Draw(DrawPass& pass) {
    // In world space the particle's size and sway already include the emitter's scale, so it must
    // not be applied again.
    const float scale = Space == ParticleSpace::World ? 1 : std::abs(GetNode().WorldScale().x);
    const Vec3 right = pass.Viewer->GetNode().Right() * scale;
    const Vec3 up = pass.Viewer->GetNode().Up() * scale;
    NoteDrawnDensity(pass);
    for (const Particle& particle : _particles) {
        const ParticleQuad quad(particle, *this);
        const Vec3 centre = ToWorld(particle.Position);
        Color32 tint = Color32::Premultiplied(quad.Tint);
        // The colour is already multiplied by its alpha, so under premultiplied blending an alpha
        // of 0 adds it and leaves what is behind in full.
        tint.A = Additive ? 0 : tint.A;
        std::array<BatchVertex, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            corners[i] = {centre + right * quad.Corners[i].x + up * quad.Corners[i].y, quad.Uv(i), tint};
        }
        pass.Triangles.AddQuads(quad.Picture ? quad.Picture->GetTexture().get() : nullptr, corners);
    }
}

// About the nearest particle, before anything binds the pictures.
void ParticleSystem::NoteDrawnDensity(const DrawPass& pass) const {
    // Scaled in either space, since TexelsPerUnitAtLargest counts in the emitter's units.
    const Vec3 emitterUnit = pass.Viewer->GetNode().Right() * std::abs(GetNode().WorldScale().x);
    float pixelsPerUnit = 0;
    for (const Particle& particle : _particles) {
        const Vec3 centre = ToWorld(particle.Position);
        pixelsPerUnit = std::max(pixelsPerUnit, PixelLength(pass, centre, centre + emitterUnit));
    }
    if (pixelsPerUnit > 0) {
        for (const auto& sprite : Sprites) {
            // A picture of 128 texels drawn 2 units long has 64 to the unit; at 32 pixels to the
            // unit that makes 2 texels a pixel.
            sprite->GetTexture()->NoteDrawnTexelsPerPixel(TexelsPerUnitAtLargest(*sprite) / pixelsPerUnit);
        }
    }
}

} // namespace kelmora
