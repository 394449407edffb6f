/*
 * Checks when the game counts as online, how authentication and the connection watch run in the
 * background, and how failed requests are repeated. The tests set the stored time and the server's
 * answer, start the tasks, let time pass and then count requests and popups. The retry tests
 * instead pass the helper a call with scripted errors and compare the times of its calls.
 */
#include "backend/api/impl/network_service.hpp"
#include "backend/network/request_helper.hpp"
#include "frame/background/main_thread_dispatcher.hpp"
#include "frame/core/constants.hpp"
#include "frame/core/core_module_installer.hpp"
#include "frame/time/unix_time.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/user/ix_user_service.hpp"
#include "tests/backend/client_test.hpp"
#include "ui/popups/popup_manager.hpp"

namespace kelmora {
namespace {

using namespace testing;

class UserServiceDouble : public IIxUserService {
public:
    MOCK_METHOD(Task<Profile>, Create, ());
    MOCK_METHOD(Profile, Get, ());
    MOCK_METHOD(std::optional<std::string>, GetUserId, ());
    MOCK_METHOD(Task<>, Sync, ());
    MOCK_METHOD(Task<std::shared_ptr<Sprite>>, ValidateAvatar, (std::string));
    MOCK_METHOD(std::string, GetRandomAvatar, ());
    MOCK_METHOD(std::vector<Profile>, GetFakeUsers, ());
    MOCK_METHOD(Profile, GetRandomFakeUser, ());
    MOCK_METHOD(void, UpdateProperty, (IxUserProfileProperty, const std::string&, bool));
    MOCK_METHOD(void, UpdateProperty, (IxUserProfileProperty, int, bool));
    MOCK_METHOD(Signal<Profile>&, Listeners, (IxUserProfileProperty));
};

class PopupManagerDouble final : public IPopupManager {
public:
    void UpdateContext(std::shared_ptr<IPopupContext>) override {}
    void Show(std::shared_ptr<IPopupContext> context, bool) override { Shown.push_back(context->Type()); }
    void Hide(PopupType, std::shared_ptr<IPopupResult>) override {}
    void HideAll() override {}
    // Answers false even after a Show, so code that asks first is not held back and a repeated
    // popup ends up in Shown.
    bool IsPopupActive(PopupType) const override { return false; }
    bool IsAnyPopupActive() const override { return !Shown.empty(); }
    std::vector<PopupType> ActivePopups() const override { return Shown; }

    std::vector<PopupType> Shown;
};

class OnlineStateTest : public ClientTest {
protected:
    void StartBackgroundTasks() {
        CoreModuleInstaller::Install();
        InstallApi();
        Services::Add<IIxUserService>(std::make_shared<NiceMock<UserServiceDouble>>());
        Services::Add<IPopupManager>(Popups);
        APIModuleInstaller::Initialise();
    }

    const std::shared_ptr<PopupManagerDouble> Popups = std::make_shared<PopupManagerDouble>();
};

TEST_F(OnlineStateTest, ASuccessCountsForAMinuteAndIsStoredAtMostEvery11Seconds) {
    Node::Create("Dispatcher")->Add<MainThreadDispatcher>();
    const auto stored = [] { return Settings().GetInt(Constants::SettingsKeys::LastSuccessfulRequestTimeKey); };
    auto network = std::make_shared<NetworkService>();
    EXPECT_FALSE(network->IsOnline());

    // The successes come 0, 10 and 11 seconds after the start. The one at 10 is too close to the
    // first to be stored, so the setting still holds the start; the one at 11 is stored.
    for (const auto& [pause, storedAfter] : {std::pair{0, 0}, {10, 0}, {1, 11}}) {
        Skip(pause);
        network->RegisterRequest(true);
        RunFrames();
        EXPECT_EQ(stored(), START_UNIX_SECONDS + storedAfter);
    }

    RestartEngine();
    network = std::make_shared<NetworkService>();
    // A failure does not make the new service online, so the answer at 59 seconds must rest on the
    // time stored before the restart. At 60 it has run out.
    network->RegisterRequest(false);
    Skip(59);
    EXPECT_TRUE(network->IsOnline());
    Skip(1);
    EXPECT_FALSE(network->IsOnline());
}

TEST_F(OnlineStateTest, AuthenticationIsTriedEvery4SecondsUntilItSucceeds) {
    // A 200 without a token is a failed try. No try has come by 4.9 seconds and two have by 9.2,
    // which fits tries near 5 and 9.
    Server.Answer("200 OK", "<html>");
    StartBackgroundTasks();
    RunFor(4.9);
    EXPECT_THAT(Server.Requests(), IsEmpty());
    RunFor(4.3);
    EXPECT_THAT(Server.Requests(), SizeIs(2));

    Server.Answer("200 OK", R"({"Token":"t"})");
    RunFor(8);
    EXPECT_EQ(Api().GetToken(), "t");
    // Success ended the loop: 9 seconds would have room for two more tries, yet emptying the token
    // brings none.
    Api().SetAuthenticated("");
    RunFor(9);
    EXPECT_THAT(Server.Requests(), SizeIs(3));
}

TEST_F(OnlineStateTest, TheWatchPingsForFiveMinutesAndThenShowsThePopupOnce) {
    // A success 10 seconds old counts for 50 more. The token set below keeps authentication
    // requests out of the count.
    Settings().SetInt(Constants::SettingsKeys::LastSuccessfulRequestTimeKey, UnixTime::Seconds() - 10);
    Server.Answer("503 Busy");
    StartBackgroundTasks();
    Api().SetAuthenticated("t");
    RunFor(59);
    EXPECT_THAT(Server.Requests(), IsEmpty());
    RunFor(230);
    EXPECT_THAT(Server.Requests(),
                AllOf(SizeIs(8), Each(Field(&ScriptedServer::Request::Line, "GET /api/ix/v1/ping"))));
    EXPECT_THAT(Popups->Shown, IsEmpty());
    // Takes the clock from 289 to 349 seconds. ElementsAre would fail on a second popup, and the
    // count of 8 shows that the pings have stopped.
    RunFor(60);
    EXPECT_THAT(Popups->Shown, ElementsAre(PopupType::ConnectionLost));
    EXPECT_THAT(Server.Requests(), SizeIs(8));
}

class BackoffTest : public EngineTest {
protected:
    /// The call throws those errors in turn, and then gives 7.
    int Execute(std::vector<std::exception_ptr> errors, int maxRetries) {
        CallTimes.clear();
        const auto call = [&] {
            const CompletionSource<int> source;
            // The number of earlier calls picks the error, 0 for the first, so the push must stay
            // below this line or the first error would be skipped.
            CallTimes.size() < errors.size() ? source.SetError(errors[CallTimes.size()]) : source.SetResult(7);
            CallTimes.push_back(Time::Real());
            return source.GetTask();
        };
        return Await(RequestHelper::ExecuteWithExponentialBackoff<int>(call, maxRetries, 500));
    }

    std::vector<double> CallTimes;
    const std::exception_ptr Unreachable = std::make_exception_ptr(HttpRequestError("unreachable"));
};

TEST_F(BackoffTest, PausesDoubleUntilTheCallSucceeds) {
    EXPECT_EQ(Execute({Unreachable, std::make_exception_ptr(TaskCancelled()), Unreachable}, 4), 7);
    ASSERT_THAT(CallTimes, SizeIs(4));
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Allows pauses of 0.5, 1 and 2 seconds with 0.1 to 0.52 on top: the first gap may be 0.6
        // to 1.02.
        EXPECT_NEAR(CallTimes[attempt + 1] - CallTimes[attempt], 0.5 * (1 << attempt) + 0.31, 0.21);
    }
    EXPECT_EQ(Logged.Count("ExponentialBackoff request timeout"), 1);
}

TEST_F(BackoffTest, GivesUpAfterTheLastAttemptOrAnUnrelatedError) {
    EXPECT_EQ(Execute({std::make_exception_ptr(std::logic_error("other"))}, 5), 0);
    EXPECT_THAT(CallTimes, SizeIs(1));
    EXPECT_FALSE(Logged.Has("max retries"));
    // maxRetries counts calls, not repeats: with 2, the third call, which would give 7, is not
    // made and the result is int's default.
    EXPECT_EQ(Execute({Unreachable, Unreachable}, 2), 0);
    EXPECT_TRUE(Logged.Has("ExponentialBackoff max retries reached. Request failed."));
}

} // namespace
} // namespace kelmora
