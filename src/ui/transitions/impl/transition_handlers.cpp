/*
 * Turns a request to cover the screen into a popup's context, shows that popup, and passes its
 * completion signals back to the requester. The popup's context is followed before it is shown, so
 * that no early signal is lost. TransitionOut goes the other way and raises the popup's trigger.
 * When the doors can't be shown, both steps are answered without a popup.
 */
#include "ui/transitions/impl/transition_handlers.hpp"

#include "board/model/tile_type_extensions.hpp"
#include "content/assets/asset_services.hpp"
#include "content/themes/mini_game_theme.hpp"
#include "engine/graphics/sprite.hpp"
#include "frame/logging/logger.hpp"
#include "frame/services/services.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

namespace {

void ShowBeneathOthers(std::shared_ptr<IPopupContext> context) {
    Services::Get<IPopupManager>()->Show(std::move(context), false);
}

/// What the doors show of a tile beyond their own art: its host, who differs from one kind of tile to another, so that
/// the host that they showed last is no guide to it.
Task<Readied> ReadyHostOf(TileType tile) {
    try {
        const auto host = co_await Services::Get<IAvatarAssetService>()->LoadAvatarAsyncFullPath(DoorsHostOf(tile));
        if (!host) {
            co_return {};
        }
        co_return co_await ReadyPictures({host->GetTexture()}, {host});
    } catch (const std::exception&) {
        // The doors' showing meets the same fault, and reports it.
        co_return {};
    }
}

} // namespace

std::string DoorsHostOf(TileType tile) {
    return TileTypeExtensions::ToHostImagePath(tile) + "_large";
}

void ReadyDoorsFor(TileType tile) {
    Services::Get<IPopupManager>()->Prepare(PopupType::SlidingDoorsTransition, ReadyHostOf(tile));
}

void PopupTransitionHandler::TransitionOut() {
    if (_popupContext) {
        _popupContext->TriggerTransitionOut.Raise();
    }
}

void PopupTransitionHandler::Follow(std::shared_ptr<ITransitionPopupContext> popupContext) {
    _popupContext = std::move(popupContext);
    _popupContext->TransitionInCompleted.Add(this, &PopupTransitionHandler::OnTransitionInCompleted);
    _popupContext->TransitionOutCompleted.Add(this, &PopupTransitionHandler::OnTransitionOutCompleted);
}

// Reads the request at the moment of the signal, so a popup context that is followed only once
// still answers whichever request was accepted last.
void PopupTransitionHandler::OnTransitionInCompleted() const {
    _context->TransitionInCompleted.Raise();
}

void PopupTransitionHandler::OnTransitionOutCompleted() const {
    _context->TransitionOutCompleted.Raise();
}

void SolidColorFadeHandler::TransitionIn(std::shared_ptr<ITransitionContext> context) {
    // The reference outlives the move, because the handler keeps the request; a request of another
    // class throws std::bad_cast.
    const auto& request = Accept<SolidColorTransitionContext>(std::move(context));
    const auto fade = std::make_shared<SolidColorTransitionPopupContext>();
    fade->Color = request.Color;
    fade->Duration = request.Duration;
    Follow(fade);
    ShowBeneathOthers(fade);
}

void CloudsFadeHandler::Initialize() {
    // One context serves all cloud transitions and is followed here once; TransitionIn replaces
    // this banner before the popup is shown.
    _clouds = std::make_shared<CloudTransitionPopupContext>(BannerType::Africa);
    Follow(_clouds);
}

void CloudsFadeHandler::TransitionIn(std::shared_ptr<ITransitionContext> context) {
    _clouds->BannerType = Accept<CloudTransitionContext>(std::move(context)).BannerType;
    ShowBeneathOthers(_clouds);
}

void SlidingDoorsTransitionHandler::TransitionIn(std::shared_ptr<ITransitionContext> context) {
    // Lets go of the previous doors, so that a TransitionOut during the theme's loading does not
    // raise the trigger of their context.
    _popupContext = nullptr;
    Cover(Accept<SlidingDoorsTransitionContext>(std::move(context)).TileType);
}

void SlidingDoorsTransitionHandler::TransitionOut() {
    if (std::exchange(_isUncovered, false)) {
        OnTransitionOutCompleted();
    } else {
        PopupTransitionHandler::TransitionOut();
    }
}

Task<> SlidingDoorsTransitionHandler::Cover(TileType tile) {
    try {
        co_return co_await ShowDoors(tile);
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("The doors of {} can't be shown.", tile), error);
    }
    // Set before the signal, since the caller may call TransitionOut from inside it; with the flag
    // still false after a failed theme, that call would find no popup context and report nothing.
    _isUncovered = true;
    OnTransitionInCompleted();
}

Task<> SlidingDoorsTransitionHandler::ShowDoors(TileType tile) {
    const ThemeName themeName = TileTypeExtensions::ToThemeName(tile);
    const auto theme = co_await Services::Get<IThemeService>()->GetTheme<MiniGameTheme>(themeName);
    if (!theme) {
        // Puts a null theme on the same path as a load that throws: Cover logs it and goes on
        // uncovered.
        throw AssetError(fmt::format("The theme {} did not load.", themeName));
    }
    const auto doors = std::make_shared<SlidingDoorsTransitionPopupContext>();
    doors->TintColor = theme->TransitionColor;
    doors->AvatarPath = DoorsHostOf(tile);
    doors->Title = TileTypeExtensions::ToTileTitle(tile);
    Follow(doors);
    ShowBeneathOthers(doors);
}

} // namespace kelmora
