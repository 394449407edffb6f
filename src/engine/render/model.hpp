#pragma once

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace kelmora {

/// Triangles with one material.
struct Surface {
    std::shared_ptr<const Mesh> Geometry;
    std::shared_ptr<Material> Look;
    /// The picture that the UVs were made for, maybe a whole atlas. Any other picture is fitted to their range.
    std::shared_ptr<Sprite> MappedPicture;
};

/// A binary glTF file of named parts, which all keep the model's origin.
class Model final : public Asset {
public:
    static constexpr std::array EXTENSIONS = {".glb"};
    static constexpr bool LOADS_ON_WORKER = true;
    static std::shared_ptr<Model> Load(const AssetFile& file);

    struct Part {
        std::string Name;
        std::vector<Surface> Surfaces;
    };

    /// In the order of the model's script.
    std::vector<Part> Parts;
};

} // namespace kelmora
