/*
 * Opens the exploration bar at three window sizes, with every number of landmarks bought from none
 * to all, and measures what is on screen. The fixture sets the launch size; the test then resizes
 * the game, rewrites the unlocked upgrades, opens the bar and turns cards and arrows into
 * horizontal spans. Those spans tell whether a card is shown, cut off or out of view, and whether
 * an arrow stands on each side where cards are hidden.
 */
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scenes.hpp"
#include "player/upgrades/upgrade_card.hpp"
#include "tests/world/world_screens_test.hpp"
#include "world/areas/area_service.hpp"

namespace kelmora {
namespace {

/// From left to right, in window pixels.
struct Span {
    float Left = 0;
    float Right = 0;

    static Span Of(const Node& node) {
        const auto [left, right] = std::ranges::minmax(node.GetRect().WorldCorners(), {}, [](Vec3 at) { return at.x; });
        return {left.x, right.x};
    }
    // The half pixel of slack works in opposite directions: Holds forgives an overhang of 0.5,
    // while Meets ignores an overlap that small. With a window from 0 to 540, a card that starts
    // at 539.7 is not shown, and the test below counts it as lying further right.
    bool Holds(Span other) const { return other.Left >= Left - 0.5f && other.Right <= Right + 0.5f; }
    bool Meets(Span other) const { return other.Right > Left + 0.5f && other.Left < Right - 0.5f; }
};

class ExplorationBarTest : public WorldScreensTest {
protected:
    ExplorationBarTest() { Launch.Size = Vec2i{540, 1170}; }
};

TEST_F(ExplorationBarTest, AtEveryShapeTheRowEndsOnWholeCardsWithAnArrowWhereMoreFollow) {
    const auto paris = Services::Get<IAreaService>()->Get(0);
    for (const Vec2i size : {Vec2i{540, 1170}, Vec2i{432, 1008}, Vec2i{768, 1024}}) {
        Game().Resize(size);
        for (size_t bought = 0; bought <= paris->Upgrades.size(); ++bought) {
            Record().AreaInfo.UnlockedUpgrades.clear();
            for (size_t landmark = 0; landmark < bought; ++landmark) {
                Record().AreaInfo.UnlockedUpgrades.push_back(paris->Upgrades[landmark]->Id);
            }
            Tap("ExploreButton");
            Game().Wait(1.5);
            const auto cards = Scenes::FindAll<UpgradeCard>();
            ASSERT_EQ(cards.size(), paris->Upgrades.size());
            const Span window = Span::Of(*cards.front()->GetNode().Parent()->Parent());
            const Span screen{0, static_cast<float>(size.x)};
            EXPECT_TRUE(screen.Holds(window));

            std::vector<Span> shown;
            bool isMoreLeft = false;
            bool isMoreRight = false;
            for (const auto& card : cards) {
                const Span face = Span::Of(*card->GetNode().Find("LandmarkCard"));
                if (window.Meets(face)) {
                    EXPECT_TRUE(window.Holds(face)) << size.x << " px, " << bought << " bought";
                    shown.push_back(face);
                }
                isMoreLeft |= face.Right <= window.Left + 0.5f;
                isMoreRight |= face.Left >= window.Right - 0.5f;
            }
            ASSERT_FALSE(shown.empty());
            // An arrow counts only when it is active and wholly inside the window, so one that
            // belongs to a card scrolled out of view does not satisfy the check.
            const auto arrowBeside = [&](auto isBeyond) {
                return std::ranges::any_of(cards, [&](const auto& card) {
                    const Ref<Node> arrow = card->GetNode().Find("Separator");
                    return arrow->ActiveInHierarchy() && window.Holds(Span::Of(*arrow)) && isBeyond(Span::Of(*arrow));
                });
            };
            const float first = std::ranges::min(shown, {}, &Span::Left).Left;
            const float last = std::ranges::max(shown, {}, &Span::Right).Right;
            EXPECT_EQ(arrowBeside([&](Span arrow) { return arrow.Right <= first; }), isMoreLeft) << bought;
            EXPECT_EQ(arrowBeside([&](Span arrow) { return arrow.Left >= last; }), isMoreRight) << bought;
            Tap("CloseButton");
        }
    }
}

} // namespace
} // namespace kelmora
