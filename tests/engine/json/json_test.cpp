/*
 * Turns small structs into JSON text and back, checking exact output, values and error messages.
 * The member lists in the structs decide which keys appear and in which order, so changing one
 * changes the expected strings further down. Reading works in two modes: the default one for saved
 * records, which keeps constructed values over zeros and clamps numbers, and the authored one,
 * which assigns zeros and refuses what does not fit. The last two tests leave structs aside and
 * check the packed form of JsonValue.
 */
#include "engine/core/ordered_map.hpp"
#include "engine/json/json.hpp"

#include <gmock/gmock.h>

namespace kelmora {
namespace {

// None is 0 and so is left out when written as a member. As a member's value a fruit is written by
// number, Apple as 2, but as a map key by name.
enum class Fruit { None, Pear, Apple };
BOOST_DESCRIBE_ENUM(Fruit, None, Pear, Apple)

struct Item {
    int Count = 0;
    KELMORA_MEMBERS(Item, Count)
};

struct Labelled {
    std::string Label;
    KELMORA_MEMBERS(Labelled, Label)
};

// Limit and IsOpen start at 15 and true, not at zero and false, so the tests can tell a type's
// zero from a constructed value. The base's Label is written first.
struct Basket : Labelled {
    int Limit = 15;
    bool IsOpen = true;
    float Weight = 0;
    Fruit Kind = Fruit::None;
    std::optional<int> Points;
    std::shared_ptr<Item> Gift;
    std::vector<Item> Items;
    OrderedMap<Fruit, Item> Stock;
    Vec3 Place{0};
    // Twice has no field behind it: it is worked out when writing, 2 * 2 = 4, and passed over when
    // reading.
    KELMORA_MEMBERS(Basket, Named("limit", Limit), IsOpen, Weight, Kind, Points, Gift, Items, Stock, Place,
                    Computed("Twice", Limit * 2))
};

TEST(Json, WritesInOrderWithoutDefaultsButWithEmptyValues) {
    Basket basket;
    // Both values differ from the constructed ones and are still left out: what counts is the
    // type's zero. Empty texts, lists and maps are written all the same.
    basket.Limit = 0;
    basket.IsOpen = false;
    EXPECT_EQ(Json::Write(basket), R"({"Label":"","Items":[],"Stock":{}})");

    // The lone byte FF is not valid UTF-8 and comes out as the replacement character, while the
    // two-byte letter passes unchanged.
    basket.Label = "a\"\n\x01é\xFF";
    basket.Limit = 2;
    basket.Weight = 1.2f;
    basket.Kind = Fruit::Apple;
    // An optional that holds 0 is written; only an empty one is left out.
    basket.Points = 0;
    // The map keeps the order of insertion, Apple before Pear, and a key without a name is written
    // as its number, "9".
    basket.Stock = {{Fruit::Apple, {3}}, {Fruit::Pear, {}}, {static_cast<Fruit>(9), {}}};
    basket.Place = {3, 0, -1};
    EXPECT_EQ(Json::Write(basket),
              R"({"Label":"a\"\n\u0001é�","limit":2,"Weight":1.2,"Kind":2,"Points":0,"Items":[],)"
              R"("Stock":{"Apple":{"Count":3},"Pear":{},"9":{}},"Place":{"x":3.0,"z":-1.0},"Twice":4})");
    EXPECT_EQ(Json::Write(Json::Read<Basket>(Json::Write(basket)).Stock), Json::Write(basket.Stock));
}

TEST(Json, IndentsByTwoBlanks) {
    EXPECT_EQ(Json::Write(std::vector<Item>{{1}, {}}, JsonStyle::Indented), "[\n  {\n    \"Count\": 1\n  },\n  {}\n]");
}

TEST(Json, ARecordKeepsConstructedValuesWhereAuthoredContentAssigns) {
    // A zero or false in a record cannot replace a constructed value, so Limit stays 15. Points is
    // an optional, where 0 counts as a value and is taken.
    const auto json = JsonValue::Parse(R"({"limit":0,"IsOpen":false,"Points":0,"Kind":"Pear"})");
    const auto record = Json::Read<Basket>(json);
    EXPECT_EQ(record.Limit, 15);
    EXPECT_TRUE(record.IsOpen);
    EXPECT_EQ(record.Points, 0);
    EXPECT_EQ(record.Kind, Fruit::Pear);

    Basket authored;
    Json::ReadInto(json, authored, {.IsAuthored = true});
    EXPECT_EQ(authored.Limit, 0);
    EXPECT_FALSE(authored.IsOpen);
}

TEST(Json, ARecordIgnoresCaseNullsAndUnknownKeys) {
    // The text starts with a UTF-8 byte order mark, which is skipped. 3.0 is accepted for an int
    // because it is whole, and "Twice" may hold a text since nothing reads it.
    const auto basket = Json::Read<Basket>("\xEF\xBB\xBF"
                                           R"({"LIMIT":3.0,"Items":null,"Other":[1],"gift":{"count":2},"Twice":"x"})");
    EXPECT_EQ(basket.Limit, 3);
    EXPECT_EQ(basket.Gift->Count, 2);
    EXPECT_EQ(Json::Read<std::shared_ptr<Basket>>("null"), nullptr);
}

struct Ticket {
    std::string Id;
    std::string Name;
    KELMORA_MEMBERS(Ticket, NumberAsText(Id), Name)
};

TEST(Json, AnIdMayBeANumberAndIsWrittenAsText) {
    for (const auto& [text, id] : std::vector<std::pair<std::string, std::string>>{
             {R"({"Id":42})", "42"}, {R"({"id":"a7"})", "a7"}, {R"({"Id":-3})", "-3"}, {R"({"Id":null})", ""}}) {
        const auto ticket = Json::Read<Ticket>(text);
        EXPECT_EQ(ticket.Id, id) << text;
        EXPECT_EQ(Json::Write(ticket), fmt::format(R"({{"Id":"{}","Name":""}})", id));
    }
    // Only the member marked NumberAsText accepts a number, and even that one refuses a flag.
    for (const auto& [text, message] :
         std::vector<std::pair<std::string, std::string>>{{R"({"Name":42})", "Name: expected a text, found a number"},
                                                          {R"({"Id":true})", "Id: expected a text, found a flag"}}) {
        EXPECT_THAT([&] { Json::Read<Ticket>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

TEST(Json, BadInputIsAnErrorThatSaysWhere) {
    // Each message names the path to the fault, with list positions counted from 0. The length 4
    // keeps the zero byte and the x in the text, which would otherwise end at "{}". 1e999 is
    // refused even in a record, and deep nesting even under an unknown key.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not valid JSON"},
        {R"({"limit":1)", "not valid JSON"},
        {std::string("{}\0x", 4), "not valid JSON"},
        {"[]", "expected an object, found a list"},
        {R"({"limit":"1"})", "limit: expected a number"},
        {R"({"limit":1.5})", "does not fit"},
        {R"({"Weight":1e999})", "does not fit"},
        {R"({"Items":[{},{"Count":true}]})", "Items: 1: Count: expected a number"},
        {R"({"Stock":{"Plum":{}}})", "unknown value \"Plum\""},
        {R"({"Other":)" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Json::Read<Basket>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

struct Measures {
    int Small = 0;
    int64_t Large = 0;
    uint64_t Serial = 0;
    float Weight = 0;
    Fruit Kind = Fruit::None;
    Vec2 Place{0};
    KELMORA_MEMBERS(Measures, Small, Large, Serial, Weight, Kind, Place)
};

// One number out of range would lose the whole of a saved record.
TEST(Json, ARecordTakesANumberBeyondItsFieldAsTheNearestItHoldsWhereAuthoredContentRefusesIt) {
    constexpr float MOST = std::numeric_limits<float>::max();
    // Small is given 2^64 + 1, which would become 1 if its upper bits were merely cut off; the
    // nearest int is wanted instead.
    const std::string text =
        R"({"Small":18446744073709551617,"Large":-1e308,"Serial":-5,"Weight":1e308,"Kind":2147483648,)"
        R"("Place":[-1e39,3]})";
    const auto record = Json::Read<Measures>(text);
    EXPECT_EQ(record.Small, INT_MAX);
    EXPECT_EQ(record.Large, INT64_MIN);
    EXPECT_EQ(record.Serial, 0);
    EXPECT_EQ(record.Weight, MOST);
    EXPECT_EQ(record.Kind, static_cast<Fruit>(INT_MAX));
    EXPECT_EQ(record.Place, Vec2(-MOST, 3));

    // These lie just outside the range of int, far outside it, or inside it but written with a
    // fraction: 2147483647.0 is taken exactly.
    const std::pair<std::string, int64_t> bounds[] = {
        {"2147483648", INT_MAX}, {"-2147483649", INT_MIN}, {"1e20", INT_MAX}, {"-0.0", 0}, {"2147483647.0", INT_MAX}};
    for (const auto& [number, nearest] : bounds) {
        EXPECT_EQ(Json::Read<Measures>(R"({"Small":)" + number + "}").Small, nearest) << number;
    }
    EXPECT_EQ(Json::Read<Measures>(R"({"Serial":1e30})").Serial, UINT64_MAX);
    EXPECT_EQ(Json::Read<Measures>(R"({"Serial":18446744073709551615})").Serial, UINT64_MAX);

    // Each member is tried alone in a fresh object, so one refusal cannot hide another. The last
    // shows that the numbers inside a vector are checked too.
    for (const std::string_view member : {R"("Small":2147483648)", R"("Large":1e19)", R"("Serial":-1)",
                                          R"("Weight":1e39)", R"("Kind":1e10)", R"("Place":[1e39,0])"}) {
        Measures authored;
        EXPECT_THAT(
            [&] { Json::ReadInto(JsonValue::Parse(fmt::format("{{{}}}", member)), authored, {.IsAuthored = true}); },
            testing::ThrowsMessage<JsonError>(testing::HasSubstr("does not fit")))
            << member;
    }
}

TEST(Json, APackedValueUnpacksAsItWasParsed) {
    // The object repeats keys and texts, short and long, at several depths.
    const std::string texts[] = {
        "null",
        "true",
        "-0",
        "18446744073709551615",
        "-9223372036854775808",
        "0.1",
        "-2.5",
        "1.0",
        "-0.0",
        "1e300",
        "5e-324",
        "123456.789012",
        "0.30000000000000004",
        R"("")",
        R"("\u00e9\u0000x")",
        R"({"name":"Ball","children":[{"name":"Ball","Scoop":{"ab":"ab","abc":"abc"}},{"abc":["abc","Ball",[],{}]}],"":0})",
    };
    for (const std::string& text : texts) {
        const JsonValue parsed = JsonValue::Parse(text);
        // Both sides are dumped, so the value has to survive packing but not the spelling of the
        // source text.
        EXPECT_EQ(JsonValue::Unpack(parsed.Pack()).Dump(), parsed.Dump()) << text;
    }
}

TEST(Json, ACutOrLengthenedPackedValueIsAnError) {
    const std::string packed = JsonValue::Parse(R"({"list":[1,-2,0.5,1e300,"text","text",{"list":null}]})").Pack();
    // Each shorter length has to fail, the empty one included. The missing bytes still lie behind
    // the view, so an unpacker that ignored its length would succeed and be caught.
    for (size_t size = 0; size < packed.size(); ++size) {
        EXPECT_THROW(JsonValue::Unpack(std::string_view(packed).substr(0, size)), JsonError) << size;
    }
    EXPECT_THROW(JsonValue::Unpack(packed + '\0'), JsonError);
}

} // namespace
} // namespace kelmora
