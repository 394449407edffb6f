/*
 * Splits a marked-up text into its characters and a style for each. The parser takes either a tag
 * or a run of plain text off the front of the source until nothing is left. Tags push and pop
 * values on one stack per kind, and each run is given the latest value of every stack.
 */
#include "engine/text/impl/rich_text.hpp"

#include "engine/core/strings.hpp"

namespace kelmora {
namespace {

// `ParseScale` refuses anything larger, and the tag then stays in the text as it was written.
constexpr float MAX_SCALE = 20;

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The values of the tags of one kind that are open.
template <class T>
class OpenTags {
public:
    /// False for a value that could not be read.
    bool Open(const std::optional<T>& value) {
        if (value) {
            _values.push_back(*value);
        }
        return value.has_value();
    }

    // Also true with nothing open, so a stray closing tag vanishes from the text. As each kind has
    // its own stack, tags of different kinds may overlap.
    bool Close() {
        if (!_values.empty()) {
            _values.pop_back();
        }
        return true;
    }

    std::optional<T> Latest() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

private:
    std::vector<T> _values;
};

// For a single text, as `Parse` moves the result out.
class Parser {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    RichText Parse(std::string_view source) {
        while (!source.empty()) {
            // Another '<' before the '>' means that the first opens no tag: in "<3 <b>x", "<3 " is
            // plain text and "<b>" a tag.
            const size_t close = source.front() == '<' ? source.find_first_of("<>", 1) : std::string_view::npos;
            if (close != std::string_view::npos && source[close] == '>' && ApplyTag(source.substr(1, close - 1))) {
                source.remove_prefix(close + 1);
                continue;
            }
            // The search skips the first character, so a refused '<' becomes part of the run and
            // each round takes at least one character.
            const std::string_view run = source.substr(0, source.find('<', 1));
            Append(run);
            source.remove_prefix(run.size());
        }
        return std::move(_text);
    }

private:
    void Append(std::string_view run) {
        _text.Characters += DecodeUtf8(run);
        const CharacterStyle style{_colors.Latest(), _scales.Latest().value_or(1), _bolds.Latest().has_value(),
                                   _links.Latest()};
        // The characters must be appended first: the resize gives this style only to those that
        // are new.
        _text.Styles.resize(_text.Characters.size(), style);
    }

    /// False for what is no tag.
    bool ApplyTag(std::string_view tag) {
        const size_t equals = tag.find('=');
        const bool closes = tag.starts_with('/');
        // The part from '=' on is cut off before the slash, so "</COLOR=red>" closes a colour as
        // well.
        const std::string name = ToLower(tag.substr(0, equals).substr(closes ? 1 : 0));
        const std::string_view value = equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1));
        if (name == "color") {
            return closes ? _colors.Close() : _colors.Open(Color::Parse(value));
        }
        if (name == "size") {
            return closes ? _scales.Close() : _scales.Open(ParseScale(value));
        }
        if (name == "b") {
            return closes ? _bolds.Close() : _bolds.Open(true);
        }
        if (name == "link") {
            return closes ? _links.Close() : _links.Open(AddLink(value));
        }
        return false;
    }

    // With a base size of 24, both "150%" and "36" give 1.5. An unreadable number counts as 0 and
    // is refused, as are negative ones and whatever a base size of 0 yields.
    std::optional<float> ParseScale(std::string_view value) const {
        const bool isPercent = value.ends_with('%');
        const auto number = ParseNumber<float>(value.substr(0, value.size() - (isPercent ? 1 : 0)));
        const float scale = number.value_or(0) / (isPercent ? 100 : _baseSize);
        return scale > 0 && scale <= MAX_SCALE ? std::optional(scale) : std::nullopt;
    }

    int AddLink(std::string_view id) {
        _text.Links.emplace_back(id);
        return static_cast<int>(_text.Links.size()) - 1;
    }

    float _baseSize;
    RichText _text;
    OpenTags<Color> _colors;
    OpenTags<float> _scales;
    OpenTags<bool> _bolds;
    OpenTags<int> _links;
};

} // namespace

RichText RichText::Parse(std::string_view source, float baseSize) {
    return Parser(baseSize).Parse(source);
}

RichText RichText::Plain(std::string_view source) {
    RichText text{DecodeUtf8(source)};
    text.Styles.resize(text.Characters.size());
    return text;
}

} // namespace kelmora
