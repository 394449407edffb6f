#pragma once

#include "engine/assets/asset_visitor.hpp"
#include "engine/core/ref.hpp"
#include "engine/json/json.hpp"

#include <typeindex>

/// `KELMORA_MEMBERS` for a component class, which also lets templates name the class, and lets a `Ref` to it be a
/// field. A class template can't be named, and uses `KELMORA_MEMBERS`.
#define KELMORA_COMPONENT(Type, ...)                                                                                   \
    KELMORA_MEMBERS(Type __VA_OPT__(, ) __VA_ARGS__)                                                                   \
    [[maybe_unused]] static inline const bool KELMORA_IS_REGISTERED = ::kelmora::ComponentRegistry::Register<Type>();

namespace kelmora {

class Component;

struct ComponentType {
    /// Null for an abstract class.
    Component* (*Create)() = nullptr;
    void (*ReadFields)(Component&, const JsonValue&, const ReadContext&) = nullptr;
    /// The component's address as this type; null when it is none.
    void* (*Cast)(Component*) = nullptr;
    /// Shows the visitor what the component holds through its listed fields, those of its base classes included.
    void (*VisitAssets)(Component&, AssetVisitor&) = nullptr;
};

/// The component classes by name. They enter themselves before `main`.
namespace ComponentRegistry {

/// Two classes of one name end the program.
void Add(std::string_view name, std::type_index id, const ComponentType& type);
const ComponentType* Find(std::string_view name);
/// That of the component's own class; null for a class that is not registered.
const ComponentType* Of(const Component& component);

template <class T>
bool Register() {
    ComponentType type;
    type.Cast = [](Component* component) -> void* { return dynamic_cast<T*>(component); };
    type.VisitAssets = [](Component& component, AssetVisitor& visitor) {
        VisitHeldAssets(static_cast<T&>(component), visitor);
    };
    if constexpr (std::is_default_constructible_v<T>) {
        type.Create = []() -> Component* { return new T(); };
        type.ReadFields = [](Component& component, const JsonValue& fields, const ReadContext& context) {
            Json::ReadInto(fields, static_cast<T&>(component), context);
        };
    }
    Add(TypeName<T>(), typeid(T), type);
    return true;
}

} // namespace ComponentRegistry

namespace detail {

struct ResolvedReference {
    void* Address;
    Lifetime Life;
};

ResolvedReference ResolveReference(std::string_view path, std::string_view typeName, const ReadContext& context);
std::vector<ResolvedReference> ResolveReferences(std::string_view pattern, std::string_view typeName,
                                                 const ReadContext& context);

} // namespace detail

/// In a template a reference is a node's name, or a path "A/B" of names: the nearest such node, looked for at and below
/// the component's own node first, then at and below its parent, and so on up. "." and ".." are the node itself and
/// its parent, and a list may be "A/*" for all children of A. `T` is found by its name, so it may be incomplete.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const JsonValue& json, Ref<T>& value, const ReadContext& context) {
        value = json.IsNull() ? Ref<T>() : From(detail::ResolveReference(json.AsText(), TypeName<T>(), context));
    }

    static std::vector<Ref<T>> ReadAll(std::string_view pattern, const ReadContext& context) {
        std::vector<Ref<T>> references;
        for (const auto& resolved : detail::ResolveReferences(pattern, TypeName<T>(), context)) {
            references.push_back(From(resolved));
        }
        return references;
    }

    static bool IsUnset(const Ref<T>& value) { return !value; }

private:
    static Ref<T> From(const detail::ResolvedReference& resolved) {
        return Ref<T>(static_cast<T*>(resolved.Address), resolved.Life);
    }
};

} // namespace kelmora
