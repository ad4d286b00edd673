/*
 * Follows a picture from raw bytes or a file to one that fills a given box: reading and applying
 * the EXIF orientation, refusing bad or oversized input, shrinking during decoding, and cropping
 * around the centre. Inputs are painted in flat colour areas, so sampling a few points shows which
 * part survived and which way up it is. The import tests run the whole chain, while the
 * orientation and crop tests call ExifOrientation and PictureFit alone, where exact values can be
 * checked.
 */
#include "engine/res/ExifOrientation.h"
#include "engine/res/PictureFit.h"
#include "engine/res/PictureImport.h"
#include "engine/res/Texture.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using test_pictures::Rgb;

namespace {

namespace fs = std::filesystem;

// A different channel leads in each colour, so they stay distinct under a comparison that allows
// for compression.
constexpr Rgb kRed { 220, 40, 40 };
constexpr Rgb kBlue { 40, 60, 220 };
constexpr Rgb kGreen { 40, 200, 60 };

// In order: the largest file in bytes, the longest side in pixels, and the width and height of the
// box.
const PictureImport::Limits kLimits { 50u * 1024 * 1024, 12000, 66, 90 };

fs::path Folder()
{
    const fs::path folder = fs::path(PUZZLE_TEST_OUTPUT_DIR) / "picture_import";
    fs::create_directories(folder);
    return folder;
}

// Left half red, right half blue.
std::unique_ptr<Texture> RedLeftBlueRight(int width, int height)
{
    // Integer division gives the spare column of an odd width to blue: 12001 has 6000 red and 6001
    // blue.
    return test_pictures::Painted(width, height, [width](int x, int) { return x < width / 2 ? kRed : kBlue; });
}

Rgb ColourAt(const Texture& picture, float fx, float fy)
{
    // The fractions must be at least 0 and below 1, since 1 would land one past the last pixel.
    // The product is cut to a whole number: 0.5 of 66 is column 33.
    return test_pictures::PixelOf(picture, static_cast<int>(fx * picture.Width()), static_cast<int>(fy * picture.Height()));
}

} // namespace

// A camera held upright stores the picture on its side and says so in EXIF:
// the import turns it back before it is cut to the box.
TEST(PictureImportTest, TurnsAPhotoUprightByItsExifOrientation)
{
    struct Case { int orientation; Rgb top; Rgb bottom; };
    // A landscape of red then blue: turned a quarter right, red is on top; a quarter left, blue is.
    for (const Case c : { Case { 6, kRed, kBlue }, Case { 8, kBlue, kRed } }) {
        // Turned, the 300 x 200 picture is 200 x 300, and the seam between the colours lies level
        // instead of upright.
        const std::string bytes = test_pictures::Jpeg(*RedLeftBlueRight(300, 200), c.orientation);
        PictureImport::Result result = PictureImport::FromBytes(bytes, kLimits);
        ASSERT_NE(result.picture, nullptr) << result.detail;
        EXPECT_EQ(result.picture->Width(), 66);
        EXPECT_EQ(result.picture->Height(), 90);
        // Rows 13 and 76 of 90, both well clear of the seam at the middle.
        EXPECT_TRUE(test_pictures::Near(ColourAt(*result.picture, 0.5f, 0.15f), c.top)) << c.orientation;
        EXPECT_TRUE(test_pictures::Near(ColourAt(*result.picture, 0.5f, 0.85f), c.bottom)) << c.orientation;
    }
    // Without EXIF the same landscape keeps its centre: the seam between red and blue.
    PictureImport::Result plain = PictureImport::FromBytes(test_pictures::Jpeg(*RedLeftBlueRight(300, 200)), kLimits);
    ASSERT_NE(plain.picture, nullptr);
    // To fill 66 x 90, a height of 200 needs a width of about 147, so the cut runs from about 77
    // to 223 with the seam at 150 in its middle. The samples fall near 91 and 209, one on each
    // side.
    EXPECT_TRUE(test_pictures::Near(ColourAt(*plain.picture, 0.1f, 0.5f), kRed));
    EXPECT_TRUE(test_pictures::Near(ColourAt(*plain.picture, 0.9f, 0.5f), kBlue));
}

TEST(PictureImportTest, RefusesWhatItMustNotDecodeWithTheReason)
{
    const fs::path folder = Folder();
    const std::string jpeg = test_pictures::Jpeg(*RedLeftBlueRight(120, 160));
    // Png leaves the file on disk as well as returning its bytes; whole.png is imported at the end
    // as the good case.
    const std::string png = test_pictures::Png(*RedLeftBlueRight(120, 160), folder / "whole.png");
    // With no bytes here, cut.png would be an empty file and would test something other than a cut
    // picture.
    ASSERT_FALSE(png.empty());
    // The name says JPEG but the content is text, so the kind of file must be judged by its bytes.
    test_pictures::WriteFile(folder / "notes.jpg", "These are my holiday notes, not a picture.\n");
    test_pictures::WriteFile(folder / "cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    test_pictures::WriteFile(folder / "cut.png", png.substr(0, png.size() / 2));
    // A few bytes claiming a picture far beyond the limit: refused on the header alone
    // (decoding it would fail as damaged, since no pixels follow).
    test_pictures::WriteFile(folder / "huge.png", test_pictures::PngHeaderOnly(100000, 100000));
    // Only 120010 pixels in all, but one column over the limit of 12000: the limit holds for a
    // side, not just for the area.
    test_pictures::WriteFile(folder / "wide.png", test_pictures::PngHeaderOnly(12001, 10));
    // A complete, decodable JPEG, so its refusal can come only from its width and not from damage.
    test_pictures::WriteFile(folder / "wide.jpg", test_pictures::Jpeg(*RedLeftBlueRight(12001, 8), 0, test_pictures::Inks::Rgb, 10));
    // Some systems let a folder be opened like a file and fail only on reading, so opening alone
    // does not prove it readable.
    fs::create_directories(folder / "a folder.jpg");
    {
        // Larger than 50 MB on disk, without writing 50 MB.
        std::ofstream big(folder / "big.jpg", std::ios::binary);
        // Real JPEG bytes come first, so a look at the start of the file finds nothing wrong and
        // only the size can refuse it.
        big << jpeg;
    }
    // The stream was closed by the end of its block, so no buffered bytes are written after the
    // resize. The new size is one byte over the limit.
    fs::resize_file(folder / "big.jpg", kLimits.maxFileBytes + 1);

    using Refusal = PictureImport::Refusal;
    struct Case { const char* file; Refusal refusal; };
    for (const Case c : { Case { "notes.jpg", Refusal::NotAPicture }, Case { "cut.jpg", Refusal::Damaged },
                          Case { "cut.png", Refusal::Damaged }, Case { "huge.png", Refusal::TooManyPixels },
                          Case { "wide.png", Refusal::TooManyPixels }, Case { "wide.jpg", Refusal::TooManyPixels },
                          Case { "big.jpg", Refusal::TooLargeFile }, Case { "a folder.jpg", Refusal::Unreadable },
                          Case { "missing.jpg", Refusal::Unreadable } }) {
        PictureImport::Result result = PictureImport::FromFile((folder / c.file).string(), kLimits);
        EXPECT_EQ(result.picture, nullptr) << c.file;
        EXPECT_EQ(result.refusal, c.refusal) << c.file << ": " << result.detail;
        EXPECT_FALSE(result.detail.empty()) << c.file;
    }
    // The control case: the same folder and limits accept a good picture, so the refusals above
    // are not blanket ones.
    PictureImport::Result whole = PictureImport::FromFile((folder / "whole.png").string(), kLimits);
    EXPECT_EQ(whole.refusal, Refusal::None) << whole.detail;
    EXPECT_NE(whole.picture, nullptr);
}

// A picture many times the box is decoded small (libjpeg's scaling, a PNG
// averaged row by row) and still comes out in its colours.
// A 16 x 12 PNG whose pixel chunk claims 117 MB in a file of 150 bytes: a
// reader that ignores short reads skips that length over and over for ever.
TEST(PictureImportTest, APngThatClaimsMoreThanItHoldsGivesNoPictureAndAReason)
{
    // The explicit length is needed because the data contains zero bytes; built from the bare
    // literal, the string would stop at the first of them.
    const std::string bytes(
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
        "\x00\x00\x00\x10\x00\x00\x00\x0c\x10\x02\x00\x00\x00\xb4\x15\x76"
        "\x95\x10\x00\x00\x06\x74\x52\x4e\x53\x00\x00\x00\x00\x00\x00\x91"
        "\x00\x6e\x00\x07\x00\xa6\x80\x49\x44\x41\x54\x36\xcb\xc5\x90\xb1"
        "\x0d\x80\x20\x10\x45\x1f\x86\x1d\xe8\x1d\x40\x06\xb0\xd6\x0d\x58"
        "\xce\x2d\xd4\xda\x01\xb0\xb7\xc7\x2d\x2c\xb4\x20\x84\xd5\x7f\x5d"
        "\x5a\x0e\x33\xc1\xc1\x94\x14\x2b\x5a\x3c\x8c\x4f\x7e\xcd\x5b\x92"
        "\xe4\xb7\x65\x6b\x0d\x47\x2f\x1a\x37\x42\x9a\x15\x2b\xd2\x5b\x7d"
        "\xeb\x02\x0b\x2e\x3a\x12\x92\x2d\x9c\xe4\x00\x00\x00\x00\x49\x45"
        "\x4e\x44\xae\x42\x60\x82",
        150);
    std::string error;
    // A decoder that loops would show as a test that never ends, not as a failed expectation.
    EXPECT_EQ(Texture::DecodeBytes(bytes, error), nullptr);
    EXPECT_FALSE(error.empty());
    const PictureImport::Result imported = PictureImport::FromBytes(bytes, kLimits);
    EXPECT_EQ(imported.picture, nullptr);
    // Which reason is given is left open; it only has to be one.
    EXPECT_NE(imported.refusal, PictureImport::Refusal::None);
}

TEST(PictureImportTest, ShrinksLargePicturesWhileDecodingThem)
{
    // The expected factor is the smaller of width / 660 and height / 901, rounded down so that the
    // result still covers the box. For 4000 x 3000 that is 3.33, which becomes 2 because this mode
    // steps by powers of two; 13.3 becomes 8. With false, whole numbers serve: 9.09 gives 9, and
    // 1.97 gives 1. A picture smaller than the box stays at 1 and is not enlarged here.
    EXPECT_EQ(PictureImport::ShrinkFor(4000, 3000, 660, 901, true), 2);
    EXPECT_EQ(PictureImport::ShrinkFor(12000, 12000, 660, 901, true), 8);
    EXPECT_EQ(PictureImport::ShrinkFor(1300, 1800, 660, 901, false), 1);
    EXPECT_EQ(PictureImport::ShrinkFor(6000, 9000, 660, 901, false), 9);
    EXPECT_EQ(PictureImport::ShrinkFor(500, 500, 660, 901, true), 1);

    // Filling a square box cuts only the sides of this picture, so both stripes survive, with the
    // seam halfway down.
    const auto stripes = test_pictures::Painted(1200, 1000, [](int, int y) { return y < 500 ? kGreen : kRed; });
    const std::string png = test_pictures::Png(*stripes, Folder() / "stripes.png");
    for (const std::string& bytes : { test_pictures::Jpeg(*stripes), png }) {
        PictureImport::Result result = PictureImport::FromBytes(bytes, { kLimits.maxFileBytes, 12000, 100, 100 });
        ASSERT_NE(result.picture, nullptr) << result.detail;
        EXPECT_TRUE(test_pictures::Near(ColourAt(*result.picture, 0.5f, 0.2f), kGreen));
        EXPECT_TRUE(test_pictures::Near(ColourAt(*result.picture, 0.5f, 0.8f), kRed));
    }
}

TEST(ExifOrientationTest, TurnsAndMirrorsAsEachOrientationSays)
{
    // 3 x 2, pixels numbered 0..5 in reading order, stored in the red channel.
    const auto stored = test_pictures::Painted(3, 2, [](int x, int y) {
        return Rgb { static_cast<std::uint8_t>(y * 3 + x), 0, 0 };
    });
    // `upright` lists the result row by row. The stored rows are 0 1 2 and 3 4 5; orientation 6
    // turns them a quarter right, so the left column read upwards, 3 0, becomes the top row.
    // Orientations 5 to 8 swap the sides, hence width 2.
    struct Case { int orientation; int width; std::vector<int> upright; };
    for (const Case& c : { Case { 1, 3, { 0, 1, 2, 3, 4, 5 } }, Case { 2, 3, { 2, 1, 0, 5, 4, 3 } },
                           Case { 3, 3, { 5, 4, 3, 2, 1, 0 } }, Case { 4, 3, { 3, 4, 5, 0, 1, 2 } },
                           Case { 5, 2, { 0, 3, 1, 4, 2, 5 } }, Case { 6, 2, { 3, 0, 4, 1, 5, 2 } },
                           Case { 7, 2, { 5, 2, 4, 1, 3, 0 } }, Case { 8, 2, { 2, 5, 1, 4, 0, 3 } } }) {
        std::unique_ptr<Texture> upright = ExifOrientation::Upright(*stored, c.orientation);
        ASSERT_NE(upright, nullptr);
        ASSERT_EQ(upright->Width(), c.width) << c.orientation;
        std::vector<int> got;
        // The height is checked through the list: a missing or extra row changes its length and
        // the comparison fails.
        for (int y = 0; y < upright->Height(); ++y)
            for (int x = 0; x < upright->Width(); ++x)
                got.push_back(test_pictures::PixelOf(*upright, x, y).r);
        EXPECT_EQ(got, c.upright) << "orientation " << c.orientation;
    }
}

TEST(ExifOrientationTest, DataItCannotReadIsOrientationOne)
{
    std::vector<unsigned char> good = test_pictures::ExifWithOrientation(6);
    EXPECT_EQ(ExifOrientation::FromApp1(good.data(), good.size()), 6);
    // Here numbers are stored low byte first, as 'I', 'I' announces, so the byte order has to be
    // taken from the data.
    std::vector<unsigned char> littleEndian = { 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                                0x12, 0x01, 3, 0, 1, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(ExifOrientation::FromApp1(littleEndian.data(), littleEndian.size()), 8);

    std::vector<unsigned char> outOfRange = good;
    // Orientations run from 1 to 8, so 9 must not be passed on.
    outOfRange[25] = 9;
    std::vector<unsigned char> farDirectory = good;
    // Moves the directory's offset past the end of the data.
    farDirectory[13] = 0xF0;
    std::vector<unsigned char> manyEntries = good;
    // The entry count now claims far more entries than the 20 bytes kept can hold, so a reader
    // must check each against the end.
    manyEntries[14] = 0xFF;
    manyEntries.resize(20);
    std::vector<unsigned char> notExif = good;
    notExif[0] = 'X';
    for (const auto& bad : { outOfRange, farDirectory, manyEntries, notExif })
        EXPECT_EQ(ExifOrientation::FromApp1(bad.data(), bad.size()), 1);
    // The buffer still holds everything; only the stated size is short, so the reader must go by
    // that size.
    EXPECT_EQ(ExifOrientation::FromApp1(good.data(), 10), 1);
}

TEST(PictureFitTest, CoverKeepsTheCentreOfAPictureOfAnotherShape)
{
    struct Case { int width; int height; PictureFit::Crop crop; };
    // The surplus is split evenly: (1320 - 660) / 2 = 330 from the left, (1802 - 901) / 2 = 450.5
    // from the top. The half pixel is kept, which is why crops are floats.
    for (const Case& c : { Case { 1320, 901, { 330.0f, 0.0f, 660.0f, 901.0f } },
                           Case { 660, 1802, { 0.0f, 450.5f, 660.0f, 901.0f } },
                           Case { 660, 901, { 0.0f, 0.0f, 660.0f, 901.0f } } }) {
        const PictureFit::Crop crop = PictureFit::CoverCrop(c.width, c.height, 660, 901);
        EXPECT_FLOAT_EQ(crop.x, c.crop.x);
        EXPECT_FLOAT_EQ(crop.y, c.crop.y);
        EXPECT_FLOAT_EQ(crop.w, c.crop.w);
        EXPECT_FLOAT_EQ(crop.h, c.crop.h);
    }
    // A landscape in thirds: the box shows the middle third, edge to edge, in full colour.
    const auto thirds = test_pictures::Painted(300, 100, [](int x, int) { return x < 100 ? kRed : x < 200 ? kGreen : kBlue; });
    // One box shrinks the 100 x 100 middle and the other enlarges it, so both directions of
    // scaling are covered.
    for (const auto& [w, h] : { std::pair { 33, 33 }, std::pair { 250, 250 } }) {
        std::unique_ptr<Texture> fitted = PictureFit::Cover(*thirds, w, h);
        ASSERT_NE(fitted, nullptr);
        EXPECT_EQ(fitted->Width(), w);
        // The samples near the sides would pick up red or blue if the crop were off centre or too
        // wide.
        for (float fx : { 0.15f, 0.5f, 0.85f })
            EXPECT_TRUE(test_pictures::Near(ColourAt(*fitted, fx, 0.5f), kGreen, 4)) << w << " at " << fx;
        // Byte 3 is the alpha of the top left pixel. A missing surface counts as 0 and fails the
        // check instead of crashing.
        EXPECT_EQ(fitted->Surface() ? static_cast<const std::uint8_t*>(fitted->Surface()->pixels)[3] : 0, 255);
    }
}
