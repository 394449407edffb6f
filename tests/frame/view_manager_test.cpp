/*
 * Drives the view manager through real scene loads built from small JSON assets, and checks the
 * order of a switch and the faults it reports. Views, bootstrappers, the profiler, event listeners
 * and load callbacks all append to one list of steps, so one comparison shows how they interleave.
 * The fixture loads scene A and installs the view system before each test; a test then asks for
 * views by type, and the manager finds the scene through the registry asset.
 */
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas_group.hpp"
#include "frame/events/events.hpp"
#include "frame/profiler/profiler_service.hpp"
#include "frame/startup/scene_bootstrapper.hpp"
#include "frame/views/view.hpp"
#include "frame/views/view_installer.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {

namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Global because the components that write to it are built from JSON and have no link to the
// fixture. The fixture empties it once its own set-up is done.
std::vector<std::string> steps;

struct StageContext : ViewContext {
    ViewType Type() const override { return ViewType::Default; }
};

struct Prop {};

// Each step is written with the view type given in the JSON, so the views of two scenes can be
// told apart.
class StageView final : public View<StageContext> {
    void Note(std::string_view step) { steps.push_back(fmt::format("{} {}", step, Type())); }
    void OnContextSet(std::shared_ptr<StageContext>) override { Note("context"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    KELMORA_COMPONENT(StageView)
};

/// Registers a scene's own service, which fails if the last scene's is still there.
class StageBootstrapper final : public SceneBootstrapper {
    void ColdStartBootstrap() override {}
    void OnDestroy() override { steps.push_back("unload " + GetNode().GetScene().Name()); }
    Task<TaskResult<>> InitializeScene() override {
        steps.push_back("initialise " + GetNode().GetScene().Name());
        // The registry refuses duplicates, so this throws during the load if the previous scene's
        // Prop was not cleared.
        Services::Add<Prop>(std::make_shared<Prop>(), ServiceScope::Local);
        co_return TaskResult<>{.IsSuccessful = true};
    }
    KELMORA_COMPONENT(StageBootstrapper)
};

// Stands in for the profiler and notes just the view timing; the other calls have no effect here.
struct NotingProfiler : INewProfilerService {
    int GetAverageFps() const override { return 0; }
    int GetAverageMemoryUsage() const override { return 0; }
    int GetAverageMemoryReserved() const override { return 0; }
    void SetView(const std::string& viewName, float) override { steps.push_back("timed " + viewName); }
    void StartProfile(const std::string&) override {}
    void StartProfile(const std::string&, float) override {}
    void EndProfile(const std::string&) override {}
    void ProfileSnapshot(const std::string&) override {}
};

class ViewManagerTest : public EngineTest {
protected:
    ViewManagerTest() {
        AddScene("A", "Home", 1);
        AddScene("B", "Board", 1);
        AddScene("Crowded", "Hospital", 2);
        // The last entry names a scene without an asset, and Crowded has two bootstrappers. Both
        // are there for the fault test.
        AddAsset("services/viewRegistry.json", R"({"sceneToViewType":[{"scene":"A","views":["Home"]},
            {"scene":"B","views":["Board"]},{"scene":"Crowded","views":["Hospital"]},{"scene":"Gone","views":["Splash"]}]})");
        Services::Add<INewProfilerService>(std::make_shared<NotingProfiler>());
        // Scene A has to be present before the view system is installed and initialised, so that
        // Home is a view whose scene is already loaded.
        Scenes::Load({"A"});
        Await(ViewInstaller::InstallAsync());
        Await(ViewInstaller::InitialiseAsync());
        Events::ViewShown.Add(&Listener, [] { steps.push_back("ViewShown"); });
        Events::ShowUI.Add(&Listener, [] { steps.push_back("ShowUI"); });
        steps.clear();
    }

    // Doubled braces come out as single ones, while the inserted text is not formatted again and
    // so has plain braces. The "#2" gives the second bootstrapper a key of its own within the JSON
    // object.
    void AddScene(std::string_view name, std::string_view view, int bootstrappers) {
        AddAsset(
            fmt::format("scenes/{}.scene.json", name),
            fmt::format(
                R"({{"children":[{{"name":"Stage","StageView":{{"_type":"{}"}}}},{{"StageBootstrapper":{{}}{}}}]}})",
                view, bootstrappers == 2 ? R"(,"StageBootstrapper#2":{})" : ""));
    }

    // Every load shares the fixture's context, so a test can raise the context's events on
    // whichever view is showing.
    Task<> Load(ViewType type) {
        return Services::Get<IViewManager>()->LoadView(
            type, Context, [] { steps.push_back("loaded"); }, [] { steps.push_back("failed"); });
    }

    Object Listener;
    std::shared_ptr<StageContext> Context = std::make_shared<StageContext>();
};

TEST_F(ViewManagerTest, ASwitchAcrossScenesKeepsItsOrderAndDropsTheLocalServices) {
    // Home lives in the scene that is already loaded, so there is nothing to hide or unload and
    // the "loaded" callback is not called.
    Await(Load(ViewType::Home));
    EXPECT_THAT(std::exchange(steps, {}),
                ElementsAre("context Home", "initialise A", "show Home", "ViewShown", "ShowUI"));
    // Default is the type of the context, although the view on show is Home.
    EXPECT_EQ(Services::Get<IViewManager>()->CurrentView(), ViewType::Default);

    // Taken before the switch, because the next scene also has a node called Stage.
    const Ref<Node> home = Scenes::Find("Stage");
    const Task<> load = Load(ViewType::Board);
    // A request made during a running load is dropped: it is done at once and leaves no step
    // behind.
    EXPECT_TRUE(Load(ViewType::Hospital).IsDone());
    // The view is taken down before the next scene has loaded; the screen keeps its last picture until the next view
    // is shown.
    ASSERT_FALSE(load.IsDone());
    EXPECT_THAT(steps, ElementsAre("hide Home"));
    EXPECT_FALSE(home->ActiveInHierarchy());
    EXPECT_TRUE(Renderer::IsPictureHeld());
    Await(load);
    EXPECT_FALSE(Renderer::IsPictureHeld());
    // Board is already showing, so asking for it again adds nothing to the steps.
    Await(Load(ViewType::Board));
    // The new view gets its context while the old scene still exists. Scene A must be unloaded
    // before B is initialised, since B registers a local service of the same type.
    EXPECT_THAT(steps, ElementsAre("hide Home", "context Board", "timed Board", "loaded", "unload A", "initialise B",
                                   "show Board", "ViewShown", "ShowUI"));
    EXPECT_EQ(Scenes::Active().Name(), "B");

    // The view follows its context's event and passes the value on to its canvas group.
    Context->RequestInteractableChanged.Raise(false);
    EXPECT_FALSE(Scenes::Find("Stage")->Get<CanvasGroup>()->Interactable());
    Services::Get<IViewManager>()->Toggle(true);
    EXPECT_TRUE(Logged.Has("Trying to show View Stage when it is already shown."));
}

TEST_F(ViewManagerTest, FaultsOfTheContentFailTheLoad) {
    // WorldMap is not in the registry, Splash points to the scene without an asset, and Hospital
    // to the one with two bootstrappers.
    const std::pair<ViewType, std::string> cases[] = {
        {ViewType::WorldMap, "Scene reference to WorldMap not found."},
        {ViewType::Splash, "Unsafe scene reference, can't load."},
        {ViewType::Hospital, "More than one SceneBootstrapper found."},
    };
    for (const auto& [type, message] : cases) {
        EXPECT_THAT([&] { Await(Load(type)); }, ThrowsMessage<std::runtime_error>(message));
    }
    // All three loads throw, but one of them does so without calling the failure callback.
    EXPECT_EQ(std::ranges::count(steps, "failed"), 2);
}

} // namespace

} // namespace kelmora
