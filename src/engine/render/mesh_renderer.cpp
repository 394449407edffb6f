/*
 * Resolves a model, a primitive or a mesh into a list of surfaces, and tracks which of their
 * materials belong to this renderer alone. Every new list goes through `Show`, which resets that
 * ownership and applies the overriding material, if there is one. While enabled, the renderer is
 * in a shared list.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/scene/enabled_list.hpp"

namespace kelmora {
namespace {

std::vector<Surface> SurfacesOf(const Model& model, std::string_view partName) {
    std::vector<Surface> surfaces;
    for (const Model::Part& part : model.Parts) {
        if (partName.empty() || part.Name == partName) {
            surfaces.insert(surfaces.end(), part.Surfaces.begin(), part.Surfaces.end());
        }
    }
    if (surfaces.empty() && !partName.empty()) {
        throw AssetError(fmt::format("The model {} has no part \"{}\".", model.Key(), partName));
    }
    return surfaces;
}

} // namespace

void MeshRenderer::SetModel(std::shared_ptr<Model> model, std::string part) {
    // Comes before the members change, so an unknown part throws and leaves the renderer as it
    // was.
    Show(model ? SurfacesOf(*model, part) : std::vector<Surface>());
    _model = std::move(model);
    _part = std::move(part);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    // Drops the model and part, so a null mesh leaves nothing shown.
    SetModel(nullptr);
    if (mesh) {
        Show({{std::move(mesh), std::make_shared<Material>()}});
    }
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, int index) {
    Require(material);
    _surfaces.at(index).Look = std::move(material);
    // Marks the slot as shared again, so the next `OwnMaterial` copies instead of changing this
    // material for others.
    _ownsMaterial[index] = false;
}

Material& MeshRenderer::OwnMaterial(int index) {
    std::shared_ptr<Material>& material = _surfaces.at(index).Look;
    if (!_ownsMaterial[index]) {
        material = std::make_shared<Material>(*material);
        _ownsMaterial[index] = true;
    }
    return *material;
}

Bounds MeshRenderer::LocalBounds() const {
    Bounds bounds = _surfaces.empty() ? Bounds() : _surfaces.front().Geometry->Box();
    for (const Surface& surface : _surfaces) {
        bounds.Encapsulate(surface.Geometry->Box());
    }
    return bounds;
}

// Surfaces are not among the described members, so they are rebuilt here from those that are.
// Surfaces already set are kept, and a model wins over a shape.
void MeshRenderer::OnLoaded() {
    if (!_surfaces.empty()) {
        return;
    }
    if (_model) {
        SetModel(_model, _part);
    } else if (_shape) {
        SetMesh(Mesh::Of(*_shape));
    }
}

void MeshRenderer::OnEnable() {
    EnabledList<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
    EnabledList<MeshRenderer>::Remove(this);
}

void MeshRenderer::Show(std::vector<Surface> surfaces) {
    _surfaces = std::move(surfaces);
    _ownsMaterial.assign(_surfaces.size(), false);
    for (int index = 0; _material && index < MaterialCount(); ++index) {
        SetSharedMaterial(_material, index);
    }
}

} // namespace kelmora
