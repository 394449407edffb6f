#pragma once

#include "engine/scene/component.hpp"

namespace kelmora {

/// An authored subtree, of which any number of copies can be made. It keeps the assets of its copies loaded.
class Template final : public Asset {
public:
    static constexpr std::array EXTENSIONS = {".template.json"};
    static std::shared_ptr<Template> Load(const AssetFile& file);

    /// `library` must outlive the template.
    Template(const JsonValue& description, AssetLibrary& library);

    /// Makes a copy as the last child of `parent`, or without one at the top of the active scene, with its authored
    /// local transform. Its create and enable callbacks run inside the call. An unknown component, field, node or
    /// asset, or an unset required reference, throws `AssetError` with the file and node, and nothing is made.
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;
    /// The same, at a place in the world that is set before any callback runs.
    Ref<Node> Instantiate(const Ref<Node>& parent, Vec3 position, Quat rotation) const;

    /// Builds the next copy now, for a parent on the layer of `parent`, so that the next `Instantiate` under such a
    /// parent only plants it and runs its callbacks: the building, milliseconds for a large template, is then paid
    /// where it suits, such as at the readying of a popup, and not in the frame that shows the copy. The template
    /// holds one copy so, with its assets, until it is planted or let go; a later call keeps it. Gives the copy, which
    /// is not to be kept. Throws as `Instantiate` does.
    Node& BuildAhead(const Ref<Node>& parent = {}) const;
    /// Lets go of the copy built ahead, if it was not planted.
    void DropBuiltAhead() const { _builtAhead.reset(); }
    bool HasBuiltAhead() const { return _builtAhead != nullptr; }

    /// Gives the copy's `T`, which its top node must have.
    template <class T, class... Placement>
    Ref<T> Instantiate(const Ref<Node>& parent = {}, Placement... placement) const {
        const Ref<Node> copy = Instantiate(parent, placement...);
        const Ref<T> component = copy->Get<T>();
        if (!component) {
            copy->Destroy();
            throw AssetError(fmt::format("The template {} has no {}.", Key(), TypeName<T>()));
        }
        return component;
    }

    /// The value that a component of the top node is given for a plain field, without making a copy.
    template <class T>
    std::optional<T> Peek(std::string_view field) const {
        const auto value = FindTopField(field);
        return value ? std::optional(Json::Read<T>(*value)) : std::nullopt;
    }

    /// Throws what `Instantiate` would, but runs no behaviour. Leaves the assets loaded for the first copy.
    void Validate() const { Build(Layer::Default); }

private:
    std::unique_ptr<Node> Build(Layer parentLayer) const;
    /// The copy built ahead, if it was built for that layer, or a new one.
    std::unique_ptr<Node> TakeOrBuild(Layer parentLayer) const;
    std::optional<JsonValue> FindTopField(std::string_view field) const;

    /// Unpacked for each copy: most templates are copied seldom, and the parsed description is several times the size.
    std::string _description;
    /// The top node's components with their plain fields, so that a peek needs no unpacking.
    JsonValue _topFields;
    /// The names of their fields that hold a list or an object: a peek at one unpacks the description.
    std::vector<std::string> _otherTopFields;
    AssetLibrary& _library;
    mutable std::vector<std::shared_ptr<const void>> _assets;
    /// No scene holds it, and none of its callbacks has run.
    mutable std::unique_ptr<Node> _builtAhead;
    mutable Layer _builtAheadFor = Layer::Default;
};

} // namespace kelmora
