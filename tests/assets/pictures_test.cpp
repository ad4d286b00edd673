// The generated pictures: every picture the game can ask for decodes at the
// picture area's size.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/support/GeneratedAssets.h"
#include "tools/assetgen/SpecialImages.h"

namespace {

using assets_test::kPictureHeight;
using assets_test::kPictureWidth;

std::vector<std::string> AllPictureNames()
{
    std::vector<std::string> names;
    for (int n = 1; n <= assetgen::kLevelPictureCount; ++n)
        names.push_back(std::to_string(n));
    for (const char* name : assetgen::kSpecialImages)
        names.push_back(name);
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

} // namespace
