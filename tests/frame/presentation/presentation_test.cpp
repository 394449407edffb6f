/*
 * Checks how numbers become text and how a label animates. The number tests compare plain strings,
 * with the stress on values where cutting and rounding differ. The label tests step time by hand
 * and read the label's value and character poses between steps.
 */
#include "frame/presentation/int_extensions.hpp"
#include "frame/presentation/rich_text_extensions.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

using namespace IntExtensions;

TEST(NumberTextTest, MoneyIsCutInSinglePrecision) {
    // One decimal is kept by cutting, so 1999 gives 1.9K, and a zero decimal is dropped, so 1099
    // gives 1K. 999999999 is still below the B unit, but a float cannot hold 999.999999 and stores
    // 1000, hence 1000M. INT32_MIN matters because it has no positive int counterpart.
    const std::pair<int, std::string> cases[] = {
        {0, "0"},           {999, "999"},        {1000, "1K"},         {1099, "1K"},       {1100, "1.1K"},
        {1300, "1.3K"},     {1500, "1.5K"},      {1999, "1.9K"},       {7000, "7K"},       {12345, "12.3K"},
        {999999, "999.9K"}, {1000000, "1M"},     {1050000, "1M"},      {1234567, "1.2M"},  {2000000, "2M"},
        {2500000, "2.5M"},  {16777217, "16.7M"}, {999999999, "1000M"}, {1000000000, "1B"}, {INT32_MAX, "2.1B"},
        {-1500, "-1.5K"},   {-999, "-999"},      {INT32_MIN, "-2.1B"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(ToMoneyPresentation(amount), text);
    }
}

TEST(NumberTextTest, GroupsDistancesAndTimes) {
    EXPECT_EQ(ToPresentation(1234567), "1 234 567");
    EXPECT_EQ(ToPresentation(-123456), "-123 456");
    EXPECT_EQ(ToPresentation(999), "999");
    EXPECT_EQ(ToPresentation(1000), "1 000");
    EXPECT_EQ(ToPresentation(0), "0");
    EXPECT_EQ(ToDistancePresentation(1234), "1234 km");
    // Milliseconds are cut to hundredths, so 12345 gives 12.34 and 7 gives 0.00.
    EXPECT_EQ(ToTimePresentation(12345), "12.34 s");
    EXPECT_EQ(ToTimePresentation(500), "0.50 s");
    EXPECT_EQ(ToTimePresentation(59999), "59.99 s");
    EXPECT_EQ(ToTimePresentation(7), "0.00 s");
}

class LabelAnimationTest : public UiTest {
protected:
    Ref<Text> Label = Show(R"({"RectTransform": {}, "Text": {"Value": "A B"}})")->Get<Text>();
};

TEST_F(LabelAnimationTest, ACountWritesRarelyAndEndsOnItsGoal) {
    std::vector<int> written;
    // Records each value that is formatted, so the number of writes can be checked.
    const auto format = [&](int value) { return std::to_string(written.emplace_back(value)); };
    // Writes fall at the start, near 0.29, 0.58 and 0.87 s, and at the end, which makes five.
    const Tween count = RichTextExtensions::Interpolate(Label, 10, 5000, 1, format, 0.29f);
    EXPECT_EQ(Label->Value(), "10");
    Await(count.Finished());
    EXPECT_EQ(Label->Value(), "5000");
    EXPECT_EQ(written.size(), 5);
}

TEST_F(LabelAnimationTest, ARevealCountsBlanksInItsDelays) {
    // Each character takes 0.25 s and starts 0.5 s after the one before. The blank takes its turn
    // too, so B starts at 1 s and ends at 1.25 s; at 0.9 s it is still hidden.
    const Tween reveal = RichTextExtensions::StaggerScale(Label, 0.25f, 0.5f);
    EXPECT_EQ(Label->Alpha(), 0);
    EXPECT_EQ(reveal.Duration(), 1.25f);
    RunFor(0.9);
    EXPECT_EQ(Label->Alpha(), 1);
    EXPECT_EQ(Label->Pose(0), CharacterPose());
    EXPECT_EQ(Label->Pose(2), (CharacterPose{.Offset = {0, -100}, .Alpha = 0}));
    RunFor(0.4);
    EXPECT_EQ(Label->Pose(2), CharacterPose());
}

} // namespace
} // namespace kelmora
