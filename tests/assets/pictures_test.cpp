// The generated pictures: every picture the game can ask for decodes at the
// picture area's size, the manifest says what each shows and the levels show
// many kinds without repeating one soon, no two pieces of one shape group look
// alike on any picture with any layout, and the generator draws the same bytes
// again with another thread count.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/support/GeneratedAssets.h"
#include "game/puzzle/PieceLikeness.h"
#include "tools/assetgen/SpecialImages.h"

namespace {

using assets_test::kPictureHeight;
using assets_test::kPictureWidth;
using nlohmann::json;

std::vector<std::string> AllPictureNames()
{
    std::vector<std::string> names;
    for (int n = 1; n <= assetgen::kLevelPictureCount; ++n)
        names.push_back(std::to_string(n));
    for (const char* name : assetgen::kSpecialImages)
        names.push_back(name);
    return names;
}

std::vector<std::string> AllLayoutNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(assets_test::GeneratedPath("layouts")))
        names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Pictures, EveryPictureDecodesAtThePictureAreaSize)
{
    const std::vector<std::string> names = AllPictureNames();
    EXPECT_EQ(names.size(), 110u + 46u);
    for (const std::string& name : names) {
        const assets_test::Pixels pixels = assets_test::LoadPixels("imgs/" + name + ".jpg");
        EXPECT_EQ(pixels.width, kPictureWidth) << name;
        EXPECT_EQ(pixels.height, kPictureHeight) << name;
    }
}

// ---- What the pictures show ----------------------------------------------

constexpr std::size_t kMinLevelKinds = 40;
constexpr int kKindGap = 10; // levels within which a kind may not come back

TEST(PictureManifest, NamesEveryPictureInOrderWithItsKindAndSubjects)
{
    const json manifest = assets_test::ReadJson("imgs/manifest.json");
    ASSERT_TRUE(manifest.contains("pictures"));
    const json& pictures = manifest["pictures"];
    const std::vector<std::string> names = AllPictureNames();
    ASSERT_EQ(pictures.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const json& entry = pictures[i];
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(entry.value("name", ""), names[i]);
        EXPECT_EQ(entry.value("file", ""), "imgs/" + names[i] + ".jpg");
        EXPECT_TRUE(std::filesystem::is_regular_file(assets_test::GeneratedPath(entry.value("file", ""))));
        EXPECT_FALSE(entry.value("kind", "").empty());
        ASSERT_TRUE(entry.contains("subjects") && entry["subjects"].is_array());
        EXPECT_FALSE(entry["subjects"].empty());
        if (i < static_cast<std::size_t>(assetgen::kLevelPictureCount))
            EXPECT_EQ(entry.value("level", 0), static_cast<int>(i) + 1);
        else
            EXPECT_TRUE(entry.contains("series"));
    }
}

TEST(PictureManifest, LevelsShowManyKindsAndNoKindTwiceWithinTenLevels)
{
    const json manifest = assets_test::ReadJson("imgs/manifest.json");
    ASSERT_TRUE(manifest.contains("pictures"));
    std::vector<std::string> kinds;
    for (const json& entry : manifest["pictures"]) {
        if (entry.contains("level"))
            kinds.push_back(entry.value("kind", ""));
    }
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(assetgen::kLevelPictureCount));
    EXPECT_GE(std::set<std::string>(kinds.begin(), kinds.end()).size(), kMinLevelKinds);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        for (std::size_t j = i + 1; j < kinds.size() && j < i + kKindGap; ++j)
            EXPECT_NE(kinds[i], kinds[j]) << "levels " << i + 1 << " and " << j + 1;
    }
}

// ---- Colour difference between pieces -------------------------------------
//
// The game's own measure (PieceLikeness): the mean colour, in CIELAB, of each
// cell of a 3 x 3 grid over a piece's body; two pieces differ by the largest
// delta E between matching cells. Pieces the game would count as alike (below
// PieceLikeness::AlikeBelow) must not occur on a shipped picture: there every
// piece has one home only.
constexpr int kCells = PieceLikeness::Cells;

using Lab = PieceLikeness::Lab;

// Sums of R, G and B over every rectangle in constant time.
class ColourSums {
public:
    explicit ColourSums(const assets_test::Pixels& pixels) : m_width(pixels.width + 1), m_sums(static_cast<std::size_t>(m_width) * (pixels.height + 1) * 3, 0.0)
    {
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                for (int c = 0; c < 3; ++c)
                    At(x + 1, y + 1, c) = pixels.At(x, y)[c] + At(x, y + 1, c) + At(x + 1, y, c) - At(x, y, c);
            }
        }
    }

    Lab MeanLab(int x0, int y0, int x1, int y1) const
    {
        const double area = static_cast<double>(x1 - x0) * (y1 - y0);
        double mean[3];
        for (int c = 0; c < 3; ++c)
            mean[c] = (At(x1, y1, c) - At(x0, y1, c) - At(x1, y0, c) + At(x0, y0, c)) / area;
        return PieceLikeness::ToLab(mean[0], mean[1], mean[2]);
    }

private:
    double& At(int x, int y, int c) { return m_sums[(static_cast<std::size_t>(y) * m_width + x) * 3 + c]; }
    double At(int x, int y, int c) const { return m_sums[(static_cast<std::size_t>(y) * m_width + x) * 3 + c]; }
    int m_width;
    std::vector<double> m_sums;
};

using PieceLook = PieceLikeness::Look;

PieceLook LookOf(const ColourSums& sums, const json& body)
{
    const int x = body[0], y = body[1], w = body[2], h = body[3];
    PieceLook look;
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i)
            look[j * kCells + i] = sums.MeanLab(x + w * i / kCells, y + h * j / kCells, x + w * (i + 1) / kCells, y + h * (j + 1) / kCells);
    }
    return look;
}

struct Layout {
    std::string name;
    std::vector<int> groups;
    std::vector<json> bodies;
};

// The smallest difference between two pieces of one group of `layout` on the picture.
double SmallestDifference(const ColourSums& sums, const Layout& layout, int* first, int* second)
{
    std::vector<PieceLook> looks;
    for (const json& body : layout.bodies)
        looks.push_back(LookOf(sums, body));
    double smallest = 1e9;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            if (layout.groups[i] != layout.groups[j])
                continue;
            const double d = PieceLikeness::Difference(looks[i], looks[j]);
            if (d < smallest) {
                smallest = d;
                *first = static_cast<int>(i);
                *second = static_cast<int>(j);
            }
        }
    }
    return smallest;
}

TEST(Pictures, NoTwoPiecesOfAGroupLookAlike)
{
    std::vector<Layout> layouts;
    for (const std::string& name : AllLayoutNames()) {
        const json summary = assets_test::ReadJson("layouts/" + name + ".json");
        Layout layout { name, {}, {} };
        for (const json& piece : summary["pieces"]) {
            layout.groups.push_back(piece["group"]);
            layout.bodies.push_back(piece["body"]);
        }
        layouts.push_back(layout);
    }
    ASSERT_EQ(layouts.size(), 40u);
    double worst = 1e9;
    std::string worstCase;
    for (const std::string& picture : AllPictureNames()) {
        const assets_test::Pixels pixels = assets_test::LoadPixels("imgs/" + picture + ".jpg");
        ASSERT_EQ(pixels.width, kPictureWidth) << picture;
        const ColourSums sums(pixels);
        for (const Layout& layout : layouts) {
            int a = 0, b = 0;
            const double d = SmallestDifference(sums, layout, &a, &b);
            EXPECT_GE(d, PieceLikeness::AlikeBelow) << "picture " << picture << ", " << layout.name << ": pieces " << a << " and " << b;
            if (d < worst) {
                worst = d;
                worstCase = picture + " / " + layout.name + " pieces " + std::to_string(a) + ", " + std::to_string(b);
            }
        }
    }
    std::printf("smallest difference between two pieces of a group: %.1f (%s); threshold %.1f\n", worst, worstCase.c_str(), PieceLikeness::AlikeBelow);
}

// ---- Same bytes ------------------------------------------------------------
//
// The build drew the pictures with one worker per processor; drawing them again
// with a single worker into a fresh folder must give the same files, byte for
// byte. The generator sits in the build tree beside the assets it drew. The
// sanitizer tree reuses those assets and skips this: it checks the same
// release generator again for nothing.

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedTree = true;
#else
constexpr bool kSanitizedTree = false;
#endif

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

TEST(Pictures, OneWorkerDrawsTheSameBytesAsTheBuild)
{
    if (kSanitizedTree)
        GTEST_SKIP() << "checked in the normal build tree";
    const std::filesystem::path generated = std::filesystem::path(assets_test::GeneratedPath("imgs")).parent_path();
    const std::filesystem::path generator = generated.parent_path() / "tools" / "assetgen" / "assetgen";
    ASSERT_TRUE(std::filesystem::is_regular_file(generator)) << generator;
    const std::filesystem::path again = std::filesystem::path(PUZZLE_TEST_OUTPUT_DIR) / "pictures-again";
    std::filesystem::remove_all(again);
    std::string command = "'";
    command += generator.string();
    command += "' --threads 1 '";
    command += again.string();
    command += "' pictures";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(again / "imgs")) {
        const std::filesystem::path built = generated / "imgs" / entry.path().filename();
        EXPECT_TRUE(FileBytes(entry.path()) == FileBytes(built)) << entry.path().filename() << " differs";
        ++compared;
    }
    EXPECT_EQ(compared, AllPictureNames().size() + 1); // and the manifest
    std::filesystem::remove_all(again);
}

} // namespace
