/*
 * Checks how a reported screen size becomes metrics in pixels and UI units. GameMain is given the
 * width, height and inset, and UI units are the pixels divided by the content scale factor. The
 * values belong to a run: a new one starts from defaults, and the outer run's values return when
 * it ends.
 */
#include "game/MainScript.h"
#include "game/core/ScreenInfo.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenInfo, GameMainFillsTheMetricsInPixelsAndUiUnits)
{
    MainScript mainScript(nullptr);  // not started: no modules, ShowSplash finds no handler
    ScreenInfo::SetContentScaleFactor(1.5f);
    mainScript.GameMain({1080, 2340, 80});

    EXPECT_EQ(ScreenInfo::ScreenWidth(), 1080);
    EXPECT_EQ(ScreenInfo::UsableHeight(), 2260);
    EXPECT_EQ(ScreenInfo::UiWidth(), 720);
    EXPECT_EQ(ScreenInfo::UiUsableHeight(), 1506);  // 1506.67 truncated
    // The half height comes from the truncated height; the inset is not rounded.
    EXPECT_FLOAT_EQ(ScreenInfo::UsableCentre().x, 360.0f);
    // 2260 / 1.5 is cut to 1506, half of that is 753, and the inset adds 53.33, so y is about
    // 806.33.
    EXPECT_FLOAT_EQ(ScreenInfo::UsableCentre().y, 753.0f + 80.0f / 1.5f);
}

TEST(ScreenInfo, WithoutInsetOrScaleTheCentreIsTheScreenMiddle)
{
    MainScript mainScript(nullptr);
    mainScript.GameMain({450, 800, 0});
    EXPECT_FLOAT_EQ(ScreenInfo::ContentScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(ScreenInfo::UsableCentre().x, 225.0f);
    EXPECT_FLOAT_EQ(ScreenInfo::UsableCentre().y, 400.0f);
}

TEST(ScreenInfo, EachRunStartsFreshAndRestoresTheOuterRun)
{
    ScreenInfo outer;
    ScreenInfo::SetScreenWidth(1080);
    ScreenInfo::SetContentScaleFactor(2.0f);
    {
        ScreenInfo inner;
        EXPECT_EQ(ScreenInfo::ScreenWidth(), 0);
        EXPECT_FLOAT_EQ(ScreenInfo::ContentScaleFactor(), 1.0f);
        ScreenInfo::SetScreenWidth(640);
    }
    EXPECT_EQ(ScreenInfo::ScreenWidth(), 1080);
    // 1080 / 2 = 540, so both the width and the scale of the outer run are back.
    EXPECT_EQ(ScreenInfo::UiWidth(), 540);
}

TEST(ScreenInfo, RefusesAScaleThatIsNotPositiveAndShortReports)
{
    engine::LogCapture log;
    MainScript mainScript(nullptr);
    ScreenInfo::SetContentScaleFactor(1.5f);
    // UI sizes are divided by the scale, so 0 and negative values are refused and 1.5 stays.
    ScreenInfo::SetContentScaleFactor(0.0f);
    ScreenInfo::SetContentScaleFactor(-2.0f);
    EXPECT_FLOAT_EQ(ScreenInfo::ContentScaleFactor(), 1.5f);
    EXPECT_TRUE(log.Contains("content scale factor must be above 0"));

    // Three values are needed, so even the width that was given is not taken over.
    mainScript.GameMain({1080});  // a broken report changes nothing
    EXPECT_EQ(ScreenInfo::ScreenWidth(), 0);
    EXPECT_TRUE(log.Contains("GameMain needs"));
}

} // namespace
