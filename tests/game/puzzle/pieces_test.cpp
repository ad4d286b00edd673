// Pieces: groups and cuts, the composed look, the tweens, the arrival home
// with its announcements, and screenshots of a solved and a dealt board.

#include "game/puzzle/support/BoardRun.h"

#include "engine/core/TaskPool.h"
#include "engine/fx/ParticleView.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/res/Texture.h"
#include "engine/ui/GLoader.h"
#include "engine/ui/GTween.h"
#include "engine/ui/PackageItem.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceComposer.h"
#include "game/puzzle/PieceImage.h"
#include "game/puzzle/PieceOutline.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using puzzle_test::BoardRun;
using engine::Vec2;

// Rows are stepped by the surface's pitch, which can be wider than Width() * 4, so a pixel's
// address has to be worked out this way and not from the width. A pixel is four bytes, read
// throughout these tests as red, green, blue, alpha. There is no bounds check, so x and y must lie
// inside the texture.
const std::uint8_t* PixelAt(const engine::Texture& texture, int x, int y)
{
    const SDL_Surface* surface = texture.Surface();
    return static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
}

// Writes straight into the surface's memory, one callback result per pixel, so a test can give
// every pixel a colour that can be worked out from its position.
void Fill(engine::Texture& texture, auto colourOf)
{
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const engine::Color c = colourOf(x, y);
            // PixelAt hands back const bytes because most callers only read. The cast is sound
            // here because the texture itself came in as non-const.
            auto* p = const_cast<std::uint8_t*>(PixelAt(texture, x, y));
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

// Only digits after "Unit" count: the 8 and 24 earlier in the names must not be taken for the
// group, and a name that ends at "Unit" is group 0.
TEST(Piece, GroupIsTheDigitAfterUnit)
{
    const struct {
        const char* name;
        int group;
    } cases[] = {
        { "Pieces_8_D_Unit", 0 }, { "Pieces_8_D_Unit1", 1 }, { "Pieces_24_W_Unit3", 3 }, { "_Unit2", 2 }, { "X_Unit9", 9 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Piece::ParseGroup(c.name), c.group) << c.name;
}

// Home is the centre of a piece, so the left edge is home.x - w / 2: 300 - 90 = 210. The rows fit
// y = 901 - (home.y + h / 2): 901 - 275 = 626 and 901 - 225 = 676. The third row has fractions,
// and they are dropped toward zero: 90 - 90.3 = -0.3 becomes 0, 901 - 510.95 = 390.05 becomes 390,
// and the size 180.6 x 120.9 becomes 180 x 120.
TEST(Piece, TheCutIsCountedInRowsFromThePicturesBottom)
{
    const struct {
        Vec2 home, size;
        PixelRect expected;
    } cases[] = {
        { { 300, 200 }, { 180, 150 }, { 210, 626, 180, 150 } },
        { { 199, 112.5f }, { 398, 225 }, { 0, 676, 398, 225 } },
        { { 90, 450.5f }, { 180.6f, 120.9f }, { -0, 390, 180, 120 } },
    };
    for (const auto& c : cases) {
        const PixelRect cut = Piece::SourceRect(c.home, c.size);
        EXPECT_EQ(cut.x, c.expected.x);
        EXPECT_EQ(cut.y, c.expected.y);
        EXPECT_EQ(cut.w, c.expected.w);
        EXPECT_EQ(cut.h, c.expected.h);
    }
}

// Colour and alpha come from different sources: colour from the picture at the block's offset,
// alpha from the mask scaled to the block. Where the block hangs over the picture's edge, the
// result is clear black whatever the mask says.
TEST(PieceComposer, TakesThePictureColoursAndTheStretchedMaskAlphaGrownByATexel)
{
    auto picture = engine::Texture::Create(10, 10);
    // Red encodes the column and green the row, so an expected colour names the picture pixel it
    // came from. The largest value is 9 * 20 = 180, which fits a byte.
    Fill(*picture, [](int x, int y) { return engine::Color { std::uint8_t(x * 20), std::uint8_t(y * 20), 7, 255 }; });
    // A 5 x 5 mask, opaque in its left three columns, stretched over a 10 x 4 block.
    auto mask = engine::Texture::Create(5, 5);
    Fill(*mask, [](int x, int) { return engine::Color { 255, 255, 255, std::uint8_t(x < 3 ? 255 : 0) }; });

    // The block starts 2 columns left of the picture and runs past its last row.
    auto composed = PieceComposer::Compose(*picture, { -2, 8, 10, 4 }, *mask);
    ASSERT_NE(composed, nullptr);
    ASSERT_EQ(composed->Width(), 10);
    ASSERT_EQ(composed->Height(), 4);
    // Block pixel (x, y) reads picture (x - 2, y + 8) and mask column x / 2, as 5 mask columns
    // cover 10. For (6, 1) that is picture (4, 9), so red 80 and green 180. At (8, 1) the alpha is
    // 0 but the picture's colour is still written, unlike the pixels outside the picture.
    const struct {
        int x, y;
        engine::Color expected;
    } cases[] = {
        { 0, 0, { 0, 0, 0, 0 } },          // left of the picture
        { 2, 0, { 0, 160, 7, 255 } },      // picture (0, 8)
        { 5, 1, { 60, 180, 7, 255 } },     // picture (3, 9); mask column 2
        { 6, 1, { 80, 180, 7, 255 } },     // mask column 3 is clear, but grown over from column 2
        { 8, 1, { 120, 180, 7, 0 } },      // mask column 4 stays clear
        { 4, 2, { 0, 0, 0, 0 } },          // below the picture
    };
    for (const auto& c : cases) {
        const std::uint8_t* p = PixelAt(*composed, c.x, c.y);
        EXPECT_EQ((engine::Color { p[0], p[1], p[2], p[3] }), c.expected) << c.x << ", " << c.y;
    }
}

// The shadow is black with its shape in the alpha channel. Its side is the mask's side divided by
// ShadowScale plus a ShadowPad margin on both sides, which gives the blur room to fade out before
// the image ends.
TEST(PieceComposer, TheShadowIsASoftSmallCopyOfTheMask)
{
    auto mask = engine::Texture::Create(40, 40);
    Fill(*mask, [](int, int) { return engine::Color { 255, 255, 255, 255 }; });
    auto shadow = PieceComposer::MakeShadow(*mask);
    ASSERT_NE(shadow, nullptr);
    const int side = 40 / PieceComposer::ShadowScale + 2 * PieceComposer::ShadowPad;
    ASSERT_EQ(shadow->Width(), side);
    const int middle = side / 2;
    EXPECT_EQ(PixelAt(*shadow, middle, middle)[3], 255);
    EXPECT_EQ(PixelAt(*shadow, middle, middle)[0], 0);
    EXPECT_EQ(PixelAt(*shadow, 0, 0)[3], 0);
    // The edge is a ramp, not a step.
    const int edge = PixelAt(*shadow, PieceComposer::ShadowPad, middle)[3];
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    // The smallest mask must still give a texture, although dividing a side of 1 by any
    // ShadowScale above 1 rounds down to 0.
    EXPECT_EQ(PieceComposer::MakeShadow(*engine::Texture::Create(1, 1)) != nullptr, true);
}

// The focus ring and the high-contrast line follow a 40 x 40 square mask
// (padded by PieceOutline::Pad: the square spans 9 .. 48 of the images).
TEST(PieceOutline, TheRingAndTheContrastLineLieAlongTheEdge)
{
    auto mask = engine::Texture::Create(40, 40);
    Fill(*mask, [](int, int) { return engine::Color { 255, 255, 255, 255 }; });
    auto ring = PieceOutline::MakeFocusRing(*mask);
    auto line = PieceOutline::MakeContrastLine(*mask);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(ring->Width(), 40 + 2 * PieceOutline::Pad);
    // Alpha is tested first, so a pixel with no alpha is "clear" whatever colour it holds. Red
    // alone then tells white from black, which is enough for images drawn in those two colours.
    auto colour = [](const engine::Texture& image, int x, int y) {
        const std::uint8_t* p = PixelAt(image, x, y);
        return p[3] == 0 ? std::string("clear") : p[0] > 128 ? std::string("white") : std::string("black");
    };
    // Row 28 is close to the middle of the 58-pixel height, far from the corners, so walking along
    // x crosses the left edge at a right angle.
    const int row = 28;
    const struct {
        int x;
        const char* ring;
        const char* line;
    } cases[] = {
        { 1, "clear", "clear" },  // far outside
        { 5, "white", "clear" },  // the outer line of the double outline
        { 8, "black", "clear" },  // its inner line, against the edge
        { 10, "clear", "black" }, // just inside: the contrast line's dark part
        { 12, "clear", "white" }, // and its light part
        { 28, "clear", "clear" }, // the middle
    };
    for (const auto& c : cases) {
        EXPECT_EQ(colour(*ring, c.x, row), c.ring) << "ring at " << c.x;
        EXPECT_EQ(colour(*line, c.x, row), c.line) << "line at " << c.x;
    }
    // The dashed line inside: opaque along its run, alternating black and white.
    std::set<std::string> dashes;
    // Column 14 is five pixels inside the square's left edge at 9. Rows 20 to 39 stay clear of the
    // corners, and the run is long enough that both dash colours must turn up in it.
    for (int y = 20; y < 40; ++y) {
        dashes.insert(colour(*ring, 9 + 5, y));
        EXPECT_NE(colour(*ring, 9 + 5, y), "clear") << y;
    }
    EXPECT_EQ(dashes, (std::set<std::string> { "black", "white" }));
}

// Compares the composed images with the picture pixel by pixel, at one to one scale, using offsets
// worked out here from HomePos and the view's size and not taken from the piece's own cut.
TEST(Piece, EachPieceShowsThePictureBlockUnderItsHomeThroughItsMask)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_24_W");
    auto picture = BoardRun::Picture(3);
    ASSERT_NE(picture, nullptr);
    layout.ApplyPicture(*picture);
    for (int i = 0; i < layout.Count(); ++i) {
        const Piece& piece = layout[i];
        ASSERT_NE(piece.Image(), nullptr);
        const engine::Texture& image = *piece.Image()->GetTexture();
        // The view's size may have a fraction while a texture's cannot, so the image is expected
        // to have the size rounded down.
        ASSERT_EQ(image.Width(), static_cast<int>(piece.View()->Width()));
        ASSERT_EQ(image.Height(), static_cast<int>(piece.View()->Height()));
        const int left = static_cast<int>(piece.HomePos().x - piece.View()->Width() / 2);
        const int top = static_cast<int>(piece.HomePos().y - piece.View()->Height() / 2);
        int opaque = 0;
        int wrong = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                const std::uint8_t* got = PixelAt(image, x, y);
                // Pixels the mask has cleared show nothing, so their colour is not checked. Partly
                // transparent pixels are, which means the stored colour must be the picture's own
                // and not one multiplied by alpha.
                if (got[3] == 0)
                    continue;
                ++opaque;
                const std::uint8_t* want = PixelAt(*picture, left + x, top + y);
                // Each comparison gives 0 or 1, so a pixel counts once however many of its
                // channels differ, and a bad piece is reported once instead of once per pixel.
                wrong += got[0] != want[0] || got[1] != want[1] || got[2] != want[2];
            }
        }
        EXPECT_EQ(wrong, 0) << "piece " << i;
        // The mask leaves the piece's body, most of its element.
        EXPECT_GT(opaque, image.Width() * image.Height() / 2) << "piece " << i;
    }
}

// Cut on the run's workers or in place, every piece gets the same pixels;
// the layout has four shape groups, and each use decodes its masks again.
TEST(Piece, PiecesCutOnWorkersMatchTheOnesCutInPlace)
{
    BoardRun board;
    auto picture = BoardRun::Picture(3);
    ASSERT_NE(picture, nullptr);
    std::set<int> groups;
    // Builds the layout with the given workers, or none, and returns each piece's pixels as a byte
    // list. The runtime is set back to no workers before returning, because the pools below live
    // for only one loop pass while the board goes on to the next.
    auto cutAll = [&](engine::TaskPool* workers) {
        board.run.runtime.SetWorkers(workers);
        PieceLayout& layout = board.Build("Pieces_24_W");
        layout.ApplyPicture(*picture);
        board.run.runtime.SetWorkers(nullptr);
        std::vector<std::vector<std::uint8_t>> cuts;
        for (int i = 0; i < layout.Count(); ++i) {
            groups.insert(layout[i].Group());
            const engine::Texture* image = layout[i].Image() ? layout[i].Image()->GetTexture() : nullptr;
            std::vector<std::uint8_t>& bytes = cuts.emplace_back();
            // A piece without an image leaves an empty entry instead of being skipped, so list
            // positions still match piece numbers and the check on the in-place cuts can catch it.
            if (!image)
                continue;
            // The size goes in front so that two images with the same bytes but another shape do
            // not compare equal. Rows are then copied one by one, leaving out any padding the
            // surface's pitch adds.
            bytes = { static_cast<std::uint8_t>(image->Width()), static_cast<std::uint8_t>(image->Height()) };
            for (int y = 0; y < image->Height(); ++y)
                bytes.insert(bytes.end(), PixelAt(*image, 0, y), PixelAt(*image, 0, y) + image->Width() * 4);
        }
        return cuts;
    };
    const auto inPlace = cutAll(nullptr);
    ASSERT_EQ(inPlace.size(), 24u);
    for (const auto& cut : inPlace)
        ASSERT_FALSE(cut.empty());
    EXPECT_EQ(groups.size(), 4u);
    // The count of 0 covers a pool that has no threads of its own: the cuts must still be finished
    // when ApplyPicture returns, as the pixels are read right after it.
    for (int threads : { 0, 4 }) {
        engine::TaskPool pool(threads);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would try to print the pixel lists when
        // they differ.
        EXPECT_TRUE(cutAll(&pool) == inPlace) << threads << " threads";
    }
}

// While the picture loads, the outlines it will be cut with are decoding.
TEST(Piece, MakingThePiecesStartsDecodingTheirOutlines)
{
    BoardRun board;
    engine::TaskPool pool(2);
    board.run.resources.SetWorkers(&pool);
    PieceLayout& layout = board.Build("Pieces_24_W");
    std::set<std::string> outlines;
    for (int i = 0; i < layout.Count(); ++i) {
        // The group is an index into both name lists, so each list needs an entry for every group
        // a piece can have. The set folds together names shared by several pieces.
        for (const std::string& name : { layout.MaskNames()[layout[i].Group()], layout.WmaskNames()[layout[i].Group()] })
            outlines.insert(name);
    }
    ASSERT_GE(outlines.size(), 2u);
    for (const std::string& name : outlines) {
        const auto item = engine::UIPackage::GetItemByURL("ui://PT/" + name);
        ASSERT_NE(item, nullptr) << name;
        // The pool runs alongside the test, so a texture may already be finished by now. Either
        // state proves that the decode was started, and asking for just one would make the test
        // depend on timing.
        EXPECT_TRUE(item->TextureDecoding() || item->TextureLoaded()) << name;
    }
    // The pool is declared after the board and is destroyed before it, so the resources have to
    // let go of it first.
    board.run.resources.SetWorkers(nullptr);
}

// Covers three calls in a row: with an empty loader no image is made, with a texture one appears,
// and a repeat swaps the image without adding a child.
TEST(Piece, SetPictureByLoaderReplacesTheImage)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_8_D");
    auto picture = BoardRun::Picture();
    auto* loader = static_cast<engine::GLoader*>(board.board->GetChildByPath("_PtBg.icon"));
    ASSERT_NE(loader, nullptr);
    Piece& piece = layout[1];
    piece.SetPicture(loader, "tuxing4_4", "tuxing4_2"); // nothing shown yet: no image
    EXPECT_EQ(piece.Image(), nullptr);
    loader->SetTexture(picture.get());
    piece.SetPicture(loader, "tuxing4_4", "tuxing4_2");
    PieceImage* first = piece.Image();
    ASSERT_NE(first, nullptr);
    // Counted once the first image is in place. If a repeated SetPicture left the earlier image in
    // the view, the count would be one higher afterwards.
    const int children = piece.View()->NumChildren();
    piece.SetPicture(loader, "tuxing4_4", "tuxing4_2");
    EXPECT_NE(piece.Image(), nullptr);
    EXPECT_EQ(piece.View()->NumChildren(), children);
    EXPECT_EQ(piece.Image()->Position(), (Vec2 { 0, 0 }));
}

// LiftState guards both calls: 1 means shrunk as a target, 0 means not. A second shrink starts no
// second tween, and a restore without a shrink starts none at all.
TEST(Piece, ShrinkAsTargetRunsOnceAndRestoreNeedsAShrink)
{
    BoardRun board;
    Piece& piece = board.Build("Pieces_12_C")[3];
    piece.RestoreTarget();
    EXPECT_EQ(board.RunningTweens(), 0);
    EXPECT_EQ(piece.LiftState(), 0);

    piece.ShrinkAsTarget();
    piece.ShrinkAsTarget();
    EXPECT_EQ(board.RunningTweens(), 1);
    EXPECT_EQ(piece.LiftState(), 1);
    board.Step(0.3f);
    EXPECT_FLOAT_EQ(piece.View()->Scale().x, 0.9f);

    piece.RestoreTarget();
    // The state is cleared when the restore is asked for, not when its tween ends, so the piece
    // can become a target again while it is still growing back.
    EXPECT_EQ(piece.LiftState(), 0);
    board.Step(0.3f);
    EXPECT_FLOAT_EQ(piece.View()->Scale().x, 1.0f);
    EXPECT_TRUE(piece.IsIdle());
}

// Each effect drives the view's scale, and IsIdle reports whether one is running. The steps share
// one piece, so each starts from the scale the last one left.
TEST(Piece, LiftPulseStopAndPopInScaleTheView)
{
    BoardRun board;
    Piece& piece = board.Build("Pieces_12_C")[2];
    piece.Lift();
    board.Step(0.3f);
    EXPECT_FLOAT_EQ(piece.View()->Scale().x, 1.1f);
    EXPECT_TRUE(piece.IsIdle());

    piece.Pulse();
    board.Step(5.0f);
    EXPECT_FALSE(piece.IsIdle()); // the blink goes on until stopped
    piece.StopTween();
    EXPECT_TRUE(piece.IsIdle());
    // Stopping puts the scale back to exactly 1, so neither a half-finished blink nor the 1.1 of
    // the earlier Lift is left behind.
    EXPECT_EQ(piece.View()->Scale(), (Vec2 { 1, 1 }));

    // The view is at scale 0 as soon as PopIn is called, before any time passes. After 0.2 seconds
    // it is still busy and by 0.75 it has finished, so the argument is not the effect's whole
    // length.
    piece.PopIn(0.2f);
    EXPECT_EQ(piece.View()->Scale(), (Vec2 { 0, 0 }));
    board.Step(0.2f);
    EXPECT_FALSE(piece.IsIdle());
    board.Step(0.55f);
    EXPECT_TRUE(piece.IsIdle());
    EXPECT_FLOAT_EQ(piece.View()->Scale().x, 1.0f);
}

// The slot changes the moment MoveTo is called, while the messages wait for the view to arrive.
// Only arrival at the home slot sends any.
TEST(Piece, MoveToHomeLocksAndAnnouncesOnceAndElsewhereSaysNothing)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_12_C");
    layout.Shuffle();
    Piece& piece = layout[5];
    piece.Lift();
    piece.Raise();
    // Drops whatever the setup and the shuffle put on the bus, so the later checks see only what
    // the moves send.
    board.bus.recorder.Clear();

    // Picks slot 6, or 7 if the shuffle already put the piece on 6, so that the move always leads
    // to a different slot.
    const int elsewhere = piece.SlotIndex() == 6 ? 7 : 6;
    piece.MoveTo(layout[elsewhere].HomePos(), elsewhere, Piece::SwapSeconds);
    EXPECT_EQ(piece.SlotIndex(), elsewhere);
    EXPECT_EQ(piece.SlotPos(), layout[elsewhere].HomePos());
    board.Step(0.45f);
    EXPECT_TRUE(board.bus.Seen().empty());
    EXPECT_EQ(piece.Position(), layout[elsewhere].HomePos());
    EXPECT_EQ(piece.View()->Scale(), (Vec2 { 1, 1 }));

    piece.MoveTo(piece.HomePos(), piece.HomeIndex(), Piece::SwapSeconds);
    board.Step(0.3f);
    EXPECT_TRUE(board.bus.Seen().empty()); // not there yet
    board.Step(0.15f);
    // The whole list is compared, so this fixes the order as well as the count: the sound, then
    // BoardChanged, then PieceMerged, once each. Listeners to PieceMerged can rely on BoardChanged
    // having gone out before it.
    EXPECT_EQ(board.bus.Seen(), (std::vector<std::string> { "PlaySound PT-拖动成功合成", "BoardChanged", "PieceMerged" }));
    EXPECT_TRUE(piece.IsHome());
    EXPECT_EQ(piece.View()->RenderLayer(), Piece::BoardLayer);
    // The spray plays over the piece's centre.
    std::vector<engine::Vec2> sprays;
    for (const auto& child : board.root->Children()) {
        if (dynamic_cast<engine::ParticleView*>(child.get()))
            sprays.push_back(child->Position());
    }
    // Comparing complete lists also demands that there is exactly one spray. The position is in
    // root coordinates because the spray is a child of the root, not of the board.
    EXPECT_EQ(sprays, std::vector<engine::Vec2> { piece.RootPosition() });
}

// The first move heads home and would announce a merge on arrival. At 0.2 seconds it is still
// under way, and the 0.5 seconds that follow would let it finish, so an empty bus shows that its
// ending was cancelled along with its motion.
TEST(Piece, ANewMoveReplacesTheOneRunning)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_12_C");
    layout.Shuffle();
    Piece& piece = layout[0];
    board.bus.recorder.Clear();
    piece.MoveTo(piece.HomePos(), piece.HomeIndex(), Piece::SwapSeconds);
    board.Step(0.2f);
    const int other = piece.HomeIndex() == 1 ? 2 : 1;
    piece.MoveTo(layout[other].HomePos(), other, Piece::SwapSeconds);
    board.Step(0.5f);
    EXPECT_TRUE(board.bus.Seen().empty());
    EXPECT_EQ(piece.Position(), layout[other].HomePos());
}

// MoveBack sends its own sound and nothing else: the piece ends in the slot it had, so there is no
// BoardChanged.
TEST(Piece, MoveBackReturnsToTheSlotWithItsSound)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_12_C");
    layout.Shuffle();
    Piece& piece = layout[4];
    const Vec2 slot = piece.SlotPos();
    const int index = piece.SlotIndex();
    board.bus.recorder.Clear();
    piece.SetPos(slot + Vec2 { 40, -25 });
    EXPECT_EQ(piece.SlotPos(), slot); // dragging leaves the slot alone
    piece.MoveBack(slot, Piece::SwapSeconds);
    board.Step(0.45f);
    EXPECT_EQ(piece.Position(), slot);
    EXPECT_EQ(piece.SlotIndex(), index);
    EXPECT_EQ(board.bus.Seen(), (std::vector<std::string> { "PlaySound PT-拖动放回原处" }));
}

// ShuffleGuide leaves piece 0 at home and piece 2 loose, which gives one of each to compare.
// UpdateProgress picks 0.995 for a piece that is loose or bumping and the layout's own 0.96 for
// one at rest at home. The seam and shadow then fade toward their new values over FadeSeconds, so
// time has to be stepped before reading them.
TEST(Piece, UpdateProgressShowsTheSeamWhileLooseOrBumpingAndRestsAtHome)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_8_D"); // home progress 0.96
    auto picture = BoardRun::Picture();
    layout.ApplyPicture(*picture);
    layout.ShuffleGuide();
    Piece& home = layout[0];
    Piece& loose = layout[2];
    EXPECT_EQ(home.LastWinModel(), 1);
    EXPECT_EQ(loose.LastWinModel(), 0);
    EXPECT_EQ(home.Image()->WinModel(), 1);

    home.UpdateProgress();
    loose.UpdateProgress();
    EXPECT_FLOAT_EQ(home.LastProgress(), 0.96f);
    EXPECT_FLOAT_EQ(loose.LastProgress(), 0.995f);
    board.Step(PieceImage::FadeSeconds + 0.05f);
    EXPECT_FLOAT_EQ(home.Image()->SeamAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(home.Image()->ShadowAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(loose.Image()->SeamAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(loose.Image()->ShadowAlpha(), 1.0f);

    home.PlayBump();
    ASSERT_TRUE(home.Bump()->IsPlaying());
    home.UpdateProgress();
    EXPECT_FLOAT_EQ(home.LastProgress(), 0.995f);
    EXPECT_TRUE(home.IsIdle()); // a bump is a transition, not a tween of the view
    board.Step(0.1f);
    // During a bump the seam comes back but the shadow does not, so the two are driven separately:
    // the seam by being loose or bumping, the shadow by being loose.
    EXPECT_GT(home.Image()->SeamAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(home.Image()->ShadowAlpha(), 0.0f);
    board.Step(0.3f);
    EXPECT_FALSE(home.Bump()->IsPlaying());
    home.UpdateProgress();
    EXPECT_FLOAT_EQ(home.LastProgress(), 0.96f);
}

// With no image to update, UpdateProgress returns with the starting values untouched: -1, which is
// neither the loose 0 nor the home 1, and a progress of 0.
TEST(Piece, WithoutAPictureTheLookIsLeftAlone)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_8_D");
    layout.ShuffleGuide();
    layout[0].UpdateProgress();
    EXPECT_EQ(layout[0].LastWinModel(), -1);
    EXPECT_FLOAT_EQ(layout[0].LastProgress(), 0.0f);
}

// The image has a render layer of its own, so Raise and Lower have to set it together with the
// view's. If only the view changed, the picture would be drawn at a different depth from its
// piece.
TEST(Piece, RaiseAndLowerMoveTheViewAndItsImageBetweenLayers)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_8_D");
    auto picture = BoardRun::Picture();
    layout.ApplyPicture(*picture);
    Piece& piece = layout[3];
    piece.Raise();
    EXPECT_EQ(piece.View()->RenderLayer(), 9);
    EXPECT_EQ(piece.Image()->RenderLayer(), 9);
    piece.Lower();
    EXPECT_EQ(piece.View()->RenderLayer(), 5);
    EXPECT_EQ(piece.Image()->RenderLayer(), 5);
}

// Child 0 is kept for the picture holder, so "back" means index 1. The last piece sent lies
// lowest: after 7 and then 4, the order is the holder, piece 4, piece 7.
TEST(Piece, SendToBackGoesUnderThePiecesButOverThePictureHolder)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_8_D");
    engine::GComponent& component = *board.board;
    ASSERT_EQ(component.GetChildIndex(component.GetChild("_PtBg")), 0);
    layout[7].SendToBack();
    EXPECT_EQ(component.GetChildIndex(layout[7].View()), 1);
    EXPECT_EQ(component.GetChildIndex(component.GetChild("_PtBg")), 0);
    layout[4].SendToBack();
    EXPECT_EQ(component.GetChildIndex(layout[4].View()), 1);
    EXPECT_EQ(component.GetChildIndex(layout[7].View()), 2);
}

// Position, slot and home shift by the same amount. If the home stayed behind, a nudged piece
// would no longer count as resting on it.
TEST(Piece, NudgeMovesTheSlotAndTheHomeTogether)
{
    BoardRun board;
    Piece& piece = board.Build("Pieces_8_D")[2];
    const Vec2 before = piece.Position();
    piece.Nudge(0.0f, -0.5f);
    EXPECT_EQ(piece.Position(), (before + Vec2 { 0.0f, -0.5f }));
    EXPECT_EQ(piece.HomePos(), piece.Position());
    EXPECT_EQ(piece.SlotPos(), piece.Position());
}

TEST(Piece, RootPositionIsTheViewCentreOnTheRoot)
{
    BoardRun board;
    Piece& piece = board.Build("Pieces_8_D")[1];
    EXPECT_EQ(piece.RootPosition(), (puzzle_test::kBoardOrigin + piece.HomePos()));
}

// --- Screenshots ---

class BoardShots : public ::testing::Test {
protected:
    // The largest difference allowed in a single colour channel, out of 255.
    static constexpr int kRounding = 6;

    // A failed ASSERT here makes the framework skip the test body, so the tests can use the
    // renderer and the picture without checking them again.
    void SetUp() override
    {
        m_dir = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "puzzle";
        std::filesystem::create_directories(m_dir);
        m_renderer = engine::Renderer::CreateHeadless(720, 1280);
        ASSERT_NE(m_renderer, nullptr);
        m_picture = BoardRun::Picture(7);
        ASSERT_NE(m_picture, nullptr);
    }

    // Builds the layout with the picture under the pieces, as the play window shows it.
    PieceLayout& Board(const std::string& name)
    {
        PieceLayout& layout = m_run.Build(name);
        // The loader is given a plain pointer while the fixture keeps ownership, so m_picture has
        // to stay alive for as long as the board is drawn.
        static_cast<engine::GLoader*>(m_run.board->GetChildByPath("_PtBg.icon"))->SetTexture(m_picture.get());
        layout.ApplyPicture(*m_picture);
        return layout;
    }

    // Draws the whole root, not just the board, then saves the frame and reads it back. A failed
    // save is reported but does not stop the test, as the comparison works on the returned pixels
    // and not on the file.
    std::unique_ptr<engine::Texture> Shoot(const std::string& file)
    {
        engine::DrawList list;
        list.clearColor = { 40, 44, 52, 255 };
        m_run.root->BuildDrawList(list);
        m_renderer->Draw(list);
        EXPECT_TRUE(m_renderer->Screenshot((m_dir / file).string()));
        return m_renderer->ReadFrame();
    }

    // Largest colour difference between the board on screen and the picture, and how many
    // pixels differ by more than blending rounds off (a few steps where two edges overlap).
    void CompareWithPicture(const engine::Texture& frame, int& largest, int& differing) const
    {
        largest = differing = 0;
        for (int y = 0; y < m_picture->Height(); ++y) {
            for (int x = 0; x < m_picture->Width(); ++x) {
                const std::uint8_t* want = PixelAt(*m_picture, x, y);
                // Picture pixel (0, 0) appears at kBoardOrigin on the frame, at one to one scale,
                // so the offset is all that is needed.
                const std::uint8_t* got = PixelAt(frame, x + int(puzzle_test::kBoardOrigin.x), y + int(puzzle_test::kBoardOrigin.y));
                int diff = 0;
                // Takes the worst of red, green and blue. Alpha is left out, as only the visible
                // colour matters here.
                for (int c = 0; c < 3; ++c)
                    diff = std::max(diff, std::abs(int(got[c]) - int(want[c])));
                largest = std::max(largest, diff);
                differing += diff > kRounding;
            }
        }
    }

    BoardRun m_run;
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Renderer> m_renderer;
    std::unique_ptr<engine::Texture> m_picture;
};

TEST_F(BoardShots, ASolvedBoardShowsTheWholePicture)
{
    PieceLayout& layout = Board("Pieces_24_W");
    for (int i = 0; i < layout.Count(); ++i) {
        layout[i].Place(layout[i].HomePos(), i);
        layout[i].UpdateProgress();
    }
    // The seams and shadows have to fade out completely first, or their lines would show up as
    // differences along every cut.
    m_run.Step(PieceImage::FadeSeconds + 0.1f);
    auto frame = Shoot("Pieces_24_W_solved.png");
    ASSERT_NE(frame, nullptr);
    int largest = 0;
    int differing = 0;
    CompareWithPicture(*frame, largest, differing);
    // This bound already implies that no pixel differs. The count below is there to show, on a
    // failure, whether a few pixels or whole pieces are wrong.
    EXPECT_LE(largest, kRounding);
    EXPECT_EQ(differing, 0);
}

TEST_F(BoardShots, ADealtBoardShowsOutlinesAndShadows)
{
    PieceLayout& layout = Board("Pieces_24_W");
    layout.Shuffle();
    for (int i = 0; i < layout.Count(); ++i)
        layout[i].UpdateProgress();
    // Shows one piece as if held in the middle of a drag: on the raised layer, scaled up, and
    // moved off its slot by (50, 35).
    layout[5].Raise();
    layout[5].Lift();
    layout[5].SetPos(layout[5].SlotPos() + Vec2 { 50, 35 });
    // Long enough for the Lift tween to finish, so the held piece is shot at its full size.
    m_run.Step(0.4f);
    auto frame = Shoot("Pieces_24_W_dealt.png");
    ASSERT_NE(frame, nullptr);
    int largest = 0;
    int differing = 0;
    CompareWithPicture(*frame, largest, differing);
    // Dealt pieces cover other blocks, and every outline is drawn.
    EXPECT_GT(differing, m_picture->Width() * m_picture->Height() / 2);
}

} // namespace
