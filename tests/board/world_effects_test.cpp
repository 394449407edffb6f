#include "board/props/step_reward.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/texture.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/canvas.hpp"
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
                for (const std::shared_ptr<Sprite>& sprite : system->Sprites) {
                    const Texture& page = *sprite->GetTexture();
                    if (int64_t{page.Width()} * page.Height() > int64_t{512} * 512) {
                        ASSERT_GT(page.Halvings(), 0) << "at frame " << frame << ", a page of " << page.Width();
                    }
                }
                drawn += static_cast<int>(system->Particles().size());
            }
        }
        EXPECT_GT(drawn, 0);
    }
}

} // namespace
} // namespace kelmora
