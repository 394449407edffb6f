#pragma once

#include "engine/debug_panel/option_container.hpp"
#include "engine/tasks/task.hpp"
#include "player/goals/goal.hpp"
#include "player/progression/user_progression.hpp"

namespace kelmora {

namespace SectionTitle {
inline constexpr const char* Quiz = "1. <color=#ff6b81>Quiz</color>";
inline constexpr const char* Tickets = "2. <color=#ef5777>Tickets</color>";
inline constexpr const char* Coins = "3. <color=#ffdd59>Coins</color>";
inline constexpr const char* TeleportSpecial = "4. <color=#575fcf>Teleport to Special\n(completes onboarding)</color>";
inline constexpr const char* TeleportQuizzes = "5. <color=#4bcffa>Teleport to Quizzes\n(completes onboarding)</color>";
inline constexpr const char* Progression = "6. <color=#34e7e4>Progression</color>";
inline constexpr const char* Areas = "7. <color=#ffc048>Areas</color>";
inline constexpr const char* Upgrades = "8. <color=#0be881>Upgrades</color>";
inline constexpr const char* Missions = "9. <color=#d2dae2>Missions</color>";
inline constexpr const char* General = "10. <color=#ffffff>General</color>";
} // namespace SectionTitle

/// What the game's sections have in common.
class DevSection : public OptionContainer {
protected:
    using OptionContainer::OptionContainer;

    /// A button after which the panel closes, so that its effect can be seen.
    void AddClosingButton(std::string label, std::function<void()> run, int sort = 0);

    static std::shared_ptr<UserProgression> Record();
    static void ChangeRecord(const std::function<void(UserProgression&)>& change);
    /// Whether the main board is the view on screen.
    static bool IsBoardLoaded();
    static void ToggleSwitch(std::string_view settingsKey);
    static std::string YesOrNo(bool value) { return value ? "Yes" : "No"; }
    /// Whether a number field holds a whole number; when not, the panel says that nothing changed.
    static bool HasNumber(const std::optional<int>& number, std::string_view field);
};

/// Buttons that add to one stat or set it.
class StatSection : public DevSection {
protected:
    struct Amount {
        const char* Text;
        int Value;
    };

    StatSection(std::string category, StatsType stat) : DevSection(std::move(category)), _stat(stat) {}

    /// A button that adds, and one that takes away down to 0, for each amount.
    void AddSteps(std::initializer_list<Amount> amounts);
    void AddPresets(std::initializer_list<Amount> amounts);
    void AddManualInput();
    void Set(int value) const;

private:
    StatsType _stat;
    std::optional<int> _input = 0;
};

struct TicketsSection final : StatSection {
    TicketsSection();
};

struct CoinsSection final : StatSection {
    CoinsSection();
};

class QuizSection final : public DevSection {
public:
    QuizSection();

private:
    static void SetAllTilesMultiplier();
    static void ClearRewardMultipliers();
};

struct TeleportSection final : DevSection {
    TeleportSection();
};

class ProgressionSection final : public DevSection {
public:
    ProgressionSection();

private:
    static Task<> ClearPersistentData();
};

class AreaSection final : public DevSection {
public:
    AreaSection();

private:
    void ChangeAreaTo(int id) const;
    static void ToggleFriendCoin();
    static std::vector<std::string> UnboughtUpgrades();
    static void Acquire(const std::vector<std::string>& upgradeIds, size_t count);

    std::optional<int> _newAreaId;
};

class MissionsSection final : public DevSection {
public:
    MissionsSection();

private:
    static Task<> CompleteCurrentMission();

    GoalType _goalType = GoalType::CoinsCollected;
};

struct GeneralSection final : DevSection {
    GeneralSection();
};

} // namespace kelmora
