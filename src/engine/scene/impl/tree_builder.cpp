/*
 * Builds a detached node tree from a JSON description in three passes. The first creates all nodes
 * and components and notes each component's fields, the second reads those fields, and the third
 * reports the components as loaded. Planting the finished tree under a parent is a separate step,
 * and it is what starts the create and enable callbacks. Each step runs inside a wrapper that adds
 * file, node and key to its errors.
 */
#include "engine/scene/impl/tree_builder.hpp"

#include "engine/scene/rect_transform.hpp"

namespace kelmora {
namespace {

constexpr std::string_view ENABLED_KEY = "enabled";

bool NamesComponent(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// Runs one step of the build, and tells where it was when it failed.
template <class Step>
void At(std::string_view file, const Node& node, std::string_view key, const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}, node \"{}\": {}: {}", file, node.Path(), key, error.what()));
    }
}

} // namespace

std::unique_ptr<Node> TreeBuilder::Build(const JsonValue& description, Layer parentLayer) {
    std::unique_ptr<Node> root(new Node("", parentLayer));
    // All nodes and components exist before any field is read, so that a reference may point anywhere.
    Fill(*root, description, _source);
    for (const UnreadComponent& unread : _unread) {
        At(unread.File, unread.Instance->GetNode(), unread.TypeName, [&] { ReadFields(unread); });
    }
    // Rect transforms get `OnLoaded` before all other components, which can then rely on them. The
    // rest keep the order of the description.
    std::ranges::stable_partition(
        _unread, [](const UnreadComponent& unread) { return unread.Instance == unread.Instance->GetNode()._rect; });
    for (const UnreadComponent& unread : std::exchange(_unread, {})) {
        unread.Instance->_isLoaded = true;
        At(unread.File, unread.Instance->GetNode(), unread.TypeName, [&] { unread.Instance->OnLoaded(); });
    }
    return root;
}

Node& TreeBuilder::Plant(std::unique_ptr<Node> tree, Node& parent) {
    Node& node = parent.Adopt(std::move(tree));
    node.SettleInNewParent();
    return node;
}

void TreeBuilder::Fill(Node& node, const JsonValue& description, std::string_view file) {
    std::vector<JsonValue> children;
    // Name and file are read ahead of the other keys, so that errors in those already show them. A
    // file named here also applies to the children.
    At(file, node, "node", [&] {
        if (const auto name = description.Find("name")) {
            Json::ReadInto(*name, node._name, {.IsAuthored = true});
        }
        if (const auto ownFile = description.Find("file")) {
            file = ownFile->AsText();
        }
        if (const auto list = description.Find("children")) {
            children = list->Items();
        }
    });
    for (const auto& [key, value] : description.Entries()) {
        At(file, node, key,
           [&] { NamesComponent(key) ? AddComponent(node, key, value, file) : SetProperty(node, key, value); });
    }
    // Children come after the node's own properties because they start with its layer, which
    // "layer" may just have changed. Each is adopted before it is filled, so its path in errors is
    // complete.
    for (const JsonValue& child : children) {
        Fill(node.Adopt(std::unique_ptr<Node>(new Node("", node._layer))), child, file);
    }
}

void TreeBuilder::SetProperty(Node& node, std::string_view key, const JsonValue& value) {
    if (key == "active") {
        node._activeSelf = value.AsBool();
    } else if (key == "layer") {
        node._layer = Json::Read<Layer>(value);
    } else if (key == "position") {
        node.SetLocalPosition(Json::Read<Vec3>(value));
    } else if (key == "rotation") {
        node.SetLocalEuler(Json::Read<Vec3>(value));
    } else if (key == "scale") {
        // The three keys excluded below were handled by `Fill`; any other unknown key is an error.
        node.SetLocalScale(Json::Read<Vec3>(value));
    } else if (key != "name" && key != "file" && key != "children") {
        throw JsonError("a node has no such property");
    }
}

void TreeBuilder::AddComponent(Node& node, std::string_view key, const JsonValue& fields, std::string_view file) {
    // The part from '#' on only keeps keys distinct: "Image#2" gives "Image", and a key without
    // '#' is taken whole.
    const std::string_view typeName = key.substr(0, key.find('#'));
    const ComponentType* type = ComponentRegistry::Find(typeName);
    // A class without `Create`, such as an abstract one, is known to the registry but can't be
    // built.
    if (!type || !type->Create) {
        detail::ThrowUnknownName(typeName, "component");
    }
    std::unique_ptr<Component> component(type->Create());
    // Type name and file are kept as views, so the description must stay alive until `Build` is
    // done.
    _unread.push_back({component.get(), type, typeName, fields, file});
    node.Attach(std::move(component));
}

void TreeBuilder::ReadFields(const UnreadComponent& unread) {
    static const JsonValue noFields = JsonValue::Parse("{}");
    JsonValue fields = unread.Fields.IsNull() ? noFields : unread.Fields;
    // "enabled" is meant for the component itself and is taken out before the class reads its own
    // fields.
    if (const auto enabled = fields.Find(ENABLED_KEY)) {
        unread.Instance->_isEnabled = enabled->AsBool();
        fields = fields.Without(ENABLED_KEY);
    }
    const ReadContext context{true, &_library, &LoadedAssets, &unread.Instance->GetNode()};
    unread.Type->ReadFields(*unread.Instance, fields, context);
}

} // namespace kelmora
