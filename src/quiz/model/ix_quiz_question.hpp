#pragma once

#include "engine/json/polymorphic.hpp"
#include "quiz/location/ix_location.hpp"

namespace kelmora {

enum class IxQuizQuestionType { None, Text, CustomImage, Flag, Outline, Distance };
BOOST_DESCRIBE_ENUM(IxQuizQuestionType, None, Text, CustomImage, Flag, Outline, Distance)

/// The base of the kinds of question. The quiz's `QuestionType` says which kind it is.
struct IxQuizQuestion {
    virtual ~IxQuizQuestion() = default;

    virtual void Read(const JsonValue& json, const ReadContext& context) = 0;
    virtual void Write(JsonWriter& writer) const = 0;

    IxQuizQuestionType Type = IxQuizQuestionType::None;
};

/// Reading fills a question that was made beforehand, since only the quiz knows its kind.
template <>
struct Codec<std::shared_ptr<IxQuizQuestion>> : PolymorphicCodec<IxQuizQuestion> {};

template <class Self, IxQuizQuestionType KIND>
struct IxQuizQuestionOf : JsonKind<Self, IxQuizQuestion> {
    IxQuizQuestionOf() { this->Type = KIND; }
};

struct IxQuizQuestionNone final : IxQuizQuestionOf<IxQuizQuestionNone, IxQuizQuestionType::None> {
    KELMORA_MEMBERS(IxQuizQuestionNone, Type)
};

struct IxQuizQuestionText final : IxQuizQuestionOf<IxQuizQuestionText, IxQuizQuestionType::Text> {
    std::string Text;
    KELMORA_MEMBERS(IxQuizQuestionText, Type, Text)
};

struct IxQuizQuestionCustomImage final : IxQuizQuestionOf<IxQuizQuestionCustomImage, IxQuizQuestionType::CustomImage> {
    std::string Text;
    /// The picture's id: its path below the quiz folder, and on the picture server.
    std::string CustomImageUrl;
    /// Set by the quiz store.
    std::shared_ptr<Texture> ImageTexture;
    KELMORA_MEMBERS(IxQuizQuestionCustomImage, Type, Text, CustomImageUrl)
};

struct IxQuizQuestionFlag final : IxQuizQuestionOf<IxQuizQuestionFlag, IxQuizQuestionType::Flag> {
    std::string Text;
    std::shared_ptr<IxLocation> Location;
    KELMORA_MEMBERS(IxQuizQuestionFlag, Type, Text, Location)
};

struct IxQuizQuestionOutline final : IxQuizQuestionOf<IxQuizQuestionOutline, IxQuizQuestionType::Outline> {
    std::string Text;
    std::shared_ptr<IxLocation> Location;
    KELMORA_MEMBERS(IxQuizQuestionOutline, Type, Text, Location)
};

struct IxQuizQuestionDistance final : IxQuizQuestionOf<IxQuizQuestionDistance, IxQuizQuestionType::Distance> {
    std::string Text;
    /// The two places.
    std::vector<std::shared_ptr<IxLocation>> Locations;
    KELMORA_MEMBERS(IxQuizQuestionDistance, Type, Text, Locations)
};

} // namespace kelmora
