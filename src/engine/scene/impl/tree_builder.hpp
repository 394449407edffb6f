#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// Turns the description of a template or a scene into nodes that belong to no scene yet, so that no behaviour has run.
/// Every fault is thrown as an `AssetError` with its source file and node.
class TreeBuilder {
public:
    /// `source` names the description in errors where it does not name its own file.
    TreeBuilder(AssetLibrary& library, std::string source) : _library(library), _source(std::move(source)) {}

    std::unique_ptr<Node> Build(const JsonValue& description, Layer parentLayer);

    /// Hands a built tree to its parent, which wakes it.
    static Node& Plant(std::unique_ptr<Node> tree, Node& parent);

    /// The assets that the last tree's fields named.
    std::vector<std::shared_ptr<const void>> LoadedAssets;

private:
    struct UnreadComponent {
        Component* Instance;
        const ComponentType* Type;
        std::string_view TypeName;
        JsonValue Fields;
        std::string_view File;
    };

    void Fill(Node& node, const JsonValue& description, std::string_view file);
    static void SetProperty(Node& node, std::string_view key, const JsonValue& value);
    void AddComponent(Node& node, std::string_view key, const JsonValue& fields, std::string_view file);
    void ReadFields(const UnreadComponent& unread);

    AssetLibrary& _library;
    std::string _source;
    std::vector<UnreadComponent> _unread;
};

} // namespace kelmora
