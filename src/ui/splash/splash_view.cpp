/*
 * Runs a timer bar beside the quiz refill and opens what comes next once both allow it. `OnShow`
 * starts the two together. If the refill ends first, `OnAnimationStep` finds it done and leaves
 * once past half; if the bar is full first, no further step comes, and `RefillQuizzes` leaves by
 * itself.
 */
#include "ui/splash/splash_view.hpp"

#include "backend/version/force_update_app_service.hpp"
#include "board/service/board_service.hpp"
#include "engine/core/engine.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/user/ix_user_service.hpp"
#include "quiz/service/quiz_service.hpp"
#include "ui/common_popups/force_update_popup_context.hpp"
#include "ui/common_popups/general_info_popup_context.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {

namespace {

constexpr float LAST_FILL = 0.99f;
constexpr float LAST_PERCENT = 99;
/// The share of the loading time for which the splash always stays.
constexpr float MINIMUM_STAY = 0.5f;

void ShowNoConnection() {
    const auto popups = Services::Get<IPopupManager>();
    // The low-storage notice is of the same type, and would keep this one out.
    if (popups->IsPopupActive(PopupType::GeneralInfo)) {
        popups->Hide(PopupType::GeneralInfo, nullptr);
    }
    const auto pictures = Services::Get<IInfoPopupImageAssetService>().Shared();
    popups->Show(GeneralInfoPopupContext::CreateNoNetworkPopup([] { Engine::Current().RequestQuit(); }, pictures),
                 false);
}

} // namespace

bool SplashView::IsUserRegistered() {
    // Either is enough: the synced flag, or a local profile, which is looked up only without the
    // flag.
    if (Settings().GetInt(Constants::IxUser::USER_SYNCED) == 1 || Services::Get<IIxUserService>()->Get()) {
        return true;
    }
    Logger().Error("Failed to sync user profile. Local profile is null.");
    return false;
}

void SplashView::OnCreate() {
    View::OnCreate();
    fillImage->SetFillAmount(0);
    progressText->SetText("0%");
    versionText->SetText(fmt::format("v{} {}", Platform::Get<AppInfo>()->Version, Constants::Environment));
}

void SplashView::OnShow() {
    _tween.Kill();
    // Cleared before the bar and the refill start, as both report through these flags, and a value
    // left from an earlier showing could end this one early.
    _servicesInitialized = false;
    _animationDone = false;
    _tween = Tween::FillAmount(fillImage, LAST_FILL, Ctx->LoadingTime)
                 .Eased(Ease::Linear)
                 .OnUpdate([this] { OnAnimationStep(); })
                 .OnComplete([this] { _animationDone = true; });
    RefillQuizzes();
}

void SplashView::OnAnimationStep() {
    // A bar without a duration counts as full, which also avoids a division by zero. Halfway, 99 *
    // 0.5 = 49.5 is shown as 49%.
    const float elapsed = _tween.Duration() > 0 ? _tween.Elapsed() / _tween.Duration() : 1;
    progressText->SetText(fmt::format("{}%", TruncateToInt(LAST_PERCENT * elapsed)));
    if (_servicesInitialized && elapsed > MINIMUM_STAY) {
        OnSplashViewFinished();
    }
}

Task<> SplashView::RefillQuizzes() {
    try {
        co_await Services::Get<IQuizService>()->UpdateQuizStorage();
    } catch (const std::exception& error) {
        Logger().Error(fmt::format("{} The refill at the start failed.", LogChannel::Quizzes), error);
    }
    // A failed refill counts as done as well, or the splash would wait for it for ever.
    _servicesInitialized = true;
    if (_animationDone) {
        OnSplashViewFinished();
    }
}

Task<> SplashView::OnSplashViewFinished() {
    // Stops the bar's steps before the wait for the version check, as each further step would call
    // this method again.
    _tween.Kill();
    try {
        // The version is checked first, so an outdated app gets the update popup whether the
        // player is registered or not.
        const bool mustUpdate = co_await Services::Get<IForceUpdateAppService>()->CheckSupportedVersion();
        if (mustUpdate) {
            Services::Get<IPopupManager>()->Show(std::make_shared<ForceUpdatePopupContext>(), false);
        } else if (IsUserRegistered()) {
            Services::Get<IBoardService>()->LoadBoardView(true, false);
        } else {
            ShowNoConnection();
        }
    } catch (const std::exception& error) {
        Logger().Error("Error in SplashView: {}", error.what());
    }
}

} // namespace kelmora
