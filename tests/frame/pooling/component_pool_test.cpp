/*
 * Checks that a pool fills itself at the start, grows on demand and hands idle elements out again
 * in the order they came back.
 */
#include "frame/pooling/component_pool.hpp"
#include "frame/pooling/component_pool_element.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

// Gives the pool template a concrete component type, which the JSON can name.
class ElementPool final : public ComponentPool<ComponentPoolElement> {
    KELMORA_COMPONENT(ElementPool)
};

using ComponentPoolTest = EngineTest;

TEST_F(ComponentPoolTest, HandsOutTheOldestIdleOneAndGrowsWhenEmpty) {
    AddAsset("element.template.json", R"({"ComponentPoolElement": {}})");
    const auto pool = Build(R"({"ElementPool": {"_template": "element", "_initialPoolSize": 2}})")->Get<ElementPool>();
    EXPECT_EQ(pool->GetNode().ChildCount(), 2);
    // Two elements are idle and three are wanted, so one more is made.
    const auto taken = pool->GetFromPool(3);
    EXPECT_EQ(pool->GetNode().ChildCount(), 3);

    taken[2]->SetParentPool(pool);
    taken[2]->ReturnToPool();
    pool->ReturnToPool(taken[1]);
    pool->ReturnToPool(taken[0]);
    // The idle order is 2, 1, 0. Destroying 1 while it waits means the pool must skip it and hand
    // out 2 and 0.
    taken[1]->GetNode().Destroy();
    RunFrames();
    EXPECT_THAT(pool->GetFromPool(2), testing::ElementsAre(taken[2], taken[0]));
}

} // namespace
} // namespace kelmora
