/*
 * Turns a batch's key, the light, the shadows and the fog into a shader program with its uniforms
 * and textures. The choices are packed into a bit mask, which becomes a block of `const bool`
 * lines before one shared source and is also the key under which a program is kept. `Use` goes
 * from mask to program to uniforms for a batch about to be drawn. `DrawAheadWithoutShadows` queues
 * a trial triangle with the same mask and sources, so both must take their mask from `FeaturesOf`,
 * or the program made ready would not be the one used later.
 */
#include "engine/render/impl/mesh_shaders.hpp"

#include "engine/graphics/draw_ahead.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace kelmora {
namespace {

// Each value is a bit position in the mask, not a mask itself: GLOSSY is 1 and so adds 2. The
// shaders use the same names as constants.
enum Feature { LIT, GLOSSY, ADDITIVE, BLENDED, DOUBLE_SIDED, PICTURE, LIGHTMAP, SHADOWS, WIDE_SHADOWS, FOG, THICK_FOG };
// `SourcesWith` walks this list, so a feature missing here gets no constant, and a shader that
// names it does not compile.
BOOST_DESCRIBE_ENUM(Feature, LIT, GLOSSY, ADDITIVE, BLENDED, DOUBLE_SIDED, PICTURE, LIGHTMAP, SHADOWS, WIDE_SHADOWS,
                    FOG, THICK_FOG)

constexpr int PICTURE_UNIT = 0;
constexpr int LIGHTMAP_UNIT = 1;
constexpr int SHADOW_UNIT = 2;
constexpr Vec3 DEFAULT_SUN_EULER{50, 40, 0};
/// How many texels a point is lifted off its surface before it is looked up, so that nothing shadows itself.
constexpr float SHADOW_LIFT = 1.6f;
// The wide filter also reads a texel to each side, where the depth of a slanted surface differs
// more, so it needs a larger lift.
constexpr float WIDE_SHADOW_LIFT = 3.0f;
// Keeps `SetFog` from dividing by zero where the fog ends at its start. If it ends before that,
// the fog becomes almost a step at the start.
constexpr float LEAST_FOG_RANGE = 0.001f;

/// Light is worked out at the vertices; a pixel only mixes its colour in the shade with its colour in the sun.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec3 emission;
layout(location = 4) in vec2 uv;
layout(location = 5) in vec2 lightmapUv;
uniform mat4 viewProjection, worldToShadow;
uniform vec4 eye, fogPlane;
uniform vec3 towardsSun, sunColor, skyColor, groundColor;
uniform float shadowLift;
out vec3 vShade, vSun, vEmission, vShadow, vNormal, vHalfway;
out vec2 vUv, vLightmapUv;
out float vAlpha, vFog;
invariant gl_Position;

// Light from the viewer's side, which keeps the faces of a thing in the shade apart.
const float FILL = 0.14;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vec3 towardsEye = normalize(eye.xyz - position * eye.w);
    vec3 n = DOUBLE_SIDED && dot(normal, towardsEye) < 0.0 ? -normal : normal;
    vec3 ambient = mix(groundColor, skyColor, n.y * 0.5 + 0.5);
    ambient *= 1.0 + FILL * dot(n.xz, towardsEye.xz);
    vShade = LIT ? tint.rgb * ambient : tint.rgb;
    vShade += PICTURE || LIGHTMAP ? vec3(0.0) : emission;
    vSun = tint.rgb * sunColor * max(dot(n, towardsSun), 0.0);
    vEmission = emission;
    vShadow = (worldToShadow * vec4(position + (n + 0.5 * towardsSun) * shadowLift, 1.0)).xyz;
    vNormal = n;
    vHalfway = towardsEye + towardsSun;
    vUv = uv;
    vLightmapUv = lightmapUv;
    vAlpha = tint.a;
    vFog = dot(fogPlane, vec4(position, 1.0));
})";

// Colour is carried multiplied by its alpha, which is why emission, highlight and fog colour are
// scaled by `color.a` before they are added or mixed in. An additive surface fades to black in fog
// and ends with alpha 0, so that a premultiplied blend only adds it. The rim term of `Sunlight` is
// 0 up to 0.475 from the map's middle and 1 at 0.5, so points outside the map are fully lit. The
// clamp on `veil` covers points nearer than the start of linear fog, where `vFog` is negative.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture, lightmap;
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel, fogSquaring;
uniform vec3 fogColor;
in vec3 vShade, vSun, vEmission, vShadow, vNormal, vHalfway;
in vec2 vUv, vLightmapUv;
in float vAlpha, vFog;
out vec4 result;

const float SHARPER_MIPMAP = -0.7;
const float HIGHLIGHT_TIGHTNESS = 48.0;
const float HIGHLIGHT_STRENGTH = 0.45;

float Sunlight() {
    vec3 fromMiddle = abs(vShadow - 0.5);
    float sunlight = 0.0;
    if (WIDE_SHADOWS) {
        for (float y = -1.0; y <= 1.0; ++y) {
            for (float x = -1.0; x <= 1.0; ++x) {
                sunlight += texture(shadowMap, vShadow + vec3(x, y, 0.0) * shadowTexel) / 9.0;
            }
        }
    } else {
        sunlight = texture(shadowMap, vShadow);
    }
    // Shadows fade out at the rim of the map.
    return max(sunlight, min(max(fromMiddle.x, fromMiddle.y) * 40.0 - 19.0, 1.0));
}

void main() {
    float sunlight = SHADOWS ? Sunlight() : 1.0;
    vec4 color = vec4(LIT ? vShade + vSun * sunlight : vShade, 1.0);
    if (PICTURE) {
        color *= texture(picture, vUv, SHARPER_MIPMAP);
    }
    if (LIGHTMAP) {
        color.rgb *= texture(lightmap, vLightmapUv).rgb;
    }
    if (PICTURE || LIGHTMAP) {
        color.rgb += vEmission * color.a;
    }
    if (GLOSSY) {
        float facing = max(dot(normalize(vNormal), normalize(vHalfway)), 0.0);
        color.rgb += pow(facing, HIGHLIGHT_TIGHTNESS) * HIGHLIGHT_STRENGTH * sunlight * color.a;
    }
    if (FOG) {
        float veil = THICK_FOG ? 1.0 - exp(-vFog * mix(1.0, vFog, fogSquaring)) : vFog;
        color.rgb = mix(color.rgb, ADDITIVE ? vec3(0.0) : fogColor * color.a, clamp(veil, 0.0, 1.0));
    }
    result = BLENDED ? min(color, color.a) * vAlpha : vec4(color.rgb, 1.0);
    if (ADDITIVE) {
        result.a = 0.0;
    }
})";

Vec3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

// Without a light, the colours are those of a default `LightColors` and the sun stands at
// `DEFAULT_SUN_EULER`. The direction is negated because forward is the way the rays go, while the
// shader wants the way back to the sun.
void SetLight(Gl::Program& program, const Light* light) {
    const LightColors colors = light ? static_cast<const LightColors&>(*light) : LightColors();
    program.Set("towardsSun", -(light ? light->GetNode().Forward() : FromEuler(DEFAULT_SUN_EULER) * AXIS_FORWARD));
    program.Set("sunColor", Rgb(colors.SunColor) * colors.Intensity);
    program.Set("skyColor", Rgb(colors.SkyColor));
    program.Set("groundColor", Rgb(colors.GroundColor));
}

void SetShadows(Gl::Program& program, const ShadowMap& shadows, bool isWide) {
    shadows.Bind(SHADOW_UNIT);
    program.Set("worldToShadow", shadows.WorldToMap());
    // The lift is moved along world positions, so texels are turned into world units: with texels
    // 0.05 wide it is 0.08, or 0.15 for the wide filter.
    program.Set("shadowLift", shadows.TexelWidth() * (isWide ? WIDE_SHADOW_LIFT : SHADOW_LIFT));
    // One texel's step in map coordinates, which run from 0 to 1 across the map.
    program.Set("shadowTexel", 1.0f / shadows.Size());
}

void SetFog(Gl::Program& program, const FogSettings& fog, Vec4 depthPlane) {
    // Taking the start off the plane's constant term and dividing by the range lets one dot
    // product in the vertex shader give the finished veil. With a start of 20 and an end of 120, a
    // point 70 ahead gets 0.5.
    const Vec4 linear = (depthPlane - Vec4(0, 0, 0, fog.Start)) / std::max(fog.End - fog.Start, LEAST_FOG_RANGE);
    program.Set("fogPlane", fog.Mode == FogMode::Linear ? linear : depthPlane * fog.Density);
    // Picks the exponent without a second program: at 0 the shader takes `exp(-f)`, at 1 `exp(-f *
    // f)`, where `f` is distance times density.
    program.Set("fogSquaring", fog.Mode == FogMode::ExponentialSquared ? 1.0f : 0.0f);
    program.Set("fogColor", Rgb(fog.Color));
}

// A mask of 1 gives `LIT = true` and all others false. Both stages get the same constants, so what
// they pass to each other agrees.
std::pair<std::string, std::string> SourcesWith(unsigned features) {
    std::string constants;
    for (const auto& [feature, name] : Enumerators<Feature>) {
        constants += fmt::format("const bool {} = {};\n", name, (features >> feature & 1) != 0);
    }
    return {constants + VERTEX_SHADER, constants + FRAGMENT_SHADER};
}

} // namespace

// Reads the settings of the moment, so the same key can lead to another program once fog is
// switched on or off.
bool MeshShaders::HasFog(const BatchKey& key) {
    return RenderSettings::Current().Fog.Enabled && key.OnLayer != Layer::Offscreen && key.OnLayer != Layer::Map;
}

Mat4 ClipMatrixOf(const View& view) {
    // Scales x and y in clip space and leaves depth and w alone. With a scale of 2, a point on the
    // camera's edge lands halfway out in the viewport, and the camera's own picture fills its
    // middle half.
    return glm::scale(Mat4(1), {1.0f / view.ViewportScale, 1}) * view.ViewProjection;
}

unsigned MeshShaders::FeaturesOf(const BatchKey& key, bool hasShadows, bool hasWideShadows, bool hasFog) {
    const FogSettings& fog = RenderSettings::Current().Fog;
    unsigned features = 0;
    const auto want = [&features](Feature feature, bool isWanted) { features |= unsigned{isWanted} << feature; };
    want(LIT, key.Shading == Shader::Lit || key.Shading == Shader::Glossy);
    want(GLOSSY, key.Shading == Shader::Glossy);
    want(ADDITIVE, key.Shading == Shader::Additive);
    want(BLENDED, key.IsBlended);
    want(DOUBLE_SIDED, key.IsDoubleSided);
    want(PICTURE, key.Picture != nullptr);
    want(LIGHTMAP, key.Lightmap != nullptr);
    want(SHADOWS, hasShadows);
    // Tied to `hasShadows`, since the shader reads it only there; otherwise two masks would stand
    // for the same program.
    want(WIDE_SHADOWS, hasShadows && hasWideShadows);
    want(FOG, hasFog);
    want(THICK_FOG, hasFog && fog.Mode != FogMode::Linear);
    return features;
}

void MeshShaders::DrawAheadWithoutShadows(const BatchKey& key) {
    const unsigned features = FeaturesOf(key, false, false, HasFog(key));
    const auto nameOf = [](const std::optional<DrawAhead::Sampled>& sampled) {
        return sampled ? sampled->Name() : std::string("-");
    };
    for (const std::optional<DrawAhead::Sampled>& picture : DrawAhead::WaysOfSampling(key.Picture.get())) {
        for (const std::optional<DrawAhead::Sampled>& lightmap : DrawAhead::WaysOfSampling(key.Lightmap.get())) {
            // Blending and the other choices of the key are already in `features`; only the ways
            // of sampling and the wrap mode have to be added.
            const std::string name = fmt::format("mesh {} {} {} {}", features, nameOf(picture), nameOf(lightmap),
                                                 static_cast<int>(key.Wrap));
            // Everything is captured by value, because the draw is queued and `key` may be gone by
            // the time it runs.
            DrawAhead::Add(name, [features, picture, lightmap, isBlended = key.IsBlended, wrap = key.Wrap] {
                DrawAhead::BindTarget(DrawAhead::Target::ColorAndDepth);
                Gl::SetMode(isBlended ? Gl::Mode::Blended : Gl::Mode::Solid);
                // It links the program that the camera's passes share.
                auto [vertexSource, fragmentSource] = SourcesWith(features);
                Gl::Program program(std::move(vertexSource), std::move(fragmentSource),
                                    Gl::Program::Retention::WhileUsed);
                program.Use();
                program.Set("picture", PICTURE_UNIT);
                program.Set("lightmap", LIGHTMAP_UNIT);
                program.Set("shadowMap", SHADOW_UNIT);
                if (picture) {
                    DrawAhead::StandIn(*picture).Bind(PICTURE_UNIT, wrap);
                }
                if (lightmap) {
                    DrawAhead::StandIn(*lightmap).Bind(LIGHTMAP_UNIT);
                }
                // The triangle has the layout of real batches, since some drivers finish a program
                // only when it first meets a vertex layout.
                DrawAhead::DrawTriangle(sizeof(WorldVertex), MeshBatch::VertexLayout());
            });
        }
    }
}

// Sets only the program, its uniforms and its textures; blending, culling and the draw itself are
// left to the caller.
void MeshShaders::Use(const BatchKey& key, const View& view, const Light* light, const ShadowMap* shadows) {
    const FogSettings& fog = RenderSettings::Current().Fog;
    const bool isLit = key.Shading == Shader::Lit || key.Shading == Shader::Glossy;
    // `shadows` is dereferenced only under this flag, which is what allows it to be null.
    const bool hasShadows = isLit && shadows && key.ReceivesShadows;
    const bool hasFog = HasFog(key);
    const unsigned features = FeaturesOf(key, hasShadows, view.Quality.HasWideShadowFilter, hasFog);

    Gl::Program& program = ProgramWith(features);
    program.Use();
    program.Set("viewProjection", ClipMatrixOf(view));
    program.Set("eye", view.Eye);
    // The units are set whether or not the features are on. Samplers start at unit 0, and OpenGL
    // refuses a draw in which samplers of different types, such as `shadowMap` and `picture`,
    // share a unit.
    program.Set("picture", PICTURE_UNIT);
    program.Set("lightmap", LIGHTMAP_UNIT);
    program.Set("shadowMap", SHADOW_UNIT);
    SetLight(program, light);
    if (hasShadows) {
        SetShadows(program, *shadows, view.Quality.HasWideShadowFilter);
    }
    if (hasFog) {
        SetFog(program, fog, view.DepthPlane);
    }
    if (key.Lightmap) {
        key.Lightmap->Bind(LIGHTMAP_UNIT);
    }
    if (key.Picture) {
        key.Picture->Bind(PICTURE_UNIT, key.Wrap);
    }
}

// The reference stays valid as more programs are added, since a `std::map` does not move its
// elements.
Gl::Program& MeshShaders::ProgramWith(unsigned features) {
    if (const auto found = _programs.find(features); found != _programs.end()) {
        return found->second;
    }
    auto [vertexSource, fragmentSource] = SourcesWith(features);
    return _programs
        .try_emplace(features, std::move(vertexSource), std::move(fragmentSource), Gl::Program::Retention::WhileUsed)
        .first->second;
}

} // namespace kelmora
