/*
 * Lets a test run the client against a player whose progression and profile are held in memory,
 * and then look at what was done to them. The fixture owns the progression object and registers
 * that same object after each engine restart, so its record and counters live on. The users object
 * is made anew each time. Methods that these tests give no meaning to do nothing or return an
 * empty value.
 */
#pragma once

#include "engine/assets/asset_library.hpp"
#include "engine/files/files.hpp"
#include "engine/graphics/sprite.hpp"
#include "player/progression/progression_service.hpp"
#include "player/user/ix_user_service.hpp"
#include "tests/backend/client_test.hpp"

namespace kelmora {

/// A record in memory, which tells of the stats that a test sets through it.
class MemoryProgression final : public IProgressionService {
public:
    Task<> Initialize(std::optional<std::string>) override { return {}; }
    std::shared_ptr<UserProgression> Get() override { return Record; }
    // The argument is ignored, because Get hands out the shared record itself and changes to it
    // are already in place. Only the call is counted.
    void Update(std::shared_ptr<UserProgression>) override { ++Updates; }
    void Save() override { ++Saves; }
    void StopSaving() override {}
    // Changes the record without raising StatsChanged, unlike Change.
    void EnterStandIn(UserAreaInfo area, int tileIndex) override {
        Record->AreaInfo = std::move(area);
        Record->Set(StatsType::CurrentTileIndex, tileIndex);
        ++StandIns;
    }
    float GetLevelProgress() override { return 0; }
    Task<> SyncFromServer() override { return {}; }

    // The record is set before the signal is raised, so a listener that reads the record finds the
    // new value.
    void Change(StatsType type, int value) {
        Record->Set(type, value);
        StatsChanged.Raise({type, value});
    }

    std::shared_ptr<UserProgression> Record = std::make_shared<UserProgression>();
    int Updates = 0;
    int Saves = 0;
    int StandIns = 0;
};

/// The player "Me" and eight fake players. Any unknown avatar becomes the first, and "broken" does not load.
class FixedUsers final : public IIxUserService, public Object {
public:
    Profile Get() override { return _self; }
    std::vector<Profile> GetFakeUsers() override { return _fakes; }

    Task<std::shared_ptr<Sprite>> ValidateAvatar(std::string name) override {
        const auto find = [](std::string key) { return Resources().Find<Sprite>("Assets/Images/MiniGames/" + key); };
        if (name == "broken") {
            co_return nullptr;
        }
        // The member keeps the sprite owned after the caller lets go of it, until the next name
        // that loads replaces it.
        co_return _loaded = find(name) ? find(name) : find("player_avatar_00");
    }

private:
    // The names run from "Fake 0" to "Fake 7", and all share one avatar.
    static std::vector<Profile> MakeFakes() {
        std::vector<Profile> fakes;
        for (int i = 0; i < 8; ++i) {
            fakes.push_back(std::make_shared<IxUserProfile>(fmt::format("Fake {}", i), "player_avatar_01"));
        }
        return fakes;
    }

    Task<Profile> Create() override { return {}; }
    std::optional<std::string> GetUserId() override { return _self->UserId; }
    Task<> Sync() override { return {}; }
    std::string GetRandomAvatar() override { return {}; }
    Profile GetRandomFakeUser() override { return {}; }
    void UpdateProperty(IxUserProfileProperty, const std::string&, bool) override {}
    void UpdateProperty(IxUserProfileProperty, int, bool) override {}
    Signal<Profile>& Listeners(IxUserProfileProperty) override { return _listeners; }

    Profile _self = std::make_shared<IxUserProfile>("Me", "player_avatar_05");
    std::vector<Profile> _fakes = MakeFakes();
    std::shared_ptr<Sprite> _loaded;
    Signal<Profile> _listeners;
};

/// The real client, beside a player who lives in memory.
class WorldTest : public ClientTest {
protected:
    /// Starts anew on the same files and the same record.
    void InstallPlayer() {
        RestartEngine();
        // Cleared after the restart, so that lines logged up to then do not count for what the
        // test does next.
        Logged.Clear();
        InstallApi();
        // The counters are not reset here, so a test that installs the player twice sees the sums
        // of both runs.
        Services::Add<IProgressionService>(Progression);
        Services::Add<IIxUserService>(std::make_shared<FixedUsers>());
    }

    UserProgression& Record() const { return *Progression->Record; }
    Files::Path Data(std::string_view path) const { return Home.Path() / "data" / path; }

    std::shared_ptr<MemoryProgression> Progression = std::make_shared<MemoryProgression>();
};

} // namespace kelmora
