/*
 * Exercises the static lookups of the config managers against tables that a ConfigTestRun supplies
 * as text. The first access to a table loads and parses it, and later calls answer from the kept
 * records; a failed or missing load is not remembered, so the next access tries again. The run
 * counts loads, which is how the tests tell a cached answer from a fresh one. Because the managers
 * are reached without an object, a run must exist before the first lookup. Later tests cover
 * lookups by type, name, URL and wrapped index, and the colour conversion.
 */
#include "ConfigTestRun.h"

#include "engine/core/Log.h"
#include "game/config/BottleColorManager.h"
#include "game/config/EffectManager.h"
#include "game/config/SoundManager.h"
#include "game/config/SpecialImageManager.h"
#include "game/config/SpecialPuzzleManager.h"
#include "game/config/TaskManager.h"
#include "game/config/ThemeManager.h"

#include <gtest/gtest.h>

namespace {

// Line one is a caption, line two names the columns, and records start at line three. "click"
// appears under IDs 1 and 3 so that a lookup by name has two candidates.
const char* kSounds = "名字\nID\tName\tURL\n1\tclick\tSound/click\n2\tmerge\tSound/merge\n3\tclick\tSound/click2\n";

TEST(TableManagerLoading, FirstAccessParsesOnceAndLaterCallsDoNotReadAgain)
{
    ConfigTestRun run;
    run.SetTable("sound", kSounds);

    const Sound* second = SoundManager::GetSingleData(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name, "merge");
    // The same address comes back, so callers may hold the pointer between lookups within a run.
    EXPECT_EQ(SoundManager::GetSingleData(2), second);
    EXPECT_EQ(SoundManager::GetSingleData(99), nullptr);
    ASSERT_TRUE(SoundManager::GetDatas());
    EXPECT_EQ(SoundManager::GetDatas()->size(), 3u);
    // Five lookups, including the one for the absent ID 99, cost one load. A key that is not found
    // must not trigger another read.
    EXPECT_EQ(run.LoadCount("sound"), 1);
}

TEST(TableManagerLoading, FailedParseIsTriedAgainOnTheNextAccess)
{
    ConfigTestRun run;
    engine::LogCapture log;
    // One line is too few for a table, so the resource is found but parsing fails.
    run.SetTable("Theme", "only a caption\n");

    EXPECT_EQ(ThemeManager::GetSingleData(1), nullptr);
    EXPECT_FALSE(ThemeManager::GetDatas());
    // Each of the two lookups above loaded the text anew, since a failure leaves nothing cached.
    EXPECT_EQ(run.LoadCount("Theme"), 2);
    EXPECT_EQ(log.Lines().size(), 2u); // logged again on each try

    run.SetTable("Theme", "c\n_ID\t_Res\n1\tbg1\n");
    ASSERT_NE(ThemeManager::GetSingleData(1), nullptr);
    EXPECT_EQ(ThemeManager::GetSingleData(1)->_Res, "bg1");
    // The count rises from 2 to 3 only: the first lookup after the new text loads it, and the
    // second uses the cache.
    EXPECT_EQ(run.LoadCount("Theme"), 3);
}

TEST(TableManagerLoading, MissingTableAnswersNoneEveryTime)
{
    ConfigTestRun run;
    engine::LogCapture log;
    EXPECT_FALSE(TaskManager::GetDatas());
    EXPECT_EQ(TaskManager::GetSingleData(1), nullptr);
    EXPECT_EQ(SpecialPuzzleManager::GetSingleData(1), nullptr);
    // The two Task calls each looked for the resource, so a table that appears later would still
    // be picked up.
    EXPECT_EQ(run.LoadCount("Task"), 2);
    EXPECT_EQ(run.LoadCount("SpecialPuzzle"), 1);
    // Unlike a table that fails to parse, an absent one is silent.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TableManagerLoading, RepeatedKeyPointsToItsLastRowAndAllRowsStay)
{
    ConfigTestRun run;
    run.SetTable("SpecialPuzzle", "c\n_ID\t_Condition\t_Value\n1\t0\t10\n2\t1\t20\n2\t1\t30\n");
    const auto all = SpecialPuzzleManager::GetDatas();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 3u);
    // The key lookup and the full list share the same record objects. Rows two and three both have
    // key 2, and the lookup holds the later one, at index 2.
    EXPECT_EQ(SpecialPuzzleManager::GetSingleData(2), (*all)[2]);
    EXPECT_EQ(SpecialPuzzleManager::GetSingleData(2)->_Value, 30);
    EXPECT_EQ(SpecialPuzzleManager::GetSingleData(1)->_Value, 10);
}

TEST(TableManagerLoading, EveryRunParsesItsOwnTables)
{
    {
        // The inner scope ends the first run before the second starts. If cached sounds outlived
        // their run, ID 1 would still be named "click" below.
        ConfigTestRun first;
        first.SetTable("sound", kSounds);
        ASSERT_NE(SoundManager::GetSingleData(1), nullptr);
    }
    ConfigTestRun second;
    second.SetTable("sound", "c\nID\tName\n1\tother\n");
    ASSERT_NE(SoundManager::GetSingleData(1), nullptr);
    EXPECT_EQ(SoundManager::GetSingleData(1)->Name, "other");
    EXPECT_EQ(second.LoadCount("sound"), 1);
}

// A table that is closed never reads its resource.
class ClosedTable : public TableManager {
public:
    // The name matches a table that the test does supply, so a load count of 0 shows that nothing
    // was tried, not that the resource was absent.
    std::string GetTableName() const override { return "sound"; }
    const RecordType& GetTableType() const override { return Sound::Type(); }
};

TEST(TableManagerLoading, ClosedTableAnswersNoneWithoutReading)
{
    ConfigTestRun run;
    run.SetTable("sound", kSounds);
    ClosedTable table;
    EXPECT_EQ(table.Load(), nullptr);
    EXPECT_EQ(table.Get(1), nullptr);
    EXPECT_EQ(run.LoadCount("sound"), 0);
}

// --- the extra operations of the table classes --------------------------------

TEST(ThemeManagerTest, GetDatasByTypeKeepsFileOrder)
{
    ConfigTestRun run;
    run.SetTable("Theme", "c\n_ID\t_Res\t_SmallRes\t_Type\t_Song\n"
                          "1\tbg1\tsbg1\t1\t3\n2\tk1\tsk1\t2\t0\n3\tbg2\tsbg2\t1\t0\n");
    // Passing a type selects the filtering overload, which returns a plain vector. Rows 1 and 3
    // have _Type 1; row 2 has _Type 2 and is skipped.
    const std::vector<const Theme*> backgrounds = ThemeManager::GetDatas(1);
    ASSERT_EQ(backgrounds.size(), 2u);
    EXPECT_EQ(backgrounds[0]->_ID, 1);
    EXPECT_EQ(backgrounds[0]->_SmallRes, "sbg1");
    EXPECT_EQ(backgrounds[0]->_Song, 3);
    EXPECT_EQ(backgrounds[1]->_ID, 3);
    EXPECT_TRUE(ThemeManager::GetDatas(7).empty());
}

TEST(ThemeManagerTest, GetDatasByTypeIsEmptyWhenTheTableIsMissing)
{
    ConfigTestRun run;
    // With no table the filtered form gives an empty vector, so callers can loop without a check,
    // whereas the unfiltered one gives an empty optional.
    EXPECT_TRUE(ThemeManager::GetDatas(1).empty());
}

TEST(SoundManagerTest, FindsByUrlAndTheFirstRecordOfAName)
{
    ConfigTestRun run;
    run.SetTable("sound", kSounds);
    EXPECT_TRUE(SoundManager::Exsit("Sound/merge"));
    // "merge" is a Name in the table, not a URL, and only the URL column counts here.
    EXPECT_FALSE(SoundManager::Exsit("merge"));
    // The string_view picks the overload that searches by name instead of by integer key. Of rows
    // 1 and 3 the earlier wins, the opposite of a repeated key, where the last row wins.
    const Sound* click = SoundManager::GetSingleData(std::string_view("click"));
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->URL, "Sound/click");
    EXPECT_EQ(SoundManager::GetSingleData(std::string_view("none")), nullptr);
}

TEST(EffectManagerTest, FindsByUrlIdAndName)
{
    ConfigTestRun run;
    run.SetTable("effects", "c\nID\tName\tURL\n4\tstar\tEffect/star\n5\tstar\tEffect/star2\n");
    EXPECT_TRUE(EffectManager::Exsit("Effect/star2"));
    EXPECT_FALSE(EffectManager::Exsit(""));
    ASSERT_NE(EffectManager::GetSingleData(5), nullptr);
    EXPECT_EQ(EffectManager::GetSingleData(5)->URL, "Effect/star2");
    ASSERT_NE(EffectManager::LoadByName("star"), nullptr);
    // IDs 4 and 5 share the name "star"; the first in file order is returned.
    EXPECT_EQ(EffectManager::LoadByName("star")->ID, 4);
    EXPECT_EQ(EffectManager::LoadByName("coin"), nullptr);
}

TEST(SpecialImageManagerTest, AnyIndexWrapsAroundTheTable)
{
    ConfigTestRun run;
    run.SetTable("SpecialImage", "c\n_ID\t_Res\n1\ta\n2\tb\n3\tc\n4\td\n5\te\n");
    // The index is a zero-based position taken modulo the five rows, not an _ID. 7 gives position
    // 2, so _ID 3; -6 has remainder -1, which becomes position 4, so _ID 5. The smallest int has
    // remainder -3, so position 2 again; negating it would overflow. It is written as a
    // subtraction because 2147483648 does not fit an int.
    const std::pair<int, int> cases[] = { { 0, 1 }, { 5, 1 }, { 7, 3 }, { 4, 5 }, { -1, 5 }, { -6, 5 }, { -5, 1 },
        { 2147483647, 3 }, { -2147483647 - 1, 3 } };
    for (const auto& [index, key] : cases) {
        SCOPED_TRACE(index);
        const SpecialImage* image = SpecialImageManager::GetSingleData(index);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->_ID, key);
    }
}

TEST(SpecialImageManagerTest, NoTableNoImage)
{
    ConfigTestRun run;
    // With no rows there is nothing to wrap around, so the answer must be null before a modulo by
    // zero can happen.
    EXPECT_EQ(SpecialImageManager::GetSingleData(0), nullptr);
}

TEST(BottleColorTest, ColoursFromHtmlNotation)
{
    ConfigTestRun run;
    run.SetTable("Color", "c\nID\tValue\n0\t#FFFFFF\n1\t#FF8000\n2\t#11223344\n3\t#abc\n4\tred\n5\t#12345G\n");
    engine::LogCapture log;
    struct Case {
        int id;
        engine::Color color;
    };
    // Row 0 yields all zeros although its cell says #FFFFFF. Six digits get alpha 255, eight carry
    // their own alpha, and three are doubled, so #abc equals #AABBCC. The unreadable "red" and
    // "#12345G" fall back to opaque white.
    const Case cases[] = {
        { 0, { 0, 0, 0, 0 } },
        { 1, { 255, 128, 0, 255 } },
        { 2, { 0x11, 0x22, 0x33, 0x44 } },
        { 3, { 0xAA, 0xBB, 0xCC, 255 } },
        { 4, { 255, 255, 255, 255 } },
        { 5, { 255, 255, 255, 255 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const BottleColor* record = BottleColorManager::GetSingleData(c.id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetColor(), c.color);
        // The flag is set for the unreadable colours too, which is what keeps a bad cell from
        // being converted and logged again.
        EXPECT_TRUE(record->_LoadColor);
    }
    // One line each for rows 4 and 5.
    EXPECT_EQ(log.Lines().size(), 2u);
    BottleColorManager::GetSingleData(4)->GetColor(); // worked out once: no second log line
    EXPECT_EQ(log.Lines().size(), 2u);
}

} // namespace
