#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// Lists the members of a type once, for JSON records, data assets and templates alike. It goes last in the class,
/// where it sees private members; the members of a listed base class come first by themselves.
///
///     struct Profile {
///         std::string ScreenName;
///         int Build = 0;
///         KELMORA_MEMBERS(Profile, ScreenName, Named("build", Build))
///     };
///
/// A member that is an asset or a `Ref` must be given by authored content, unless it is listed as `Optional(_icon)`.
#define KELMORA_MEMBERS(Type, ...)                                                                                     \
    friend struct ::kelmora::detail::MemberAccess;                                                                     \
    template <class KelmoraDerived>                                                                                    \
        requires(!std::is_same_v<KelmoraDerived, Type>)                                                                \
    friend Type* KelmoraListedBase(Type* base, std::type_identity<KelmoraDerived>) {                                   \
        return base;                                                                                                   \
    }                                                                                                                  \
    template <class KelmoraVisitor>                                                                                    \
    void KelmoraVisit(KelmoraVisitor& visitor) {                                                                       \
        ::kelmora::detail::MemberAccess::VisitBase(*this, visitor);                                                    \
        ::kelmora::detail::VisitEach(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                \
    }

namespace kelmora {

namespace detail {

enum class MemberUse { Plain, Optional, Computed, NumberAsText };

/// A member with a remark. `T` is a reference, except for a computed value.
template <class T>
struct Annotated {
    std::string_view Key;
    T Value;
    MemberUse Use;
};

/// Takes the next entry off the text of a member list and gives the member's name in it.
std::string_view TakeMemberName(std::string_view& names);

template <class Visitor, class T>
void VisitOne(Visitor& visitor, std::string_view name, T& member) {
    visitor(name, member, MemberUse::Plain);
}

template <class Visitor, class T>
void VisitOne(Visitor& visitor, std::string_view name, Annotated<T>& member) {
    visitor(member.Key.empty() ? name : member.Key, member.Value, member.Use);
}

template <class Visitor, class... Members>
void VisitEach([[maybe_unused]] Visitor& visitor, [[maybe_unused]] std::string_view names, Members&&... members) {
    (VisitOne(visitor, TakeMemberName(names), members), ...);
}

struct MemberAccess {
    template <class T>
    static constexpr bool IS_LISTED = requires(T& object, int& visitor) { object.KelmoraVisit(visitor); };

    /// Calls `visitor(name, member, use)` for each member.
    template <class T, class Visitor>
    static void Visit(T& object, Visitor& visitor) {
        object.KelmoraVisit(visitor);
    }

    /// Overload resolution finds the nearest base class that has a list of its own.
    template <class T, class Visitor>
    static void VisitBase(T& object, Visitor& visitor) {
        if constexpr (requires { KelmoraListedBase(&object, std::type_identity<T>()); }) {
            Visit(*KelmoraListedBase(&object, std::type_identity<T>()), visitor);
        }
    }
};

} // namespace detail

template <class T>
concept HasMemberList = detail::MemberAccess::IS_LISTED<T>;

/// An asset or a reference that authored content may leave out.
template <class T>
detail::Annotated<T&> Optional(T& member) {
    return {{}, member, detail::MemberUse::Optional};
}

/// The same, under a key that is not its name.
template <class T>
detail::Annotated<T&> Optional(std::string_view key, T& member) {
    return {key, member, detail::MemberUse::Optional};
}

/// A member whose key is not its name.
template <class T>
detail::Annotated<T&> Named(std::string_view key, T& member) {
    return {key, member, detail::MemberUse::Plain};
}

/// A text that is also read from a number, as the number is written: for an id that a peer may give either way. It is
/// always written as text.
inline detail::Annotated<std::string&> NumberAsText(std::string& member) {
    return {{}, member, detail::MemberUse::NumberAsText};
}

/// A derived value that is written and never read back.
template <class T>
detail::Annotated<T> Computed(std::string_view key, T value) {
    return {key, std::move(value), detail::MemberUse::Computed};
}

} // namespace kelmora
