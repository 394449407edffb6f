#pragma once

#include "engine/render/impl/quality_preset.hpp"
#include "engine/render/impl/shadow_map.hpp"

namespace kelmora {

/// A camera as the shaders and the culling need it.
struct View {
    /// Into a target, whose top row comes first.
    Mat4 ViewProjection{1};
    /// The camera's position, or with w = 0 the direction towards an orthographic one.
    Vec4 Eye{0};
    /// Gives a point's distance ahead of the camera.
    Vec4 DepthPlane{0};
    QualityPreset Quality;
    /// How many times the camera's the viewport is, about the same centre, in which meshes are drawn.
    Vec2 ViewportScale{1};
};

/// What takes a world position to the mesh viewport. Every program that draws solids gives its `gl_Position` as
/// `invariant`, worked out the same way from this, so that they agree on every pixel and depth.
Mat4 ClipMatrixOf(const View& view);

/// The programs for meshes: one source, compiled for each combination of features when it is first needed.
class MeshShaders {
public:
    /// Sets up the program and the textures for a batch. `light` and `shadows` may be null.
    void Use(const BatchKey& key, const View& view, const Light* light, const ShadowMap* shadows);
    /// Queues the first drawing of surfaces with that key (`DrawAhead`) as a camera draws them where no shadow falls on
    /// them, under a light that casts none or as surfaces that receive none, with the fog of their layer.
    static void DrawAheadWithoutShadows(const BatchKey& key);

private:
    /// What is drawn into a texture or on the map has no fog.
    static bool HasFog(const BatchKey& key);
    static unsigned FeaturesOf(const BatchKey& key, bool hasShadows, bool hasWideShadows, bool hasFog);
    Gl::Program& ProgramWith(unsigned features);

    std::map<unsigned, Gl::Program> _programs;
};

} // namespace kelmora
