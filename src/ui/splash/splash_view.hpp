#pragma once

#include "engine/ui/image.hpp"
#include "frame/views/view.hpp"
#include "ui/controls/fancy_text_controller.hpp"
#include "ui/splash/splash_context.hpp"

namespace kelmora {

/// The first view of a run. Its bar is only a timer, which stops at 99 %. It leaves once the quiz stores are refilled
/// and half the time has passed: for the force-update popup, the board, or the no-connection popup.
class SplashView final : public View<SplashContext> {
public:
    /// Logs an error when the player is not.
    static bool IsUserRegistered();

private:
    void OnCreate() override;
    void OnContextSet(std::shared_ptr<SplashContext> /*context*/) override {}
    void OnShow() override;
    void OnHide() override { _tween.Kill(); }

    void OnAnimationStep();
    Task<> RefillQuizzes();
    Task<> OnSplashViewFinished();

    Ref<Image> fillImage;
    Ref<FancyTextController> progressText;
    Ref<Text> versionText;
    Tween _tween;
    bool _servicesInitialized = false;
    bool _animationDone = false;
    KELMORA_COMPONENT(SplashView, fillImage, progressText, versionText)
};

} // namespace kelmora
