#pragma once

#include "engine/core/strings.hpp"

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <fmt/format.h>

#include <array>
#include <optional>
#include <string>

namespace kelmora {

/// An enumeration followed by `BOOST_DESCRIBE_ENUM(Name, Values...)`. It formats and parses by name.
template <class E>
concept NamedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
    E Value;
    std::string_view Name;
};

/// Every value with its name, in declaration order.
template <NamedEnum E>
inline constexpr auto Enumerators = []<template <class...> class List, class... D>(List<D...>) {
    return std::array{Enumerator<E>{D::value, D::name}...};
}(boost::describe::describe_enumerators<E>());

/// The value's name, or its digits when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& enumerator : Enumerators<E>) {
        if (enumerator.Value == value) {
            return std::string(enumerator.Name);
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// The value of that name, whatever its letter case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& enumerator : Enumerators<E>) {
        if (EqualsIgnoringCase(enumerator.Name, name)) {
            return enumerator.Value;
        }
    }
    return std::nullopt;
}

} // namespace kelmora

template <kelmora::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(kelmora::EnumName(value), context);
    }
};
