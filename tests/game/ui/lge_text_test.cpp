/*
 * Checks how SetLgeText and SetLgeTextFormat turn a key into the English text of a small in-memory
 * table, on a text field and on a button, and what an empty or unknown key leaves behind.
 */
#include "engine/core/Log.h"
#include "engine/ui/GButton.h"
#include "engine/ui/GTextField.h"
#include "game/ui/LgeText.h"

#include "game/ui/support/GameUiRun.h"

#include <gtest/gtest.h>

namespace {

struct LgeTextTest : ::testing::Test {
    LgeTextTest()
    {
        run.resources.SetText("cfg/locales/en", "欢迎回来=Welcome back\n还剩{0}关=Levels left: {0}\n");
        run.store.SetString("lge", "English");
    }
    uirun::WindowRun run;
    engine::GTextField field;
    engine::GButton button;
};

TEST_F(LgeTextTest, SetsTheTranslationOnTextsAndButtonTitles)
{
    SetLgeText(&field, "欢迎回来");
    SetLgeText(&button, "欢迎回来");
    EXPECT_EQ(field.Text(), "Welcome back");
    EXPECT_EQ(button.Title(), "Welcome back");
    SetLgeTextFormat(&field, "还剩{0}关", { "3" });
    EXPECT_EQ(field.Text(), "Levels left: 3");
}

TEST_F(LgeTextTest, AnEmptyKeyEmptiesTheTextWithoutALogLine)
{
    // Old text is set first, so an empty result shows that it was cleared and not just left alone.
    field.SetText("old");
    engine::LogCapture capture;
    SetLgeText(&field, "");
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(LgeTextTest, AKeyWithoutTranslationShowsNothingAndIsLogged)
{
    field.SetText("old");
    engine::LogCapture capture;
    SetLgeText(&field, "没有这句");
    EXPECT_EQ(field.Text(), "");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("没查到：没有这句"), std::string::npos);
    // A null target is allowed; the call only has to return.
    SetLgeText(nullptr, "欢迎回来");
}

} // namespace
