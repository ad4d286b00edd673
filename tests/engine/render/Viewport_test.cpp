/*
 * Checks how an output size becomes a scale and a centred design area, and how points map between
 * the two.
 */
#include "engine/render/Viewport.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ViewportCase {
    int width;
    int height;
    float scale;
    RectF area;
};

TEST(Viewport, MatchesWidthOrHeightAndCentresTheDesign)
{
    // The scale is the smaller of width / 720 and height / 1280. For 600 x 800 that is 0.625
    // rather than 0.833, so the area is 450 wide and starts at (600 - 450) / 2 = 75.
    const ViewportCase cases[] = {
        { 720, 1280, 1.0f, { 0, 0, 720, 1280 } },
        { 450, 800, 0.625f, { 0, 0, 450, 800 } },
        { 600, 800, 0.625f, { 75, 0, 450, 800 } },   // wide window: bars left and right
        { 450, 1000, 0.625f, { 0, 100, 450, 800 } }, // tall window: bars above and below
        { 1440, 1280, 1.0f, { 360, 0, 720, 1280 } },
    };
    for (const ViewportCase& c : cases) {
        Viewport viewport(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_FLOAT_EQ(viewport.Scale(), c.scale);
        EXPECT_FLOAT_EQ(viewport.Area().x, c.area.x);
        EXPECT_FLOAT_EQ(viewport.Area().y, c.area.y);
        EXPECT_FLOAT_EQ(viewport.Area().w, c.area.w);
        EXPECT_FLOAT_EQ(viewport.Area().h, c.area.h);
    }
}

TEST(Viewport, OutputAndDesignPointsMapBothWays)
{
    Viewport viewport(600, 800);
    // 75 + 360 * 0.625 = 300 and 640 * 0.625 = 400.
    Vec2 output = viewport.ToOutput(Vec2 { 360, 640 });
    EXPECT_FLOAT_EQ(output.x, 300.0f);
    EXPECT_FLOAT_EQ(output.y, 400.0f);
    // The area's bottom left corner: (75 - 75) / 0.625 = 0 and 800 / 0.625 = 1280.
    Vec2 design = viewport.ToDesign(Vec2 { 75, 800 });
    EXPECT_FLOAT_EQ(design.x, 0.0f);
    EXPECT_FLOAT_EQ(design.y, 1280.0f);
}

} // namespace
} // namespace engine
