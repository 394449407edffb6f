#pragma once

#include "frame/services/services.hpp"
#include "player/progression/progression_service.hpp"
#include "tests/support/game_test.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

/// The real game, on the board of a player who has just been welcomed.
class WorldScreensTest : public GameTest {
protected:
    void SetUp() override {
        Launch.FirstScene = "Board";
        Tap("StartButton");
        Services::Get<IOnboardingService>()->CompleteOnboarding();
    }

    /// Leaves time for whatever holds the button to slide in, and for the last tap to lie far enough back.
    void Tap(std::string_view button) {
        Game().WaitToSee([&](const Sight& sight) { return sight.HasButton(button); });
        Game().Wait(1);
        Game().TapButton(button);
    }

    Sight WaitForPopup(std::string_view name) {
        return Game().WaitToSee([&](const Sight& sight) { return sight.HasPopup(name); });
    }

    static ServiceRef<IPopupManager> Popups() { return Services::Get<IPopupManager>(); }
    static UserProgression& Record() { return *Services::Get<IProgressionService>()->Get(); }
    static int Coins() { return Record().Value(StatsType::Coins); }
    static void SetCoins(int coins) {
        const auto progression = Services::Get<IProgressionService>();
        Record().Set(StatsType::Coins, coins);
        progression->Update(progression->Get());
    }
};

} // namespace kelmora
