/*
 * Reads a binary glTF from memory into named parts. The loader parses the whole document first;
 * then each root node of the first scene becomes a part, and each of its primitives a surface with
 * a mesh and a material. Vertex data is copied out through one checked reader, so the document can
 * go once the parts are made. Textures come from the asset library by key.
 */
#include "engine/render/model.hpp"

#include "engine/assets/asset_library.hpp"

#include <tiny_gltf.h>

#include <cstring>

namespace kelmora {
namespace {

/// Models may come from a download, so every index and length in the file is checked.
class ModelReader {
public:
    explicit ModelReader(const AssetFile& file) : _library(file.Library) {
        // Every lookup of an outside file is answered with no, and without an image loader
        // embedded pictures are not decoded.
        const auto noFile = [](const std::string&, void*) { return false; };
        const auto samePath = [](const std::string& path, void*) { return path; };
        tinygltf::TinyGLTF loader;
        loader.SetFsCallbacks({.FileExists = noFile, .ExpandFilePath = samePath});
        loader.SetImageLoader(nullptr, nullptr);
        std::string error;
        std::string warning;
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.Bytes.data());
        if (!loader.LoadBinaryFromMemory(&_gltf, &error, &warning, bytes, file.Bytes.size())) {
            throw AssetError(fmt::format("not a model: {}", Trim(error)));
        }
    }

    std::vector<Model::Part> ReadParts() const {
        std::vector<Model::Part> parts;
        // Child nodes are not visited and node transforms are not applied, so the vertices must
        // already be relative to the model's origin. A node without a mesh has the index -1, for
        // which `at` throws.
        for (const int index : _gltf.scenes.at(0).nodes) {
            const tinygltf::Node& node = _gltf.nodes.at(index);
            Model::Part& part = parts.emplace_back(node.name);
            for (const tinygltf::Primitive& primitive : _gltf.meshes.at(node.mesh).primitives) {
                // Materials are read anew for each primitive, so surfaces with the same material
                // index do not share one, and a change to one leaves the other alone.
                const auto material = ReadMaterial(primitive.material);
                part.Surfaces.push_back({ReadMesh(primitive), material, material->Picture});
            }
        }
        return parts;
    }

private:
    template <class T>
    std::vector<T> Read(int accessorIndex, int componentType) const {
        const tinygltf::Accessor& accessor = _gltf.accessors.at(accessorIndex);
        const tinygltf::BufferView& view = _gltf.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& data = _gltf.buffers.at(view.buffer).data;
        // A stride of 0 means that the values are packed without gaps.
        const size_t stride = std::max(view.byteStride, sizeof(T));
        // Each number is first held to the size of the data, so that huge values from the file
        // cannot wrap the sums below and pass as small ones.
        const bool isInRange = std::max({view.byteOffset, accessor.byteOffset, accessor.count, stride}) <= data.size();
        const size_t start = view.byteOffset + accessor.byteOffset;
        // The last value needs only its own size, not a whole stride: three values of 12 bytes at
        // stride 16 need 2 * 16 + 12 = 44 bytes. An empty list is refused before `count - 1` could
        // wrap.
        const bool fits =
            isInRange && accessor.count > 0 && start + (accessor.count - 1) * stride + sizeof(T) <= data.size();
        if (!fits || accessor.componentType != componentType) {
            throw AssetError("a list of its vertices or indices is damaged");
        }
        std::vector<T> values(accessor.count);
        for (size_t i = 0; i < values.size(); ++i) {
            // Copied bytewise, since the file's offsets need not suit the alignment of `T`.
            std::memcpy(&values[i], &data[start + i * stride], sizeof(T));
        }
        return values;
    }

    template <class T>
    void ReadAttribute(const tinygltf::Primitive& primitive, const char* name, int componentType,
                       T MeshVertex::* member, std::vector<MeshVertex>& vertices) const {
        if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end()) {
            const std::vector<T> values = Read<T>(found->second, componentType);
            // Grows to the longest list and never shrinks. An absent or shorter list leaves the
            // defaults: with four positions and three normals, the fourth normal points up.
            vertices.resize(std::max(vertices.size(), values.size()));
            for (size_t i = 0; i < values.size(); ++i) {
                vertices[i].*member = values[i];
            }
        }
    }

    std::vector<uint32_t> ReadIndices(int accessor) const {
        if (_gltf.accessors.at(accessor).componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
            return Read<uint32_t>(accessor, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        }
        // Any other component type, such as bytes, is refused in `Read`.
        const auto indices = Read<uint16_t>(accessor, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        return {indices.begin(), indices.end()};
    }

    std::shared_ptr<Mesh> ReadMesh(const tinygltf::Primitive& primitive) const {
        std::vector<MeshVertex> vertices;
        ReadAttribute(primitive, "POSITION", TINYGLTF_COMPONENT_TYPE_FLOAT, &MeshVertex::Position, vertices);
        ReadAttribute(primitive, "NORMAL", TINYGLTF_COMPONENT_TYPE_FLOAT, &MeshVertex::Normal, vertices);
        ReadAttribute(primitive, "COLOR_0", TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, &MeshVertex::Tint, vertices);
        ReadAttribute(primitive, "TEXCOORD_0", TINYGLTF_COMPONENT_TYPE_FLOAT, &MeshVertex::Uv, vertices);
        return std::make_shared<Mesh>(std::move(vertices), ReadIndices(primitive.indices));
    }

    std::shared_ptr<Material> ReadMaterial(int index) const {
        auto material = std::make_shared<Material>();
        // The look is taken from the material's extras alone; without them, or without a material,
        // it is the default one.
        if (index < 0 || !_gltf.materials.at(index).extras.IsObject()) {
            return material;
        }
        const tinygltf::Value& extras = _gltf.materials.at(index).extras;
        // A missing flag comes back as a null value, which is no boolean, and so counts as unset.
        const auto isSet = [&](const char* flag) { return extras.Get(flag).IsBool() && extras.Get(flag).Get<bool>(); };
        // Unlit wins when both flags are set.
        material->Shader = isSet("unlit") ? Shader::Unlit : isSet("glossy") ? Shader::Glossy : Shader::Lit;
        material->Transparent = isSet("transparent");
        material->DoubleSided = isSet("doubleSided");
        if (const tinygltf::Value& texture = extras.Get("texture"); texture.IsString()) {
            material->Picture = std::make_shared<Sprite>(_library.Get<Texture>(texture.Get<std::string>()));
        }
        return material;
    }

    AssetLibrary& _library;
    tinygltf::Model _gltf;
};

} // namespace

std::shared_ptr<Model> Model::Load(const AssetFile& file) {
    auto model = std::make_shared<Model>();
    model->Parts = ModelReader(file).ReadParts();
    return model;
}

} // namespace kelmora
