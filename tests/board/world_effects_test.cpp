#include "board/props/step_reward.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/canvas.hpp"
#include "player/level_up/level_up_popup_context.hpp"
#include "player/progression/player_level_registry.hpp"
#include "player/rewards/reward_bundle.hpp"
#include "player/upgrades/upgrade_controller.hpp"
#include "player/upgrades/upgrade_service.hpp"
#include "tests/board/board_test.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {
namespace {

/// On a phone whose screen has more pixels to a unit than the canvas, where the art of the board's pages is halved.
class WorldEffectsTest : public BoardTest {
protected:
    WorldEffectsTest() { Launch.Size = Vec2i{540, 1170}; }

    static Ref<UpgradeController> Building(int place) { return CurrentBoard()->Upgrades()->GetUpgrades().at(place); }

    void BuyLandmark(int place) {
        Game().TapButton("ExploreButton");
        Game().Frames(90);
        const Upgrade& landmark = *Services::Get<IAreaService>()->Get(0)->Upgrades.at(place);
        SetStat(StatsType::Coins, landmark.Cost);
        Services::Get<IUpgradeService>()->AcquireUpgradeWithId(landmark.Id);
    }

    /// Fails for a page too large to be made finer at once that is to go whole.
    static void ExpectHalved(const ParticleSystem& system, int frame) {
        for (const std::shared_ptr<Sprite>& sprite : system.Sprites) {
            const Texture& page = *sprite->GetTexture();
            if (int64_t{page.Width()} * page.Height() > int64_t{512} * 512) {
                ASSERT_GT(page.Halvings(), 0) << "at frame " << frame << ", a page of " << page.Width();
            }
        }
    }

    void PassTheStart() {
        Pin()->SetTile(static_cast<int>(CurrentBoard()->Tiles()->GetAllTiles().size()) - 1, false, false);
        Game().Wait(1);
        Pin()->Move(2);
    }
};

// The world's effects are drawn near the camera, their pieces larger than the screens' art of the same shapes. Drawn
// from a page of the board's art, each had that page, some 12 MB against 3 halved, sent whole for as long as it played
// and a few seconds more, and its first frames drew the halved page stretched while a worker made the whole one. So
// none has a page too large to be made finer at once sent whole.
TEST_F(WorldEffectsTest, AnEffectInTheWorldIsDrawnFromArtOfItsSizeWithoutAPageSentWhole) {
    struct Case {
        const char* Name;
        std::function<void()> Start;
        std::function<Ref<Node>()> Effect;
    };
    // A landmark once bought stays bought.
    const Case cases[] = {
        {"a rising landmark's dust", [this] { BuyLandmark(0); },
         [] { return Building(0)->GetNode().Find("Effects/BuildingDust"); }},
        {"a built landmark's confetti and sparkles", [this] { BuyLandmark(1); },
         [] { return Building(1)->GetNode().Find("Effects/BuildingDone"); }},
        {"the confetti of a lap", [this] { PassTheStart(); },
         [] {
             const Ref<StepReward> sign = Scenes::Find<StepReward>();
             const Ref<Node> confetti = sign ? sign->GetNode().Find("Confetti") : nullptr;
             return confetti && confetti->ActiveInHierarchy() ? confetti : nullptr;
         }},
    };
    ASSERT_GT(Canvas::ScaleFactor(), 1.3f);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Restart();
        test.Start();
        const auto playing = [&] {
            const Ref<Node> effect = test.Effect();
            const auto systems = effect && effect->ActiveInHierarchy() ? effect->GetAllInChildren<ParticleSystem>()
                                                                       : std::vector<Ref<ParticleSystem>>{};
            return std::ranges::any_of(systems, [](const Ref<ParticleSystem>& system) { return system->IsAlive(); })
                       ? effect
                       : nullptr;
        };
        Ref<Node> effect;
        for (int frame = 0; frame < 900 && !effect; ++frame) {
            Game().Frames(1);
            effect = playing();
        }
        ASSERT_TRUE(effect);
        int drawn = 0;
        for (int frame = 0; frame < 240; ++frame) {
            Game().Frames(1);
            effect = playing();
            if (!effect) {
                break;
            }
            for (const Ref<ParticleSystem>& system : effect->GetAllInChildren<ParticleSystem>()) {
                ASSERT_NO_FATAL_FAILURE(ExpectHalved(*system, frame));
                drawn += static_cast<int>(system->Particles().size());
            }
        }
        EXPECT_GT(drawn, 0);
    }
}

// The medal of a level-up leaps as the level's number changes, and its clip foresees the confetti that bursts from it
// at its largest, 1.16 times its rest: drawn from the page of the board's art, that burst had the whole page readied.
TEST_F(WorldEffectsTest, ALevelUpsMedalForeseesItsBurstWithoutAPageOfTheBoardSentWhole) {
    ASSERT_GT(Canvas::ScaleFactor(), 1.3f);
    const auto levels = Services::Get<PlayerLevelRegistry>();
    const RewardsList rewards = RewardBundleExtension::ToRewardsList(RewardBundle::Create({.Coins = 100}));
    Services::Get<IPopupManager>()->Show(
        std::make_shared<LevelUpPopupContext>(levels->Table[1], levels->Table[2], rewards, 10, 25, true, nullptr),
        true);
    Game().WaitUntil([] { return bool(Scenes::Find("LevelUpPopup/LevelUp/Medal/Burst")); });
    const Ref<Node> burst = Scenes::Find("LevelUpPopup/LevelUp/Medal/Burst");
    const std::vector<Ref<ParticleSystem>> systems = burst->GetAllInChildren<ParticleSystem>();
    ASSERT_FALSE(systems.empty());
    bool hasBurst = false;
    for (int frame = 0; frame < 240; ++frame) {
        Game().Frames(1);
        for (const Ref<ParticleSystem>& system : systems) {
            ASSERT_NO_FATAL_FAILURE(ExpectHalved(*system, frame));
        }
        hasBurst = hasBurst || burst->ActiveInHierarchy();
    }
    EXPECT_TRUE(hasBurst);
}

} // namespace
} // namespace kelmora
