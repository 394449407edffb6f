#pragma once

#include "content/rendering3d/banner_type.hpp"
#include "engine/math/color.hpp"
#include "engine/math/ease.hpp"
#include "frame/core/constants.hpp"
#include "ui/popups/popup_context.hpp"

namespace kelmora {

/// How the owner of a popup that covers the screen follows it and ends it. Most callers want `ITransitionService`.
class ITransitionPopupContext {
public:
    virtual ~ITransitionPopupContext() = default;

    /// Seconds that the exit takes before the popup's hide begins.
    virtual float DelayForExitAnimation() const { return 0; }

    /// The screen is covered.
    Signal<> TransitionInCompleted;
    /// The owner raises it to start the exit.
    Signal<> TriggerTransitionOut;
    Signal<> TransitionOutCompleted;
};

struct SolidColorTransitionPopupContext final : PopupContext<EmptyPopupResult>, ITransitionPopupContext {
    PopupType Type() const override { return PopupType::ScreenTransition; }

    /// Of each fade, in seconds.
    float Duration = 0.5f;
    /// None for a tween's usual one.
    std::optional<kelmora::Ease> Ease;
    kelmora::Color Color = kelmora::Color::Black();
};

struct SlidingDoorsTransitionPopupContext final : PopupContext<EmptyPopupResult>, ITransitionPopupContext {
    PopupType Type() const override { return PopupType::SlidingDoorsTransition; }

    Color TintColor;
    std::string Title;
    /// The address of the host's picture.
    std::string AvatarPath;
};

struct CloudTransitionPopupContext final : PopupContext<EmptyPopupResult>, ITransitionPopupContext {
    explicit CloudTransitionPopupContext(kelmora::BannerType bannerType) : BannerType(bannerType) {}

    PopupType Type() const override { return PopupType::CloudTransition; }
    float DelayForExitAnimation() const override { return Constants::WAIT_TIME_FOR_CLOUD_TRANSITION; }

    kelmora::BannerType BannerType;
    Signal<kelmora::BannerType> RequestBannerChange;
};

} // namespace kelmora
