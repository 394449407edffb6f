/*
 * Makes copies of an authored subtree from a packed description. Each copy is built by
 * `TreeBuilder` for the layer of its future parent, then planted under that parent, which brings
 * it to life. One copy can be built ahead and is used up by the next instantiation. Plain fields
 * of the top node's components are kept parsed beside the packed text, so that looking one up
 * rarely needs unpacking.
 */
#include "engine/scene/template.hpp"

#include "engine/assets/asset_library.hpp"
#include "engine/json/json_writer.hpp"
#include "engine/scene/impl/scene_tree.hpp"
#include "engine/scene/impl/tree_builder.hpp"

namespace kelmora {
namespace {

bool IsPlain(const JsonValue& value) {
    return value.GetKind() != JsonValue::Kind::List && value.GetKind() != JsonValue::Kind::Object;
}

std::optional<JsonValue> FindComponentField(const JsonValue& description, std::string_view field) {
    // Entries that aren't objects are passed over. When several components have the field, the
    // first in authored order wins.
    for (const auto& [key, fields] : description.Entries()) {
        if (auto value = fields.GetKind() == JsonValue::Kind::Object ? fields.Find(field) : std::nullopt) {
            return value;
        }
    }
    return std::nullopt;
}

bool IsAmong(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

Template::Template(const JsonValue& description, AssetLibrary& library)
    : _description(description.Pack()), _library(library) {
    if (description.GetKind() != JsonValue::Kind::Object) {
        // Of the same kind, so that a peek fails as it would at the description.
        _topFields = JsonValue::Parse(IsPlain(description) ? description.Dump() : "[]");
        return;
    }
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [key, fields] : description.Entries()) {
        if (fields.GetKind() != JsonValue::Kind::Object) {
            continue;
        }
        writer.Key(key);
        writer.BeginObject();
        for (const auto& [name, value] : fields.Entries()) {
            if (IsPlain(value)) {
                writer.Key(name);
                writer.Raw(value.Dump());
            } else if (!IsAmong(_otherTopFields, name)) {
                // Only the name is kept, once however many components use it; `FindTopField` then
                // knows to go to the full description.
                _otherTopFields.emplace_back(name);
            }
        }
        writer.EndObject();
    }
    writer.EndObject();
    _otherTopFields.shrink_to_fit();
    // Unpacked, its objects take no more room than their fields.
    _topFields = JsonValue::Unpack(JsonValue::Parse(writer.Result()).Pack());
}

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    // A library that is shared, as a bundle's is, stays for as long as the template may need it.
    auto destroy = [library = file.Library.weak_from_this().lock()](const Template* loaded) mutable {
        // The template goes first, because it holds a plain reference to the library, which this
        // handle may be the last to keep alive.
        delete loaded;
        library.reset();
    };
    return {new Template(JsonValue::Parse(file.Bytes), file.Library), destroy};
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
    Node& holder = SceneTree::Get().ParentOrActiveRoot(parent);
    return &TreeBuilder::Plant(TakeOrBuild(holder.GetLayer()), holder);
}

Ref<Node> Template::Instantiate(const Ref<Node>& parent, Vec3 position, Quat rotation) const {
    Node& holder = SceneTree::Get().ParentOrActiveRoot(parent);
    std::unique_ptr<Node> tree = TakeOrBuild(holder.GetLayer());
    const bool active = tree->ActiveSelf();
    // Switched off before planting, so that no enable callback sees the node at its authored
    // place. The world position can only be set after planting, as it depends on the holder.
    // Restoring the authored state last runs the callbacks, and a template authored as inactive
    // stays so.
    tree->SetActive(false);

    Node& copy = TreeBuilder::Plant(std::move(tree), holder);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(active);
    return &copy;
}

Node& Template::BuildAhead(const Ref<Node>& parent) const {
    const Layer layer = SceneTree::Get().ParentOrActiveRoot(parent).GetLayer();
    if (!_builtAhead || _builtAheadFor != layer) {
        // The copy for the other layer is freed before the new one is built, so two are never held
        // at once. If the build throws, none is held.
        _builtAhead.reset();
        _builtAhead = Build(layer);
        _builtAheadFor = layer;
    }
    return *_builtAhead;
}

std::unique_ptr<Node> Template::TakeOrBuild(Layer parentLayer) const {
    // Takes the held copy out in either case. One built for another layer is destroyed on return,
    // and a new one is built instead.
    std::unique_ptr<Node> builtAhead = std::move(_builtAhead);
    return builtAhead && _builtAheadFor == parentLayer ? std::move(builtAhead) : Build(parentLayer);
}

std::unique_ptr<Node> Template::Build(Layer parentLayer) const {
    TreeBuilder builder(_library, Key());
    std::unique_ptr<Node> tree = builder.Build(JsonValue::Unpack(_description), parentLayer);
    // Replaced only after the build has succeeded; a build that throws leaves the assets of
    // earlier copies held.
    _assets = std::move(builder.LoadedAssets);
    // A template that names itself must not keep itself loaded.
    std::erase_if(_assets, [this](const auto& asset) { return asset.get() == static_cast<const Asset*>(this); });
    // An authored name wins; a nameless top node gets the template's.
    if (tree->Name().empty()) {
        tree->SetName(Name());
    }
    return tree;
}

std::optional<JsonValue> Template::FindTopField(std::string_view field) const {
    // Where no component holds a list or an object under the name, the first that has the field has it plain.
    return FindComponentField(IsAmong(_otherTopFields, field) ? JsonValue::Unpack(_description) : _topFields, field);
}

} // namespace kelmora
