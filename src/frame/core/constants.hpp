#pragma once

#include "engine/math/color.hpp"

#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>

namespace kelmora {

enum class ClientEnvironment { Dev, Staging, Production };
BOOST_DESCRIBE_ENUM(ClientEnvironment, Dev, Staging, Production)

/// The values that several modules share. Durations are seconds.
namespace Constants {

/// Picks the experiment set and shows in the version text; it does not change any address.
inline ClientEnvironment Environment = ClientEnvironment::Production;

/// These four follow the settings of the run, so that no address or key stands in the source. Main thread only.
std::string ApiBaseUrl();
std::string VantoroBaseUrl();
std::string AssetBundlesBaseUrl();
std::string SigningKey();

inline constexpr int AvatarCount = 8;
inline constexpr int MaxStartTravelTicketCount = 25;
inline constexpr int DurationTravelTicketRegenerationCycle = 1800;
inline constexpr int TicketRegenerationAmount = 5;
inline constexpr int MinRoll = 1;
inline constexpr int MaxRoll = 10;
/// After this many dull stops in a row, the roll aims at another kind of tile.
inline constexpr int MaxRollsWithoutEvent = 3;
inline constexpr int RewardForEmptyTile = 1000;
inline constexpr int RewardForLap = 10000;
inline constexpr int LowestCelebrationAmount = 5000;
inline constexpr int FriendEventReward = 5000;
inline constexpr int AreaCompletedReward = 10000;
inline constexpr float WAIT_TIME_FOR_CLOUD_TRANSITION = 0.7f;
inline constexpr int COMMUNITY_BASE_REWARD = 50000;
inline constexpr int StreakMaxLevel = 5;
inline constexpr float HUD_HIDE_DURATION = 0.4f;

namespace Benchmarking {
inline constexpr const char* Name = "release_2511";
inline constexpr const char* StartupProfileTagName = "Startup";
inline constexpr const char* StartupQuizDownloadTagName = "StartupQuizDownload";
} // namespace Benchmarking

namespace IxUser {
/// A settings key: 1 once the player's profile has reached the backend.
inline constexpr std::string_view USER_SYNCED = "user_synced";
} // namespace IxUser

namespace Board {
inline constexpr int MAX_STORED_QUESTIONS = 15;
inline constexpr float CAMERA_RESET_DURATION = 0.5f;
} // namespace Board

/// The settings keys of the developer switches.
namespace Cheats {
inline constexpr std::string_view INFINITE_UPGRADES = "infinite_upgrades";
inline constexpr std::string_view FRIENDCOIN_ENABLED = "friendcoin_enabled";
} // namespace Cheats

namespace Quiz {
inline constexpr float WIN_BASE_REWARD = 5000.0f;
inline constexpr int LOSE_BASE_REWARD = 1000;
inline constexpr std::string_view SETTINGS_KEY = "Settings/Quiz";
inline constexpr int DEFAULT_QUIZ_TIMER = 15;
inline constexpr int TOURIST_CLASH_QUIZ_COUNT = 5;
inline constexpr int COEXPLORERS_COUNT = 20;
inline constexpr int TOURIST_CLASH_MAX_WINNERS = 5;
inline constexpr float QUIZ_ENTER_DELAY = 0.85f;
} // namespace Quiz

namespace GeoMap {
inline constexpr double TILE_SIZE = 0.125;
inline constexpr double TILE_SIZE_GEOGRAPHIC_LNG = 45.0;
} // namespace GeoMap

namespace Experiments {
/// Keeps crash reporting on.
inline constexpr const char* SENTRY = "sentryZeduruda";
} // namespace Experiments

namespace EditorSettingsKeys {
inline constexpr std::string_view AUTO_DOWNLOAD_BUNDLES = "editor_auto_download_bundles";
} // namespace EditorSettingsKeys

namespace SettingsKeys {
inline constexpr std::string_view AppInstalledKey = "AppInstalledKey";
inline constexpr std::string_view LastSuccessfulRequestTimeKey = "LastSuccessfulRequestTimeKey";
inline constexpr std::string_view ForceSyncToServer = "ForceSyncProgression";
inline constexpr std::string_view ImageSeekrIntroShown = "ImageSeekrIntroShown";
/// The id of the area whose welcome the player has not closed yet.
inline constexpr std::string_view AreaWelcomePending = "AreaWelcomePending";
/// The id of the area whose new tiles the player has not been shown to the end yet.
inline constexpr std::string_view NewTilesPending = "NewTilesPending";
} // namespace SettingsKeys

namespace Transitions::Colors {
inline constexpr Color Default = Color::Black();
inline constexpr Color Hospital{0.275f, 0.734f, 0.945f, 1.0f};
} // namespace Transitions::Colors

namespace Transitions::Durations {
inline constexpr float Normal = 0.25f;
} // namespace Transitions::Durations

} // namespace Constants
} // namespace kelmora
