/*
 * Keeps the component classes in two tables, by name and by type id, and turns the textual
 * references of templates into addresses. A reference is resolved in two steps: its path leads
 * from the origin node to a node, and its type name then picks the node itself or one of its
 * components. The result pairs the typed address with the object whose life it depends on. Unknown
 * names and missing components end in exceptions.
 */
#include "engine/scene/component_registry.hpp"

#include "engine/scene/component.hpp"

#include <cstdlib>
#include <unordered_map>

namespace kelmora {
namespace {

// The table is built on first use, because classes register during static initialization, whose
// order across source files is not fixed. Its keys are views, so the text of a name must outlive
// it.
std::unordered_map<std::string_view, ComponentType>& Types() {
    static std::unordered_map<std::string_view, ComponentType> types;
    return types;
}

std::unordered_map<std::type_index, const ComponentType*>& TypesById() {
    static std::unordered_map<std::type_index, const ComponentType*> types;
    return types;
}

Node* FindOutwards(Node& origin, std::string_view name) {
    for (Node* scope = &origin; scope; scope = scope->ParentOrNull()) {
        if (scope->Name() == name) {
            return scope;
        }
        if (Node* found = scope->Find(name).Get()) {
            return found;
        }
    }
    return nullptr;
}

Node& FindNode(std::string_view path, const ReadContext& context) {
    if (!context.Origin) {
        throw JsonError("only a template or a scene can refer to a node");
    }
    Node* node = context.Origin;
    bool isFirst = true;
    // Only the first step searches outwards. In "../Panel/Icon", ".." moves to the parent and
    // clears `isFirst`, so "Panel" is looked for below that parent alone, and "Icon" below the
    // panel.
    for (const std::string_view name : Split(path, '/')) {
        if (name == "..") {
            node = node->ParentOrNull();
        } else if (name != ".") {
            node = isFirst ? FindOutwards(*node, name) : node->Find(name).Get();
        }
        if (!node) {
            detail::ThrowUnknownName(path, "node");
        }
        isFirst = false;
    }
    return *node;
}

detail::ResolvedReference FindOn(Node& node, std::string_view typeName) {
    if (typeName == TypeName<Node>()) {
        return {&node, &node};
    }
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        detail::ThrowUnknownName(typeName, "component");
    }
    // The first component that casts wins, so the name of a base class also finds a derived
    // component.
    for (const auto& component : node.OwnedComponents()) {
        if (void* address = type->Cast(component.get())) {
            return {address, component.get()};
        }
    }
    throw JsonError(fmt::format("the node \"{}\" has no {}", node.Name(), typeName));
}

} // namespace

void ComponentRegistry::Add(std::string_view name, std::type_index id, const ComponentType& type) {
    const auto [entry, isNew] = Types().emplace(name, type);
    if (!isNew) {
        fmt::print(stderr, "Two component classes are named {}.\n", name);
        std::abort();
    }
    // The entries of an unordered map stay where they are.
    TypesById()[id] = &entry->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

const ComponentType* ComponentRegistry::Of(const Component& component) {
    const auto found = TypesById().find(typeid(component));
    return found == TypesById().end() ? nullptr : found->second;
}

detail::ResolvedReference detail::ResolveReference(std::string_view path, std::string_view typeName,
                                                   const ReadContext& context) {
    return FindOn(FindNode(path, context), typeName);
}

std::vector<detail::ResolvedReference> detail::ResolveReferences(std::string_view pattern, std::string_view typeName,
                                                                 const ReadContext& context) {
    if (!pattern.ends_with("/*")) {
        throw JsonError("expected a list, or \"Parent/*\"");
    }
    pattern.remove_suffix(2);
    std::vector<ResolvedReference> references;
    for (const auto& child : FindNode(pattern, context).OwnedChildren()) {
        references.push_back(FindOn(*child, typeName));
    }
    return references;
}

} // namespace kelmora
