/*
 * Turns a line of text into a call on the driver and a JSON answer. RunCommand looks up the first
 * word in a table and hands the rest to that entry's function as Arguments. The functions read
 * their arguments by position, and one that does not fit becomes an answer with the command's
 * usage.
 */
#include "tools/drive/commands.hpp"

#include "engine/json/json.hpp"

namespace kelmora {
namespace {

constexpr double LONGEST_SECONDS = 7 * 24 * 60 * 60;
constexpr float FURTHEST_PIXEL = 100000;
constexpr int MOST_FRAMES = 100000;
constexpr const char* DONE = R"({"ok":true})";
constexpr const char* QUIT = R"({"quit":true})";

// Not a std::exception, so RunCommand can tell it from failures of the driver and answer with the
// usage.
struct BadArguments {};

/// What follows a command's name. Whatever does not fit throws `BadArguments`.
class Arguments {
public:
    // Empty words are dropped, so extra spaces between numbers do no harm. The text and the words
    // are views into the caller's line, which must outlive this object.
    explicit Arguments(std::string_view text) : _text(text), _words(Split(Trim(text), ' ')) { std::erase(_words, ""); }

    void Expect(size_t count) const {
        if (_words.size() != count) {
            throw BadArguments();
        }
    }

    // The text as it was given, with its spaces. Text of spaces alone counts as missing.
    std::string_view Text() const { return _words.empty() ? throw BadArguments() : _text; }
    std::string_view Word(size_t index) const { return _words.at(index); }
    double Seconds(size_t index) const { return Number(index, 0.0, LONGEST_SECONDS); }
    // Takes two words, X at the index and Y after it, so a drag has its positions at 0 and 2 and
    // its seconds at 4.
    Vec2 Position(size_t index) const {
        return {Number(index, -FURTHEST_PIXEL, FURTHEST_PIXEL), Number(index + 1, -FURTHEST_PIXEL, FURTHEST_PIXEL)};
    }

    // The type of the bounds decides what is parsed: whole numbers for ints, fractions for floats.
    // A word that is no number gives an empty optional, which fails the comparison with min, so it
    // is never dereferenced.
    template <class T>
    T Number(size_t index, T min, T max) const {
        const auto number = ParseNumber<T>(Word(index));
        return number >= min && number <= max ? *number : throw BadArguments();
    }

private:
    std::string_view _text;
    std::vector<std::string_view> _words;
};

std::string Wait(Driver& driver, const Arguments& arguments) {
    arguments.Expect(1);
    driver.Wait(arguments.Seconds(0));
    return DONE;
}

std::string Look(Driver& driver, const Arguments& arguments) {
    arguments.Expect(0);
    return driver.Look().ToJson();
}

std::string Tap(Driver& driver, const Arguments& arguments) {
    arguments.Expect(2);
    driver.Tap(arguments.Position(0));
    return DONE;
}

std::string Drag(Driver& driver, const Arguments& arguments) {
    arguments.Expect(5);
    // All arguments are parsed before the driver is called, so a bad last word leaves no half-done
    // drag.
    driver.Drag(arguments.Position(0), arguments.Position(2), arguments.Seconds(4));
    return DONE;
}

std::string Type(Driver& driver, const Arguments& arguments) {
    driver.Type(std::string(arguments.Text()));
    return DONE;
}

std::string PressKey(Driver& driver, const Arguments& arguments) {
    arguments.Expect(1);
    const std::string_view name = arguments.Word(0);
    // "Return" is taken as another name for Enter.
    const auto key = ParseEnum<Key>(EqualsIgnoringCase(name, "Return") ? "Enter" : name);
    driver.Press(key ? *key : throw BadArguments());
    return DONE;
}

std::string Focus(Driver& driver, const Arguments& arguments) {
    arguments.Expect(1);
    const std::string_view state = arguments.Word(0);
    if (state != "on" && state != "off") {
        throw BadArguments();
    }
    driver.SetFocus(state == "on");
    return DONE;
}

std::string Shot(Driver& driver, const Arguments& arguments) {
    // Trimmed only at the ends, so a file name may hold spaces.
    driver.Shot(Trim(arguments.Text()));
    return DONE;
}

std::string Frames(Driver& driver, const Arguments& arguments) {
    arguments.Expect(1);
    const FrameTimings timings = driver.Frames(arguments.Number(0, 1, MOST_FRAMES));
    // Doubled braces stand for single ones in the format. 1.5 and 2.25 give
    // {"p50":1.500,"p95":2.250}.
    const auto json = [](Percentiles ms) { return fmt::format(R"({{"p50":{:.3f},"p95":{:.3f}}})", ms.Median, ms.P95); };
    return fmt::format(R"({{"update_ms":{},"frame_ms":{},"draw_calls":{}}})", json(timings.UpdateMs),
                       json(timings.FrameMs), timings.DrawCalls);
}

std::string Quit(Driver& driver, const Arguments& arguments) {
    arguments.Expect(0);
    driver.Quit();
    return QUIT;
}

struct Command {
    std::string_view Usage;
    std::string (*Run)(Driver&, const Arguments&);

    // Without a space, find gives npos and substr keeps the whole text, as for "look". The usage
    // is thus also the key, and must begin with the command's name.
    std::string_view Name() const { return Usage.substr(0, Usage.find(' ')); }
};

// The size must match the number of entries. A larger one would leave a blank entry, whose empty
// name matches an empty line and whose Run is null.
constexpr std::array<Command, 10> COMMANDS = {{
    {"wait SECONDS", Wait},
    {"look", Look},
    {"tap X Y", Tap},
    {"drag X1 Y1 X2 Y2 SECONDS", Drag},
    {"type TEXT", Type},
    {"key Escape|Enter|Backspace|Delete|Left|Right|Home|End|Paste|F12|F|U|Digit1..Digit9", PressKey},
    {"focus on|off", Focus},
    {"shot FILE", Shot},
    {"frames N", Frames},
    {"quit", Quit},
}};

// Json::Write supplies the quotes, which is why the format has none around the message.
std::string Error(const std::string& message) {
    return fmt::format(R"({{"error":{}}})", Json::Write(message));
}

} // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    // For a line of spaces alone the search gives npos, which min cuts to the line's size, so the
    // line becomes empty.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    // A line that ends in CRLF keeps its carriage return, which would otherwise be part of the
    // last word.
    line.remove_suffix(line.ends_with('\r') ? 1 : 0);
    const std::string_view name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(COMMANDS, name, &Command::Name);
    if (command == COMMANDS.end()) {
        return Error(fmt::format("Unknown command \"{}\"", name));
    }
    try {
        // "tap 3 4" leaves "3 4". For "look" the start would be 5 in a line of 4, and substr would
        // throw without the min.
        const std::string answer = command->Run(driver, Arguments(line.substr(std::min(name.size() + 1, line.size()))));
        // The game may quit during any command that runs frames, and that news takes the place of
        // the command's own answer.
        return driver.HasQuit() ? QUIT : answer;
    } catch (const BadArguments&) {
        return Error(fmt::format("Usage: {}", command->Usage));
    } catch (const std::exception& error) {
        return Error(error.what());
    }
}

} // namespace kelmora
