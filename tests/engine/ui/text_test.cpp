/*
 * Covers text from markup to picture: the parser that splits tagged text into coloured spans, then
 * text fields that measure, rasterise and place those spans. Expected sizes come from the fake
 * rasterizer, where a character is half the font size wide and a line is one font size high. The
 * field tests watch how many pictures a field has made, since a picture should be redone only when
 * its look changes.
 */
#include "support/UiFixture.h"

#include "engine/render/DrawList.h"
#include "engine/ui/ColorMarkup.h"
#include "engine/ui/GTextField.h"
#include "engine/ui/UIContext.h"

using namespace engine;

namespace {

constexpr Color kBase { 0, 0, 0, 255 };
constexpr Color kRed { 255, 0, 0, 255 };
constexpr Color kGreen { 0, 255, 0, 255 };

// Writes each span as its red and green values followed by its text. That is enough to tell the
// colours used here apart, and it also shows where spans begin and end.
std::string Show(const std::vector<TextSpan>& spans)
{
    std::string out;
    for (const TextSpan& span : spans)
        out += "<" + std::to_string(span.color.r) + "," + std::to_string(span.color.g) + ">" + span.text;
    return out;
}

TEST(ColorMarkup, SplitsTextIntoColouredSpans)
{
    // A closing tag returns to the colour around it, so z is red again in the nested case. A tag
    // that is malformed or has no partner stays as plain text and does not split the span, while a
    // coloured pair with nothing inside yields no span at all.
    const struct { const char* text; const char* spans; } cases[] = {
        { "plain", "<0,0>plain" },
        { "a[color=#FF0000]red[/color]b", "<0,0>a<255,0>red<0,0>b" },
        { "[color=#ff0000]x[color=#00FF00]y[/color]z[/color]", "<255,0>x<0,255>y<255,0>z" }, // nested
        { "[color=#FF0000]open", "<0,0>[color=#FF0000]open" },                        // never closed
        { "close[/color]", "<0,0>close[/color]" },                                    // never opened
        { "[color=red]x[/color]", "<0,0>[color=red]x[/color]" },                      // not a colour
        { "[color=#FF00]x[/color]", "<0,0>[color=#FF00]x[/color]" },
        { "[color=#FF0000]", "<0,0>[color=#FF0000]" },
        { "[col", "<0,0>[col" },
        { "[color=#FF0000][/color]", "" },
        { "获得[color=#FF0000]50[/color]钻石", "<0,0>获得<255,0>50<0,0>钻石" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(ColorMarkup::Parse(c.text, kBase)), c.spans) << c.text;
}

TEST(ColorMarkup, ParsesColoursWithAndWithoutAlpha)
{
    EXPECT_EQ(ColorMarkup::ParseColor("#5A3D1E"), (Color { 0x5A, 0x3D, 0x1E, 255 }));
    EXPECT_EQ(ColorMarkup::ParseColor("#00FF0080"), (Color { 0, 255, 0, 0x80 }));
    // The leading # is required and every digit must be hexadecimal; anything else gives an empty
    // optional rather than a default colour.
    EXPECT_FALSE(ColorMarkup::ParseColor("5A3D1E").has_value());
    EXPECT_FALSE(ColorMarkup::ParseColor("#5A3D1G").has_value());
}

class TextFieldTest : public uitest::UiFixture {
protected:
    GTextField* AddText()
    {
        return static_cast<GTextField*>(m_root->AddChild(std::make_unique<GTextField>()));
    }
    // Keeps a copy of the items in the fixture, because the list itself ends with this call.
    void Draw()
    {
        DrawList list;
        m_root->BuildDrawList(list);
        m_items = list.items;
    }
    std::vector<DrawItem> m_items;
};

TEST_F(TextFieldTest, AutoSizeFollowsTheText)
{
    GTextField* text = AddText();
    // At font size 20 a character is 10 wide, so four make 40 x 20.
    text->SetFontSize(20);
    text->SetText("abcd");
    EXPECT_EQ(text->Size(), (Vec2 { 40, 20 })) << "auto size: the text's size";
    text->SetText("[color=#FF0000]ab[/color]");
    EXPECT_EQ(text->Size(), (Vec2 { 20, 20 })) << "tags take no room";

    // Only the height follows the text now. The width stays 30, eight characters wrap into three
    // lines, and 3 * 20 = 60.
    text->SetAutoSize(TextAutoSize::Height);
    text->SetSize({ 30, 0 });
    text->SetText("abcdefgh"); // 3 characters a line
    EXPECT_EQ(text->Size(), (Vec2 { 30, 60 }));

    text->SetAutoSize(TextAutoSize::None);
    text->SetSize({ 100, 100 });
    text->SetText("x");
    EXPECT_EQ(text->Size(), (Vec2 { 100, 100 }));
}

TEST_F(TextFieldTest, TextIsRasterisedOnlyWhenSomethingChanges)
{
    GTextField* text = AddText();
    text->SetText("hello");
    Draw();
    Draw();
    EXPECT_EQ(text->RasterCount(), 1);
    // The same text again counts as no change, and position and alpha are applied to the finished
    // picture.
    text->SetText("hello");
    text->SetX(50.0f);
    text->SetAlpha(0.5f);
    Draw();
    EXPECT_EQ(text->RasterCount(), 1) << "moving or fading needs no new picture";
    text->SetColor(kRed);
    Draw();
    EXPECT_EQ(text->RasterCount(), 2);
    // 1080 / 720 and 1920 / 1280 are both 1.5, which reaches the rasterizer as its pixels per
    // unit.
    m_root->SetWindowSize({ 1080, 1920 });
    Draw();
    EXPECT_EQ(text->RasterCount(), 3) << "a new window scale needs a sharper picture";
    EXPECT_FLOAT_EQ(m_rasterizer.lastPixelsPerUnit, 1.5f);
    m_root->Context().SetTextLanguage("ar");
    Draw();
    EXPECT_EQ(text->RasterCount(), 4);
    EXPECT_EQ(m_rasterizer.lastLanguage, "ar");
    // Empty text leaves no item to draw, not even an empty one.
    text->SetText("");
    Draw();
    EXPECT_TRUE(m_items.empty());
}

TEST_F(TextFieldTest, ARasterizerAttachedLaterSizesTheTextsBuiltBefore)
{
    m_root->Context().SetRasterizer(nullptr);
    GTextField* text = AddText();
    text->SetFontSize(20);
    text->SetText("abcd");
    EXPECT_EQ(text->Size(), (Vec2 { 0, 0 })) << "nothing to measure with";
    m_root->Context().SetRasterizer(&m_rasterizer);
    // The size is put right by the time the list has been built, and one picture is enough for it.
    Draw();
    EXPECT_EQ(text->Size(), (Vec2 { 40, 20 }));
    EXPECT_EQ(text->RasterCount(), 1);
}

TEST_F(TextFieldTest, AlignmentPlacesTheTextInItsBox)
{
    GTextField* text = AddText();
    text->SetAutoSize(TextAutoSize::None);
    text->SetSize({ 200, 100 });
    text->SetFontSize(20);
    text->SetText("abcd"); // 40 x 20
    // The room left over is 200 - 40 = 160 across and 100 - 20 = 80 down. Centring takes half of
    // each, and right and bottom take all of it.
    const struct { TextAlign align; TextVAlign vAlign; float x; float y; } cases[] = {
        { TextAlign::Left, TextVAlign::Top, 0, 0 },
        { TextAlign::Center, TextVAlign::Middle, 80, 40 },
        { TextAlign::Right, TextVAlign::Bottom, 160, 80 },
    };
    for (const auto& c : cases) {
        text->SetAlign(c.align);
        text->SetVAlign(c.vAlign);
        Draw();
        ASSERT_EQ(m_items.size(), 1u);
        EXPECT_FLOAT_EQ(m_items[0].dest.x, c.x);
        EXPECT_FLOAT_EQ(m_items[0].dest.y, c.y);
    }
}

TEST_F(TextFieldTest, MarkupCanBeTurnedOff)
{
    GTextField* text = AddText();
    text->SetColor(kGreen);
    // With markup off the tags are ordinary characters, so the whole text is one span in the
    // field's own colour.
    text->SetMarkup(false);
    text->SetText("[color=#FF0000]x[/color]");
    ASSERT_EQ(text->Spans().size(), 1u);
    EXPECT_EQ(text->Spans()[0].text, "[color=#FF0000]x[/color]");
    EXPECT_EQ(text->Spans()[0].color, kGreen);
}

} // namespace
