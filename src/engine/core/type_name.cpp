/*
 * Turns the compiler's mangled name for a run-time type into a readable one, with or without its
 * namespaces.
 */
#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kelmora {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free` as the deleter. It returns null
    // on failure, and then the raw name stands in.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    // WithoutScope returns a view into the temporary full name, so the copy has to be made within
    // this statement.
    return std::string(WithoutScope(FullTypeName(type)));
}

} // namespace kelmora
