#include "game/config/PtLevels.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "game/core/support/ComponentRun.h"
#include "game/progress/GameParams.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A run whose level lists are in-memory texts.
class LevelsTest : public ::testing::Test {
protected:
    void SetLists(std::string levels, std::string special = "S0_0,S0_1,S0_2")
    {
        run.resources.SetText("cfg/Levels", std::move(levels));
        run.resources.SetText("cfg/SpecialLevels", std::move(special));
    }

    // "L<i>_0,L<i>_1,L<i>_2" for every line i, without a final line feed.
    static std::string NumberedLines(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) {
            const std::string n = "L" + std::to_string(i) + "_";
            text += (i ? "\n" : "") + n + "0," + n + "1," + n + "2";
        }
        return text;
    }

    // The line number inside a name "L<i>_<c>".
    static int LineOf(const std::string& name) { return std::stoi(name.substr(1, name.find('_') - 1)); }

    ComponentRun run;
};

TEST_F(LevelsTest, DifficultyPicksTheColumnAndAnyOtherValueTheFirst)
{
    SetLists("Pieces_6_A,Pieces_8_B,Pieces_12_C", "Pieces_8_A,Pieces_10_G,Pieces_16_G");
    ASSERT_TRUE(PtLevels::LoadTxt());
    const struct {
        int difficulty;
        const char* normal;
        const char* special;
    } cases[] = {
        { 0, "Pieces_6_A", "Pieces_8_A" },  { 1, "Pieces_8_B", "Pieces_10_G" }, { 2, "Pieces_12_C", "Pieces_16_G" },
        { 7, "Pieces_6_A", "Pieces_8_A" },  { -1, "Pieces_6_A", "Pieces_8_A" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PtLevels::GetUnit(0, c.difficulty), c.normal) << c.difficulty;
        EXPECT_EQ(PtLevels::GetSpecialUnit(0, c.difficulty), c.special) << c.difficulty;
    }
}

TEST_F(LevelsTest, LinesAndFieldsKeepEveryPieceUntrimmed)
{
    SetLists("a,b,c\r\n,, x ,d\n\nlast,,\n", "s");
    ASSERT_TRUE(PtLevels::LoadTxt());
    const PtLevels::LevelList expected {
        { "a", "b", "c\r" }, { "", "", " x ", "d" }, { "" }, { "last", "", "" }, { "" },
    };
    EXPECT_EQ(PtLevels::_LvUnit(), expected);
    // The final line feed made one more level, and the level count sees it.
    EXPECT_EQ(GameParams::_MaxLv(), 5);
    EXPECT_EQ(PtLevels::GetUnit(0, 2), "c\r");
    EXPECT_EQ(PtLevels::GetUnit(1, 2), " x ");
    EXPECT_EQ(PtLevels::GetUnit(3, 1), "");
}

TEST_F(LevelsTest, AMissingFieldAnswersEmptyAndLogs)
{
    SetLists("only\n", "s0\ns1");
    ASSERT_TRUE(PtLevels::LoadTxt());
    engine::LogCapture log;
    EXPECT_EQ(PtLevels::GetUnit(0, 2), "");
    EXPECT_EQ(PtLevels::GetUnit(1, 1), ""); // the empty line after the final line feed has one field
    EXPECT_EQ(PtLevels::GetSpecialUnit(1, 1), "");
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("没查到："));
}

TEST_F(LevelsTest, AnOutOfRangeLevelPlaysARandomLineOfTheReplayPool)
{
    SetLists(NumberedLines(3000));
    ASSERT_TRUE(PtLevels::LoadTxt());
    ASSERT_EQ(GameParams::_MaxLv(), 3000);
    EXPECT_EQ(PtLevels::GetUnit(2999, 1), "L2999_1");
    std::set<int> linesSeen;
    for (int level : { 3000, 3001, 5000, 65535, -1 }) {
        for (int i = 0; i < 20; ++i) {
            const std::string name = PtLevels::GetUnit(level, 1);
            ASSERT_EQ(name.substr(name.size() - 2), "_1") << name;
            const int line = LineOf(name);
            EXPECT_GE(line, PtLevels::RandomLineBegin) << level;
            EXPECT_LT(line, PtLevels::RandomLineEnd) << level;
            linesSeen.insert(line);
        }
    }
    EXPECT_GT(linesSeen.size(), 50u); // drawn at random, not one fixed line
}

TEST_F(LevelsTest, AShortListDrawsFromItsOwnLinesAndAnEmptyOneAnswersEmpty)
{
    SetLists(NumberedLines(10));
    ASSERT_TRUE(PtLevels::LoadTxt());
    for (int i = 0; i < 50; ++i) {
        const int line = LineOf(PtLevels::GetUnit(10 + i, 2));
        EXPECT_GE(line, 0);
        EXPECT_LT(line, 10);
    }

    run.resources.RemoveText("cfg/Levels");
    engine::LogCapture log;
    EXPECT_FALSE(PtLevels::LoadTxt());
    EXPECT_TRUE(log.Contains("没查到：cfg/Levels"));
    EXPECT_TRUE(PtLevels::_LvUnit().empty());
    EXPECT_EQ(PtLevels::GetUnit(0, 0), "");
    // The special list still loaded.
    EXPECT_EQ(PtLevels::GetSpecialUnit(0, 2), "S0_2");
}

TEST_F(LevelsTest, ASpecialLevelIsNeverReplaced)
{
    SetLists("n", "s0a,s0b,s0c\ns1a,s1b,s1c");
    ASSERT_TRUE(PtLevels::LoadTxt());
    EXPECT_EQ(PtLevels::GetSpecialUnit(1, 1), "s1b");
    engine::LogCapture log;
    EXPECT_EQ(PtLevels::GetSpecialUnit(2, 1), "");
    EXPECT_EQ(PtLevels::GetSpecialUnit(-1, 1), "");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(LevelsTest, TheEncodedFormReadsAsThePlainText)
{
    const std::string plain = "Pieces_6_A,Pieces_8_B,Pieces_12_C\nPieces_8_D,Pieces_12_C,专家\n";
    const std::string encoded = engine::Base64::Encode(plain);
    SetLists(plain);
    ASSERT_TRUE(PtLevels::LoadTxt());
    const PtLevels::LevelList fromPlain = PtLevels::_LvUnit();

    SetLists("travune" + encoded.substr(0, 5) + "travune" + encoded.substr(5) + "travune");
    ASSERT_TRUE(PtLevels::LoadTxt());
    EXPECT_EQ(PtLevels::_LvUnit(), fromPlain);
    EXPECT_EQ(PtLevels::_LvUnit().size(), 3u);
}

TEST_F(LevelsTest, AnEncodedTextThatDoesNotDecodeLeavesTheListEmpty)
{
    SetLists("n0\nn1");
    ASSERT_TRUE(PtLevels::LoadTxt());
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        { "not base64", "travune!!!!" },
        { "not utf-8", "travune" + engine::Base64::Encode("\xff\xfe,a,b") },
    };
    for (const auto& c : cases) {
        SetLists(c.text);
        engine::LogCapture log;
        EXPECT_FALSE(PtLevels::LoadTxt()) << c.name;
        EXPECT_TRUE(PtLevels::_LvUnit().empty()) << c.name;
        EXPECT_TRUE(log.Contains("cfg/Levels")) << c.name;
    }
}

TEST_F(LevelsTest, LoadingAgainReplacesTheLists)
{
    SetLists("a\nb", "s");
    ASSERT_TRUE(PtLevels::LoadTxt());
    ASSERT_TRUE(PtLevels::LoadTxt());
    EXPECT_EQ(PtLevels::_LvUnit().size(), 2u);
    EXPECT_EQ(PtLevels::_SpecialLvUnit().size(), 1u);
}

TEST_F(LevelsTest, AFreshRunStartsWithEmptyLists)
{
    SetLists("a\nb");
    ASSERT_TRUE(PtLevels::LoadTxt());
    ComponentRun next;
    EXPECT_TRUE(PtLevels::_LvUnit().empty());
    EXPECT_EQ(GameParams::_MaxLv(), 0);
}

TEST(ShippedLevelsTest, TheGameDataHoldsEnoughLinesOfKnownLayouts)
{
    ComponentRun run;
    run.resources.AddRoot(PUZZLE_ASSETS_DIR);
    ASSERT_TRUE(PtLevels::LoadTxt());
    EXPECT_GE(PtLevels::_LvUnit().size(), 2000u);
    EXPECT_GE(PtLevels::_SpecialLvUnit().size(), 46u); // the series use special levels 0 to 45

    const std::set<std::string> layouts {
        "Pieces_6_A",  "Pieces_8_A",  "Pieces_8_B",  "Pieces_8_D",  "Pieces_10_G", "Pieces_10_H", "Pieces_10_P",
        "Pieces_12_C", "Pieces_12_I", "Pieces_12_K", "Pieces_12_O", "Pieces_12_T", "Pieces_12_V", "Pieces_15_A",
        "Pieces_15_S", "Pieces_16_G", "Pieces_18_B", "Pieces_18_D", "Pieces_19_W", "Pieces_20_A", "Pieces_20_M",
        "Pieces_20_Q", "Pieces_20_U", "Pieces_21_S", "Pieces_22_D", "Pieces_24_A", "Pieces_24_O", "Pieces_24_R",
        "Pieces_24_U", "Pieces_24_V", "Pieces_24_W", "Pieces_26_D", "Pieces_28_A", "Pieces_28_G", "Pieces_32_P",
        "Pieces_35_M", "Pieces_35_Q", "Pieces_38_G", "Pieces_39_B", "Pieces_40_A",
    };
    ASSERT_EQ(layouts.size(), 40u);
    for (const PtLevels::LevelList* list : { &PtLevels::_LvUnit(), &PtLevels::_SpecialLvUnit() }) {
        for (size_t line = 0; line < list->size(); ++line) {
            ASSERT_GE((*list)[line].size(), 3u) << "line " << line;
            for (int column = 0; column < 3; ++column)
                EXPECT_TRUE(layouts.contains((*list)[line][column])) << "line " << line << ": '" << (*list)[line][column] << "'";
        }
    }
}

} // namespace
