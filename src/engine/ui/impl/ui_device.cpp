/*
 * Draws batches of canvas triangles with programs made from one pair of shader sources, which
 * switches in front of the fragment shader adapt to each kind of paint. DrawStateOf sums up what a
 * mesh needs from the graphics library, and meshes with equal states can share a draw call. Upload
 * must come before the Draw calls that take ranges of its indices. DrawAhead queues a trial draw
 * for a state, built from the same sources, so that its program can be compiled before a canvas
 * needs it.
 */
#include "engine/ui/impl/ui_device.hpp"

#include "engine/graphics/draw_ahead.hpp"
#include "engine/graphics/gl.hpp"
#include "engine/text/impl/glyph_atlas.hpp"

namespace kelmora {
namespace {

// Positions arrive in world space, so one matrix serves a whole batch whatever nodes its graphics
// come from.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 tint;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 extra;
layout(location = 4) in vec4 corners;
uniform mat4 viewProjection;
out vec4 vTint;
out vec2 vUv;
out vec2 vExtra;
out vec4 vCorners;
void main() {
    vTint = tint;
    vUv = uv;
    vExtra = extra;
    vCorners = corners;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

// Colours are premultiplied, so coverage scales all four channels at once. pixelLength gives how
// far a coordinate moves over one screen pixel: steps of (s, 0) and (0, s) give 0.7071 * s *
// 1.414, about s. A distance divided by it, plus 0.5, is half cover on an edge and full cover half
// a pixel inside. Rounded corners are measured in radii: with the corner's centre at (4, 2), the
// point (4.6, 2.8) is (0.6, 0.8) away, a length of 1, and so lies on the edge.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D picture;
uniform vec2 texelSize;
uniform vec4 layers[4];
uniform float reach;
in vec4 vTint;
in vec2 vUv;
in vec2 vExtra;
in vec4 vCorners;
out vec4 result;

float pixelLength(vec2 position) {
    return 0.7071 * length(vec4(dFdx(position), dFdy(position)));
}

void main() {
    vec4 color = vTint;
#if PICTURE
    // The bias picks the sharper of the two nearest mipmaps.
    color *= texture(picture, vUv, -0.5);
    // Greyed by how grey the picture is drawn, mostly not at all: a program of its own for grey pictures would be
    // compiled anew by the graphics library for each kind of texture, in the frame that first shows one.
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vExtra.x);
#endif
#if FIELD
    // Filtered here, as fine text is, so that a field drawn large shows no step of the texture's 8 bits.
    vec2 place = vUv / texelSize - 0.5;
    ivec2 cell = ivec2(floor(place));
    vec2 share = place - vec2(cell);
    vec4 below = mix(texelFetch(picture, cell, 0), texelFetch(picture, cell + ivec2(1, 0), 0), share.x);
    vec4 above = mix(texelFetch(picture, cell + ivec2(0, 1), 0), texelFetch(picture, cell + ivec2(1, 1), 0), share.x);
    // Each layer's edge is blurred over about a pixel of the screen, whatever the size.
    vec4 depths = (mix(below, above, share.y) - 0.5) * (2.0 * reach);
    vec4 cover = clamp(depths / pixelLength(place) + 0.5, 0.0, 1.0);
    vec4 laid = layers[0] * cover.r;
    laid = layers[1] * cover.g + laid * (1.0 - layers[1].a * cover.g);
    laid = layers[2] * cover.b + laid * (1.0 - layers[2].a * cover.b);
    laid = layers[3] * cover.a + laid * (1.0 - layers[3].a * cover.a);
    color *= laid;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), vExtra.x);
#endif
#if TEXT
#if FINE
    // A sampler may round what it filters to the texture's 8 bits, a step that a glyph drawn large shows as a
    // staircase along its edge; filtered here, the field stays smooth between its texels.
    vec2 place = vUv - 0.5;
    ivec2 cell = ivec2(floor(place));
    vec2 share = place - vec2(cell);
    float below = mix(texelFetch(picture, cell, 0).r, texelFetch(picture, cell + ivec2(1, 0), 0).r, share.x);
    float above = mix(texelFetch(picture, cell + ivec2(0, 1), 0).r, texelFetch(picture, cell + ivec2(1, 1), 0).r, share.x);
    float field = mix(below, above, share.y);
#else
    float field = texture(picture, vUv * texelSize).r;
#endif
    float depth = (field - 0.5) * FIELD_RANGE + vExtra.x;
    color *= clamp(depth / (pixelLength(vUv) + vExtra.y) + 0.5, 0.0, 1.0);
#endif
#if ROUNDED
    float inside = 1.0 - length(max(abs(vCorners.xy) - vCorners.zw, 0.0));
    color *= clamp(inside / pixelLength(vCorners.xy) + 0.5, 0.0, 1.0);
#endif
    result = color;
})";

GlyphAtlas::Detail DetailOf(Paint kind) {
    return kind == Paint::FineText ? GlyphAtlas::Detail::Fine : GlyphAtlas::Detail::Usual;
}

std::string Switches(const DrawState& state) {
    const bool isText = state.Kind == Paint::Text || state.Kind == Paint::FineText;
    return fmt::format("#define PICTURE {:d}\n#define FIELD {:d}\n#define TEXT {:d}\n#define FINE {:d}\n"
                       "#define ROUNDED {:d}\n#define FIELD_RANGE {}.0\n",
                       state.Kind == Paint::Picture, state.Kind == Paint::Field, isText, state.Kind == Paint::FineText,
                       state.IsRounded, 2 * GlyphAtlas::FieldOf(DetailOf(state.Kind)).Reach);
}

// The order and the number of components follow locations 0 to 4 of the vertex shader; change both
// together with DeviceVertex.
std::vector<Gl::Attribute> VertexLayout() {
    return {{3, GL_FLOAT, offsetof(DeviceVertex, Position)},
            {4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, Tint)},
            {2, GL_FLOAT, offsetof(DeviceVertex, Uv)},
            {2, GL_FLOAT, offsetof(DeviceVertex, Extra)},
            {4, GL_FLOAT, offsetof(DeviceVertex, Corners)}};
}

} // namespace

// Text is tested first, as it is drawn from the glyph atlas and not from the mesh's picture. The
// picture is held as a plain pointer, so it must live until the batch is drawn.
DrawState DrawStateOf(const UiMesh& mesh, bool isRounded) {
    DrawState state{Paint::Plain, isRounded, mesh.Repeats, mesh.Picture.get()};
    if (mesh.IsText) {
        state.Kind = mesh.IsFineText ? Paint::FineText : Paint::Text;
    } else if (mesh.Picture && mesh.Field) {
        state.Kind = Paint::Field;
        state.Field = *mesh.Field;
    } else if (mesh.Picture) {
        state.Kind = Paint::Picture;
    }
    return state;
}

UiDevice::UiDevice() : _geometry(std::make_unique<Gl::Geometry>(sizeof(DeviceVertex), VertexLayout())) {}

// Defined here, where the graphics types are complete, as a unique_ptr needs them to be in order
// to delete what it holds.
UiDevice::~UiDevice() = default;

void UiDevice::Upload(const std::vector<DeviceVertex>& vertices, std::span<const uint32_t> indices) {
    _geometry->Upload(vertices, indices);
}

// The first index counts from the start of what was last uploaded, not from the batch.
void UiDevice::Draw(const DrawState& state, const Mat4& viewProjection, size_t firstIndex, size_t indexCount) {
    Gl::Program& program = ProgramFor(state);
    program.Use();
    program.Set("viewProjection", viewProjection);
    if (state.Kind == Paint::Text || state.Kind == Paint::FineText) {
        Texture& glyphs = GlyphAtlas::Get().GetTexture(DetailOf(state.Kind));
        glyphs.Bind();
        // Glyph coordinates are in texels, and the shader scales them by this: 256 in an atlas 512
        // wide becomes 0.5. A field's coordinates are fractions already, and the shader divides
        // them by it to find texels.
        program.Set("texelSize", 1.0f / Vec2(glyphs.Size()));
    } else if (state.Picture) {
        state.Picture->Bind(0, state.Repeats ? std::optional(WrapMode::Repeat) : std::nullopt);
    }
    // A state of this kind has a picture, since DrawStateOf chooses it for no mesh without one.
    if (state.Kind == Paint::Field) {
        program.Set("texelSize", 1.0f / Vec2(state.Picture->Size()));
        // The shader declares four layers, one for each channel of the field's texture, so its
        // array and MOST_LAYERS must change together.
        std::array<Vec4, LayeredField::MOST_LAYERS> layers;
        std::ranges::transform(state.Field.Layers, layers.begin(), [](Color32 layer) {
            const Color color = layer.ToColor();
            return Vec4(color.R, color.G, color.B, color.A);
        });
        program.Set("layers", layers);
        program.Set("reach", state.Field.Reach);
    }
    _geometry->Draw(firstIndex, indexCount);
}

void UiDevice::DrawAhead(const DrawState& state) {
    const bool isText = state.Kind == Paint::Text || state.Kind == Paint::FineText;
    const Texture* picture = isText ? &GlyphAtlas::Get().GetTexture(DetailOf(state.Kind)) : state.Picture;
    // Repeating overrides the picture's own wrap mode, as it does in Draw; with no picture at all
    // the mode is a mere filler for the name.
    const WrapMode wrap = state.Repeats ? WrapMode::Repeat : picture ? picture->Wrap() : WrapMode::Clamp;
    for (const std::optional<DrawAhead::Sampled>& sampled : DrawAhead::WaysOfSampling(picture)) {
        // The name is made of what the trial draw depends on, so states that differ just in which
        // picture they show get the same name.
        const std::string name = fmt::format("ui {} {:d} {} {}", static_cast<int>(state.Kind), state.IsRounded,
                                             sampled ? sampled->Name() : "-", static_cast<int>(wrap));
        DrawAhead::Add(name, [state = DrawState{state.Kind, state.IsRounded, state.Repeats, nullptr}, sampled, wrap] {
            DrawAhead::BindTarget(DrawAhead::Target::Color);
            Gl::SetMode(Gl::Mode::Overlay);
            // It links the program that the canvases share.
            Gl::Program program(VERTEX_SHADER, Switches(state) + FRAGMENT_SHADER, Gl::Program::Retention::WhileUsed);
            program.Use();
            if (sampled) {
                DrawAhead::StandIn(*sampled).Bind(0, wrap);
            }
            // The triangle uses the canvases' own vertex layout, so that the trial matches their
            // draws in this too.
            DrawAhead::DrawTriangle(sizeof(DeviceVertex), VertexLayout());
        });
    }
}

// Programs are made on first use and kept by kind and rounding, the two parts of a state that
// change the source. Wrapping, pictures and layers are set by Draw for each batch, so they need no
// place in the key. A new switch that depends on anything else would have to join it, or two
// states would share the wrong program.
Gl::Program& UiDevice::ProgramFor(const DrawState& state) {
    std::unique_ptr<Gl::Program>& program = _programs[{state.Kind, state.IsRounded}];
    if (!program) {
        // Keep these arguments the same as in DrawAhead, or what it compiles early will not be the
        // program used here.
        program = std::make_unique<Gl::Program>(VERTEX_SHADER, Switches(state) + FRAGMENT_SHADER,
                                                Gl::Program::Retention::WhileUsed);
    }
    return *program;
}

} // namespace kelmora
