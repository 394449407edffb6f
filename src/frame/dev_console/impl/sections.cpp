/*
 * Fills the debug panel with buttons, fields and values that read and change the player's state in
 * the running game. The constructors mainly lay out controls, whose lambdas look up the services
 * when used and so act on the state of that moment. Direct edits of the record go through
 * ChangeRecord, which also reports them to the progression service. Code that touches the current
 * board asks IsBoardLoaded first, as the panel may be open in another view. Plain actions can
 * close the panel through AddClosingButton, while coroutines hide it themselves.
 */
#include "frame/dev_console/impl/sections.hpp"

#include "backend/api/common_api.hpp"
#include "backend/api/users_api.hpp"
#include "board/location/board_location_service.hpp"
#include "board/service/current_board.hpp"
#include "content/bundles/asset_bundle_service.hpp"
#include "engine/debug_panel/debug_panel.hpp"
#include "engine/files/files.hpp"
#include "engine/scene/scenes.hpp"
#include "frame/core/constants.hpp"
#include "frame/logging/logger.hpp"
#include "frame/views/view.hpp"
#include "platform/app_info.hpp"
#include "platform/platform.hpp"
#include "platform/settings/settings_store.hpp"
#include "player/goals/goal_service.hpp"
#include "player/missions/daily_mission_service.hpp"
#include "player/progression/progression_service.hpp"
#include "player/upgrades/upgrade_service.hpp"
#include "player/user/ix_user_service.hpp"
#include "quiz/service/quiz_service.hpp"
#include "quiz/streak/streak_service.hpp"
#include "world/areas/area_service.hpp"
#include "world/onboarding/onboarding_service.hpp"

namespace kelmora {

namespace {

constexpr int DEBUG_MULTIPLIER = 2;

struct Destination {
    const char* Label;
    TileType Type;
};

constexpr Destination SPECIAL_TILES[] = {
    {"Start", TileType::Start}, {"Airport", TileType::Airport}, {"Hospital", TileType::Hospital},
    {"Bonus", TileType::Bonus}, {"Chance", TileType::Chance},   {"Durovod Izavo", TileType::DurovodIzavo},
};

constexpr Destination QUIZ_TILES[] = {
    {"Flags", TileType::Flags},
    {"Countries", TileType::Countries},
    {"Africa", TileType::ContinentAfrica},
    {"North America", TileType::ContinentNorthAmerica},
    {"South America", TileType::ContinentSouthAmerica},
    {"Europe", TileType::ContinentEurope},
    {"Asia", TileType::ContinentAsia},
    {"Oceania", TileType::ContinentOceania},
    {"Any Continent", TileType::ContinentAny},
    {"ImageSeekr Cities", TileType::ImageSeekrCities},
    {"ImageSeekr Famous", TileType::ImageSeekrPlaces},
    {"Distance", TileType::Distance},
};

void TeleportTo(TileType type) {
    Services::Get<IOnboardingService>()->CompleteOnboarding();
    const auto pin = CurrentBoard()->Pin();
    // A negative index stands for no such tile on this board. The pin then stays where it is,
    // though the onboarding has been completed by now.
    if (const int index = pin->GetNextTileIndexByType(type); index >= 0) {
        pin->SetTile(index, true, true);
    }
}

} // namespace

// The panel goes as soon as `run` returns. A coroutine returns at its first suspension, so
// ClearPersistentData and CompleteCurrentMission are added with AddButton and hide the panel after
// their last await.
void DevSection::AddClosingButton(std::string label, std::function<void()> run, int sort) {
    const auto runAndClose = [run = std::move(run)] {
        run();
        DebugPanel::Hide();
    };
    AddButton(std::move(label), runAndClose, sort);
}

std::shared_ptr<UserProgression> DevSection::Record() {
    return Services::Get<IProgressionService>()->Get();
}

// Edits the record in place and then hands it to Update. Record is asked twice, so this relies on
// the service giving out the same shared object both times.
void DevSection::ChangeRecord(const std::function<void(UserProgression&)>& change) {
    change(*Record());
    Services::Get<IProgressionService>()->Update(Record());
}

bool DevSection::IsBoardLoaded() {
    const Ref<ViewBase> view = Scenes::Find<ViewBase>();
    // The order matters: a missing view ends the test before its type is read, and the board is
    // asked for its tiles only in a board view. A board without tiles counts as not loaded.
    return view && view->Type() == ViewType::Board && !CurrentBoard()->Tiles()->GetAllTiles().empty();
}

// Refuses just the empty field and tells the user so; 0 and negative numbers pass. Callers skip
// their change on false.
bool DevSection::HasNumber(const std::optional<int>& number, std::string_view field) {
    if (!number) {
        DebugPanel::Tell(fmt::format("{} holds no whole number, so nothing changed.", field));
    }
    return number.has_value();
}

// Only a stored 1 counts as on here: 1 becomes 0, while 0 or 2 becomes 1. Saving the settings is
// left to the caller.
void DevSection::ToggleSwitch(std::string_view settingsKey) {
    Settings().SetInt(settingsKey, Settings().GetInt(settingsKey) == 1 ? 0 : 1);
}

void StatSection::AddSteps(std::initializer_list<Amount> amounts) {
    // The sign is the outer loop, so the additions come as one group before the subtractions: +1,
    // +5, then -1, -5.
    for (const int sign : {1, -1}) {
        for (const auto& [text, value] : amounts) {
            // The value is read at the press, not when the button is made. The sum stops at the
            // limits of int and then at 0 from below: 3 tickets and a step of -5 give 0.
            AddButton(fmt::format("{}{}", sign > 0 ? '+' : '-', text),
                      [this, step = sign * value] { Set(std::max(SaturatingAdd(Record()->Value(_stat), step), 0)); });
        }
    }
}

void StatSection::AddPresets(std::initializer_list<Amount> amounts) {
    for (const Amount& amount : amounts) {
        // Captured by value, because the initializer list is gone by the time the button is
        // pressed.
        AddButton(fmt::format("Set to {}", amount.Text), [this, amount] { Set(amount.Value); });
    }
}

void StatSection::AddManualInput() {
    std::string field = fmt::format("{} Manual Input", _stat);
    AddNumberField(field, _input, 1);
    AddButton(
        fmt::format("Set Manual {}", _stat),
        [this, field] {
            // The copied field name lets the message refer to the field by the label it has in the
            // panel.
            if (HasNumber(_input, field)) {
                Set(*_input);
            }
        },
        1);
}

// Writes the value as given; the lower limit of 0 belongs to the step buttons.
void StatSection::Set(int value) const {
    ChangeRecord([&](UserProgression& record) { record.Set(_stat, value); });
}

TicketsSection::TicketsSection() : StatSection(SectionTitle::Tickets, StatsType::Tickets) {
    // Looks up the maximum at the press, so it follows a limit that has changed since the section
    // was built.
    AddButton("Fill", [this] { Set(Record()->Value(StatsType::MaxTickets)); }, -1);
    AddSteps({{"1", 1}, {"5", 5}, {"10", 10}, {"100", 100}});
    AddPresets({{"0", 0}, {"1", 1}});
    AddManualInput();
}

CoinsSection::CoinsSection() : StatSection(SectionTitle::Coins, StatsType::Coins) {
    AddSteps({{"1K", 1'000}, {"10K", 10'000}, {"100K", 100'000}, {"1M", 1'000'000}});
    AddPresets({{"0", 0}, {"1M", 1'000'000}});
    AddManualInput();
}

QuizSection::QuizSection() : DevSection(SectionTitle::Quiz) {
    // Shows the stored number beside the answer, since whatever is not 0 reads as on here.
    const auto cheats = [] {
        const int stored = Settings().GetInt(IQuizService::CHEATS_KEY);
        return fmt::format("{} ({})", YesOrNo(stored != 0), stored);
    };
    AddValue("QuizCheats", cheats, -2);
    AddButton("Toggle Quiz Cheats", [] { ToggleSwitch(IQuizService::CHEATS_KEY); }, -1);
    AddValue("Streak", [] { return std::to_string(Services::Get<IStreakService>()->CurrentStreak()); });
    AddButton("Increase Streak", [] { Services::Get<IStreakService>()->IncreasePlayerStreak(); }, 1);
    AddButton("Reset Streak", [] { Services::Get<IStreakService>()->ResetPlayerStreak(); }, 2);
    AddButton("Reward Multiplier: Every Tile", SetAllTilesMultiplier, 2);
    AddButton("Reward Multiplier: No Tiles", ClearRewardMultipliers, 2);
}

// Needs a loaded board, because the number of tiles comes from it and not from the record. The
// bonuses are added to those already there: a board of 40 tiles gains 40, with the indices 0 to
// 39.
void QuizSection::SetAllTilesMultiplier() {
    if (!IsBoardLoaded()) {
        return;
    }
    ChangeRecord([](UserProgression& record) {
        for (int index = 0; index < std::ssize(CurrentBoard()->Tiles()->GetAllTiles()); ++index) {
            record.AreaInfo.TileBonuses.push_back(
                std::make_shared<TileBonus>(index, Reward{RewardType::RewardMultiplier, DEBUG_MULTIPLIER}, true));
        }
    });
}

// Works on the record alone, so it needs no board. It removes multipliers from whatever source,
// not just those added above, and leaves empty entries and other rewards in place.
void QuizSection::ClearRewardMultipliers() {
    ChangeRecord([](UserProgression& record) {
        std::erase_if(record.AreaInfo.TileBonuses, [](const std::shared_ptr<TileBonus>& bonus) {
            return bonus && bonus->Reward && bonus->Reward->Type == RewardType::RewardMultiplier;
        });
    });
}

TeleportSection::TeleportSection() : DevSection(SectionTitle::TeleportSpecial) {
    const auto addTeleport = [this](const Destination& destination) {
        // The board is checked at the press, as the view may have changed since the section was
        // built. Without a board the button just closes the panel.
        AddClosingButton(destination.Label, [type = destination.Type] {
            if (IsBoardLoaded()) {
                TeleportTo(type);
            }
        });
    };
    std::ranges::for_each(SPECIAL_TILES, addTeleport);
    AddClosingButton("Location", [] { Services::Get<IBoardLocationService>()->LoadView(); });
    // The place of this line counts: the special tiles are added before the category changes and
    // the quiz tiles after it.
    SetCategory(SectionTitle::TeleportQuizzes);
    std::ranges::for_each(QUIZ_TILES, addTeleport);
}

ProgressionSection::ProgressionSection() : DevSection(SectionTitle::Progression) {
    AddValue("Current Level", [] { return std::to_string(Record()->Value(StatsType::Level)); }, -3);
    AddValue("Onboarding Complete?", [] { return YesOrNo(Services::Get<IOnboardingService>()->IsComplete()); }, -2);
    AddClosingButton("Complete Onboarding", [] { Services::Get<IOnboardingService>()->CompleteOnboarding(); }, -1);
    AddButton("Clear Persistent Data\n(requires restart)", ClearPersistentData);
}

// Wipes the local data, then asks the backend to reset the progression, and quits. The local part
// comes first and is not undone if a request fails. Without a data folder nothing happens at all,
// on the backend either.
Task<> ProgressionSection::ClearPersistentData() {
    const Files::Path folder = Files::PersistentDataFolder();
    if (!std::filesystem::exists(folder)) {
        co_return;
    }
    // Read before the files go, as the sign-in further down still needs it.
    const auto userId = Services::Get<IIxUserService>()->GetUserId();
    // Removed and saved at once, so that the next start does not take the profile for one that has
    // reached the backend.
    Settings().DeleteKey(Constants::IxUser::USER_SYNCED);
    Settings().Save();
    // Has to come before the deletion, or a later save could write the old progression back.
    Services::Get<IProgressionService>()->StopSaving();
    // The entries are collected first, because it is unspecified whether a directory iterator
    // notices files removed during the walk.
    for (const auto& entry : std::vector(std::filesystem::directory_iterator(folder), {})) {
        std::filesystem::remove_all(entry);
    }

    const auto api = Services::Get<IVantoroApi>();
    const TaskResult<std::string> signIn = co_await api->Common().Authenticate(userId);
    if (signIn.IsSuccessful) {
        api->SetAuthenticated(signIn.Content);
    } else {
        // A failed sign-in is logged and the reset is still tried, with whatever token the API
        // holds.
        Logger().Error("{} The sign-in before the reset failed: {}", LogChannel::Tools, signIn.Message);
    }
    if (!co_await api->Users().ResetProgression()) {
        Logger().Error("{} The backend did not reset the progression.", LogChannel::Tools);
    }
    DebugPanel::Hide();
    Engine::Current().RequestQuit();
}

// The field starts with the current area's id, so the record must be there when the section is
// built.
AreaSection::AreaSection() : DevSection(SectionTitle::Areas), _newAreaId(Record()->AreaInfo.Id) {
    const auto currentArea = [] {
        const int id = Record()->AreaInfo.Id;
        const auto area = Services::Get<IAreaService>()->Get(id);
        // An id without an area shows a question mark, so the number can still be read.
        return fmt::format("{} ({})", area ? area->Name : "?", id);
    };
    const auto allButLast = [] {
        const auto unbought = UnboughtUpgrades();
        // The size is unsigned, so it is raised to at least 1 before the subtraction: 5 upgrades
        // give 4, while 1 and 0 both give 0.
        Acquire(unbought, std::max<size_t>(unbought.size(), 1) - 1);
    };
    AddValue("Current Area", currentArea, -4);
    AddNumberField("New Area ID", _newAreaId, -3);
    AddButton(
        "Set Area to New ID",
        [this] {
            if (HasNumber(_newAreaId, "New Area ID")) {
                ChangeAreaTo(*_newAreaId);
                DebugPanel::Hide();
            }
        },
        -2);
    // Acquire caps the count at the length of the list, so SIZE_MAX means the whole of it.
    AddClosingButton("Complete Area", [] { Acquire(UnboughtUpgrades(), SIZE_MAX); }, -1);
    AddClosingButton("Complete Area Except Last", allButLast, -1);
    AddClosingButton("Clear Upgrades",
                     [] { ChangeRecord([](UserProgression& record) { record.AreaInfo.UnlockedUpgrades.clear(); }); });
    AddClosingButton("Acquire Next Upgrade", [] { Acquire(UnboughtUpgrades(), 1); });
    AddValue(
        "Friend Coin Enabled?", [] { return YesOrNo(Settings().GetInt(Constants::Cheats::FRIENDCOIN_ENABLED) == 1); },
        1);
    AddClosingButton("Toggle Friend Coin", ToggleFriendCoin, 2);
}

void AreaSection::ChangeAreaTo(int id) const {
    Services::Get<IAreaService>()->SetAreaByIndex(id);
    // Whether the change was accepted is read back from the record: if it holds another id, the
    // board keeps its content. Choosing the current area passes the test and loads it again.
    const bool wasAccepted = Record()->AreaInfo.Id == id;
    if (wasAccepted && IsBoardLoaded()) {
        CurrentBoard()->LoadContent(id);
    }
}

void AreaSection::ToggleFriendCoin() {
    ToggleSwitch(Constants::Cheats::FRIENDCOIN_ENABLED);
    Settings().Save();
    if (IsBoardLoaded()) {
        // Loads the current area anew, so that a board already on screen is set up with the switch
        // as it is now.
        CurrentBoard()->LoadContent(Record()->AreaInfo.Id);
    }
}

// Copies the ids out before anything is bought, so the loop in Acquire does not depend on a list
// that a purchase may change. Upgrades that become available through those purchases are not
// included.
std::vector<std::string> AreaSection::UnboughtUpgrades() {
    std::vector<std::string> ids;
    for (const auto& upgrade : Services::Get<IUpgradeService>()->GetAvailableUpgrades()) {
        ids.push_back(upgrade->Id);
    }
    return ids;
}

// Takes the ids from the front: of three ids, a count of 1 acquires the first. An empty list does
// nothing.
void AreaSection::Acquire(const std::vector<std::string>& upgradeIds, size_t count) {
    for (size_t i = 0; i < std::min(count, upgradeIds.size()); ++i) {
        Services::Get<IUpgradeService>()->AcquireUpgradeWithId(upgradeIds[i]);
    }
}

MissionsSection::MissionsSection() : DevSection(SectionTitle::Missions) {
    const auto claimMission = [] {
        if (const auto mission = Services::Get<IDailyMissionService>()->GetCurrentMission()) {
            mission->Claim();
        }
    };
    AddChoice("Goal to Set", _goalType, -3);
    // The goal is read from the member at the press, so the button follows the latest choice.
    AddClosingButton(
        "Complete Selected Goal", [this] { Services::Get<IGoalService>()->CompleteGoalProgress(_goalType); }, -2);
    AddClosingButton(
        "Start Next Daily Missions", [] { Services::Get<IDailyMissionService>()->StartNextMission(); }, -1);
    AddClosingButton(
        "Reset Daily Mission Streak", [] { Services::Get<IDailyMissionService>()->RestartFromDay1(); }, -1);
    AddButton("Complete Current Mission", CompleteCurrentMission, 2);
    AddClosingButton("Claim Mission", claimMission, 3);
}

// The panel stays open until the goals are completed, and also when there is no current mission.
Task<> MissionsSection::CompleteCurrentMission() {
    const auto mission = Services::Get<IDailyMissionService>()->GetCurrentMission();
    if (!mission) {
        co_return;
    }
    co_await Services::Get<IGoalService>()->CompleteGoalProgressByParent(mission->Id);
    DebugPanel::Hide();
}

GeneralSection::GeneralSection() : DevSection(SectionTitle::General) {
    // Tells only whether a token is held, so the token itself does not appear on the screen.
    AddValue("API Token", [] { return Services::Get<IVantoroApi>()->GetToken().empty() ? "None" : "Held"; }, -3);
    // Taken once when the section is built, whereas the environment is a variable and is read each
    // time its value is asked for.
    AddValue("Version", [version = Platform::Get<AppInfo>()->Version] { return version; }, -2);
    AddValue("Environment", [] { return EnumName(Constants::Environment); }, -1);
    AddButton("Log DLC Manifest", [] { Services::Get<IAssetBundleService>()->LogManifest(); });
}

} // namespace kelmora
