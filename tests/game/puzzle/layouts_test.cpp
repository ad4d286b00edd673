// The forty board layouts: built from the generated package, dealt within
// their shape groups, the tutorial deal, the hint, the reach, and pooling.

#include "game/puzzle/support/BoardRun.h"

#include "engine/core/Log.h"
#include "engine/ui/GTween.h"
#include "engine/ui/PackageItem.h"
#include "game/puzzle/PieceImage.h"
#include "game/puzzle/PieceLayout.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace {

using puzzle_test::BoardRun;
using nlohmann::json;

json Summary(std::string_view name)
{
    std::ifstream in(std::string(PUZZLE_GEN_ASSETS_DIR) + "/layouts/" + std::string(name) + ".json");
    return json::parse(in, nullptr, false);
}

// Every piece sits on a home slot of its own group, exactly where that slot's
// home is, and each group's slots are a permutation of its homes.
void ExpectDealtWithinGroups(const PieceLayout& layout)
{
    std::map<int, std::multiset<int>> homes;
    std::map<int, std::multiset<int>> slots;
    for (int i = 0; i < layout.Count(); ++i) {
        const Piece& piece = layout[i];
        homes[piece.Group()].insert(piece.HomeIndex());
        slots[piece.Group()].insert(piece.SlotIndex());
        ASSERT_GE(piece.SlotIndex(), 0);
        ASSERT_LT(piece.SlotIndex(), layout.Count());
        const Piece& slotOwner = layout[piece.SlotIndex()];
        EXPECT_EQ(slotOwner.Group(), piece.Group()) << "piece " << i;
        EXPECT_EQ(piece.SlotPos(), slotOwner.HomePos()) << "piece " << i;
        EXPECT_EQ(piece.Position(), piece.SlotPos()) << "piece " << i;
    }
    EXPECT_EQ(slots, homes);
}

TEST(Layouts, EveryLayoutBuildsItsPiecesFromThePackage)
{
    BoardRun board;
    ASSERT_EQ(PieceLayout::Names().size(), 40u);
    for (std::string_view name : PieceLayout::Names()) {
        SCOPED_TRACE(std::string(name));
        const json summary = Summary(name);
        ASSERT_TRUE(summary.is_object());
        PieceLayout& layout = board.Build(std::string(name));
        EXPECT_EQ(layout.PieceCount(), static_cast<int>(summary["pieces"].size()));
        ASSERT_EQ(layout.Count(), layout.PieceCount());

        const json& groups = summary["groups"];
        ASSERT_EQ(layout.WmaskNames().size(), groups.size());
        ASSERT_EQ(layout.MaskNames().size(), groups.size());
        for (size_t g = 0; g < groups.size(); ++g) {
            EXPECT_EQ(layout.WmaskNames()[g], groups[g]["wmask"].get<std::string>());
            EXPECT_EQ(layout.MaskNames()[g], groups[g]["mask"].get<std::string>());
        }
        EXPECT_FLOAT_EQ(layout.HomeProgress(), summary["homeProgress"].get<float>());

        for (const json& expected : summary["pieces"]) {
            const Piece& piece = layout[expected["index"].get<int>()];
            EXPECT_EQ(piece.HomeIndex(), expected["index"].get<int>());
            EXPECT_EQ(piece.Group(), expected["group"].get<int>());
            // The nudges of AdjustPieces bring every piece onto the home of its cut.
            const engine::Vec2 home { expected["home"][0].get<float>(), expected["home"][1].get<float>() };
            EXPECT_EQ(piece.HomePos(), home) << "piece " << piece.HomeIndex();
            EXPECT_EQ(piece.SlotPos(), home);
            EXPECT_EQ(piece.SlotIndex(), 0);
            EXPECT_FLOAT_EQ(piece.HomeProgressValue(), layout.HomeProgress());
        }
    }
}

TEST(Layouts, ShuffleLeavesNoPieceHomeAndKeepsEachPieceInItsGroup)
{
    BoardRun board;
    for (std::uint64_t seed : { 1u, 7u, 12345u }) {
        board.run.random.Seed(seed);
        for (std::string_view name : PieceLayout::Names()) {
            SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
            PieceLayout& layout = board.Build(std::string(name));
            board.bus.recorder.Clear();
            layout.Shuffle();
            EXPECT_EQ(layout.HomeCount(), 0);
            ExpectDealtWithinGroups(layout);
            EXPECT_EQ(board.bus.Seen(), std::vector<std::string> { "BoardChanged" });
        }
    }
}

TEST(Layouts, ATwoGroupLayoutDealsGroupZeroOnlyAmongItsOwnSlots)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_8_D");
    for (int round = 0; round < 20; ++round) {
        layout.Shuffle();
        for (int i = 0; i < layout.Count(); ++i) {
            if (layout[i].Group() == 0) {
                EXPECT_EQ(layout[layout[i].SlotIndex()].Group(), 0) << "piece " << i;
            }
        }
    }
}

TEST(Layouts, ShuffleGuideStartsPiecesZeroOneSixAndSevenHome)
{
    BoardRun board;
    const std::set<int> kept { 0, 1, 6, 7 };
    for (std::string_view name : PieceLayout::Names()) {
        SCOPED_TRACE(std::string(name));
        PieceLayout& layout = board.Build(std::string(name));
        board.bus.recorder.Clear();
        layout.ShuffleGuide();
        for (int i = 0; i < layout.Count(); ++i)
            EXPECT_EQ(layout[i].IsHome(), kept.count(i) == 1) << "piece " << i;
        ExpectDealtWithinGroups(layout);
        EXPECT_EQ(board.bus.Seen(), std::vector<std::string> { "BoardChanged" });
    }
}

TEST(Layouts, ShuffleOfAPlayedBoardStopsMovesAndDealsAgain)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_12_C");
    layout.Shuffle();
    layout[0].MoveTo(layout[1].SlotPos(), layout[1].SlotIndex(), Piece::SwapSeconds);
    layout.Shuffle();
    board.Step(0.5f);
    EXPECT_EQ(layout.HomeCount(), 0);
    ExpectDealtWithinGroups(layout);
}

TEST(Layouts, HintOnASolvedBoardDoesNothing)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_12_C");
    for (int i = 0; i < layout.Count(); ++i)
        layout[i].Place(layout[i].HomePos(), i);
    board.bus.recorder.Clear();
    layout.HintOne();
    EXPECT_EQ(board.RunningTweens(), 0);
    board.Step(1.0f);
    EXPECT_TRUE(board.bus.Seen().empty());
    EXPECT_EQ(layout.HomeCount(), layout.Count());
}

// Piece i in slot slots[i], at once.
void PlaceInSlots(PieceLayout& layout, const std::vector<int>& slots)
{
    for (int i = 0; i < layout.Count(); ++i)
        layout[i].Place(layout[slots[i]].HomePos(), slots[i]);
    for (int i = 0; i < layout.Count(); ++i)
        layout[i].SyncSlotPos();
}

// Pieces 0 to 3 home; 4 sits in slot 5, 5 in slot 6 and 6 in slot 4 (and the rest swapped in pairs).
void DealForHint(PieceLayout& layout) { PlaceInSlots(layout, { 0, 1, 2, 3, 5, 6, 4, 8, 7, 10, 9, 11 }); }

TEST(Layouts, HintSendsTheFirstMisplacedPieceHomeAndItsHolderToTheFreedSlot)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_12_C");
    DealForHint(layout);
    const engine::Vec2 oldSlotOfFour = layout[4].SlotPos();
    const int homeBefore = layout.HomeCount();
    board.bus.recorder.Clear();

    layout.HintOne();
    // Both travel on the raised layer.
    EXPECT_EQ(layout[4].View()->RenderLayer(), Piece::RaisedLayer);
    EXPECT_EQ(layout[6].View()->RenderLayer(), Piece::RaisedLayer);
    EXPECT_EQ(layout[4].SlotIndex(), 4);
    EXPECT_EQ(layout[6].SlotIndex(), 5);
    board.Step(0.6f);
    EXPECT_FALSE(layout[4].IsIdle()); // a hint takes 0.65 s
    EXPECT_TRUE(board.bus.Seen().empty());
    board.Step(0.1f);

    EXPECT_TRUE(layout[4].IsHome());
    EXPECT_EQ(layout[4].Position(), layout[4].HomePos());
    EXPECT_EQ(layout[6].SlotPos(), oldSlotOfFour);
    EXPECT_EQ(layout[6].Position(), oldSlotOfFour);
    EXPECT_FALSE(layout[6].IsHome());
    EXPECT_EQ(layout.HomeCount(), homeBefore + 1);
    EXPECT_EQ(layout[4].View()->RenderLayer(), Piece::BoardLayer);
    // Only the piece that arrived home reports itself, once.
    EXPECT_EQ(board.bus.Seen(), (std::vector<std::string> { "PlaySound PT-拖动成功合成", "BoardChanged", "PieceMerged" }));
}

TEST(Layouts, HintStopsTheMisplacedPiecesOwnTweenFirst)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_12_C");
    DealForHint(layout);
    layout[4].Pulse();
    layout.HintOne();
    board.Step(0.8f);
    EXPECT_TRUE(layout[4].IsHome());
    EXPECT_TRUE(layout[4].IsIdle());
    EXPECT_EQ(layout[4].View()->Scale(), (engine::Vec2 { 1.0f, 1.0f }));
}

TEST(Layouts, HintPartnerComesFromTheSameGroup)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_8_D");
    // Groups alternate by column: 0, 2, 4, 6 are group 0 and 1, 3, 5, 7 group 1.
    // Piece 1 claims slot 0 too, but it is of the other group and is passed over.
    PlaceInSlots(layout, { 2, 0, 0, 3, 4, 5, 6, 7 });
    layout.HintOne();
    board.Step(0.7f);
    EXPECT_TRUE(layout[0].IsHome());
    EXPECT_TRUE(layout[2].IsHome()); // it held slot 0 and took piece 0's slot 2
    EXPECT_EQ(layout[1].SlotIndex(), 0);
    EXPECT_TRUE(layout[1].IsIdle());
    EXPECT_EQ(layout.HomeCount(), 7);
}

TEST(Layouts, HomeCountCountsPiecesOnTheirOwnSlot)
{
    BoardRun board;
    PieceLayout& layout = board.Build("Pieces_12_C");
    EXPECT_EQ(layout.HomeCount(), 1); // before the deal every slot index is 0: only piece 0 is home
    DealForHint(layout);
    EXPECT_EQ(layout.HomeCount(), 5); // 0 to 3 and 11
    layout.Shuffle();
    EXPECT_EQ(layout.HomeCount(), 0);
}

TEST(Layouts, SnapRadiusIsHalfTheLargerSideOfPieceZero)
{
    BoardRun board;
    EXPECT_FLOAT_EQ(board.Build("Pieces_8_D").SnapRadius(), 199.0f); // piece 0 is 398 x 225

    const struct {
        float w, h, radius;
    } cases[] = { { 180, 150, 90 }, { 150, 180, 90 }, { 100, 100, 50 } };
    for (const auto& c : cases) {
        engine::GComponent component;
        auto piece = std::make_unique<engine::GComponent>();
        piece->SetName("0");
        piece->SetSize({ c.w, c.h });
        component.AddChild(std::move(piece));
        PieceLayout* layout = PieceLayout::FromName("Pieces_6_A");
        // Only piece 0 is asked for its size; the missing others are logged.
        engine::LogCapture log;
        layout->CreatePieces(component);
        EXPECT_FLOAT_EQ(layout->SnapRadius(), c.radius) << c.w << " x " << c.h;
        PoolManager::Release(layout);
    }
}

TEST(Layouts, FromNameReusesALayoutGivenBackToItsPool)
{
    BoardRun board;
    PieceLayout* first = PieceLayout::FromName("Pieces_12_C");
    ASSERT_NE(first, nullptr);
    const std::vector<std::string>* names = &first->WmaskNames();
    PieceLayout* other = PieceLayout::FromName("Pieces_12_C");
    EXPECT_NE(other, first);
    PoolManager::Release(other);

    PoolManager::Release(first);
    EXPECT_TRUE(first->InPool());
    // FIFO: the one given back first comes out first.
    EXPECT_EQ(PieceLayout::FromName("Pieces_12_C"), other);
    PieceLayout* again = PieceLayout::FromName("Pieces_12_C");
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->InPool());
    EXPECT_EQ(&again->WmaskNames(), names); // the name lists stay with the object
    EXPECT_EQ(again->Count(), 0);           // the pieces of the last use are gone
    // A layout of another name comes from another pool.
    PieceLayout* eight = PieceLayout::FromName("Pieces_8_D");
    EXPECT_NE(eight, first);
    EXPECT_NE(&eight->PoolType(), &first->PoolType());
    for (PieceLayout* each : { other, again, eight })
        PoolManager::Release(each);
}

// Outline images stay decoded only while a board needs them: the masks until
// the pieces are cut, the seams until the layout goes back to its pool. A
// later use decodes them again and cuts the same pieces.
TEST(Layouts, OutlineImagesAreFreedWhenTheBoardNoLongerNeedsThem)
{
    BoardRun board;
    auto picture = BoardRun::Picture(2);
    ASSERT_NE(picture, nullptr);
    auto item = [](const char* name) { return engine::UIPackage::GetItemByURL(std::string("ui://PT/") + name); };
    const auto masks = { item("tuxing4_3"), item("tuxing4_4") };
    const auto seams = { item("tuxing4_1"), item("tuxing4_2") };
    std::vector<std::uint8_t> firstCut;
    for (int use = 0; use < 2; ++use) {
        PieceLayout& layout = board.Build("Pieces_8_D");
        layout.ApplyPicture(*picture);
        for (const auto& mask : masks) {
            ASSERT_NE(mask, nullptr);
            EXPECT_FALSE(mask->TextureLoaded()) << mask->Name() << " use " << use;
        }
        for (const auto& seam : seams)
            EXPECT_NE(seam->GetTexture(), nullptr) << seam->Name(); // drawn while the board shows
        const engine::Texture* cut = layout[5].Image()->GetTexture();
        const auto* pixels = static_cast<const std::uint8_t*>(cut->Surface()->pixels);
        std::vector<std::uint8_t> bytes(pixels, pixels + cut->Surface()->pitch * cut->Height());
        if (use == 0)
            firstCut = bytes;
        else
            EXPECT_EQ(bytes, firstCut);
        PoolManager::Release(board.layout);
        board.layout = nullptr;
        for (const auto& seam : seams)
            EXPECT_FALSE(seam->TextureLoaded()) << seam->Name() << " use " << use;
    }
}

TEST(Layouts, ANameOutsideTheTableIsLoggedAndGivesNoLayout)
{
    BoardRun board;
    for (const char* name : { "Pieces_12_Z", "pieces_12_c", "Pieces_12_C ", "" }) {
        engine::LogCapture log;
        EXPECT_EQ(PieceLayout::FromName(name), nullptr) << name;
        ASSERT_EQ(log.Lines().size(), 1u) << name;
        EXPECT_NE(log.Lines()[0].find(name), std::string::npos) << log.Lines()[0];
    }
}

// ---- Pieces nobody can tell apart

// A picture of the board's size: one flat colour above `flatDown`, below it
// a colour that changes with every row, so no two pieces there look alike.
std::unique_ptr<engine::Texture> HalfFlatPicture(int flatDown)
{
    auto picture = engine::Texture::Create(660, Piece::PictureHeight);
    SDL_Surface* surface = picture->Surface();
    for (int y = 0; y < surface->h; ++y) {
        const Uint32 colour = y < flatDown ? SDL_MapRGB(surface->format, 120, 170, 230)
                                           : SDL_MapRGB(surface->format, y % 256, 255 - y % 256, (y * 7) % 256);
        SDL_Rect row { 0, y, surface->w, 1 };
        SDL_FillRect(surface, &row, colour);
    }
    picture->MarkChanged();
    return picture;
}

TEST(Layouts, TwoPiecesOfAGroupOnAFlatPartOfThePictureCountAsHomeEitherWay)
{
    BoardRun board;
    // Pieces_8_D: two columns of four rows; the left column is group 0. The
    // two top rows (pieces 0 to 3, tabs included) lie on the flat sky.
    PieceLayout& layout = board.Build("Pieces_8_D");
    layout.ApplyPicture(*HalfFlatPicture(560));
    EXPECT_EQ(layout[0].AlikeHomes(), (std::vector<int> { 2 }));
    EXPECT_EQ(layout[3].AlikeHomes(), (std::vector<int> { 1 }));
    EXPECT_TRUE(layout[4].AlikeHomes().empty()) << "the rows below all differ";

    // 0 and 2 swapped: both home, locked; 4 and 6 swapped: neither.
    PlaceInSlots(layout, { 2, 1, 0, 3, 6, 5, 4, 7 });
    EXPECT_TRUE(layout[0].IsHome());
    EXPECT_TRUE(layout[2].IsHome());
    EXPECT_FALSE(layout[4].IsHome());
    EXPECT_FALSE(layout[6].IsHome());
    EXPECT_EQ(layout.HomeCount(), 6);
    // The hint takes the first piece that is really out of place.
    EXPECT_EQ(layout.HomeSwapPartner(layout[4]), &layout[6]);
    layout.HintOne();
    board.Step(0.8f);
    EXPECT_EQ(layout.HomeCount(), 8);
    EXPECT_EQ(layout[0].SlotIndex(), 2) << "the alike pieces were left where they are";

    // A piece whose own home is held by its alike twin goes to the twin's home.
    PlaceInSlots(layout, { 4, 1, 0, 3, 2, 5, 6, 7 }); // 0 in slot 4, its twin 2 in 0, 4 in 2
    EXPECT_TRUE(layout[2].IsHome());
    EXPECT_FALSE(layout[0].IsHome());
    EXPECT_EQ(layout.HomeSwapPartner(layout[0]), &layout[4]);
    layout.HintOne();
    board.Step(0.8f);
    EXPECT_EQ(layout[0].SlotIndex(), 2);
    EXPECT_EQ(layout.HomeCount(), 8);

    // On a picture where every piece differs, the same swap is no home for either.
    layout.ApplyPicture(*HalfFlatPicture(0));
    EXPECT_TRUE(layout[0].AlikeHomes().empty());
    PlaceInSlots(layout, { 2, 1, 0, 3, 4, 5, 6, 7 });
    EXPECT_FALSE(layout[0].IsHome());
    EXPECT_FALSE(layout[2].IsHome());
}

} // namespace
