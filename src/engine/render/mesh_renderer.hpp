#pragma once

#include "engine/render/model.hpp"
#include "engine/scene/component.hpp"

namespace kelmora {

/// Shows a model, one part of it, a primitive or a run-time mesh at its node.
///
/// Renderers with like materials are drawn together, whether they move or not. One that stands still costs only its
/// visible triangles; moving or recolouring it also costs a pass over its vertices, and moving it redraws the shadows
/// around it.
class MeshRenderer final : public Component {
public:
    bool CastShadows = true;
    bool ReceiveShadows = true;
    /// An entry of `RenderSettings::Lightmaps`; any other number means none.
    int LightmapIndex = -1;
    /// The scale (x, y) and offset (z, w) from the mesh's UV to the lightmap's. A mesh without UVs uses its X and Z.
    Vec4 LightmapScaleOffset{1, 1, 0, 0};

    /// All parts, or the named one; throws for an unknown name. Null shows nothing.
    void SetModel(std::shared_ptr<Model> model, std::string part = {});
    const std::shared_ptr<Model>& GetModel() const { return _model; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const std::vector<Surface>& Surfaces() const { return _surfaces; }

    /// Multiplies all its materials' colours; an alpha below 1 fades it.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    /// Added to all its materials' emission.
    Color Emission() const { return _emission; }
    void SetEmission(Color emission) { _emission = emission; }

    /// There is one material for each surface. An index out of range throws.
    int MaterialCount() const { return static_cast<int>(_surfaces.size()); }
    /// Changing it changes every renderer that shares it.
    const std::shared_ptr<Material>& SharedMaterial(int index = 0) const { return _surfaces.at(index).Look; }
    void SetSharedMaterial(std::shared_ptr<Material> material, int index = 0);
    /// This renderer's own copy, made at the first call.
    Material& OwnMaterial(int index = 0);

    Bounds LocalBounds() const;
    Bounds WorldBounds() const { return LocalBounds().Transformed(GetNode().WorldMatrix()); }

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(std::vector<Surface> surfaces);

    std::shared_ptr<Model> _model;
    std::string _part;
    std::optional<Primitive> _shape;
    /// Stands in for all the model's materials.
    std::shared_ptr<Material> _material;
    Color _color;
    Color _emission = Color::Black();

    std::vector<Surface> _surfaces;
    std::vector<bool> _ownsMaterial;
    KELMORA_COMPONENT(MeshRenderer, Optional("Model", _model), Named("Part", _part), Named("Shape", _shape),
                      Optional("Material", _material), Named("Color", _color), Named("Emission", _emission),
                      CastShadows, ReceiveShadows, LightmapIndex, LightmapScaleOffset)
};

} // namespace kelmora
