/*
 * Checks how nodes live in a scene: callback order, deferred destruction, scene changes and
 * placement under a parent. Witness components append each callback to one shared string, which
 * the tests compare after driving frames or notices. A hook lets a test act from inside a chosen
 * callback. String and hook are static, so the fixture resets both around each test.
 */
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

using testing::ElementsAre;

/// Writes down its callbacks, and lets a test hook into one.
struct Witness : Component {
    static inline std::string Seen;
    static inline std::function<void(Witness&, std::string_view)> Hook;

    // The moment is written before the hook runs, so whatever the hook sets off appears after it
    // in the text.
    void Note(std::string_view moment) {
        Seen += fmt::format("{}{}.{}", Seen.empty() ? "" : " ", GetNode().Name(), moment);
        if (Hook) {
            Hook(*this, moment);
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnApplicationFocus(bool) override { Note("focus"); }
    void OnLowMemory() override { Note("memory"); }
    // Notices go to lower numbers first: B with -1 hears of lost focus before A with 0.
    int NoticeOrder() const override { return Order; }

    int Order = 0;
    KELMORA_COMPONENT(Witness, Order)
};

class SceneTreeTest : public EngineTest {
protected:
    static constexpr auto FAMILY = R"({"name":"A","Witness":{},"children":[{"name":"B","Witness":{"Order":-1}}]})";

    // The hook would outlive the fixture if it were not emptied here, and could then fire in the
    // next test that uses a Witness.
    ~SceneTreeTest() override { Witness::Hook = {}; }
    void SetUp() override { Witness::Seen.clear(); }

    static std::string TakeSeen() { return std::exchange(Witness::Seen, {}); }

    // Only one hook exists at a time: a second call replaces the first. The lambda copies its
    // arguments because it runs after this call has returned.
    static void On(std::string name, std::string moment, std::function<void(Witness&)> action) {
        Witness::Hook = [=](Witness& witness, std::string_view now) {
            if (witness.GetNode().Name() == name && now == moment) {
                action(witness);
            }
        };
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SceneTreeTest, CallbacksFollowTheLifeOfANode) {
    const Ref<Node> a = Build(FAMILY);
    EXPECT_EQ(TakeSeen(), "A.create B.create A.enable B.enable");
    RunFrames();
    EXPECT_EQ(TakeSeen(), "A.start B.start A.update B.update A.late B.late");

    // Only a change of effective state is reported. The second call changes nothing, and B is
    // already hidden by A, so switching B off is silent; it also keeps B from waking with A.
    a->SetActive(false);
    a->SetActive(false);
    a->Find("B")->SetActive(false);
    RunFrames();
    a->SetActive(true);
    EXPECT_EQ(TakeSeen(), "A.disable B.disable A.enable");

    // Destruction waits for the end of the frame, so A still updates and its references hold until
    // then. B, already off, gets a destroy but no disable.
    a->Destroy();
    a->Destroy();
    a->Find("B")->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeSeen(), "A.update A.late A.disable A.destroy B.destroy");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), MissingObjectError);
}

TEST_F(SceneTreeTest, ANodeHiddenWhileItWakesGetsNoEnableOrDisable) {
    On("A", "enable", [](Witness& a) { a.GetNode().Find("B")->SetActive(false); });
    Build(FAMILY);
    EXPECT_EQ(TakeSeen(), "A.create B.create A.enable");

    On("B", "create", [](Witness& b) { b.SetActive(false); });
    Build(FAMILY);
    EXPECT_EQ(TakeSeen(), "A.create B.create A.enable");
}

TEST_F(SceneTreeTest, AnErrorEndsOnlyItsOwnCallback) {
    Build(FAMILY);
    RunFrames();
    TakeSeen();
    On("A", "update", [](Witness&) { Ref<Node>()->Destroy(); });
    RunFrames();
    EXPECT_EQ(TakeSeen(), "A.update B.update A.late B.late");
    EXPECT_THAT(Logged.TakeUnhandled(), ElementsAre("The Node is missing or has been destroyed."));
}

TEST_F(SceneTreeTest, NoticesComeInTheirOrderAndOnlyOnAChange) {
    Build(FAMILY);
    TakeSeen();
    Engine& engine = Engine::Current();
    // Adds nothing to the text, as the focus has not changed; the second quit below is dropped
    // likewise.
    engine.NotifyFocus(true);
    engine.NotifyFocus(false);
    engine.NotifyLowMemory();
    engine.NotifyQuit();
    engine.NotifyQuit();
    EXPECT_EQ(TakeSeen(), "B.focus A.focus B.memory A.memory B.quit A.quit");
}

Task<> UnloadThenLook(SceneReference scene) {
    co_await Scenes::Unload(scene);
    Witness::Seen += fmt::format(" resumed with {}", Scenes::FindAll<Witness>(Inactive::Include).size());
}

TEST_F(SceneTreeTest, ASceneUnloadsFromItsOwnCallbackAndKeptNodesStay) {
    AddAsset("scenes/One.scene.json", fmt::format(R"({{"children":[{}]}})", FAMILY));
    AddAsset("scenes/Two.scene.json", R"({"children":[{"name":"Hidden","active":false}]})");
    std::vector<std::string> loaded;
    Scenes::Loaded().Add([&](const Ref<Scene>& scene) { loaded.push_back(scene->Name()); });

    const Ref<Scene> one = Scenes::Load({"One"});
    const Ref<Scene> two = Await(Scenes::LoadAsync({"Two"}));
    EXPECT_THAT(loaded, ElementsAre("One", "Two"));
    EXPECT_EQ(&Node::Create("New")->GetScene(), one.Get());
    EXPECT_FALSE(two->Find<Witness>());
    EXPECT_FALSE(Scenes::Find("Hidden"));
    EXPECT_TRUE(Scenes::Find("Hidden", Inactive::Include));

    // B no longer goes down with A when One is unloaded: it is the one Witness counted on
    // resuming.
    Scenes::Find("A/B")->KeepAcrossScenes();
    On("A", "late", [](Witness&) { UnloadThenLook({"One"}); });
    TakeSeen();
    RunFrames();
    EXPECT_EQ(TakeSeen(), "A.update B.update A.late B.late A.disable A.destroy resumed with 1");
    EXPECT_FALSE(one);
    EXPECT_EQ(&Scenes::Active(), two.Get());
    EXPECT_TRUE(SceneReference{"Three"}.IsUnsafe());
    EXPECT_THROW(Scenes::Load({"Three"}), AssetError);
}

TEST_F(SceneTreeTest, ANewParentKeepsTheWorldPlacementEvenAtScaleZero) {
    const Ref<Node> parent = Build(R"({"position":[1,2,3],"rotation":[0,90,0],"scale":2})");
    const Ref<Node> node = Build(R"({"position":[5,2,3]})");
    node->SetParent(parent);
    // The world offset of (4,0,0) is turned back by 90 degrees about y to (0,0,4), then halved by
    // the scale of 2.
    ExpectNear(node->LocalPosition(), {0, 0, 2});
    ExpectNear(node->WorldScale(), Vec3(1));
    ExpectNear(node->Forward(), AXIS_FORWARD);
    parent->SetPosition({0, 0, 0});
    ExpectNear(node->Position(), {4, 0, 0});

    const Ref<Node> vanished = Build(R"({"position":[7,0,0],"scale":0})");
    // A scale of zero cannot be inverted, so the local position becomes zero and the node sits on
    // its parent wherever it is told to go.
    node->SetParent(vanished);
    node->SetPosition({1, -999, 1});
    ExpectNear(node->LocalPosition(), Vec3(0));
    ExpectNear(node->Position(), {7, 0, 0});
    EXPECT_THROW(vanished->SetParent(node), std::invalid_argument);
}

TEST_F(SceneTreeTest, SiblingsCanBeReordered) {
    const Ref<Node> row = Build(R"({"children":[{"name":"a"},{"name":"b"},{"name":"c"}]})");
    row->Find("a")->SetAsLastSibling();
    row->Find("c")->SetAsFirstSibling();
    EXPECT_EQ(row->Child(0)->Name() + row->Child(1)->Name() + row->Child(2)->Name(), "cba");
}

TEST_F(SceneTreeTest, RectanglesFollowTheirParentEvenWhileInactive) {
    const Ref<Node> panel = Build(R"({"active":false,"RectTransform":{"SizeDelta":[200,100]},"children":[
        {"name":"Bar","RectTransform":{"AnchorMin":[0,1],"AnchorMax":[1,1],"Pivot":[0.5,1],"SizeDelta":[-20,30],
                                       "AnchoredPosition":[0,-5]}}]})");
    RectTransform& bar = panel->Find("Bar")->GetRect();
    // Width is the 200 between the stretched anchors plus -20; height is 30 alone, since both
    // anchors share one y.
    EXPECT_EQ(bar.Size(), Vec2(180, 30));
    panel->GetRect().SetSize({400, 300});
    // Corner 0 is the lower left: half of 380 to the left, and 150 - 5 - 30 = 115 up.
    ExpectNear(bar.WorldCorners()[0], {-190, 115, 0});

    bar.GetNode().SetPosition({10, 100, 0});
    EXPECT_EQ(bar.AnchoredPosition(), Vec2(10, -50));
    // Moving the lower left offset leaves the upper right one at (0,-50), so the size follows: 400
    // + 0 wide and -50 + 100 = 50 high.
    bar.SetOffsetMin({0, -100});
    EXPECT_EQ(bar.OffsetMax(), Vec2(0, -50));
    EXPECT_EQ(bar.Size(), Vec2(400, 50));
}

} // namespace
} // namespace kelmora
