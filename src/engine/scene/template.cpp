#include "engine/scene/template.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/scene/impl/scene_tree.hpp"
#include "engine/scene/impl/tree_builder.hpp"

namespace kelmora {

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    // A library that is shared, as a bundle's is, stays for as long as the template may need it.
    auto destroy = [library = file.Library.weak_from_this().lock()](const Template* loaded) mutable {
        delete loaded;
        library.reset();
    };
    return {new Template(JsonValue::Parse(file.Bytes), file.Library), destroy};
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
    Node& holder = SceneTree::Get().ParentOrActiveRoot(parent);
    return &TreeBuilder::Plant(Build(holder.GetLayer()), holder);
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent, Vec3 position, Quat rotation) const {
    Node& holder = SceneTree::Get().ParentOrActiveRoot(parent);
    std::unique_ptr<Node> tree = Build(holder.GetLayer());
    const bool active = tree->ActiveSelf();
    tree->SetActive(false);

    Node& copy = TreeBuilder::Plant(std::move(tree), holder);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(active);
    return &copy;
}

std::unique_ptr<Node> Template::Build(Layer parentLayer) const {
    TreeBuilder builder(_library, Key());
    std::unique_ptr<Node> tree = builder.Build(_description, parentLayer);
    _assets = std::move(builder.LoadedAssets);
    // A template that names itself must not keep itself loaded.
    std::erase_if(_assets, [this](const auto& asset) { return asset.get() == static_cast<const Asset*>(this); });
    if (tree->Name().empty()) {
        tree->SetName(Name());
    }
    return tree;
}

std::optional<JsonValue> Template::FindTopField(std::string_view field) const {
    for (const auto& [key, fields] : _description.Entries()) {
        if (auto value = fields.GetKind() == JsonValue::Kind::Object ? fields.Find(field) : std::nullopt) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace kelmora
