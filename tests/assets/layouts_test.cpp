// The forty generated board layouts: names and counts as the game's layout
// table has them, pieces that tile the picture exactly, one outline per group.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/support/GeneratedAssets.h"
#include "tools/assetgen/FirstLevel.h"

namespace {

using assets_test::kPictureHeight;
using assets_test::kPictureWidth;
using nlohmann::json;

// Compares the generated board layouts with a fixed table of names, piece counts, shape images and
// groups. Each layout has a summary with its pieces and groups, and a component in the shared UI
// package; the tests walk the table and check that both agree with it and with each other.
// Geometry is then tested on the summary alone: a piece's body decides who its neighbours are, its
// view is the larger or equal area its mask is drawn into, and its sides are read in the order
// top, right, bottom, left. The last test applies the needs of the guided first level to the
// layouts that may open the game.
struct TableRow {
    const char* name;
    int pieces;
    int image;  // shape images "tuxing<image>_1" ..
    int groups;
};

// The layout table of the game: piece counts, shape image family and group count.
const TableRow kTable[] = {
    { "Pieces_6_A", 4, 1, 1 }, { "Pieces_8_A", 8, 1, 1 }, { "Pieces_8_B", 8, 3, 1 }, { "Pieces_8_D", 8, 4, 2 },
    { "Pieces_10_G", 10, 5, 1 }, { "Pieces_10_H", 10, 6, 1 }, { "Pieces_10_P", 10, 7, 2 }, { "Pieces_12_C", 12, 8, 1 },
    { "Pieces_12_I", 12, 9, 2 }, { "Pieces_12_K", 12, 10, 2 }, { "Pieces_12_O", 12, 11, 2 }, { "Pieces_12_T", 12, 12, 1 },
    { "Pieces_12_V", 10, 13, 1 }, { "Pieces_15_A", 15, 14, 1 }, { "Pieces_15_S", 15, 15, 3 }, { "Pieces_16_G", 16, 16, 1 },
    { "Pieces_18_B", 18, 17, 1 }, { "Pieces_18_D", 18, 18, 2 }, { "Pieces_19_W", 18, 19, 1 }, { "Pieces_20_A", 20, 20, 1 },
    { "Pieces_20_M", 20, 21, 2 }, { "Pieces_20_Q", 20, 22, 2 }, { "Pieces_20_U", 20, 29, 1 }, { "Pieces_21_S", 21, 15, 3 },
    { "Pieces_22_D", 22, 18, 2 }, { "Pieces_24_A", 24, 26, 1 }, { "Pieces_24_O", 24, 27, 2 }, { "Pieces_24_R", 24, 28, 1 },
    { "Pieces_24_U", 24, 29, 1 }, { "Pieces_24_V", 24, 39, 2 }, { "Pieces_24_W", 24, 30, 4 }, { "Pieces_26_D", 26, 18, 2 },
    { "Pieces_28_A", 28, 31, 1 }, { "Pieces_28_G", 28, 32, 1 }, { "Pieces_32_P", 26, 33, 2 }, { "Pieces_35_M", 35, 34, 2 },
    { "Pieces_35_Q", 35, 35, 2 }, { "Pieces_38_G", 38, 36, 1 }, { "Pieces_39_B", 39, 37, 1 }, { "Pieces_40_A", 40, 38, 1 },
};

bool SharesImage(const TableRow& row)
{
    // The row counts itself, so more than one match means another layout uses the image too.
    // Pieces_20_U and Pieces_24_U both have image 29, so both return true.
    return std::count_if(std::begin(kTable), std::end(kTable), [&](const TableRow& other) { return other.image == row.image; }) > 1;
}

json Summary(const std::string& name) { return assets_test::ReadJson("layouts/" + name + ".json"); }

const json& Package()
{
    // Read once, on the first call, and kept until the program ends, so tests may hold references
    // and pointers into it.
    static const json package = assets_test::ReadJson("UI/PT@layouts.json");
    return package;
}

// The group digit as the game reads it from a piece's object name.
int ParseGroup(const std::string& objectName)
{
    const auto at = objectName.find("_Unit");
    if (at == std::string::npos)
        return -1;
    // The 5 is the length of "_Unit". A name that ends there belongs to group 0, so
    // "Pieces_8_D_Unit" gives 0 and "Pieces_8_D_Unit1" gives 1.
    if (objectName.size() == at + 5)
        return 0;
    // One digit is read, which limits groups to 0 to 9. Any other character gives -1, which can't
    // match a group of the summary.
    const char digit = objectName[at + 5];
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

struct Rect {
    int x, y, w, h;
};
// The JSON array holds x, y, width and height in that order.
Rect RectOf(const json& a) { return { a[0].get<int>(), a[1].get<int>(), a[2].get<int>(), a[3].get<int>() }; }

TEST(Layouts, EveryTableLayoutHasItsPiecesGroupsAndShapeImages)
{
    for (const TableRow& row : kTable) {
        SCOPED_TRACE(row.name);
        const json summary = Summary(row.name);
        ASSERT_FALSE(summary.is_null());
        EXPECT_EQ(summary["pieces"].size(), static_cast<std::size_t>(row.pieces));
        const json& groups = summary["groups"];
        ASSERT_EQ(groups.size(), static_cast<std::size_t>(row.groups));
        // The wmask images of all groups come first, then the mask images. With image 4 and 2
        // groups, group 0 has tuxing4_1 and tuxing4_3, group 1 has tuxing4_2 and tuxing4_4.
        const std::string base = "tuxing" + std::to_string(row.image) + "_";
        for (int g = 0; g < row.groups; ++g) {
            EXPECT_EQ(groups[g]["wmask"], base + std::to_string(g + 1));
            EXPECT_EQ(groups[g]["mask"], base + std::to_string(row.groups + g + 1));
            for (const char* key : { "wmask", "mask" }) {
                const std::string item = groups[g][key];
                // The package is const, so [] can't add a missing key and must not be used on one;
                // the name is therefore checked first.
                ASSERT_TRUE(Package()["items"].contains(item)) << item;
                // A width above 0 shows that the item leads to an image with pixels, not just to a
                // name.
                EXPECT_GT(assets_test::LoadPixels(Package()["items"][item].get<std::string>()).width, 0) << item;
            }
        }
    }
}

TEST(Layouts, ComponentsHoldNumberedPiecesWithGroupNamesAndABump)
{
    const json& components = Package()["components"];
    ASSERT_TRUE(components.contains("PtBg"));
    EXPECT_EQ(components["PtBg"]["children"][0]["name"], "icon");
    for (const TableRow& row : kTable) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(components.contains(row.name));
        const json summary = Summary(row.name);
        // Children are found by name, so their order in the component doesn't matter. The pointers
        // lead into the package, which outlives the map.
        std::map<std::string, const json*> children;
        for (const json& child : components[row.name]["children"])
            children[child["name"].get<std::string>()] = &child;
        ASSERT_TRUE(children.count("_PtBg"));
        EXPECT_EQ((*children["_PtBg"])["component"], "PtBg");
        for (int i = 0; i < row.pieces; ++i) {
            // Pieces are named "0" up to the count less one. The check must precede the lookup,
            // because [] on the map would insert a null pointer for a missing piece.
            ASSERT_TRUE(children.count(std::to_string(i))) << "piece " << i;
            const json& child = *children[std::to_string(i)];
            const std::string component = child["component"];
            // The group is stored twice, as a digit in the component name and as a number in the
            // summary, and the two must agree.
            EXPECT_EQ(ParseGroup(component), summary["pieces"][i]["group"].get<int>()) << component;
            EXPECT_LT(ParseGroup(component), row.groups);
            ASSERT_TRUE(components.contains(component));
            EXPECT_TRUE(components[component]["transitions"].contains("_Duang"));
            // With the pivot in the middle and used as the anchor, xy is the centre of the piece,
            // which the position checks below depend on.
            EXPECT_EQ(child["pivot"], json::array({ 0.5, 0.5 }));
            EXPECT_TRUE(child["anchor"].get<bool>());
            // Centre of the view, less the offset the game adds when it creates the piece.
            const Rect view = RectOf(summary["pieces"][i]["view"]);
            const double nudge = summary["pieces"][i]["nudge"];
            // Dividing by 2.0 keeps half pixels: a view 75 wide at x 10 has its centre at 47.5.
            EXPECT_DOUBLE_EQ(child["xy"][0].get<double>(), view.x + view.w / 2.0);
            // The stored y is short by the nudge: a view at y 100 with height 50 and nudge 5 is
            // stored as 120, and 120 + 5 gives the centre, 125.
            EXPECT_DOUBLE_EQ(child["xy"][1].get<double>() + nudge, view.y + view.h / 2.0);
            EXPECT_EQ(child["size"], json::array({ view.w, view.h }));
        }
    }
}

// The bump scales 1 -> 1.1 -> 1 in about 0.3 s.
TEST(Layouts, BumpGrowsAndReturnsToItsSize)
{
    const json& duang = Package()["components"]["Pieces_8_D_Unit"]["transitions"]["_Duang"];
    ASSERT_EQ(duang.size(), 2u);
    EXPECT_DOUBLE_EQ(duang[0]["to"].get<double>(), 1.1);
    EXPECT_DOUBLE_EQ(duang[1]["to"].get<double>(), 1.0);
    // The end is the start of the second step plus its duration, so a delay between the steps
    // counts as well. Anything from 0.25 to 0.35 passes.
    const double end = duang[1]["at"].get<double>() + duang[1]["dur"].get<double>();
    EXPECT_NEAR(end, 0.3, 0.05);
}

TEST(Layouts, EveryGroupHasAtLeastTwoPiecesOfOneOutline)
{
    for (const TableRow& row : kTable) {
        SCOPED_TRACE(row.name);
        const json summary = Summary(row.name);
        std::map<int, std::vector<const json*>> byGroup;
        for (const json& piece : summary["pieces"])
            byGroup[piece["group"].get<int>()].push_back(&piece);
        for (int g = 0; g < row.groups; ++g) {
            SCOPED_TRACE("group " + std::to_string(g));
            // Asking the map for a group without pieces creates an empty entry, so an absent group
            // fails here, before front() is called on it.
            ASSERT_GE(byGroup[g].size(), 2u);
            const json& first = *byGroup[g].front();
            const assets_test::Pixels mask = assets_test::LoadPixels(summary["groups"][g]["maskFile"]);
            for (const json* piece : byGroup[g]) {
                EXPECT_EQ((*piece)["sides"], first["sides"]) << "piece " << (*piece)["index"];
                const Rect a = RectOf((*piece)["body"]);
                const Rect b = RectOf(first["body"]);
                // The differences are added, so one pixel of rounding is allowed in one direction:
                // 101 by 80 matches 100 by 80, but 101 by 81 doesn't.
                EXPECT_LE(std::abs(a.w - b.w) + std::abs(a.h - b.h), 1) << "piece " << (*piece)["index"];
            }
            // The group's image fits every piece of the group to a pixel, except when
            // another layout drew it: then only the length of the knobbed sides may differ.
            const std::string code = first["sides"];
            // Characters 1 and 3 are the right and left sides, 0 and 2 the top and bottom. A knob
            // to the left or right affects the width of the view, one above or below its height.
            const bool knobsAcross = code[1] != 'F' || code[3] != 'F';
            const bool knobsUpDown = code[0] != 'F' || code[2] != 'F';
            for (const json* piece : byGroup[g]) {
                const Rect view = RectOf((*piece)["view"]);
                // An image used by this layout alone must fit in both directions, with one pixel
                // of tolerance in total.
                if (!SharesImage(row)) {
                    EXPECT_LE(std::abs(mask.width - view.w) + std::abs(mask.height - view.h), 1) << "piece " << (*piece)["index"];
                    continue;
                }
                // With a shared image, the direction the knobs point in must match exactly,
                // because stretching it would distort them. The other direction may differ between
                // layouts.
                if (knobsAcross) {
                    EXPECT_EQ(mask.width, view.w) << "piece " << (*piece)["index"];
                }
                if (knobsUpDown) {
                    EXPECT_EQ(mask.height, view.h) << "piece " << (*piece)["index"];
                }
            }
        }
    }
}

// Sides that meet: a tab against a blank or two flat sides; the border is flat.
TEST(Layouts, KnobsMeetTheirCounterpartsAndTheBorderIsStraight)
{
    for (const TableRow& row : kTable) {
        SCOPED_TRACE(row.name);
        const json summary = Summary(row.name);
        std::vector<Rect> bodies;
        std::vector<std::string> sides;
        for (const json& piece : summary["pieces"]) {
            bodies.push_back(RectOf(piece["body"]));
            sides.push_back(piece["sides"]);
        }
        // F is flat, T a tab and B a blank. Two tabs, two blanks or a flat side against a knob
        // don't fit.
        auto complement = [](char a, char b) { return (a == 'F' && b == 'F') || (a == 'T' && b == 'B') || (a == 'B' && b == 'T'); };
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const Rect& p = bodies[i];
            // Same order as the characters of sides, so one index serves both.
            const bool onBorder[4] = { p.y == 0, p.x + p.w == kPictureWidth, p.y + p.h == kPictureHeight, p.x == 0 };
            for (int side = 0; side < 4; ++side) {
                if (onBorder[side]) {
                    EXPECT_EQ(sides[i][side], 'F') << i;
                }
            }
            // Pairs are visited in both orders, so looking right and down is enough: a neighbour
            // on the left is met when i and j have swapped roles.
            for (std::size_t j = 0; j < bodies.size(); ++j) {
                const Rect& q = bodies[j];
                const bool sameRows = p.y == q.y && p.h == q.h;
                const bool sameCols = p.x == q.x && p.w == q.w;
                // Bodies with the same rows where one ends as the other begins share a whole edge:
                // the right side of i meets the left side of j.
                if (sameRows && p.x + p.w == q.x) {
                    EXPECT_TRUE(complement(sides[i][1], sides[j][3])) << i << " beside " << j;
                }
                if (sameCols && p.y + p.h == q.y) {
                    EXPECT_TRUE(complement(sides[i][2], sides[j][0])) << i << " above " << j;
                }
                // A knob may only sit on a side shared whole with one neighbour.
                const bool touchRight = p.x + p.w == q.x && q.y < p.y + p.h && p.y < q.y + q.h;
                if (touchRight && !sameRows) {
                    EXPECT_EQ(sides[i][1], 'F') << i << " partly beside " << j;
                }
                const bool touchBelow = p.y + p.h == q.y && q.x < p.x + p.w && p.x < q.x + q.w;
                if (touchBelow && !sameCols) {
                    EXPECT_EQ(sides[i][2], 'F') << i << " partly above " << j;
                }
            }
        }
    }
}

// Every piece's mask, stretched to its element as the game draws it, added up
// over the picture: each pixel should be covered once. Anti-aliased edges of
// two neighbours share a pixel, so a pixel counts as a gap below 0.5 and as an
// overlap above 1.5; besides that the mean error must stay tiny.
TEST(Layouts, PiecesTileThePictureWithoutGapsOrOverlaps)
{
    for (const TableRow& row : kTable) {
        SCOPED_TRACE(row.name);
        const json summary = Summary(row.name);
        std::vector<assets_test::Pixels> masks;
        // Masks are stored in the order of the groups, so a piece's group number is the index of
        // its mask.
        for (const json& group : summary["groups"])
            masks.push_back(assets_test::LoadPixels(group["maskFile"]));
        // One total per picture pixel, row after row; 1.0 means covered exactly once.
        std::vector<float> cover(static_cast<std::size_t>(kPictureWidth) * kPictureHeight, 0.0f);
        for (const json& piece : summary["pieces"]) {
            const Rect view = RectOf(piece["view"]);
            // These four limits must stop the test, since the loops below write to cover without a
            // further bounds check.
            ASSERT_GE(view.x, 0);
            ASSERT_GE(view.y, 0);
            ASSERT_LE(view.x + view.w, kPictureWidth);
            ASSERT_LE(view.y + view.h, kPictureHeight);
            const assets_test::Pixels& mask = masks[piece["group"].get<int>()];
            ASSERT_GT(mask.width, 0);
            for (int y = 0; y < view.h; ++y) {
                // Picks the nearest earlier mask row by integer division: with 50 mask rows for a
                // view 100 high, row 99 reads mask row 49. Columns work the same way.
                const int my = std::min(mask.height - 1, y * mask.height / view.h);
                for (int x = 0; x < view.w; ++x) {
                    const int mx = std::min(mask.width - 1, x * mask.width / view.w);
                    // The fourth channel is the opacity, scaled from 0..255 to 0..1. On a soft
                    // edge two neighbours with 128 and 127 add up to 1.
                    cover[static_cast<std::size_t>(view.y + y) * kPictureWidth + view.x + x] += mask.At(mx, my)[3] / 255.0f;
                }
            }
        }
        int gaps = 0, overlaps = 0;
        double error = 0;
        for (float c : cover) {
            // A comparison adds 0 or 1, so these are pixel counts. Exactly 0.5 and 1.5 still pass.
            gaps += c < 0.5f;
            overlaps += c > 1.5f;
            error += std::abs(c - 1.0f);
        }
        EXPECT_EQ(gaps, 0);
        EXPECT_EQ(overlaps, 0);
        // Catches faint errors spread over many pixels that stay within the limits above, such as
        // long seams at 0.7.
        EXPECT_LT(error / cover.size(), 0.002);
    }
}

// The guided deal of the first level puts pieces 0, 1, 6 and 7 home and deals
// the rest within their groups: no group may be left with one loose piece.
bool GuidedDealLeavesNoLonelyPiece(const json& summary)
{
    // Only groups with a piece left to deal get an entry, so a group whose pieces are all home
    // can't fail.
    std::map<int, int> loose;
    for (const json& piece : summary["pieces"]) {
        const int index = piece["index"];
        if (index != 0 && index != 1 && index != 6 && index != 7)
            ++loose[piece["group"].get<int>()];
    }
    // A single loose piece dealt within its group has just its own place to go to, so it would
    // already be solved. Two or more can trade places.
    return std::none_of(loose.begin(), loose.end(), [](const auto& entry) { return entry.second == 1; });
}

TEST(Layouts, FirstLevelLayoutSuitsTheGuidedDeal)
{
    const json summary = Summary(assetgen::kFirstLevelLayout);
    ASSERT_FALSE(summary.is_null());
    // The guided deal uses piece 7, so indices 0 to 7 must exist.
    EXPECT_GE(summary["pieces"].size(), 8u);
    EXPECT_TRUE(GuidedDealLeavesNoLonelyPiece(summary));

    // When the level list is in the tree, its first normal layout must be this one's kind.
    std::ifstream levels(std::string(PUZZLE_ASSETS_DIR) + "/cfg/Levels", std::ios::binary);
    // Skipping here comes after the checks of the fixed layout, so those have run either way.
    if (!levels)
        GTEST_SKIP() << "no cfg/Levels yet";
    std::string line;
    std::getline(levels, line);
    // The first entry of the line is the normal difficulty. Without a comma find returns npos, and
    // substr then takes the whole line.
    const std::string first = line.substr(0, line.find(','));
    const json named = Summary(first);
    ASSERT_FALSE(named.is_null()) << first;
    // The layout named in the list is held to the same two conditions as the built-in one,
    // whatever its name is.
    EXPECT_GE(named["pieces"].size(), 8u) << first;
    EXPECT_TRUE(GuidedDealLeavesNoLonelyPiece(named)) << first;
}

} // namespace
