// The figures of the README, taken from the real game. Run it on an idle machine.
#include "bench/whole_game_bench.hpp"

#include "board/service/current_board.hpp"
#include "board/service/saved_stats.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/time/calendar.hpp"
#include "frame/events/events.hpp"
#include "frame/views/view_manager.hpp"
#include "platform/settings/settings_store.hpp"
#include "quiz/service/quiz_service.hpp"
#include "tools/drive/driver.hpp"
#include "ui/popups/popup_manager.hpp"
#include "world/areas/area_service.hpp"
#include "world/onboarding/onboarding_service.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <ranges>
#include <thread>

namespace kelmora {
namespace {

constexpr Vec2i WINDOW{540, 1170};
constexpr int WARM_UP_FRAMES = 20;
constexpr int MEASURED_FRAMES = 240;
constexpr int AREAS = 4;
constexpr int RICHES = 10'000'000;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    int64_t mapped = 0;
    int64_t resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The most resident memory seen while it lives, looked at every 10 ms on a thread of its own: what a player's device
/// must hold at the worst moment of the game, short of peaks briefer than that.
class PeakResident {
public:
    PeakResident()
        : _sampler([this](const std::stop_token& stop) {
              constexpr std::chrono::milliseconds INTERVAL{10};
              while (!stop.stop_requested()) {
                  Sample();
                  std::this_thread::sleep_for(INTERVAL);
              }
          }) {}

    double Megabytes() {
        Sample();
        return _highest;
    }

private:
    void Sample() {
        const double now = ResidentMegabytes();
        double highest = _highest;
        while (now > highest && !_highest.compare_exchange_weak(highest, now)) {
        }
    }

    std::atomic<double> _highest = 0;
    std::jthread _sampler;
};

/// Counts the log's error lines while it lives, unhandled errors among them, and keeps the first. The log still goes to
/// standard error.
class ErrorLines {
public:
    ErrorLines() {
        _previous = Log::Redirect([this](Log::Severity severity, std::string_view line) {
            std::cerr << line << '\n';
            if (severity == Log::Severity::Error && _count++ == 0) {
                _first = line;
            }
        });
    }
    ~ErrorLines() { Log::Redirect(std::move(_previous)); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    /// Safe while the game's workers log.
    int Count() const { return _count; }
    /// Read once the game has quit.
    const std::string& First() const { return _first; }

private:
    std::atomic<int> _count = 0;
    std::string _first;
    Log::Sink _previous;
};

/// A whole number from the environment, or the usual one.
int64_t EnvironmentNumber(const char* name, int64_t usual) {
    const char* text = std::getenv(name);
    const auto number = text ? ParseNumber<int64_t>(text) : std::nullopt;
    return number ? *number : usual;
}

/// The kelmora-bench beside this program, another of them, or kelmora-bare-window: where a figure needs a process of
/// its own.
std::filesystem::path Program(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// What a window of the same size holds in a program of its own, with nothing of the game loaded: the yardstick of the
/// memory figures. It runs twice, since the first run on a machine also fills the graphics library's shader cache.
double BareWindowMegabytes() {
    const auto program = Program("kelmora-bare-window");
    const std::string command = fmt::format("'{}' {} {}", program.string(), WINDOW.x, WINDOW.y);
    double kilobytes = 0;
    for (int run = 0; run < 2; ++run) {
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        if (!output || std::fscanf(output.get(), "%lf", &kilobytes) != 1) {
            throw std::runtime_error("The bare window did not run: " + command);
        }
    }
    return kilobytes * 1024 / 1e6;
}

/// A game in a home of its own, past the onboarding, in which every answer counts as right.
class Session {
public:
    Session() : Session(Returning{}) { PlayUntil(IsReadyToRoll); }
    /// A new player's game, on the board once the welcome has been closed.
    struct NewGame {};
    /// A game past the onboarding, at the splash: in a home of its own, unless one is given, which it then leaves as it
    /// is.
    struct Returning {
        uint64_t Seed = 1;
        std::filesystem::path Home;
        std::optional<int64_t> NowUnixSeconds;
    };
    explicit Session(Returning start)
        : _launch{.Home = start.Home.empty() ? OwnHome() : start.Home,
                  .Size = WINDOW,
                  .Seed = start.Seed,
                  .NowUnixSeconds = start.NowUnixSeconds},
          _isOwnHome(start.Home.empty()),
          _chance(start.Seed) {
        Launch();
        SkipOnboarding();
    }
    explicit Session(NewGame) {
        Launch();
        // Every frame drawn, as the game draws from its launch, so that the welcome's first showing is timed as a
        // player sees it.
        const auto popups = Services::Get<IPopupManager>();
        FirstShowingMs[PopupType::OnboardingWelcomeMessage] =
            DrawUntil([&] { return popups->IsPopupActive(PopupType::OnboardingWelcomeMessage); }, "No welcome");
        _active = popups->ActivePopups();
        // Read for a while, as a new player reads it.
        constexpr double READING_SECONDS = 3;
        Stand(READING_SECONDS);
        PlayUntil(IsReadyToRoll);
    }
    ~Session() {
        _game.reset();
        if (_isOwnHome) {
            std::filesystem::remove_all(_launch.Home);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Driver& Game() { return *_game; }
    void Quit() { _game.reset(); }

    /// Runs up to the splash.
    void Launch() {
        _game.emplace(_launch);
        Game().WaitToSee([](const Sight& sight) { return sight.View == "Splash"; });
    }

    /// Draws frames until the condition holds after an update, and gives the time of the last frame.
    double DrawUntil(const std::function<bool()>& isThere, std::string_view missing) {
        constexpr int MOST_FRAMES = 60 * 60;
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            const double frameMs = Game().Frames(1).FrameMs.Median;
            if (isThere()) {
                return frameMs;
            }
        }
        throw std::runtime_error(fmt::format("{} at {}", missing, Game().Look().ToJson()));
    }

    void SkipOnboarding() {
        Services::Get<IOnboardingService>()->CompleteOnboarding();
        Settings().SetInt(IQuizService::CHEATS_KEY, 1);
    }

    static bool IsReadyToRoll(const Sight& sight) { return sight.Popups.empty() && sight.HasButton("RollButton"); }

    /// Taps what popups offer, short of leaving them early.
    void PlayUntil(const std::function<bool(const Sight&)>& isThere) {
        constexpr int MOST_LOOKS = 2000;
        for (int look = 0; look < MOST_LOOKS; ++look) {
            Sight sight = Game().Look();
            if (isThere(sight)) {
                return;
            }
            std::erase_if(sight.Buttons, [&](const SeenButton& button) {
                // Off popups only the landmarks' bar is left, by its own button.
                if (sight.Popups.empty()) {
                    return button.Name != "CloseButton";
                }
                return sight.HasPopup("DurovodIzavo") && button.Name == "CloseButton";
            });
            if (!sight.Buttons.empty()) {
                Game().Tap(sight.Buttons[_chance() % sight.Buttons.size()].Position);
            }
            Wait();
        }
        throw std::runtime_error("The game is stuck at " + Game().Look().ToJson());
    }

    /// One thing that a player does, by the session's chance, and the look at what came of it: mostly a tap on what
    /// takes one, the roll button as often as the rest together; else two taps on it, a tap anywhere, a drag, or the
    /// tap that closes a popup; now and then a pause of seconds. Tickets and coins never run short.
    void RandomStep() {
        if (SavedStats::Value(StatsType::Tickets) < 2) {
            SavedStats::Set(StatsType::Tickets, SavedStats::Value(StatsType::MaxTickets));
        }
        if (SavedStats::Value(StatsType::Coins) < RICHES / 2) {
            SavedStats::Set(StatsType::Coins, RICHES);
        }
        const Sight sight = Game().Look();
        const auto anywhere = [&] { return Vec2(Pick(WINDOW.x), Pick(WINDOW.y)); };
        const auto likely = [&] {
            if (const SeenButton* roll = sight.FindButton("RollButton"); roll && Pick(2) == 0) {
                return Vec2(roll->Position);
            }
            return sight.Buttons.empty() ? anywhere() : Vec2(sight.Buttons[Pick(sight.Buttons.size())].Position);
        };
        const int die = Pick(100);
        if (die < 50) {
            Game().Tap(likely());
        } else if (die < 60) {
            const Vec2 point = likely();
            Game().Tap(point);
            Game().Tap(point);
        } else if (die < 75) {
            Game().Tap(anywhere());
        } else if (die < 88) {
            constexpr double LONGEST_DRAG_SECONDS = 0.6;
            const Vec2 from = likely();
            const Vec2 to = anywhere();
            Game().Drag(from, to, LONGEST_DRAG_SECONDS * (1 + Pick(6)) / 6);
        } else if (const SeenButton* close = sight.FindButton("CloseButton"); close && die < 96) {
            Game().Tap(close->Position);
        } else {
            constexpr int PAUSE_FRAMES = 4 * 60;
            Wait(Pick(PAUSE_FRAMES));
        }
        constexpr int FEWEST_FRAMES = 10;
        constexpr int MORE_FRAMES = 40;
        Wait(FEWEST_FRAMES + Pick(MORE_FRAMES));
    }

    void Turn() {
        SavedStats::Set(StatsType::Tickets, 10);
        Game().TapButton("RollButton");
        Wait();
        PlayUntil(IsReadyToRoll);
    }

    /// Opens, once each, what the board's buttons open, and buys the two landmarks that raise the level.
    void OpenEveryButtonsPopup() {
        for (const char* button : {"WorldButton", "DailyMissionWidget", "GlobetrotterWidget", "PlayerInfo"}) {
            Game().TapButton(button);
            Wait();
            PlayUntil(IsReadyToRoll);
        }
        SavedStats::Set(StatsType::Coins, RICHES);
        for (int landmark = 0; landmark < 2; ++landmark) {
            Game().TapButton("ExploreButton");
            Wait();
            const Sight sight = Game().Look();
            const auto nearest = std::ranges::min_element(sight.Buttons, {}, [](const SeenButton& button) {
                return button.Name == "LandmarkCard" ? button.Position.x : INT_MAX;
            });
            Game().Tap(nearest->Position);
            PlayUntil(IsReadyToRoll);
        }
    }

    void JumpTo(TileType type) {
        const auto pin = CurrentBoard()->Pin();
        pin->SetTile(pin->GetNextTileIndexByType(type), true, true);
    }

    /// With all but the last landmark built, since that one would end the area.
    void LoadBuiltUp(int areaId) {
        const auto areas = Services::Get<IAreaService>();
        areas->SetAreaByIndex(areaId);
        const auto& landmarks = areas->Get(areaId)->Upgrades;
        for (size_t i = 0; i + 1 < landmarks.size(); ++i) {
            SavedStats::Record()->AreaInfo.UnlockedUpgrades.push_back(landmarks[i]->Id);
        }
        CurrentBoard()->LoadContent(areaId);
    }

    /// Draws frames for that long, as the game does on a phone; a wait of the driver draws none, and pictures that go
    /// leave the graphics library only at a drawing.
    void Stand(double seconds) {
        constexpr int FRAMES_A_SECOND = 60;
        Game().Frames(static_cast<int>(seconds * FRAMES_A_SECOND));
    }

    /// The update that showed each kind of popup first, with the drawn frame after it; or, when every frame is drawn,
    /// the frame that first drew it.
    std::map<PopupType, double> FirstShowingMs;
    /// The same for the slowest of the showings after the first, of any kind, and of each kind.
    double SlowestLaterShowingMs = 0;
    std::map<PopupType, double> SlowestLaterShowingMsOf;
    /// How many times popups were shown, first showings among them.
    int Showings = 0;

    /// Gives the first showing of each kind, the slowest later one of each, and the slowest later one of all.
    void TellShowings(benchmark::State& state) const {
        state.counters["slowest_later_showing_ms"] = SlowestLaterShowingMs;
        for (const auto& [type, milliseconds] : FirstShowingMs) {
            state.counters[fmt::format("first_{}_ms", type)] = milliseconds;
        }
        for (const auto& [type, milliseconds] : SlowestLaterShowingMsOf) {
            state.counters[fmt::format("later_{}_ms", type)] = milliseconds;
        }
    }
    /// Whether the waits between taps draw every frame, as on a phone, or only those that show a popup. The frames of a
    /// tap or a drag itself are not drawn.
    bool IsDrawingEveryFrame = false;

private:
    int Pick(size_t count) { return static_cast<int>(_chance() % count); }

    /// Runs frames, as a player looks at what a tap did, and times the showing of each popup that comes.
    void Wait(int frames = 30) {
        for (int frame = 0; frame < frames; ++frame) {
            const double frameMs = IsDrawingEveryFrame ? Game().Frames(1).FrameMs.Median : Game().TimeUpdateMs();
            const std::vector<PopupType> active = Services::Get<IPopupManager>()->ActivePopups();
            std::optional<double> showingMs;
            for (const PopupType type : active) {
                if (std::ranges::find(_active, type) != _active.end()) {
                    continue;
                }
                ++Showings;
                if (!showingMs) {
                    showingMs = IsDrawingEveryFrame ? frameMs : frameMs + Game().Frames(1).FrameMs.Median;
                }
                if (!FirstShowingMs.try_emplace(type, *showingMs).second) {
                    SlowestLaterShowingMs = std::max(SlowestLaterShowingMs, *showingMs);
                    double& slowestOfType = SlowestLaterShowingMsOf[type];
                    slowestOfType = std::max(slowestOfType, *showingMs);
                }
            }
            _active = active;
            // A frame that is not drawn still keeps house after it, as the game's loop does: what waits for the time
            // between frames, such as drawing ahead what is about to be shown, runs there and not in a later frame.
            if (!IsDrawingEveryFrame && !showingMs) {
                Engine::Current().Idle();
            }
        }
    }

    static std::filesystem::path OwnHome() {
        return std::filesystem::temp_directory_path() / fmt::format("kelmora-bench-{}", getpid());
    }

    Options _launch{.Home = OwnHome(), .Size = WINDOW, .Seed = 1};
    bool _isOwnHome = true;
    std::optional<Driver> _game;
    std::mt19937 _chance{1};
    std::vector<PopupType> _active;
};

void ReportFrames(benchmark::State& state, Driver& game) {
    game.Frames(WARM_UP_FRAMES);
    const double yardstick = game.YardstickMs(MEASURED_FRAMES / 4);
    FrameTimings timings;
    for ([[maybe_unused]] const auto iteration : state) {
        timings = game.Frames(MEASURED_FRAMES);
    }
    state.counters = {{"yardstick_ms", yardstick},
                      {"frame_median_ms", timings.FrameMs.Median},
                      {"frame_p95_ms", timings.FrameMs.P95},
                      {"yardsticks", timings.FrameMs.P95 / yardstick},
                      {"update_p95_ms", timings.UpdateMs.P95},
                      {"draw_calls", timings.DrawCalls}};
}

/// The memory figures, each above a bare window measured in the same run: a new game's board just after the welcome,
/// and once it has stood seven seconds; the board once every kind of popup has been shown; and the growth from turn 100
/// to turn 1000. On the way it times the first showing of each kind of popup, and the slowest later one. Needs a fresh
/// process.
void Memory(benchmark::State& state) {
    constexpr int SETTLING_TURNS = 100;
    constexpr int TURNS = 1000;
    // What the tiles and the turns show.
    constexpr std::array PLAYED_POPUPS = {PopupType::QuizEvent,    PopupType::BonusGame,  PopupType::ChanceEvent,
                                          PopupType::DurovodIzavo, PopupType::ImageSeekr, PopupType::LevelUp};
    const double bareWindow = BareWindowMegabytes();
    const auto aboveIt = [&] { return ResidentMegabytes() - bareWindow; };
    state.counters["bare_window_mb"] = bareWindow;
    for ([[maybe_unused]] const auto iteration : state) {
        Session session{Session::NewGame{}};
        session.Game().Frames(WARM_UP_FRAMES);
        state.counters["board_mb"] = aboveIt();
        // Once it has stood alone long enough for the welcome to let its pictures go.
        constexpr double STANDING_SECONDS = 7;
        session.Stand(STANDING_SECONDS);
        state.counters["board_stood_mb"] = aboveIt();

        session.SkipOnboarding();
        session.OpenEveryButtonsPopup();
        int turn = 0;
        double settled = 0;
        const auto play = [&] {
            session.Turn();
            session.Game().Frames(1);
            settled = ++turn == SETTLING_TURNS ? ResidentMegabytes() : settled;
        };
        const auto isAllPlayed = [&] {
            return std::ranges::all_of(PLAYED_POPUPS,
                                       [&](PopupType type) { return session.FirstShowingMs.contains(type); });
        };
        while (!isAllPlayed() && turn < TURNS) {
            play();
        }
        // Back on the board: the popups that were hidden let their pictures go once it has been alone for five seconds,
        // and the heap gives back its free pages a second after pictures go.
        constexpr double SETTLING_SECONDS = 11;
        session.Stand(SETTLING_SECONDS);
        state.counters["all_popups_shown_mb"] = aboveIt();
        state.counters["popup_kinds_shown"] = static_cast<double>(session.FirstShowingMs.size());

        while (turn < TURNS) {
            play();
        }
        state.counters["growth_mb"] = ResidentMegabytes() - settled;
        session.TellShowings(state);
    }
}

/// How long the board stands, drawn, before its memory is read after a long session and on a new start.
constexpr double LONG_SESSION_STANDING_SECONDS = 12;

/// The kilobytes resident in a new process of this program that starts the game on a home that a long session has
/// played in, with the clock where the session left it, and lets the board stand as the session's did.
double NewStartMegabytes(const std::filesystem::path& home, uint64_t seed, int64_t nowUnixSeconds, int& errorLines) {
    const std::string command = fmt::format("'{}' {} '{}' {} {}", Program("kelmora-bench").string(), NEW_START_OPTION,
                                            home.string(), seed, nowUnixSeconds);
    double kilobytes = 0;
    int errors = 0;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output || std::fscanf(output.get(), "%lf %d", &kilobytes, &errors) != 2) {
        throw std::runtime_error("The new start did not run: " + command);
    }
    errorLines += errors;
    return kilobytes * 1024 / 1e6;
}

/// A long game as a player plays it, by the seed of KELMORA_SEED (1 unless set) and for KELMORA_STEPS random steps
/// (900): taps, drags and pauses through the board, its buttons and every popup that comes, answers by chance, with
/// tickets and coins to spare, and every frame between the inputs drawn. It gives, above a bare window of the same run,
/// the most memory held while playing; the memory once the board has stood 12 s after the steps; and the same board's
/// in a new process. On the way it times the first showing of each kind of popup, and the slowest later one; and it
/// counts the log's error lines, in both processes, and names the step of the first. Needs a fresh process; 11 to 18
/// minutes on a loaded machine.
void LongSession(benchmark::State& state) {
    const auto seed = static_cast<uint64_t>(EnvironmentNumber("KELMORA_SEED", 1));
    const auto steps = static_cast<int>(EnvironmentNumber("KELMORA_STEPS", 900));
    // A fixed start of the clock, so that the days, and what they bring, are the same on every run.
    constexpr int64_t START_UNIX_SECONDS = 1'800'000'000;
    const double bareWindow = BareWindowMegabytes();
    state.counters["bare_window_mb"] = bareWindow;
    state.counters["seed"] = static_cast<double>(seed);
    state.counters["steps"] = steps;
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / fmt::format("kelmora-bench-long-{}", getpid());
    for ([[maybe_unused]] const auto iteration : state) {
        std::filesystem::remove_all(home);
        ErrorLines errors;
        std::optional<int> firstErrorStep;
        int64_t endUnixSeconds = 0;
        {
            Session session{Session::Returning{.Seed = seed, .Home = home, .NowUnixSeconds = START_UNIX_SECONDS}};
            Settings().SetInt(IQuizService::CHEATS_KEY, 0);
            session.IsDrawingEveryFrame = true;
            session.PlayUntil(Session::IsReadyToRoll);
            PeakResident peak;
            for (int step = 0; step < steps; ++step) {
                session.RandomStep();
                if (!firstErrorStep && errors.Count() > 0) {
                    firstErrorStep = step;
                }
            }
            state.counters["highest_mb"] = peak.Megabytes() - bareWindow;
            session.PlayUntil(Session::IsReadyToRoll);
            session.Stand(LONG_SESSION_STANDING_SECONDS);
            state.counters["stood_mb"] = ResidentMegabytes() - bareWindow;
            state.counters["popup_showings"] = session.Showings;
            state.counters["popup_kinds_shown"] = static_cast<double>(session.FirstShowingMs.size());
            session.TellShowings(state);
            double slowestFirstMs = 0;
            for (const double milliseconds : session.FirstShowingMs | std::views::values) {
                slowestFirstMs = std::max(slowestFirstMs, milliseconds);
            }
            state.counters["slowest_first_showing_ms"] = slowestFirstMs;
            endUnixSeconds = ToUnixSeconds(Time::UtcNow());
        }
        int errorLines = errors.Count();
        state.counters["new_start_stood_mb"] = NewStartMegabytes(home, seed, endUnixSeconds, errorLines) - bareWindow;
        state.counters["error_lines"] = errorLines;
        if (errors.Count() > 0) {
            state.SetLabel(fmt::format("seed {}, step {}: {}", seed, firstErrorStep.value_or(steps), errors.First()));
        } else if (errorLines > 0) {
            state.SetLabel(fmt::format("seed {}: error lines on the new start", seed));
        }
        std::filesystem::remove_all(home);
    }
}

void BuiltUpBoard(benchmark::State& state) {
    Session session;
    session.Game().Frames(1);
    const double loadMs = Milliseconds([&] { session.LoadBuiltUp(static_cast<int>(state.range(0))); });
    const double firstFrameMs = session.Game().Frames(1).FrameMs.Median;
    session.PlayUntil(Session::IsReadyToRoll);
    session.Game().Wait(2);
    ReportFrames(state, session.Game());
    state.counters["load_ms"] = loadMs + firstFrameMs;
}

void Quiz(benchmark::State& state) {
    Session session;
    session.JumpTo(TileType::ContinentEurope);
    session.PlayUntil([](const Sight& sight) { return sight.HasButton("Option0"); });
    ReportFrames(state, session.Game());
}

void ContestCelebration(benchmark::State& state) {
    Session session;
    session.JumpTo(TileType::DurovodIzavo);
    session.PlayUntil([](const Sight&) { return static_cast<bool>(Scenes::Find("TouristClashPopup/Celebration")); });
    ReportFrames(state, session.Game());
}

/// A returning player's start, drawn frame by frame from the launch: the frame that shows the board, the first that
/// draws it, beside which a new game shows its welcome.
void FromSplashToBoard(benchmark::State& state) {
    std::optional<Session> session;
    double firstFrameMs = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        session.emplace(Session::Returning{});
        bool isShown = false;
        Object listener;
        Events::ViewShown.Add(
            &listener, [&] { isShown = isShown || Services::Get<IViewManager>()->CurrentView() == ViewType::Board; });
        firstFrameMs = session->DrawUntil([&] { return isShown; }, "No board");
    }
    state.counters["board_first_frame_ms"] = firstFrameMs;
}

void LaunchToSplash(benchmark::State& state) {
    Session session;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        session.Quit();
        state.ResumeTiming();
        session.Launch();
        session.Game().Frames(1);
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(Memory)->Apply(Once);
BENCHMARK(LongSession)->Apply(Once);
BENCHMARK(BuiltUpBoard)->ArgName("area")->DenseRange(0, AREAS - 1)->Apply(Once);
BENCHMARK(Quiz)->Apply(Once);
BENCHMARK(ContestCelebration)->Apply(Once);
BENCHMARK(FromSplashToBoard)->Apply(Once);
BENCHMARK(LaunchToSplash)->Apply(Once);

} // namespace

int MeasureNewStart(const std::filesystem::path& home, uint64_t seed, int64_t nowUnixSeconds) {
    const ErrorLines errors;
    double megabytes = 0;
    {
        Session session{Session::Returning{.Seed = seed, .Home = home, .NowUnixSeconds = nowUnixSeconds}};
        session.IsDrawingEveryFrame = true;
        session.PlayUntil(Session::IsReadyToRoll);
        session.Stand(LONG_SESSION_STANDING_SECONDS);
        megabytes = ResidentMegabytes();
    }
    std::printf("%.0f %d\n", megabytes * 1e6 / 1024, errors.Count());
    return 0;
}

} // namespace kelmora
