/*
 * Draws real text to an offscreen window and measures the pixels, to check that glyphs stay sharp
 * when scaled up. One test finds the left edge of a turned "I" row by row and compares the
 * crossings with a straight line. The other checks at which drawn sizes a text switches to its
 * finer distance fields and back.
 */
#include "engine/render/renderer.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/window/window.hpp"
#include "tests/support/ui_test.hpp"

namespace kelmora {
namespace {

/// Where a row of the picture first turns from dark to light, to a fraction of a pixel, and over how many pixels.
struct Crossing {
    float X = 0;
    int Ramp = 0;
};

class LargeTextTest : public UiTest {
protected:
    // The last argument is raw JSON put after the other fields of the text, so it must begin with
    // a comma.
    Ref<Text> ShowText(std::string_view value, float size, std::string_view more = "") {
        return Show(fmt::format(R"({{"RectTransform":{{"SizeDelta":[300,300]}},"Text":{{"Value":"{}","Size":{},)"
                                R"("Color":"#FFFFFF","Shrink":false{}}}}})",
                                value, size, more))
            ->Get<Text>();
    }

    /// White on black, on a screen of one pixel to the unit.
    Bitmap Draw(const Ref<Text>& text, float scale, float turn = 0) {
        text->GetNode().SetLocalScale(Vec3(scale, scale, 1));
        text->GetNode().SetLocalEuler({0, 0, turn});
        RunFrames();
        return Renderer::DrawFrame().ReadPixels();
    }

    static std::optional<Crossing> LeftEdge(const Bitmap& picture, int row) {
        const auto light = [&](int x) { return picture.At(x, row).R / 255.0f; };
        for (int x = 1; x < picture.Size().x; ++x) {
            if (light(x) >= 0.5f) {
                // Interpolates between the two pixels around half brightness: 0.2 at column 99 and
                // 0.8 at column 100 give 99 + 0.3 / 0.6 = 99.5.
                Crossing crossing{x - 1 + (0.5f - light(x - 1)) / (light(x) - light(x - 1))};
                // Looks at eight pixels around the crossing. A stroke thinner than about four
                // pixels would bring its right edge into the count.
                for (int near = std::max(0, x - 4); near < std::min(picture.Size().x, x + 4); ++near) {
                    crossing.Ramp += light(near) > 0.02f && light(near) < 0.98f;
                }
                return crossing;
            }
        }
        return std::nullopt;
    }

private:
    Window _window{{.Size = Vec2i(Canvas::REFERENCE_SIZE), .IsOffscreen = true}};
};

// A tall "I", turned a little, has a straight left edge down the middle of the screen.
TEST_F(LargeTextTest, AGlyphDrawnManyTimesItsSizeKeepsAStraightEdgeOneOrTwoPixelsWide) {
    for (const float scale : {1.0f, 8.0f, 24.0f}) {
        // Size times scale is 1200 each time, so the letter is equally large on the screen while
        // its enlargement grows from 1 to 24.
        const auto text = ShowText("I", 1200 / scale);
        const Bitmap picture = Draw(text, scale, 8);
        // Hides this round's letter, which would otherwise be in the next round's picture.
        text->GetNode().SetActive(false);
        std::vector<Vec2> points;
        int ramps = 0, widest = 0;
        for (int row = 300; row < 550; ++row) {
            const std::optional<Crossing> crossing = LeftEdge(picture, row);
            ASSERT_TRUE(crossing) << row;
            // The row is stored as x and the crossing as y, so the nearly upright edge becomes a
            // flat line and the division below is by 249 rows.
            points.emplace_back(row, crossing->X);
            ramps += crossing->Ramp;
            widest = std::max(widest, crossing->Ramp);
        }
        // The line through the first and last crossings.
        const Vec2 first = points.front(), last = points.back();
        float farthest = 0;
        for (const Vec2 point : points) {
            const float onLine = first.y + (last.y - first.y) * (point.x - first.x) / (last.x - first.x);
            farthest = std::max(farthest, std::abs(point.y - onLine));
        }
        EXPECT_LT(farthest, 0.3f) << scale;
        const float meanRamp = static_cast<float>(ramps) / points.size();
        // A lower bound as well, since an edge without smoothing would be jagged yet have no ramp.
        EXPECT_GT(meanRamp, 0.8f) << scale;
        EXPECT_LE(widest, 2) << scale;
    }
}

TEST_F(LargeTextTest, OnlyTextDrawnLargeTakesTheFineFieldsAndItGivesThemUpWhenSmallAgain) {
    const auto text = ShowText("Go", 50);
    const auto thick = ShowText("Go", 50, R"(,"Outline":7)");
    // The order matters, as one text goes through all four scales: it is drawn at sizes 50, 400,
    // 110 and 90, and has to drop the fine fields on the way down.
    for (const auto& [scale, isFine] : {std::pair(1.0f, false), {8.0f, true}, {2.2f, true}, {1.8f, false}}) {
        Draw(text, scale);
        EXPECT_EQ(text->IsDrawnFine(), isFine) << scale;
    }
    Draw(thick, 8);
    EXPECT_FALSE(thick->IsDrawnFine());
}

} // namespace
} // namespace kelmora
