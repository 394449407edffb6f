/*
 * Holds the parts that other code builds on to exact results: the stepped clock, the heap's
 * upkeep, seeded draws, text and rotations. The engine tests pass time by running frames, and Idle
 * stands for the gap between two of them. The text and rotation tests call plain functions and
 * need no engine.
 */
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/math/math.hpp"
#include "engine/time/calendar.hpp"
#include "tests/support/engine_test.hpp"

#include <set>

namespace kelmora {
namespace {

using BasicsTest = EngineTest;

TEST_F(BasicsTest, TheSteppedClockMovesOnlyByFramesAndUtcCanBeSet) {
    RunFor(90);
    EXPECT_EQ(ToUnixSeconds(Time::UtcNow()), START_UNIX_SECONDS + 90);

    Time::SetUtc(*ParseDate("2024-02-29"));
    RunFor(0.5);
    EXPECT_EQ(FormatRoundTrip(Time::UtcNow()), "2024-02-29T00:00:00.5000000Z");
    // SetUtc moves the date alone: real time still counts both runs, 90 + 0.5.
    EXPECT_NEAR(Time::Real(), 90.5, 1e-6);
    // In turn: a day that 2023 lacks, a month of one digit, a T with no time after it, a sign
    // among the digits, and nothing.
    for (const char* bad : {"2023-02-29", "2024-2-29", "2024-02-29T", "2024-+2-09", ""}) {
        EXPECT_FALSE(ParseDate(bad)) << bad;
    }
}

TEST_F(BasicsTest, TheHeapsFreePagesAreGivenBackBetweenFramesAndNeverInOne) {
    Engine& engine = Engine::Current();
    const int64_t before = engine.FreePagesGivenBack();
    engine.GiveBackFreePagesSoon();
    engine.Idle();
    EXPECT_EQ(engine.FreePagesGivenBack(), before) << "a second later";
    // Due, but not inside a frame.
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step(FRAME_SECONDS);
    }
    EXPECT_EQ(engine.FreePagesGivenBack(), before);
    engine.Idle();
    EXPECT_EQ(engine.FreePagesGivenBack(), before + 1);
    // One request is worth one giving back, so a further Idle adds none.
    engine.Idle();
    EXPECT_EQ(engine.FreePagesGivenBack(), before + 1);
}

TEST_F(BasicsTest, ASeedRepeatsItsDrawsAndRangesLeaveOutTheirEnd) {
    const std::string guid = Random::NewGuid();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    RestartEngine();
    EXPECT_EQ(Random::NewGuid(), guid);

    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(Random::Range(-1, 2));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

TEST(Strings, TrimAndDecodeKnowUnicode) {
    EXPECT_EQ(Trim("\u00A0 São Tomé\u3000\n"), "São Tomé");
    EXPECT_EQ(Trim(" \t"), "");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é’🌍")), "é’🌍");
    // The first two bytes of a three-byte sequence become one replacement character, not two.
    EXPECT_EQ(DecodeUtf8("a\xE2\x80"), U"a\uFFFD");
    // These bytes would spell the surrogate U+D800, which UTF-8 forbids.
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD");
}

TEST(Math, EulerAnglesApplyZThenXThenYAndReadBack) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * AXIS_FORWARD, AXIS_RIGHT), 1e-5f);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * AXIS_RIGHT, AXIS_RIGHT), 1e-5f);
    for (const Vec3 angles : {Vec3(30, 200, 45), Vec3(350, 10, 300), Vec3(90, 40, 0), Vec3(0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
    // Straight up and down are the hard cases, as the direction is then parallel to the up axis.
    for (const Vec3 direction : {Vec3(0.6f, 0, -0.8f), AXIS_UP, -AXIS_UP}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * AXIS_FORWARD, direction), 1e-5f);
    }
}

} // namespace
} // namespace kelmora
