/*
 * Renders short texts and checks them by their size and by where ink of a given colour lies in the
 * texture, without reference images. Spans get clearly different colours so that each can be found
 * again after layout has reordered or wrapped it. The fixture's tests share one rasterizer, and
 * with it its fonts and run cache, so none of them may count on a cold cache. The fallback test
 * makes its own pair instead, because it has to control what has been looked up before.
 */
#include "engine/text/FontTextRasterizer.h"

#include "TextSamples.h"
#include "TextTestSupport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Color kBlack { 30, 30, 30, 255 };
const Color kRed { 220, 0, 0, 255 };
const Color kGreen { 0, 200, 0, 255 };
const Color kBlue { 0, 0, 230, 255 };
const Color kYellow { 230, 200, 0, 255 };

// A channel may be off by up to 39. Any two of the five colours above differ by at least 170 in
// some channel (black and green: 30 against 200), so no pixel can match two of them.
bool Near(Color a, Color b) { return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40; }
auto Is(Color wanted) { return [wanted](Color c) { return Near(c, wanted); }; }

TextStyle Style(const std::string& language, int fontSize = 32)
{
    TextStyle style;
    style.language = language;
    style.fontSize = fontSize;
    return style;
}

// One rasterizer for the whole suite: opening fonts is the slow part.
class FontTextRasterizerTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_text = new FontTextRasterizer(); }
    static void TearDownTestSuite()
    {
        delete s_text;
        s_text = nullptr;
    }
    FontTextRasterizer& Text() { return *s_text; }

    // The height of a single line, measured without a width limit. Tests divide a text's height by
    // it to learn how many lines the text took.
    float LineHeight(const TextStyle& style) { return Text().Measure({ { "Hg", kBlack } }, style, 0).y; }

    static FontTextRasterizer* s_text;
};

FontTextRasterizer* FontTextRasterizerTest::s_text = nullptr;

TEST_F(FontTextRasterizerTest, EveryLanguageSampleRendersWithoutMissingGlyphs)
{
    for (const LanguageSample& sample : LanguageSamples()) {
        SCOPED_TRACE(sample.language);
        TextStyle style = Style(sample.language);
        RasterizedText text = Text().Render({ { sample.text, kBlack } }, style, 600, 1.0f);
        ASSERT_NE(text.texture, nullptr);
        EXPECT_FALSE(text.missingGlyphs);
        // Wide enough that a sentence reduced to a few glyphs fails, even if nothing was reported
        // missing.
        EXPECT_GT(InkBounds(*text.texture, AnyInk).w, 200.0f);
        EXPECT_LE(text.size.x, 600.0f);
        EXPECT_TRUE(SaveForViewing(*text.texture, "sample-" + sample.code));
    }
}

// For people to look at: scripts side by side on one baseline, bold, and a
// tint, at the window's usual density.
TEST_F(FontTextRasterizerTest, MixedScriptsRenderForViewing)
{
    TextStyle style = Style("en", 40);
    std::vector<TextSpan> spans { { "Level 12 ", kBlack }, { "第12关 ", kRed }, { "المستوى ", kBlue },
                                  { "Уровень ", kGreen }, { "Cấp độ", kBlack } };
    for (bool bold : { false, true }) {
        style.bold = bold;
        RasterizedText text = Text().Render(spans, style, 0, 0.625f);
        ASSERT_NE(text.texture, nullptr);
        EXPECT_FALSE(text.missingGlyphs);
        SaveForViewing(*text.texture, bold ? "mixed-bold" : "mixed");
    }
}

// The shared fallbacks are looked up only when a character needs one: a text
// that needs them must come out the same whether or not the chain was
// already complete when it was laid out.
TEST(FontTextRasterizerFallbacks, ATextDrawsTheSameWhetherTheFallbacksWereLookedUpBeforeOrOnTheWay)
{
    const std::vector<TextSpan> spans { { "Level ", kBlack }, { "第12关 ", kRed }, { "and ", kBlack },
                                        { "المستوى", kBlue }, { " ✓ again", kBlack } };
    // Both must be new: the suite's shared rasterizer may have had its English chain completed by
    // an earlier test.
    FontTextRasterizer onTheWay;
    FontTextRasterizer before;
    // Completes the chain ahead of any layout. The other rasterizer first meets Chinese, Arabic
    // and the check mark in the middle of one.
    before.Library().Faces("en");
    RasterizedText a = onTheWay.Render(spans, Style("en", 40), 0, 1.0f);
    RasterizedText b = before.Render(spans, Style("en", 40), 0, 1.0f);
    ExpectSameRendering(a, b);
}

TEST_F(FontTextRasterizerTest, ACharacterNoFontHasIsReportedAndLeftOut)
{
    // The literal is split before the b because a hex escape takes in every hex digit that
    // follows, and b is one.
    RasterizedText text = Text().Render({ { "a\xF3\xB0\x80\x80" "b", kBlack } }, Style("en"), 0, 1.0f);
    EXPECT_TRUE(text.missingGlyphs);
    ASSERT_NE(text.texture, nullptr);
    RasterizedText plain = Text().Render({ { "ab", kBlack } }, Style("en"), 0, 1.0f);
    EXPECT_FLOAT_EQ(text.size.x, plain.size.x); // no box, no gap
}

TEST_F(FontTextRasterizerTest, RightToLeftTextPutsTheFirstWordOnTheRight)
{
    struct Case {
        std::string language;
        std::vector<TextSpan> spans;
        std::vector<Color> leftToRight; // the spans' colours as they appear on screen
    };
    // Each expected row is the order on screen. In the third case the sentence runs from red on
    // the right to yellow on the left, yet the digits 2 and 5, split over two spans, keep green
    // before blue so that they read 25. In the last case the line runs left to right, but the two
    // Arabic words inside it swap places, which puts blue before green.
    const Case cases[] = {
        { "ar", { { "مرحبا ", kRed }, { "بكم", kBlue } }, { kBlue, kRed } },
        { "en", { { "Hello ", kRed }, { "there", kBlue } }, { kRed, kBlue } },
        // An Arabic sentence with a number: the number still reads left to right.
        { "ar", { { "لديك ", kRed }, { "2", kGreen }, { "5", kBlue }, { " قطعة", kYellow } },
          { kYellow, kGreen, kBlue, kRed } },
        // A count like the play window's progress stays "1/8" in Arabic.
        { "ar", { { "1", kRed }, { "/", kGreen }, { "8", kBlue } }, { kRed, kGreen, kBlue } },
        // An Arabic word inside an English sentence.
        { "en", { { "Say ", kRed }, { "مرحبا", kGreen }, { " بكم", kBlue }, { " now", kYellow } },
          { kRed, kBlue, kGreen, kYellow } },
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        RasterizedText text = Text().Render(c.spans, Style(c.language, 40), 0, 1.0f);
        ASSERT_NE(text.texture, nullptr);
        EXPECT_FALSE(text.missingGlyphs);
        SaveForViewing(*text.texture, "bidi-" + std::to_string(index++));
        // Nothing lies to the left of the first colour, so this start value lets it begin at any
        // x.
        float previousRight = -1.0f;
        for (Color color : c.leftToRight) {
            RectF ink = InkBounds(*text.texture, Is(color));
            ASSERT_GT(ink.w, 0.0f);
            // Two pixels of overlap are accepted, since the ink of neighbouring glyphs may touch
            // or cross where their advances do not.
            EXPECT_GE(ink.x, previousRight - 2.0f); // starts where the previous one ended
            previousRight = ink.x + ink.w;
        }
    }
}

TEST_F(FontTextRasterizerTest, LongTextsWrapIntoSeveralLinesWithinTheWidth)
{
    struct Case {
        std::string language;
        std::string text;
    };
    const Case cases[] = {
        { "en", "Swap the pieces until every one of them is home, then collect your stars and move on." },
        { "zh-CHS", "把拼图块拖到正确的位置，所有拼图块都回到原位后就能获得星星并进入下一关。" },
        { "ar", "اسحب القطع إلى أماكنها الصحيحة، وعندما تعود كل القطع تحصل على النجوم." },
    };
    for (const Case& c : cases) {
        // The size is expected in the style's units at every density, so one width limit and one
        // line height serve all three.
        for (float pixelsPerUnit : { 1.0f, 0.625f, 1.5f }) {
            SCOPED_TRACE(c.language + " at " + std::to_string(pixelsPerUnit));
            TextStyle style = Style(c.language);
            RasterizedText text = Text().Render({ { c.text, kBlack } }, style, 300, pixelsPerUnit);
            ASSERT_NE(text.texture, nullptr);
            float lines = text.size.y / LineHeight(style);
            // In effect this asks for three lines: two would give about 2.0 and fail, and the
            // missing 0.2 leaves room for a height that shifts slightly with the density.
            EXPECT_GE(lines, 2.8f);
            EXPECT_LE(text.size.x, 300.0f * 1.03f); // hinting may shift a pixel or two at other sizes
            EXPECT_GT(text.size.x, 200.0f);         // the lines are filled, not broken early
            if (pixelsPerUnit == 1.0f)
                SaveForViewing(*text.texture, "wrap-" + c.language);
        }
    }
}

TEST_F(FontTextRasterizerTest, AWordLongerThanTheLineIsCut)
{
    TextStyle style = Style("en");
    RasterizedText text = Text().Render({ { "Supercalifragilisticexpialidocious", kBlack } }, style, 150, 1.0f);
    ASSERT_NE(text.texture, nullptr);
    // The word has no space to break at, so fitting into 150 means it was cut between letters. The
    // height then shows that letters went on to a further line.
    EXPECT_LE(text.size.x, 150.0f);
    EXPECT_GE(text.size.y / LineHeight(style), 2.0f);
}

TEST_F(FontTextRasterizerTest, NewlinesStartLinesAndAlignmentPlacesThem)
{
    TextStyle style = Style("en", 40);
    float lineHeight = LineHeight(style);
    struct Case {
        TextAlign align;
        float expectedLeft; // where the short line's ink starts, as a share of the free room
    };
    for (Case c : { Case { TextAlign::Left, 0.0f }, Case { TextAlign::Center, 0.5f }, Case { TextAlign::Right, 1.0f } }) {
        style.align = c.align;
        // The newline ends the black span, so the red one starts the second line and its ink can
        // be found by colour. With no width limit, the row of W sets the width of the text.
        RasterizedText text = Text().Render({ { "WWWWWWWW\n", kBlack }, { "ii", kRed } }, style, 0, 1.0f);
        ASSERT_NE(text.texture, nullptr);
        EXPECT_NEAR(text.size.y, 2 * lineHeight, 1.0f);
        RectF shortLine = InkBounds(*text.texture, Is(kRed));
        // The room left beside the short line. In a text 300 wide with 20 of red ink it is 280, so
        // the ink should start near 0, 140 or 280. The tolerance of 6 covers the blank margins
        // that glyphs carry at their sides.
        float free = text.size.x - shortLine.w;
        EXPECT_NEAR(shortLine.x, free * c.expectedLeft, 6.0f);
    }
}

TEST_F(FontTextRasterizerTest, ABoxHeightPlacesTheTextInsideTheBox)
{
    TextStyle style = Style("en", 40);
    style.boxHeight = 200;
    style.align = TextAlign::Center;
    for (TextVAlign vAlign : { TextVAlign::Top, TextVAlign::Middle, TextVAlign::Bottom }) {
        style.vAlign = vAlign;
        RasterizedText text = Text().Render({ { "Box", kBlack } }, style, 400, 1.0f);
        ASSERT_NE(text.texture, nullptr);
        // With a box height set, the size is that of the box, 400 by 200, and not the extent of
        // the word.
        EXPECT_FLOAT_EQ(text.size.x, 400.0f);
        EXPECT_FLOAT_EQ(text.size.y, 200.0f);
        RectF ink = InkBounds(*text.texture, AnyInk);
        float middle = ink.y + ink.h / 2;
        // The ink's middle should lie about 30 from the edge the text is placed against: 30 at the
        // top and 200 - 30 = 170 at the bottom. The tolerance of 14 allows for where the glyphs
        // sit within their line.
        float expected = vAlign == TextVAlign::Top ? 30.0f : vAlign == TextVAlign::Middle ? 100.0f : 170.0f;
        EXPECT_NEAR(middle, expected, 14.0f);
        EXPECT_NEAR(ink.x + ink.w / 2, 200.0f, 4.0f);
    }
}

TEST_F(FontTextRasterizerTest, ColourSpansKeepTheirColours)
{
    std::vector<TextSpan> spans { { "Red ", kRed }, { "Green ", kGreen }, { "Blue", kBlue } };
    RasterizedText text = Text().Render(spans, Style("en", 40), 0, 1.0f);
    ASSERT_NE(text.texture, nullptr);
    SaveForViewing(*text.texture, "colours");
    RectF red = InkBounds(*text.texture, Is(kRed));
    RectF green = InkBounds(*text.texture, Is(kGreen));
    RectF blue = InkBounds(*text.texture, Is(kBlue));
    ASSERT_GT(red.w, 0.0f);
    ASSERT_GT(green.w, 0.0f);
    ASSERT_GT(blue.w, 0.0f);
    // Strictly less, because the spaces that end the first two spans leave a gap without ink.
    EXPECT_LT(red.x + red.w, green.x);
    EXPECT_LT(green.x + green.w, blue.x);
}

TEST_F(FontTextRasterizerTest, OutlineSurroundsTheGlyphs)
{
    TextStyle style = Style("en", 40);
    RasterizedText plain = Text().Render({ { "OK", { 255, 255, 255, 255 } } }, style, 0, 1.0f);
    style.outlineSize = 3;
    style.outlineColor = { 0, 0, 0, 255 };
    RasterizedText outlined = Text().Render({ { "OK", { 255, 255, 255, 255 } } }, style, 0, 1.0f);
    ASSERT_NE(outlined.texture, nullptr);
    SaveForViewing(*outlined.texture, "outline");
    // An outline of 3 is added on both sides, which makes 6.
    EXPECT_FLOAT_EQ(outlined.size.x, plain.size.x + 6);
    // White is the fill and black the outline. Blended pixels with a red value from 60 to 200
    // count as neither, so the soft edge between the two cannot widen either box.
    RectF white = InkBounds(*outlined.texture, [](Color c) { return c.r > 200 && c.g > 200; });
    RectF black = InkBounds(*outlined.texture, [](Color c) { return c.r < 60; });
    EXPECT_LT(black.x, white.x);
    EXPECT_GT(black.x + black.w, white.x + white.w);
}

TEST_F(FontTextRasterizerTest, RenderingTheSameTextAgainUsesTheRunCache)
{
    std::vector<TextSpan> spans { { "Cached text ", kBlack }, { "中文", kRed } };
    // This call only fills the cache. The counters run on over the whole suite, so they are read
    // after it and compared, never expected to have fixed values.
    Text().Render(spans, Style("en"), 0, 0.8f);
    std::uint64_t misses = Text().Runs().Misses();
    std::uint64_t hits = Text().Runs().Hits();
    Text().Render(spans, Style("en"), 0, 0.8f);
    EXPECT_EQ(Text().Runs().Misses(), misses);
    // The two spans need at least one run each, and the bound leaves room for more.
    EXPECT_GE(Text().Runs().Hits(), hits + 2);
}

TEST_F(FontTextRasterizerTest, MeasureMatchesTheRenderedSizeAtTheDesignScale)
{
    std::vector<TextSpan> spans { { "Measure me, please: 中文 and العربية", kBlack } };
    TextStyle style = Style("en");
    // Both calls need the same width limit, or the lines could break at different places and the
    // sizes would not compare.
    Vec2 measured = Text().Measure(spans, style, 250);
    RasterizedText text = Text().Render(spans, style, 250, 1.0f);
    EXPECT_FLOAT_EQ(measured.x, text.size.x);
    EXPECT_FLOAT_EQ(measured.y, text.size.y);
}

TEST_F(FontTextRasterizerTest, EmptyAndBrokenTextAreHarmless)
{
    RasterizedText empty = Text().Render({}, Style("en"), 0, 1.0f);
    // Nothing to draw gives a null texture and a zero size rather than an empty image, so callers
    // have to check the texture before using it.
    EXPECT_EQ(empty.texture, nullptr);
    EXPECT_FLOAT_EQ(empty.size.x, 0.0f);
    // A span with an empty text does not count as a line either, so it has no height.
    EXPECT_FLOAT_EQ(Text().Measure({ { "", kBlack } }, Style("en"), 100).y, 0.0f);

    // C3 announces a second byte but a space follows, and FF and FE occur nowhere in UTF-8. Such
    // bytes must neither stop the rendering nor count as missing glyphs.
    RasterizedText broken = Text().Render({ { "ok \xC3 \xFF\xFE end", kBlack } }, Style("en"), 0, 1.0f);
    ASSERT_NE(broken.texture, nullptr);
    EXPECT_FALSE(broken.missingGlyphs); // shown as replacement characters
}

} // namespace
} // namespace engine
