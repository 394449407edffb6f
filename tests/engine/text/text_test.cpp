/*
 * Checks text from markup to mesh: parsing tags, building distance fields, breaking and shrinking
 * lines, finding links and posing single characters. The layout tests build a text from JSON and
 * ask it for line counts and character rectangles. Character indices count what is shown, so tags
 * take up none, and rectangles are measured from the middle of the text's box.
 */
#include "engine/text/impl/distance_field.hpp"
#include "engine/text/impl/rich_text.hpp"
#include "engine/text/text.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

class TextTest : public UiTest {
protected:
    Ref<Text> ShowText(Vec2 size, std::string_view fields) {
        return Show(fmt::format(R"({{"RectTransform":{{"SizeDelta":[{},{}]}},"Text":{{{}}}}})", size.x, size.y, fields))
            ->Get<Text>();
    }
};

TEST(RichTextTest, TagsMayCloseInAnyOrderOrNever) {
    // The second argument is the base size: 160% gives a scale of 1.6, and a plain 10 gives 10 /
    // 20 = 0.5. The spare closing size tag is swallowed and changes nothing.
    const RichText text = RichText::Parse("a<color=#86C9FC><size=160%>b</color>c</size></size>d<b><size=10>e", 20);
    ASSERT_EQ(text.Characters, U"abcde");
    EXPECT_EQ(text.Styles[1].Tint, Color::Parse("#86C9FC"));
    EXPECT_FALSE(text.Styles[2].Tint);
    EXPECT_FLOAT_EQ(text.Styles[2].Scale, 1.6f);
    EXPECT_EQ(text.Styles[3].Scale, 1);
    EXPECT_TRUE(text.Styles[4].IsBold);
    EXPECT_EQ(text.Styles[4].Scale, 0.5f);
}

TEST(RichTextTest, WhatIsNoTagIsShown) {
    // Each source must come back whole, including tags with a known name but an unusable value,
    // and a bracket that opens before another one closes.
    for (const std::string_view source : {"1 < 2 > 0", "<>", "<", "<é<x>", "<color=teal>", "<size=-5>", "<size=nan>"}) {
        EXPECT_EQ(RichText::Parse(source, 20).Characters, DecodeUtf8(source)) << source;
    }
}

TEST(DistanceFieldTest, HasNoSeamWhereContoursOverlap) {
    const auto square = [](float left) {
        return std::vector<Vec2>{{left, 0}, {left, 1}, {left + 1, 1}, {left + 1, 0}};
    };
    // The squares span 0 to 1 and 0.5 to 1.5, so together they form one shape with two edges
    // inside it.
    const DistanceField field = DistanceField::Of({square(0), square(0.5f)});
    // Reads the middle row; subtracting the corner turns a position relative to the shape's origin
    // into a column of the field.
    const auto at = [&](int x) { return field.Texels[field.Size.y / 2 * field.Size.x + x - field.Corner.x]; };
    // The texels on either side of the outer left edge lie around the middle value 127.5.
    EXPECT_NEAR(at(-1), 122, 1);
    EXPECT_NEAR(at(0), 133, 1);
    // At 48 texels to a unit these columns fall on the two inner edges, which must read as deep
    // inside.
    EXPECT_EQ(at(24), 255);
    EXPECT_EQ(at(48), 255);
}

TEST_F(TextTest, WrapsAtSpacesHyphensAndLineBreaksButNotAtItsPreferredWidth) {
    const auto text = ShowText({110, 500}, R"("Value":"Go to Guinea-Bissau\nnow","Size":20,"Align":"TopLeft")");
    EXPECT_EQ(text->LineCount(), 4);
    // The lines begin at "Go", "Guinea-", "Bissau" and "now". The hyphen stays at the end of its
    // line, and -55 is the left side of a box 110 wide.
    for (const int lineStart : {0, 6, 13, 20}) {
        EXPECT_EQ(text->CharacterRect(lineStart).Min.x, -55) << lineStart;
    }
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 4 * 24);

    // At exactly the preferred width rounding must not cause a wrap, so just the written line
    // break is left.
    text->GetRect().SetWidth(text->PreferredWidth());
    EXPECT_EQ(text->LineCount(), 2);
}

TEST_F(TextTest, AnIdentifierThatMustStayWholeBreaksOnlyAtABlank) {
    const auto text = ShowText({150, 500}, R"("Value":"Id: 85c61a30-0ec7-4fa1","Size":20,"Align":"TopLeft")");
    EXPECT_EQ(text->LineCount(), 2);
    // These are the first and last characters of the identifier, here split at a hyphen.
    EXPECT_NE(text->CharacterRect(4).Min.y, text->CharacterRect(21).Min.y);

    const auto whole =
        ShowText({150, 500}, R"("Value":"Id: 85c61a30-0ec7-4fa1","Size":20,"Align":"TopLeft","BreakAtHyphens":false)");
    EXPECT_EQ(whole->LineCount(), 2);
    EXPECT_EQ(whole->CharacterRect(4).Min.x, -75);
    EXPECT_EQ(whole->CharacterRect(4).Min.y, whole->CharacterRect(21).Min.y);
}

TEST_F(TextTest, ShrinksUntilNoWordIsBrokenButNotBelowItsLeastSize) {
    const auto text = ShowText({120, 100}, R"("Value":"Liechtenstein","Size":30,"MinSize":12)");
    EXPECT_EQ(text->LineCount(), 1);
    // Close to the full 120, so the size found is about the largest that fits and not merely a
    // small one.
    EXPECT_NEAR(text->TextBounds().Size.x, 119, 1.01);

    // The fit starts afresh with each text, so a short word returns to the full size.
    text->SetText("Oslo");
    EXPECT_EQ(text->FittedFontSize(), 30);
    // Without a blank and at the least size the word cannot fit on a line, so it is broken to stay
    // within the width.
    text->SetText(std::string(300, 'W'));
    EXPECT_EQ(text->FittedFontSize(), 12);
    EXPECT_LE(text->TextBounds().Size.x, 120.1f);
}

TEST_F(TextTest, EndsOnALoneWordOnlyWhereNoBreakingAvoidsIt) {
    const std::string texts[] = {
        "Land here to draw a Chance card!",
        "Answer all questions correctly and share the prize!",
        "Selamat datang! Ride the monorail between night markets, rainforest and some of the tallest towers on Earth, "
        "then rest by the lake.",
    };
    const auto measure = ShowText({1000, 100}, R"("Size":15)");
    for (const std::string& value : texts) {
        const auto text = ShowText({100, 800}, fmt::format(R"("Value":"{}","Size":15,"Shrink":false)", value));
        // The inner search finds the last blank and the outer one the blank before it, which
        // leaves "Chance card!" of the first text.
        measure->SetText(value.substr(value.rfind(' ', value.rfind(' ') - 1) + 1));
        const float lastTwoWords = measure->PreferredWidth();
        measure->SetText(value);
        const float whole = measure->PreferredWidth();
        for (float width = 90; width < whole; width += 7) {
            text->GetRect().SetWidth(width);
            const int lines = text->LineCount();
            // Uses a byte count as a character index, which holds because these texts are plain
            // ASCII.
            const float lastTop = text->CharacterRect(static_cast<int>(value.size()) - 1).Min.y;
            const size_t lastBlank = value.rfind(' ');
            const bool endsAlone = text->CharacterRect(static_cast<int>(lastBlank) - 1).Min.y != lastTop;
            // A lone last word is accepted when the last two words together are wider than the
            // line.
            EXPECT_FALSE(lines > 1 && lastTwoWords <= width && endsAlone) << value << " at " << width;
        }
    }
}

TEST_F(TextTest, FindsTheLinkUnderAPoint) {
    const auto text = ShowText({300, 40}, R"("Value":"<link=\"terms\">Terms</link> and <link=privacy>Privacy</link>")");
    const auto linkAt = [&](int index) { return text->LinkAt(SCREEN_CENTER + text->CharacterRect(index).Center()); };
    EXPECT_EQ(linkAt(4), "terms");
    EXPECT_EQ(linkAt(7), std::nullopt);
    EXPECT_EQ(linkAt(10), "privacy");
}

TEST_F(TextTest, PosesMoveSingleCharactersAndEndWithTheText) {
    const auto text = ShowText({300, 40}, R"("Value":"<b>é</b> b")");
    ASSERT_EQ(text->CharacterCount(), 3);
    EXPECT_FALSE(text->IsCharacterVisible(1));
    const std::vector<UiVertex> before = text->CurrentMesh().Vertices;

    // Poses the "b", whose vertices come last in the mesh; the first vertex belongs to the "é" and
    // must not move.
    text->SetPose(2, {.Offset = {0, 9}, .Alpha = 0.5f});
    const std::vector<UiVertex> after = text->CurrentMesh().Vertices;
    EXPECT_EQ(after.front().Position, before.front().Position);
    EXPECT_NEAR(after.back().Position.y - before.back().Position.y, 9, 1e-4);
    EXPECT_EQ(after.back().Tint.A, 0.5f);

    text->SetText("abc");
    EXPECT_EQ(text->Pose(2), CharacterPose());
}

TEST_F(TextTest, FontHasTheLettersOfLatinPlaceNames) {
    // A character that the font lacks is shaped as the question mark's glyph, so a different id
    // means the font has the letter.
    const uint32_t missing = Font::Default()->Shape(U"中").front().Id;
    EXPECT_EQ(missing, Font::Default()->Shape(U"?").front().Id);
    for (const ShapedGlyph& glyph : Font::Default()->Shape(U"Côte d’Ivoire Łódź İzmir Chișinău Đà Nẵng Þórshöfn Ħal "
                                                           U"Gəncə Şanlıurfa Ḩalab Nukuʻalofa Ōsaka ‘Ajmān Ţarţūs")) {
        EXPECT_NE(glyph.Id, missing) << glyph.Character;
    }
}

} // namespace
} // namespace kelmora
