/*
 * Pairs the input of each tile event popup with the type of its outcome. An opener fills a
 * context, whose `Type` names the popup, and the template argument of `PopupContext` fixes which
 * result struct belongs to it. Rewards travel in the results as shared pointers, which are null
 * until someone sets them.
 */
#pragma once

#include "board/model/board_event_result.hpp"
#include "engine/core/ref.hpp"
#include "ui/popups/popup_context.hpp"

/// What the tile events and their popups hand each other.
namespace kelmora {

// Held below only through `Ref` and `shared_ptr`, so a declaration is enough here.
class Camera;
class Sprite;
struct ChanceEventContent;

/// Which card the chance popup is to draw.
enum class ChanceEventType {
    Random,
    LostBags,
    Hitch,
    Delay,
    DeniedVisa,
    MessedUpBooking,
    NextCountry,
    NextFlag,
    Birthday,
    TravelBonus,
    VIP
};
// Repeats the enumerators for run-time reflection. One that is added above has to be added here
// too, or a lookup of its name won't find it.
BOOST_DESCRIBE_ENUM(ChanceEventType, Random, LostBags, Hitch, Delay, DeniedVisa, MessedUpBooking, NextCountry, NextFlag,
                    Birthday, TravelBonus, VIP)

struct ChancePopupResult final : IPopupResult {
    explicit ChancePopupResult(BoardEventResult result = {}) : Result(std::move(result)) {}

    BoardEventResult Result;
};

struct ChancePopupContext final : PopupContext<ChancePopupResult> {
    // `Card` is no parameter: it starts out null, and an opener that has drawn a card sets it
    // afterwards.
    ChancePopupContext(Ref<Camera> mainCamera, ChanceEventType eventType)
        : MainCamera(std::move(mainCamera)), EventType(eventType) {}
    PopupType Type() const override { return PopupType::ChanceEvent; }

    Ref<Camera> MainCamera;
    ChanceEventType EventType;
    /// The card to show, when its opener drew it ahead to ready its pictures; else the popup draws one of the kind.
    std::shared_ptr<ChanceEventContent> Card;
};

struct CommunityChestPopupResult final : IPopupResult {
    // The type is written with its namespace because the member takes the same name, which would
    // otherwise change its meaning inside the struct. `Camera` below needs this too.
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
};

struct CommunityChestPopupContext final : PopupContext<CommunityChestPopupResult> {
    CommunityChestPopupContext(Ref<kelmora::Camera> camera, int money) : Camera(std::move(camera)), Money(money) {}
    PopupType Type() const override { return PopupType::CommunityChest; }

    Ref<kelmora::Camera> Camera;
    int Money;
};

struct BonusGamePopupResult final : IPopupResult {
    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
    /// The purses that were picked.
    int Attempts = 0;
};

// Takes no input; the context serves only to name the popup and its result type.
struct BonusGamePopupContext final : PopupContext<BonusGamePopupResult> {
    PopupType Type() const override { return PopupType::BonusGame; }
};

struct FriendEventPopupResult final : IPopupResult {
    // The bundle is null by default, so a reader has to test it before use.
    explicit FriendEventPopupResult(std::shared_ptr<kelmora::RewardBundle> rewardBundle = {})
        : RewardBundle(std::move(rewardBundle)) {}

    std::shared_ptr<kelmora::RewardBundle> RewardBundle;
};

struct FriendEventPopupContext final : PopupContext<FriendEventPopupResult> {
    FriendEventPopupContext(std::string username, std::shared_ptr<Sprite> avatar)
        : Username(std::move(username)), Avatar(std::move(avatar)) {}
    PopupType Type() const override { return PopupType::FriendEvent; }

    std::string Username;
    std::shared_ptr<Sprite> Avatar;
};

} // namespace kelmora
