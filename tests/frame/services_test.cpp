/*
 * Checks the service registry and the format of log lines. A greeter service writes its being
 * added, its being removed and focus changes into one list, so the registry tests can compare the
 * whole order of events at once. Replacement tests work with the token that Replace returns, which
 * undoes the swap. The logger tests compare complete lines, stamp included.
 */
#include "frame/logging/client_logger.hpp"
#include "frame/services/services.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Name() = 0;
};

struct Greeter : IGreeter, IServiceAddedHandler, IServiceRemovedHandler, IApplicationFocusHandler {
    Greeter(std::string name, std::vector<std::string>* calls) : Own(std::move(name)), Calls(calls) {}

    std::string Name() override {
        // The callback is taken out before it runs, so it runs once and the local copy stays alive
        // meanwhile. Own is read afterwards, so the greeter has to survive its own removal.
        if (const auto during = std::exchange(DuringCall, nullptr)) {
            during();
        }
        return Own;
    }
    void OnAdded() override { Calls->push_back("+" + Own); }
    void OnRemoved() override { Calls->push_back("-" + Own); }
    void OnApplicationFocus(bool hasFocus) override { Calls->push_back(fmt::format("{} {}", Own, hasFocus)); }

    std::string Own;
    std::vector<std::string>* Calls;
    std::function<void()> DuringCall;
};

class ServicesTest : public EngineTest {
protected:
    std::shared_ptr<Greeter> Make(std::string name) { return std::make_shared<Greeter>(std::move(name), &Calls); }

    std::vector<std::string> Calls;
};

TEST_F(ServicesTest, AMissingServiceWarnsAndThrowsOnUseAndADuplicateIsRefused) {
    // The lookup itself warns, and the exception comes when the result is used.
    EXPECT_THROW(Services::Get<IGreeter>()->Name(), MissingObjectError);
    EXPECT_TRUE(Logged.Has("IGreeter is not yet registered."));
    EXPECT_THROW(Services::Remove<IGreeter>(), std::out_of_range);

    Services::Add<IGreeter>(Make("first"));
    // The refused greeter is never told it was added, so the list below has no "+second".
    EXPECT_THAT([&] { Services::Add<IGreeter>(Make("second")); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("already exists in the dictionary.")));
    Services::OnApplicationFocus(false);
    // Greeter has no update handler, so this adds nothing to the list.
    Services::OnUpdate();
    EXPECT_THAT(Calls, ElementsAre("+first", "first false"));
}

TEST_F(ServicesTest, AReplacementKeepsTheScopeAndMayUndoItselfDuringItsOwnCall) {
    Services::Add<IGreeter>(Make("real"), ServiceScope::Local);
    auto scripted = Make("scripted");
    const auto token = Services::Replace<IGreeter>(scripted);
    // The test gives up its own pointer here, so nothing in the test keeps the replacement alive
    // while Name() undoes it. Getting "scripted" back shows that the running call does.
    std::exchange(scripted, nullptr)->DuringCall = [&] { token->Undo(); };

    EXPECT_EQ(Services::Get<IGreeter>()->Name(), "scripted");
    // The token is already spent, so a second undo adds no entries.
    token->Undo();
    EXPECT_EQ(Services::Get<IGreeter>()->Name(), "real");
    EXPECT_THAT(Calls, ElementsAre("+real", "-real", "+scripted", "-scripted", "+real"));
    // The replaced service was local, and neither the replacement nor the restored one became
    // global.
    EXPECT_EQ(Services::GlobalServiceCount(), 0);
}

TEST_F(ServicesTest, AnUndoAfterTheSceneHasGoneBringsNothingBack) {
    Services::Add<IGreeter>(Make("real"), ServiceScope::Local);
    const auto token = Services::Replace<IGreeter>(Make("scripted"));
    // Clearing the scope does not report a removal, so "-scripted" is absent from the final list.
    Services::ClearLocalScope();
    token->Undo();
    EXPECT_FALSE(Services::Has<IGreeter>());

    Services::Add<IGreeter>(Make("next"), ServiceScope::Local);
    // A newer service now holds the same interface, and the old token must leave it in place.
    token->Undo();
    EXPECT_THAT(Calls, ElementsAre("+real", "-real", "+scripted", "+next"));
}

TEST_F(ServicesTest, ReplacingNothingAddsAGlobalServiceWithoutAToken) {
    // With nothing to replace there is nothing to undo, so the token is null. The service survives
    // the removal of the local scope because it was added as global.
    EXPECT_EQ(Services::Replace<IGreeter>(Make("only")), nullptr);
    EXPECT_TRUE(Logged.Has("Adding service instead..."));
    Services::RemoveLocalScope();
    EXPECT_EQ(Services::GlobalServiceCount(), 1);
}

TEST_F(ServicesTest, AServiceThatIsAComponentGoesWithItsNode) {
    struct Doorman : Component, IGreeter {
        std::string Name() override { return GetNode().Name(); }
    };
    const Ref<Node> node = Node::Create("door");
    Services::Add<IGreeter>(node->Add<Doorman>());
    const auto held = Services::Get<IGreeter>();
    EXPECT_EQ(held->Name(), "door");
    // The node owns the component, so a handle fetched earlier throws once the node has gone,
    // instead of reaching a dead object.
    node->Destroy();
    RunFrames();
    EXPECT_THROW(held->Name(), MissingObjectError);
}

using LoggerTest = EngineTest;

TEST_F(LoggerTest, TheStampFollowsTheChannelTag) {
    // A closed tag at the front, from the level or a channel argument, stays ahead of the stamp.
    // "#c {}" has no closing mark, so the stamp goes first, and without arguments its braces are
    // left as text.
    Logger().Debug("a");
    Logger().Info("{} b {}", LogChannel::Board, 1);
    Logger().Warning("#c {}");
    Logger().Error("d", std::runtime_error("why"));
    // This logger drops what is below a warning and writes no stamp.
    ClientLogger quiet(LogLevel::Warning, false);
    quiet.Info("dropped");
    quiet.Warning("e");
    EXPECT_THAT(Logged.Lines(), ElementsAre("#Debug#[2025-01-06 12:00:00] a", "#Board#[2025-01-06 12:00:00] b 1",
                                            "[2025-01-06 12:00:00]#c {}", "[2025-01-06 12:00:00] d\nwhy", "e"));
}

} // namespace

} // namespace kelmora
