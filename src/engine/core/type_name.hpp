#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace kelmora {

/// The qualified name of a type, which may be incomplete: "kelmora::IViewManager".
template <class T>
constexpr std::string_view FullTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = signature.find(marker) + marker.size();
    return signature.substr(start, signature.size() - start - 1);
}

constexpr std::string_view WithoutScope(std::string_view name) {
    const auto scopeEnd = name.substr(0, name.find('<')).rfind("::");
    return scopeEnd == std::string_view::npos ? name : name.substr(scopeEnd + 2);
}

/// The name of a type without its namespaces: "IViewManager".
template <class T>
constexpr std::string_view TypeName() {
    return WithoutScope(FullTypeName<T>());
}

/// The same two names for an object's run-time type: `TypeName(typeid(object))`.
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

} // namespace kelmora
