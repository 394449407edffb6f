/*
 * Runs particle systems built from JSON for a set time and checks how many particles live, where
 * they are and when they end. Particles are simulated by the frames that RunFor and RunFrames
 * advance, so the expected numbers depend on those times. The last test follows them into a
 * canvas, where UiParticles makes a mesh of them and a ParticleAttractor takes them in.
 */
#include "engine/core/random.hpp"
#include "engine/particles/particle_attractor.hpp"
#include "engine/particles/ui_particles.hpp"
#include "tests/support/near.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

class ParticlesTest : public UiTest {
protected:
    Ref<ParticleSystem> Make(const std::string& fields) {
        return Build("{\"ParticleSystem\": " + fields + "}")->Get<ParticleSystem>();
    }
};

TEST_F(ParticlesTest, EmitsByRateAndBurstsWithoutTouchingTheGamesChance) {
    // Counts after 2.25 seconds. The looping bursts give 3 at 0, 1 and 2 seconds and 2 at 0.5 and
    // 1.5, so 9 + 4 = 13. The delay of 3 has not passed yet, and particles with a life of 1 are
    // gone.
    const std::pair<std::string, int> cases[] = {
        {R"({"Life": 9, "Rate": 10.5})", 10},
        {R"({"Life": 9, "Burst": 3, "Bursts": [{"Time": 0.5, "Count": 2}], "Loop": true})", 13},
        {R"({"Life": 9, "Burst": 3, "Delay": 3})", 0},
        {R"({"Life": 9, "Burst": 50, "MaxParticles": 7})", 7},
        {R"({"Life": 1, "Burst": 5})", 0},
        {R"({"Life": 9, "Rate": 1, "Loop": true, "Prewarm": true})", 9},
    };
    // The first draw after seeding is noted and the seed set again; if any system drew from
    // Random, the last check would get a later number.
    Random::Seed(3);
    const float draw = Random::Value();
    Random::Seed(3);
    for (const auto& [fields, expected] : cases) {
        const Ref<ParticleSystem> system = Make(fields);
        RunFor(2.25);
        EXPECT_EQ(std::ssize(system->Particles()), expected) << fields;
    }
    EXPECT_EQ(Random::Value(), draw);
}

TEST_F(ParticlesTest, OnlyLocalParticlesMoveWithTheirEmitter) {
    for (const auto& [space, x] : {std::pair("Local", 5), std::pair("World", 0)}) {
        const auto system = Make(fmt::format(R"({{"Burst": 1, "Speed": 2, "Spread": 0, "Space": "{}"}})", space));
        system->GetNode().SetLocalScale(3);
        RunFrames(31);
        // Moved after the last frame, so only ToWorld can carry the local particle along to 5.
        system->GetNode().SetPosition({5, 0, 0});
        EXPECT_THAT(system->ToWorld(system->Particles().front().Position), IsNear(Vec3(x, 3, 0)));
    }
}

TEST_F(ParticlesTest, AnEffectOfSeveralStopsAsOneAndThenRemovesItself) {
    const Ref<Node> effect = Build(R"({"ParticleSystem": {"Loop": true, "DestroyWhenDone": true},
        "children": [{"ParticleSystem": {"Loop": true, "Rate": 20}}]})");
    RunFor(2);
    // Only the root is told to stop. The looping child has to stop with it, or its new particles
    // would keep the effect alive.
    effect->Get<ParticleSystem>()->Stop();
    RunFor(0.5);
    EXPECT_TRUE(effect);
    RunFor(0.6);
    EXPECT_FALSE(effect);
}

TEST_F(ParticlesTest, InACanvasTheyAreQuadsThatAnAttractorCollects) {
    const Ref<Node> coins = Show(R"({"name": "Coins", "RectTransform": {}, "UiParticles": {},
        "ParticleSystem": {"Burst": 4, "Speed": 300, "Sprites": ["kit/coin"]},
        "children": [{"position": [100, 300, 0], "ParticleAttractor": {"Source": "Coins"}}]})");
    int arrivals = 0;
    coins->GetInChildren<ParticleAttractor>()->Attracted.Add([&] { ++arrivals; });
    RunFrames(57);
    const Ref<UiParticles> graphic = coins->Get<UiParticles>();
    // Four corners for each of 4 particles, so none has been collected yet.
    EXPECT_EQ(graphic->CurrentMesh().Vertices.size(), 16);
    EXPECT_LT(glm::distance(graphic->MeshBounds().Center(), Vec2(100, 300)), 5);
    RunFrames(6);
    EXPECT_EQ(arrivals, 4);
    EXPECT_TRUE(graphic->CurrentMesh().Vertices.empty());
}

} // namespace
} // namespace kelmora
