/*
 * Fixtures for the player tests, at two scales: PlayerTest installs single modules by hand on a
 * bare screen, and PlayerGameTest runs the whole game. Both share RecordAccess, whose helpers look
 * up the services on each call and therefore keep working after a restart.
 */
#pragma once

#include "engine/files/files.hpp"
#include "engine/time/calendar.hpp"
#include "frame/core/core_module_installer.hpp"
#include "frame/haptics/haptic_service.hpp"
#include "player/progression/progression_module_installer.hpp"
#include "player/progression/progression_service.hpp"
#include "player/rewards/reward_module_installer.hpp"
#include "player/rewards/reward_service.hpp"
#include "player/store/store_module_installer.hpp"
#include "tests/support/game_test.hpp"
#include "tests/ui/screens_test.hpp"

namespace kelmora {

/// Short ways to the record, for any fixture in which the progression service runs.
struct RecordAccess {
    static ServiceRef<IProgressionService> Progression() { return Services::Get<IProgressionService>(); }
    static UserProgression& Record() { return *Progression()->Get(); }
    static int Stat(StatsType type) { return Record().Value(type); }
    static void SetStat(StatsType type, int value) {
        Record().Set(type, value);
        // Setting the value only changes the record in memory; the update tells the service about
        // it.
        Progression()->Update(Progression()->Get());
    }

    static Files::Path DataFile(std::string_view name) { return Files::PersistentDataFolder() / name; }
    // A missing file gives a text that no real file holds, so a comparison fails with a readable
    // message.
    static std::string DataText(std::string_view name) { return Files::ReadText(DataFile(name)).value_or("<none>"); }
    // Reads what is on disk, which can lag behind Record().
    static UserProgression SavedRecord() { return Json::Read<UserProgression>(DataText("kelmora_progression.json")); }
    static void SetClock(int64_t unixSeconds) { Time::SetUtc(FromUnixSeconds(unixSeconds)); }
};

/// The record and the reward service on a screen, without a backend.
class PlayerTest : public ScreensTest, public RecordAccess {
protected:
    struct CountedHaptics final : IHapticService {
        void Initialise() override {}
        // Only presets are counted; the other overload does nothing.
        void Play(HapticPreset) override { ++Count; }
        void Play(const HapticDefinition&) override {}
        void SetHapticForPreset(HapticPreset, const HapticDefinition&) override {}

        int Count = 0;
    };

    void InstallProgression() {
        ProgressionModuleInstaller::Install();
        // The record can be used only once this has finished, so call it before any test touches
        // Stat() or Record().
        Await(Progression()->Initialize("u1"));
    }

    void InstallRewards() {
        // Provided before the reward module is installed, and kept so that a test can read the
        // count. Haptics is null until then.
        Haptics = Provide<IHapticService, CountedHaptics>();
        StoreModuleInstaller::Install();
        Await(RewardModuleInstaller::InstallAsync());
    }

    static ServiceRef<IRewardService> Rewards() { return Services::Get<IRewardService>(); }

    std::shared_ptr<CountedHaptics> Haptics;
};

/// The whole game, started in a scene that does nothing by itself.
class PlayerGameTest : public GameTest, public RecordAccess {
protected:
    // Set in the constructor because the scene is chosen when Start() launches the game.
    PlayerGameTest() { Launch.FirstScene = "Test"; }

    Driver& Start(int64_t secondsAway = 0) {
        Driver& game = RestartGame(secondsAway);
        game.Wait(1);
        return game;
    }

    // Keeps the game running until the task is done, since a task may need further frames to
    // finish.
    template <class T>
    T Await(const Task<T>& task) {
        Game().WaitUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// Whether an event that holds this text waits to be uploaded.
    bool WasReported(std::string_view text) {
        // Gives the log time to be written before it is read.
        Game().Wait(0.3);
        return DataText("analytics_log.json").find(text) != std::string::npos;
    }
};

} // namespace kelmora
