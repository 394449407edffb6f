/*
 * Walks the mesh renderers below a node and swaps each material's shader for the one found under
 * the same name. A map local to the call remembers each result, so materials sharing a shader cost
 * one lookup.
 */
#include "frame/helpers/scene_object_extensions.hpp"

#include "engine/render/mesh_renderer.hpp"

#include <map>

namespace kelmora::SceneObjectExtensions {

void RefreshMaterials(const Node& instance) {
    std::map<std::string, std::optional<Shader>> shadersByName;
    for (const auto& renderer : instance.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        for (int index = 0; index < renderer->MaterialCount(); ++index) {
            if (const auto& material = renderer->SharedMaterial(index)) {
                // A new name starts with an empty optional, which stays empty if the lookup fails,
                // so a missing shader is not searched for again.
                const auto [entry, isNew] = shadersByName.try_emplace(EnumName(material->Shader));
                if (isNew) {
                    entry->second = FindShader(entry->first);
                }
                material->Shader = entry->second.value_or(material->Shader);
            }
        }
    }
}

} // namespace kelmora::SceneObjectExtensions
