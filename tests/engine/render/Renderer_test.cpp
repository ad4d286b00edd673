/*
 * Draws short lists of items through a headless Renderer, reads the frame back as a Texture and
 * compares single pixels with colours worked out by hand. The helpers build solid textures and
 * draw items, and the HeadlessRenderer fixture holds one renderer and one draw list, which a test
 * fills before it draws. Places are given in the 720 x 1280 design space and probed in output
 * pixels, so a probe's position is the design position times 0.625. Items hold raw texture
 * pointers, so a test keeps its textures alive until the last draw that uses them.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/res/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

const Color kClear { 10, 20, 30, 255 };
const Color kRed { 255, 0, 0, 255 };
const Color kGreen { 0, 255, 0, 255 };
const Color kBlue { 0, 0, 255, 255 };
const Color kWhite { 255, 255, 255, 255 };

// Steps down by the surface's pitch, as rows may be padded, and across by four bytes in the order
// r, g, b, a. Nothing checks the range: x and y must lie inside the image.
Color PixelAt(const Texture& image, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(image.Surface()->pixels) + y * image.Surface()->pitch;
    const std::uint8_t* p = row + x * 4;
    return { p[0], p[1], p[2], p[3] };
}

// Writes the CPU pixels only. A texture that has been drawn already also needs MarkChanged before
// a draw shows the new colour.
void SetPixel(Texture& image, int x, int y, Color c)
{
    auto* row = static_cast<std::uint8_t*>(image.Surface()->pixels) + y * image.Surface()->pitch;
    std::uint8_t* p = row + x * 4;
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

std::unique_ptr<Texture> SolidTexture(int w, int h, Color c)
{
    auto texture = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixel(*texture, x, y, c);
    return texture;
}

// A 9 x 9 image: a blue frame three pixels wide around a green centre.
std::unique_ptr<Texture> FramedTexture()
{
    auto texture = SolidTexture(9, 9, kBlue);
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x)
            SetPixel(*texture, x, y, kGreen);
    return texture;
}

DrawItem RectItem(RectF dest, Color color)
{
    DrawItem item;
    item.kind = DrawItem::Kind::Rect;
    item.dest = dest;
    item.color = color;
    return item;
}

DrawItem ImageItem(Texture* texture, RectF dest)
{
    DrawItem item;
    item.texture = texture;
    item.dest = dest;
    return item;
}

// Alpha is not compared. The tolerance leaves room for blending that rounds differently, such as
// 71 or 72 for a computed 71.5.
void ExpectNear(Color actual, Color expected, int tolerance = 3)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// An existing folder is no error here, so every caller may ask for it without checking first.
std::filesystem::path OutputDir()
{
    std::filesystem::path dir = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "render";
    std::filesystem::create_directories(dir);
    return dir;
}

// Design units map to output pixels at 0.625 in a 450 x 800 output.
class HeadlessRenderer : public testing::Test {
protected:
    std::unique_ptr<Renderer> renderer = Renderer::CreateHeadless(450, 800);
    DrawList list;

    HeadlessRenderer() { list.clearColor = kClear; }

    // ASSERT_NE works only in functions that return void, so a missing frame is reported with
    // EXPECT_NE.
    std::unique_ptr<Texture> DrawAndRead()
    {
        renderer->Draw(list);
        auto frame = renderer->ReadFrame();
        EXPECT_NE(frame, nullptr);
        return frame;
    }
};

TEST_F(HeadlessRenderer, DrawsRectsAtTheirScaledPlaceAndBlendsAlpha)
{
    list.items.push_back(RectItem({ 100, 200, 200, 100 }, kRed));   // -> 62.5,125 .. 187.5,187.5
    // Covers the right half of the red rect, from 125 to 187.5 px. At alpha 128 the red drops to
    // 255 * 127 / 255 = 127 and the blue reaches 128.
    list.items.push_back(RectItem({ 200, 200, 100, 100 }, { 0, 0, 255, 128 }));
    auto frame = DrawAndRead();
    ExpectNear(PixelAt(*frame, 90, 150), kRed);
    ExpectNear(PixelAt(*frame, 160, 150), { 127, 0, 128, 255 }); // half blue over red
    ExpectNear(PixelAt(*frame, 60, 150), kClear);                 // just left of the rect
    ExpectNear(PixelAt(*frame, 90, 190), kClear);                 // just below it
}

TEST_F(HeadlessRenderer, DrawsImagesWithTintAlphaAndAdditiveBlend)
{
    auto white = SolidTexture(4, 4, kWhite);
    auto red = SolidTexture(4, 4, kRed);
    DrawItem tinted = ImageItem(white.get(), { 0, 0, 160, 160 });
    tinted.color = { 0, 255, 0, 255 };
    DrawItem faded = ImageItem(white.get(), { 160, 0, 160, 160 });
    // Alpha 64 is about 0.251, so red becomes 10 + 245 * 0.251 = 71, green 20 + 235 * 0.251 = 79
    // and blue 30 + 225 * 0.251 = 86.
    faded.color = { 255, 255, 255, 64 };
    DrawItem base = ImageItem(red.get(), { 320, 0, 160, 160 });
    DrawItem added = ImageItem(white.get(), { 320, 0, 160, 160 });
    added.color = { 0, 255, 0, 255 };
    // Drawn over the red base at the same place, so the base must come first in the list. Plain
    // alpha blending would leave pure green here; adding keeps the red and gives yellow.
    added.blend = BlendMode::Additive;
    list.items = { tinted, faded, base, added };

    auto frame = DrawAndRead();
    ExpectNear(PixelAt(*frame, 50, 50), kGreen);
    ExpectNear(PixelAt(*frame, 150, 50), { 71, 79, 86, 255 }); // a quarter of white over the clear colour
    ExpectNear(PixelAt(*frame, 250, 50), { 255, 255, 0, 255 }); // red + green
}

TEST_F(HeadlessRenderer, NineSliceKeepsBordersThinWhileTheCentreStretches)
{
    auto framed = FramedTexture();
    DrawItem sliced = ImageItem(framed.get(), { 0, 0, 320, 320 });
    sliced.nine[0] = sliced.nine[1] = sliced.nine[2] = sliced.nine[3] = 3;
    // Stretched whole, each of the nine pixels becomes 320 / 9 = 35.6 units wide, so the blue
    // frame is 106.7 units, or 66.7 px, thick and still covers the probe 10 px in.
    DrawItem plain = ImageItem(framed.get(), { 360, 0, 320, 320 });
    list.items = { sliced, plain };

    auto frame = DrawAndRead();
    // 16 design units inside the edge: centre when sliced, still the frame when stretched whole.
    ExpectNear(PixelAt(*frame, 10, 100), kGreen);
    // The plain image starts at 360 units, which is 225 px.
    ExpectNear(PixelAt(*frame, 225 + 10, 100), kBlue);
    ExpectNear(PixelAt(*frame, 100, 0), kBlue); // the sliced border is still there
    ExpectNear(PixelAt(*frame, 100, 100), kGreen);
}

// At 0.625 pixels per unit, x = 1 is 0.625 px and x = 162 is 101.25 px:
// edges that SDL alone would cut down to different pixels.
TEST_F(HeadlessRenderer, NeighboursMeetWithoutGapsOrOverlapsAtFractionalEdges)
{
    list.items.push_back(RectItem({ 1, 0, 161, 100 }, kRed));
    list.items.push_back(RectItem({ 162, 0, 161, 100 }, kRed));
    auto white = SolidTexture(9, 9, kWhite);
    DrawItem sliced = ImageItem(white.get(), { 1, 201, 320, 321 });
    sliced.nine[0] = sliced.nine[1] = sliced.nine[2] = sliced.nine[3] = 3;
    // Half alpha makes an overlap visible: a pixel blended twice would have red near 194 instead
    // of 132, and a gap would show the clear colour. The opaque red rects above can reveal gaps
    // only.
    sliced.color.a = 128;
    list.items.push_back(sliced);
    DrawItem left = ImageItem(white.get(), { 1, 601, 161, 100 });
    DrawItem right = ImageItem(white.get(), { 162, 601, 161, 100 });
    left.color.a = right.color.a = 128;
    list.items.push_back(left);
    list.items.push_back(right);

    auto frame = DrawAndRead();
    const Color halfWhite { 132, 137, 142, 255 }; // half white over the clear colour
    // The shapes start at 0.625 px and the first to end is the sliced image, at 321 * 0.625 =
    // 200.625 px. Pixels 2 to 199 therefore lie fully inside, and the run crosses the shared edge
    // at 101.25 px.
    for (int x = 2; x < 200; ++x) {
        ExpectNear(PixelAt(*frame, x, 30), kRed);
        ExpectNear(PixelAt(*frame, x, 225), halfWhite); // across the sliced image's middle row
        ExpectNear(PixelAt(*frame, x, 410), halfWhite);
    }
    // The sliced image spans 201 to 522 units, which is 125.6 to 326.25 px, so this run crosses
    // both inner seams of the slices but not the outer edges.
    for (int y = 128; y < 325; ++y)
        ExpectNear(PixelAt(*frame, 100, y), halfWhite); // down its middle column
}

TEST_F(HeadlessRenderer, RotatesAroundThePivotAndFlips)
{
    auto bar = SolidTexture(40, 8, kRed);
    DrawItem turned = ImageItem(bar.get(), { 160, 300, 320, 64 }); // centre 320,332
    // Measured from the corner of dest: 160 + 160 and 300 + 32 give the centre noted above.
    turned.pivot = { 160, 32 };
    turned.rotationDegrees = 90.0f;

    auto halves = SolidTexture(2, 1, kRed);
    // Red on the left and blue on the right before the flip. The probes sit near the outer ends
    // with a wider tolerance, since enlarging two pixels may mix their colours towards the middle.
    SetPixel(*halves, 1, 0, kBlue);
    DrawItem flipped = ImageItem(halves.get(), { 0, 800, 320, 160 });
    flipped.flipX = true;
    list.items = { turned, flipped };

    auto frame = DrawAndRead();
    // Upright now: 64 wide and 320 tall around 320,332 (200,207.5 in the output).
    ExpectNear(PixelAt(*frame, 200, 207 - 80), kRed);
    ExpectNear(PixelAt(*frame, 200, 207 + 80), kRed);
    // 60 px is 96 units: inside the bar as it lay, 160 units to each side, but outside its 32 once
    // it stands upright.
    ExpectNear(PixelAt(*frame, 200 - 60, 207), kClear);
    ExpectNear(PixelAt(*frame, 200 + 60, 207), kClear);
    // Flipped: blue on the left, red on the right.
    ExpectNear(PixelAt(*frame, 20, 550), kBlue, 10);
    ExpectNear(PixelAt(*frame, 180, 550), kRed, 10);
}

TEST_F(HeadlessRenderer, ClipRectLimitsDrawing)
{
    DrawItem clipped = RectItem({ 0, 0, 720, 640 }, kGreen);
    clipped.clip = true;
    // The clip is in design units as well, so it ends at 360 * 0.625 = 225 px. The probe at x =
    // 300 is inside dest and stays clear only because of the clip.
    clipped.clipRect = { 0, 0, 360, 640 };
    list.items = { clipped };
    auto frame = DrawAndRead();
    ExpectNear(PixelAt(*frame, 100, 200), kGreen);
    ExpectNear(PixelAt(*frame, 300, 200), kClear);
}

TEST(RendererLetterbox, BarsShowTheClearColourAndNothingSpillsIntoThem)
{
    struct Case {
        int width, height;
        int barX, barY;       // a pixel in a bar
        int insideX, insideY; // a pixel in the design area
    };
    // At scale 0.625 the design takes 450 x 800 pixels, which leaves bars of 75 px left and right
    // in the first case and 100 px above and below in the second.
    const Case cases[] = { { 600, 800, 30, 400, 300, 400 }, { 450, 1000, 225, 50, 225, 500 } };
    for (const Case& c : cases) {
        auto renderer = Renderer::CreateHeadless(c.width, c.height);
        DrawList list;
        list.clearColor = kClear;
        // Reaches 200 units, or 125 px, past each side of the design. That is more than either bar
        // is wide, so without clipping the white would fill the bars completely.
        list.items.push_back(RectItem({ -200, -200, 1120, 1680 }, kWhite)); // larger than the design
        renderer->Draw(list);
        auto frame = renderer->ReadFrame();
        ASSERT_NE(frame, nullptr);
        ExpectNear(PixelAt(*frame, c.barX, c.barY), kClear);
        ExpectNear(PixelAt(*frame, c.insideX, c.insideY), kWhite);
    }
}

TEST(RendererLetterbox, TheOverlayCoversTheBarsToo)
{
    auto renderer = Renderer::CreateHeadless(600, 800);
    DrawList list;
    list.clearColor = kWhite;
    list.items.push_back(RectItem({ 0, 0, 720, 1280 }, kWhite));
    list.overlay = { 0, 0, 0, 255 };
    renderer->Draw(list);
    auto frame = renderer->ReadFrame();
    ASSERT_NE(frame, nullptr);
    ExpectNear(PixelAt(*frame, 30, 400), { 0, 0, 0, 255 });  // a bar
    ExpectNear(PixelAt(*frame, 300, 400), { 0, 0, 0, 255 }); // the design area
    // The frame starts afresh from the white clear colour, so half black gives 255 * 127 / 255 =
    // 127. Black left over from the first draw would stay black.
    list.overlay = { 0, 0, 0, 128 };
    renderer->Draw(list);
    frame = renderer->ReadFrame();
    ExpectNear(PixelAt(*frame, 30, 400), { 127, 127, 127, 255 });
}

TEST_F(HeadlessRenderer, TextureUploadsOnceAndAgainAfterMarkChanged)
{
    auto texture = SolidTexture(2, 2, kRed);
    list.items = { ImageItem(texture.get(), { 0, 0, 320, 320 }) };
    renderer->Draw(list);
    renderer->Draw(list);
    EXPECT_EQ(renderer->TextureUploads(), 1u);

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            SetPixel(*texture, x, y, kBlue);
    // The new pixels are only in the CPU copy so far; the mark makes the next draw upload them,
    // which takes the count from 1 to 2.
    texture->MarkChanged();
    auto frame = DrawAndRead();
    EXPECT_EQ(renderer->TextureUploads(), 2u);
    ExpectNear(PixelAt(*frame, 100, 100), kBlue);
}

TEST(RendererTextures, ATextureMovesToANewRendererAfterTheOldOneIsGone)
{
    auto texture = SolidTexture(2, 2, kGreen);
    DrawList list;
    list.items = { ImageItem(texture.get(), { 0, 0, 320, 320 }) };
    {
        // This renderer ends with the block while the texture lives on, so the second one has to
        // make an upload of its own.
        auto first = Renderer::CreateHeadless(450, 800);
        first->Draw(list);
    }
    auto second = Renderer::CreateHeadless(450, 800);
    second->Draw(list);
    EXPECT_EQ(second->TextureUploads(), 1u);
    auto frame = second->ReadFrame();
    ASSERT_NE(frame, nullptr);
    ExpectNear(PixelAt(*frame, 100, 100), kGreen);
    second.reset();
    texture.reset(); // its GPU copy died with the renderer; this must not free it twice
}

TEST_F(HeadlessRenderer, CountsFramesAndMapsWindowPointsToDesign)
{
    EXPECT_EQ(renderer->FramesDrawn(), 0u);
    // The list has no items, yet each Draw counts as a frame.
    renderer->Draw(list);
    renderer->Draw(list);
    EXPECT_EQ(renderer->FramesDrawn(), 2u);
    // 800 / 1280 = 0.625, and dividing the output's centre 225,400 by it gives the design's centre
    // 360,640.
    EXPECT_FLOAT_EQ(renderer->PixelsPerUnit(), 0.625f);
    Vec2 design = renderer->WindowToDesign({ 225, 400 });
    EXPECT_FLOAT_EQ(design.x, 360.0f);
    EXPECT_FLOAT_EQ(design.y, 640.0f);
}

TEST_F(HeadlessRenderer, ScreenshotWritesAPngOfTheFrame)
{
    std::string file = (OutputDir() / "screenshot.png").string();
    // A picture left by an earlier run must not pass for the one written below.
    std::filesystem::remove(file);
    {
        LogCapture log;
        EXPECT_FALSE(renderer->Screenshot(file)); // nothing drawn yet
        EXPECT_FALSE(log.Lines().empty());
    }
    // Covers the left half, up to 225 px, so the two probes at 100 and 350 also show that the
    // picture is not mirrored.
    list.items.push_back(RectItem({ 0, 0, 360, 1280 }, kRed));
    renderer->Draw(list);
    ASSERT_TRUE(renderer->Screenshot(file));

    auto decoded = Texture::Load(file);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 450);
    EXPECT_EQ(decoded->Height(), 800);
    ExpectNear(PixelAt(*decoded, 100, 400), kRed);
    ExpectNear(PixelAt(*decoded, 350, 400), kClear);
}

TEST(RendererScreenshot, FailsWithALogLineWhenTheFileCannotBeWritten)
{
    auto renderer = Renderer::CreateHeadless(45, 80);
    // Screenshot also fails when no frame has been drawn; with one drawn, the failure below comes
    // from the path.
    renderer->Draw(DrawList {});
    LogCapture log;
    EXPECT_FALSE(renderer->Screenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains("screenshot failed"));
}

// A width of zero gives a null renderer and a log line.
TEST(RendererCreate, RejectsAnEmptyHeadlessSize)
{
    LogCapture log;
    EXPECT_EQ(Renderer::CreateHeadless(0, 800), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

} // namespace
} // namespace engine
