#pragma once

#include "engine/json/polymorphic.hpp"
#include "quiz/location/ix_location.hpp"

namespace kelmora {

/// There is no value 3.
enum class IxQuizAnswerType {
    None = 0,
    TextOptions = 1,
    LocationNameOptions = 2,
    FlagOptions = 4,
    DistanceSlider = 5,
    MapDistance = 6
};
BOOST_DESCRIBE_ENUM(IxQuizAnswerType, None, TextOptions, LocationNameOptions, FlagOptions, DistanceSlider, MapDistance)

struct PlayerAnswer {
    static constexpr int TIMED_OUT = -1;

    /// An option's index or `TIMED_OUT`, the slider's value, or a map guess's distance in metres.
    int SubmittedAnswer = 0;
    int TimeInMilliseconds = 0;
};

/// The base of the kinds of answer. The quiz's `AnswerType` says which kind it is.
struct IxQuizAnswer {
    virtual ~IxQuizAnswer() = default;

    virtual void Read(const JsonValue& json, const ReadContext& context) = 0;
    virtual void Write(JsonWriter& writer) const = 0;

    IxQuizAnswerType Type = IxQuizAnswerType::None;
};

/// Reading fills an answer that was made beforehand, since only the quiz knows its kind.
template <>
struct Codec<std::shared_ptr<IxQuizAnswer>> : PolymorphicCodec<IxQuizAnswer> {};

template <class Self, IxQuizAnswerType KIND>
struct IxQuizAnswerOf : JsonKind<Self, IxQuizAnswer> {
    IxQuizAnswerOf() { this->Type = KIND; }
};

struct IxQuizAnswerNone final : IxQuizAnswerOf<IxQuizAnswerNone, IxQuizAnswerType::None> {
    KELMORA_MEMBERS(IxQuizAnswerNone, Type)
};

struct IxQuizAnswerTextOptions final : IxQuizAnswerOf<IxQuizAnswerTextOptions, IxQuizAnswerType::TextOptions> {
    bool IsCorrect(int answer) const { return answer == CorrectAnswerIndex; }

    std::vector<std::string> TextOptions;
    std::string Fact;
    int CorrectAnswerIndex = 0;
    KELMORA_MEMBERS(IxQuizAnswerTextOptions, Type, TextOptions, Fact, CorrectAnswerIndex)
};

/// A choice among places, shown by name or by flag.
template <IxQuizAnswerType KIND>
struct IxQuizAnswerLocationOptions final : IxQuizAnswerOf<IxQuizAnswerLocationOptions<KIND>, KIND> {
    bool IsCorrect(int answer) const { return answer == CorrectAnswerIndex; }

    std::vector<std::shared_ptr<IxLocation>> LocationOptions;
    int CorrectAnswerIndex = 0;
    KELMORA_MEMBERS(IxQuizAnswerLocationOptions, Named("Type", this->Type), LocationOptions, CorrectAnswerIndex)
};

using IxQuizAnswerLocationNameOptions = IxQuizAnswerLocationOptions<IxQuizAnswerType::LocationNameOptions>;
using IxQuizAnswerFlagOptions = IxQuizAnswerLocationOptions<IxQuizAnswerType::FlagOptions>;

struct IxQuizAnswerDistanceSlider final : IxQuizAnswerOf<IxQuizAnswerDistanceSlider, IxQuizAnswerType::DistanceSlider> {
    /// The tolerance in the slider's own unit.
    float ErrorMarginAmount() const;
    bool IsCorrect(int answer) const;
    /// How far the answer is from the right value.
    int Evaluate(int answer) const;

    int MinValue = 0;
    int MaxValue = 0;
    int Step = 0;
    /// In percent of the slider's range.
    int ErrorMargin = 0;
    int CorrectAnswer = 0;
    KELMORA_MEMBERS(IxQuizAnswerDistanceSlider, Type, MinValue, MaxValue, Step, ErrorMargin, CorrectAnswer,
                    Computed("ErrorMarginAmount", ErrorMarginAmount()))
};

/// A guess on the map.
struct IxQuizAnswerMapDistance final : IxQuizAnswerOf<IxQuizAnswerMapDistance, IxQuizAnswerType::MapDistance> {
    bool IsCorrect(const PlayerAnswer& playerAnswer) const { return playerAnswer.SubmittedAnswer <= MaxDistance; }

    /// In metres.
    int MaxDistance = 0;
    std::shared_ptr<IxLocation> Location;
    /// The part of the map to show.
    std::optional<BoundingBox> Bounds;
    std::optional<std::string> Fact;
    KELMORA_MEMBERS(IxQuizAnswerMapDistance, Type, MaxDistance, Location, Bounds, Fact)
};

} // namespace kelmora
