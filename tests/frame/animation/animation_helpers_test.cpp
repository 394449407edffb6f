/*
 * Runs small animation components on nodes built from JSON and watches their effect from outside,
 * through reported clips, animator parameters and material offsets. Time passes only when a test
 * runs frames or seconds, so delays can be checked just before and just after they end.
 */
#include "engine/render/mesh_renderer.hpp"
#include "frame/animation/animator_listener.hpp"
#include "tests/support/engine_test.hpp"
#include "tests/support/near.hpp"

namespace kelmora {
namespace {

using AnimationHelpersTest = EngineTest;

TEST_F(AnimationHelpersTest, TheListenerReportsEachClipOnce) {
    const Ref<Node> card = Build(R"({"AnimatorListener": {}, "Animator": {
        "States": {"CardEnter": {}, "CardExit": {"Length": 0.5}}, "Transitions": [{"To": "CardExit", "If": "exit"}]}})");
    std::vector<std::pair<std::string, float>> clips;
    card->Get<AnimatorListener>()->OnAnimationClipChanged.Add(
        [&](const AnimatorClipInfo& clip) { clips.emplace_back(clip.Name, clip.Length); });
    // The first state lasts for several frames and must still be reported once. It has no length
    // of its own, so 0 is expected.
    RunFrames(3);
    card->Get<Animator>()->SetBool("exit", true);
    RunFor(1);
    EXPECT_THAT(clips, testing::ElementsAre(std::pair("CardEnter", 0), std::pair("CardExit", 0.5f)));
}

TEST_F(AnimationHelpersTest, ARandomizersDelayedTriggerNeedsItEnabled) {
    const auto fires = [&](int chance, bool staysEnabled) {
        const Ref<Node> node = Build(fmt::format(R"({{"AnimatorRandomizer": {{"_chanceToTrigger": {}, "_items":
            [{{"Animator": "Face", "Trigger": "Wink", "Delay": 0.5}}]}}, "children": [{{"name": "Face", "Animator": {{}}}}]}})",
                                                 chance));
        node->Get<Component>()->SetEnabled(staysEnabled);
        // A chance of 0 gets 300 seconds to prove that nothing fires, while 0.6 is just enough for
        // the delay of 0.5 to pass.
        RunFor(chance == 0 ? 300 : 0.6);
        return node->GetInChildren<Animator>()->GetBool("Wink");
    };
    EXPECT_FALSE(fires(0, true));
    EXPECT_FALSE(fires(100, false));
    EXPECT_TRUE(fires(100, true));
}

TEST_F(AnimationHelpersTest, AWavePassesAlongTheRowEvenAtChanceZero) {
    const Ref<Node> row = Build(R"({"name": "Row", "children": [{"Animator": {}}, {"Animator": {}}],
        "AvatarAnimationOrchestrator": {"_chanceToTrigger": 0, "_triggers": ["Hop"], "_animators": "Row/*"}})");
    const auto avatars = row->GetAllInChildren<Animator>();
    // Even at chance zero a wave starts at some point, so the test waits for the first hop instead
    // of a fixed time. The second avatar must follow between 0.9 and 1.1 seconds later.
    RunUntil([&] { return avatars[0]->GetBool("Hop"); }, 1000);
    RunFor(0.9);
    EXPECT_FALSE(avatars[1]->GetBool("Hop"));
    RunFor(0.2);
    EXPECT_TRUE(avatars[1]->GetBool("Hop"));
}

TEST_F(AnimationHelpersTest, ScrollingLeavesTheSharedMaterialAlone) {
    const auto water =
        Build(R"({"MeshRenderer": {"Shape": "Quad"}, "UVscroll": {"scrollSpeedY": 2}})")->Get<MeshRenderer>();
    // Taken before the renderer is asked for its own material, so that the comparison below is
    // with the one that other renderers may share.
    const auto shared = water->SharedMaterial();
    RunFrames(60);
    EXPECT_THAT(water->OwnMaterial().TextureOffset, IsNear(Vec2(0.5f, 2)));
    EXPECT_EQ(shared->TextureOffset, Vec2(0));
}

} // namespace
} // namespace kelmora
