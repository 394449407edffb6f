/*
 * Runs the attribution and notification modules against recorders that write each call as a line
 * of JSON under the test's home folder. A test starts a module, moves the time or the focus, and
 * compares what TakeRecord returns. TakeRecord also removes the file, so the next call covers only
 * what came later. The Device folder outlasts RestartEngine, which lets one test play several
 * launches of the app.
 */
#include "backend/attribution/apps_flyer_installer.hpp"
#include "backend/attribution/impl/apps_flyer_service.hpp"
#include "backend/notifications/notification_module_installer.hpp"
#include "engine/files/files.hpp"
#include "frame/services/services.hpp"
#include "platform/app_info.hpp"
#include "platform/attribution/recording_attribution_sdk.hpp"
#include "platform/notifications/recording_notification_kit.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"
#include "tests/support/engine_test.hpp"

namespace kelmora {
namespace {

using namespace testing;

class DeviceServicesTest : public EngineTest {
protected:
    /// What the device was told since the last call, each as the event and its data.
    std::vector<std::string> TakeRecord(std::string_view file) const {
        std::vector<std::string> calls;
        // A missing file reads as empty text, so a device that was told nothing gives an empty
        // list. Removing the missing file below is no error either.
        std::istringstream text(Files::ReadText(Device / file).value_or(""));
        for (std::string line; std::getline(text, line);) {
            const JsonValue entry = JsonValue::Parse(line);
            calls.push_back(entry.Find("Event")->AsText() + " " + entry.Find("Data")->Dump());
        }
        std::filesystem::remove(Device / file);
        return calls;
    }

    // The device and the SDK are provided before the installer runs, and Initialise waits until
    // the asynchronous installation is done.
    void StartAttribution(DevicePlatform device) {
        Platform::Provide<AppInfo>(std::make_shared<AppInfo>(AppInfo{.Device = device}));
        Platform::Provide<IAttributionSdk>(std::make_shared<RecordingAttributionSdk>(Device));
        Await(AppsFlyerInstaller::InstallAsync());
        AppsFlyerInstaller::Initialise();
    }

    // Every call plays a new launch: the engine restarts and the recorder is new, but both find
    // what earlier launches left on disk. The frames at the end let the started work finish.
    void StartNotifications() {
        RestartEngine();
        Platform::Provide<INotificationKit>(std::make_shared<RecordingNotificationKit>(Device));
        NotificationModuleInstaller::Install();
        NotificationModuleInstaller::Initialise();
        RunFrames();
    }

    const std::filesystem::path Device = Home.Path() / "device";
};

TEST_F(DeviceServicesTest, AttributionStartsAfterFiveSeconds) {
    StartAttribution(DevicePlatform::Android);
    RunFor(4.9);
    EXPECT_THAT(TakeRecord("attribution.jsonl"), IsEmpty());
    // 4.9 and 0.2 seconds make 5.1, just past the five-second mark.
    RunFor(0.2);
    Services::Get<IAppsFlyerService>()->SendEvent("area_completed", {{"id", "1"}});
    // The cast to a reference throws if the service is no conversion listener. The text is
    // deliberately not JSON, and the call must still be recorded.
    dynamic_cast<IConversionDataListener&>(*Services::Get<IAppsFlyerService>()).OnAppOpenAttribution("no JSON");
    // The order is part of the check: the app-opened event follows the start, and the event sent
    // by the test comes after both.
    EXPECT_THAT(TakeRecord("attribution.jsonl"),
                ElementsAre(R"(Initialise {"AppId":"","IsDebug":true,"HasListener":true})", "Start {}",
                            R"(SendEvent {"Name":"af_app_opened","Values":{}})",
                            HasSubstr("didReceiveConversionData\""),
                            R"(SendEvent {"Name":"area_completed","Values":{"id":"1"}})",
                            HasSubstr("onAppOpenAttribution"), "AnonymizeUser true"));

    RestartEngine();
    StartAttribution(DevicePlatform::Ios);
    RunFor(5.1);
    // Android was given an empty AppId above, while iOS must get a number.
    EXPECT_THAT(TakeRecord("attribution.jsonl").at(0), ContainsRegex(R"("AppId":"[0-9]+")"));
}

TEST_F(DeviceServicesTest, PermissionIsAskedForOnceAndRemindersFollowTheFocus) {
    // What a launch or a regained focus sends: delivered notifications are removed and both
    // reminders cancelled.
    const std::vector<std::string> clearing = {"RemoveAllDelivered {}", R"(CancelScheduled "daily_notification_id")",
                                               R"(CancelScheduled "weekly_notification_id")"};
    StartNotifications();
    EXPECT_EQ(TakeRecord("notifications.jsonl").at(0),
              R"(RequestPermission {"Badge":true,"Sound":true,"Alert":true,"ShowPrePermissionDialog":true})");
    EXPECT_TRUE(Logged.Has("Notification permission requested -> status: Authorized"));

    StartNotifications();
    // The whole record is compared, so a second request for permission would fail here.
    EXPECT_EQ(TakeRecord("notifications.jsonl"), clearing);
    Services::OnApplicationFocus(false);
    RunFrames();
    // The delays are one day, 24 * 3600 = 86400 seconds, and one week, 7 * 86400 = 604800.
    EXPECT_THAT(TakeRecord("notifications.jsonl"),
                ElementsAre(AllOf(HasSubstr("daily_notification_id"), EndsWith(R"("DelaySeconds":86400})")),
                            AllOf(HasSubstr("weekly_notification_id"), EndsWith(R"("DelaySeconds":604800})"))));
    EXPECT_EQ(Logged.Count("Scheduled notification with ID: "), 2);
    Services::OnApplicationFocus(true);
    EXPECT_EQ(TakeRecord("notifications.jsonl"), clearing);

    // With the device's answer gone the app still does not ask again, so the memory of having
    // asked is kept elsewhere.
    std::filesystem::remove(Device / "notification_permission");
    StartNotifications();
    EXPECT_EQ(TakeRecord("notifications.jsonl"), clearing);
}

TEST_F(DeviceServicesTest, WithPermissionDeniedNothingIsAskedOrScheduled) {
    // The answer must be on the device before the launch that reads it.
    Files::Replace(Device / "notification_permission", "Denied\n");
    StartNotifications();
    Services::OnApplicationFocus(false);
    RunFrames();
    EXPECT_THAT(TakeRecord("notifications.jsonl"), Each(AnyOf(StartsWith("Remove"), StartsWith("Cancel"))));
    EXPECT_TRUE(Logged.Has("Please enable it in the device settings."));
    EXPECT_FALSE(Logged.Has("Scheduled notification"));
    // The mark is set by asking, and here nothing was asked.
    EXPECT_FALSE(Settings().HasKey("asked-for-permission"));
}

} // namespace
} // namespace kelmora
