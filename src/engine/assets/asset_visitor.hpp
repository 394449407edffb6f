#pragma once

#include "engine/assets/asset.hpp"

#include <optional>
#include <ranges>

namespace kelmora {

/// Is shown the assets that an object holds through its listed members: in lists, maps and optionals, in records, and
/// in the members of data assets.
class AssetVisitor {
public:
    virtual ~AssetVisitor() = default;

    /// Returns whether to go on into the asset's own members, if it has a list of them. Each holder of a shared asset
    /// shows it again.
    virtual bool Visit(const std::shared_ptr<Asset>& asset) = 0;
};

namespace detail {

template <class T>
void VisitHeldAssets(T& value, AssetVisitor& visitor);

struct HeldAssetWalker {
    AssetVisitor& Visitor;

    template <class T>
    void operator()(std::string_view /*name*/, T& member, MemberUse /*use*/) {
        VisitHeldAssets(member, Visitor);
    }
};

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept PairLike = requires(T& pair) {
    pair.first;
    pair.second;
};

/// Texts and numbers hold no asset, and a list of them is not worth walking.
template <class T>
constexpr bool MAY_HOLD_ASSETS = !std::is_arithmetic_v<T> && !std::is_enum_v<T> && !std::is_same_v<T, std::string>;

template <class T>
void VisitHeldAssets(T& value, AssetVisitor& visitor) {
    using Value = std::remove_const_t<T>;
    if constexpr (IsSharedPointer<Value>::value) {
        using Element = std::remove_const_t<typename Value::element_type>;
        if constexpr (std::derived_from<Element, Asset>) {
            if (value && visitor.Visit(std::const_pointer_cast<Element>(value))) {
                if constexpr (HasMemberList<Element>) {
                    VisitHeldAssets(const_cast<Element&>(*value), visitor);
                }
            }
        }
    } else if constexpr (IsOptional<Value>::value) {
        if (value) {
            VisitHeldAssets(*value, visitor);
        }
    } else if constexpr (HasMemberList<Value>) {
        HeldAssetWalker walker{visitor};
        MemberAccess::Visit(const_cast<Value&>(value), walker);
    } else if constexpr (MAY_HOLD_ASSETS<Value> && std::ranges::range<Value>) {
        using Item = std::remove_cvref_t<std::ranges::range_reference_t<Value>>;
        if constexpr (PairLike<Item>) {
            if constexpr (MAY_HOLD_ASSETS<std::remove_cvref_t<decltype(std::declval<Item&>().second)>>) {
                for (auto& item : value) {
                    VisitHeldAssets(item.second, visitor);
                }
            }
        } else if constexpr (MAY_HOLD_ASSETS<Item>) {
            for (auto& item : value) {
                VisitHeldAssets(item, visitor);
            }
        }
    }
}

} // namespace detail

/// Shows the visitor every asset that a listed object holds.
template <HasMemberList T>
void VisitHeldAssets(T& object, AssetVisitor& visitor) {
    detail::VisitHeldAssets(object, visitor);
}

} // namespace kelmora
