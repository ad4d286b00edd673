/*
 * Feeds table text to TableParser and checks the records and the log lines that come out. Text
 * holding the marker is first stripped of it and Base64-decoded; after that both forms take the
 * same path: split into lines, drop the empty ones, skip the caption, read the column names, then
 * make one record per remaining line. Cells are converted by the columns of the RecordType. A
 * fault in the text or its structure loses the whole table, while a bad cell costs only that
 * member. Parse adds the resource lookup in front of ParseText.
 */
#include "ConfigTestRun.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "game/config/Sound.h"
#include "game/config/TableParser.h"
#include "game/config/Task.h"

#include <gtest/gtest.h>

namespace {

// The cast is unchecked, so it is valid only for lists parsed with Sound::Type(). A bad index
// throws from at().
const Sound& SoundAt(const RecordList& records, size_t i) { return static_cast<const Sound&>(*records.at(i)); }

// The name "sound" does not affect the parsing of the text here; it is what the log lines about
// the table show.
std::optional<RecordList> ParseSound(const std::string& text)
{
    return TableParser::ParseText(Sound::Type(), "sound", text);
}

// --- the line structure -----------------------------------------------------

TEST(TableParserLines, ThreeLineTableGivesOneRecordWhateverTheLineEnds)
{
    // LF, CRLF and a lone CR all end a line, and the last line needs no end. Empty lines are
    // dropped before counting, so in the fourth text the caption is still the first line.
    const char* texts[] = {
        "caption\nID\tName\n7\tabc",
        "caption\r\nID\tName\r\n7\tabc\r\n",
        "caption\rID\tName\r7\tabc",
        "\n\ncaption\n\n\r\nID\tName\n\n\n7\tabc\n\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        const auto records = ParseSound(text);
        ASSERT_TRUE(records);
        ASSERT_EQ(records->size(), 1u);
        EXPECT_EQ(SoundAt(*records, 0).ID, 7);
        EXPECT_EQ(SoundAt(*records, 0).Name, "abc");
        // No column is named URL, so the member keeps its default and nothing is logged.
        EXPECT_EQ(SoundAt(*records, 0).URL, "");
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(TableParserLines, TooFewLinesLogTheTableName)
{
    // A table needs a caption, a name line and at least one record. The last text has many line
    // ends but only two lines with content, so it fails as well.
    for (const char* text : { "", "caption", "caption\nID\tName", "\r\n\ncaption\r\n\r\nID\tName\r\n\r\n" }) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_FALSE(ParseSound(text));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0], "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：sound");
    }
}

TEST(TableParserLines, ColumnsFollowTheNonEmptyNamesOfLineTwo)
{
    // A blank name cell shifts later names left; unknown names bind nothing;
    // short rows and empty cells keep defaults; order of columns is free.
    const auto records = ParseSound("c\nURL\t\tWho\tID\n"
                                    "u1\tz\t5\n"
                                    "u2\n"
                                    "\t\t\t9\n");
    ASSERT_TRUE(records);
    // The third row counts as a record even though its named cells are all empty. Its 9 is in the
    // fourth cell, beyond the three names that remain.
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ(SoundAt(*records, 0).URL, "u1");
    EXPECT_EQ(SoundAt(*records, 0).ID, 5); // the blank name dropped: "ID" names cell 2
    EXPECT_EQ(SoundAt(*records, 0).Name, "");
    EXPECT_EQ(SoundAt(*records, 1).URL, "u2");
    EXPECT_EQ(SoundAt(*records, 1).ID, 0);
    EXPECT_EQ(SoundAt(*records, 2).URL, "");
    EXPECT_EQ(SoundAt(*records, 2).ID, 0); // cell 2 of "\t\t\t9" is empty
}

TEST(TableParserLines, RecordsKeepFileOrderAndEveryTaskColumnLoads)
{
    // The second row ends after two cells, so its other members keep their defaults.
    const auto records = TableParser::ParseText(Task::Type(), "Task",
        "cap\nID\tName\tDesc\tbType\tStarNum\tIsDaily\tReward\tIntParams\tStrParams\tUICoexist\tlv\tachievement\n"
        "3\t通关\t通关{0}关\t1\t2\t1\t50\t10\ta,b\t1\t4\tach_3\n"
        "1\tx\n");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    const Task& task = static_cast<const Task&>(*records->at(0));
    EXPECT_EQ(task.ID, 3);
    EXPECT_EQ(task.Name, "通关");
    EXPECT_EQ(task.Desc, "通关{0}关");
    EXPECT_EQ(task.bType, 1);
    EXPECT_EQ(task.StarNum, 2);
    EXPECT_EQ(task.IsDaily, 1);
    EXPECT_EQ(task.Reward, 50);
    EXPECT_EQ(task.IntParams, 10);
    EXPECT_EQ(task.StrParams, "a,b");
    EXPECT_EQ(task.UICoexist, 1);
    EXPECT_EQ(task.lv, 4);
    EXPECT_EQ(task.achievement, "ach_3");
    // Key 1 comes second, after 3: records stay in file order and are not sorted by key.
    EXPECT_EQ(records->at(1)->Key(), 1);
}

// --- cells ------------------------------------------------------------------

TEST(TableParserCells, BadCellLogsOneBasedRowAndColumnAndTheRowGoesOn)
{
    engine::LogCapture log;
    // Counting lines with content, the caption is row 1 and the names row 2, so "12x" is in row 3
    // and "1 2" in row 6. The empty Name cell after 5 is no error and adds no log line.
    const auto records = ParseSound("caption\nID\tName\n12x\tabc\n\n4\tok\n5\t\n1 2\tz\n");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 4u);
    // The refused cell leaves the default 0 instead of the leading 12, and the next cell of the
    // row is still read.
    EXPECT_EQ(SoundAt(*records, 0).ID, 0);
    EXPECT_EQ(SoundAt(*records, 0).Name, "abc");
    EXPECT_EQ(SoundAt(*records, 1).ID, 4);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "表数据错误: Row=3 Column=1 Name=ID Want=int Get=12x");
    // Row counts non-empty lines only: the blank line before "4" is not a row.
    EXPECT_EQ(log.Lines()[1], "表数据错误: Row=6 Column=1 Name=ID Want=int Get=1 2");
}

// The gap between 0 and 5 makes a converter that used the position in the name list, 1 for Blue,
// show up as wrong.
enum class Shade { Red = 0, Blue = 5 };

// A record with one member of every cell type the parser converts.
struct AllKinds : TableRecord {
    int i = 0;
    std::uint16_t u16 = 0;
    std::uint8_t b = 0;
    float f = 0;
    double d = 0;
    std::string s;
    Shade e = Shade::Red;
    int Key() const override { return i; }

    static const RecordType& Type()
    {
        // Built on the first call and shared afterwards. The factory makes a default record, and
        // each column ties a header name to a member. "Shade" is the type name that a log line
        // shows after Want=, followed by the accepted names and their values.
        static const RecordType type { "AllKinds", [] { return std::make_unique<AllKinds>(); },
            {
                IntColumn("i", &AllKinds::i),
                UInt16Column("u16", &AllKinds::u16),
                ByteColumn("b", &AllKinds::b),
                FloatColumn("f", &AllKinds::f),
                DoubleColumn("d", &AllKinds::d),
                StringColumn("s", &AllKinds::s),
                EnumColumn("e", "Shade", &AllKinds::e, { { "Red", 0 }, { "Blue", 5 } }),
            } };
        return type;
    }
};

// Parses one cell into column `column` and says whether it was accepted.
std::optional<AllKinds> ParseCell(const std::string& column, const std::string& cell, engine::LogCapture& log)
{
    // Clearing first means that the log afterwards holds the lines of this call only.
    log.Clear();
    auto records = TableParser::ParseText(AllKinds::Type(), "AllKinds", "cap\n" + column + "\n" + cell + "\n");
    // An empty result means the table did not give exactly one record, not that the cell was
    // refused. An empty cell cannot be tried this way: its line would be dropped, leaving too few
    // lines.
    if (!records || records->size() != 1)
        return std::nullopt;
    // Returns a copy, because the list that owns the record ends with this function.
    return static_cast<AllKinds&>(*records->at(0));
}

TEST(TableParserCells, NumbersMustBeTheWholeCellInDecimal)
{
    struct Case {
        const char* column;
        const char* cell;
        bool accepted;
        double value; // the member read back, as a double
    };
    // Blanks around a number are allowed, blanks inside are not. The limits are tested on both
    // sides: 65535 fits and 65536 does not, and 1e40 is beyond the range of float. An enum cell
    // may be a listed name, matched with its case, or a number, so 3 is stored although no Shade
    // has that value.
    const Case cases[] = {
        { "i", "42", true, 42 }, { "i", "  -7 ", true, -7 }, { "i", "+5", true, 5 },
        { "i", "2147483647", true, 2147483647.0 }, { "i", "-2147483648", true, -2147483648.0 },
        { "i", "2147483648", false, 0 }, { "i", "12x", false, 0 }, { "i", "1.0", false, 0 },
        { "i", "0x10", false, 0 }, { "i", "+-1", false, 0 }, { "i", "-", false, 0 }, { "i", "1 2", false, 0 },
        { "u16", "65535", true, 65535 }, { "u16", "65536", false, 0 }, { "u16", "-1", false, 0 },
        { "b", "255", true, 255 }, { "b", "256", false, 0 }, { "b", " 7", true, 7 },
        { "f", "1.5", true, 1.5 }, { "f", "-.25", true, -0.25 }, { "f", "2e3", true, 2000 }, { "f", "+3.", true, 3 },
        { "f", "1e", false, 0 }, { "f", "inf", false, 0 }, { "f", "nan", false, 0 }, { "f", "1,5", false, 0 },
        { "f", "1e40", false, 0 }, { "f", ".", false, 0 },
        { "d", "-0.125", true, -0.125 }, { "d", "1e300", true, 1e300 }, { "d", "0x1p3", false, 0 },
        { "e", "Blue", true, 5 }, { "e", "Red", true, 0 }, { "e", "3", true, 3 }, { "e", "blue", false, 0 },
        { "e", "Green", false, 0 },
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- '" + c.cell + "'");
        const std::optional<AllKinds> record = ParseCell(c.column, c.cell, log);
        ASSERT_TRUE(record);
        const std::string column = c.column;
        // The branches have different types, and the common type is double, which holds each of
        // them exactly. That and the choice of fractions such as 1.5 and -0.25 make the exact
        // comparison below valid.
        const double read = column == "i" ? record->i
            : column == "u16"            ? record->u16
            : column == "b"              ? record->b
            : column == "f"              ? record->f
            : column == "d"              ? record->d
                                         : static_cast<double>(static_cast<int>(record->e));
        EXPECT_EQ(read, c.value);
        // The value alone cannot prove a refusal: 65536 wrapped to 16 bits would also read 0. The
        // log line tells the two apart.
        EXPECT_EQ(log.Lines().empty(), c.accepted);
    }
}

TEST(TableParserCells, WantNamesTheMemberType)
{
    engine::LogCapture log;
    ParseCell("u16", "x", log);
    ParseCell("e", "x", log);
    // Only the second call's line is left, since ParseCell clears the log at its start.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "表数据错误: Row=3 Column=1 Name=e Want=Shade Get=x");
}

TEST(TableParserCells, StringQuoteRules)
{
    // Two steps in fixed order: each doubled quote becomes one, then a pair of outer quotes is
    // removed if more than two characters remain. So ""x"" turns into "x" and then x, while a cell
    // of just two quotes shrinks to one and stays. A quote at one end only is kept, and strings
    // are not trimmed, unlike numbers.
    const std::pair<const char*, const char*> cases[] = {
        { R"("say ""hi"" now")", R"(say "hi" now)" },
        { R"("")", R"(")" },
        { R"("x")", "x" },
        { R"("""")", R"("")" },     // two quotes left: too short to lose them
        { R"(a""b)", R"(a"b)" },
        { R"(")", R"(")" },
        { R"("abc)", R"("abc)" },
        { R"(""x"")", "x" },        // "x" after the first rule, then unquoted
        { "  spaced  ", "  spaced  " },
    };
    engine::LogCapture log;
    for (const auto& [cell, expected] : cases) {
        SCOPED_TRACE(cell);
        const auto record = ParseCell("s", cell, log);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->s, expected);
    }
}

// --- the encoded form ---------------------------------------------------------

const std::string kPlainSound = "caption\r\nID\tName\tURL\n7\tabc\tSound/a\n8\t\"q\"\"\"\t\n";

// Joins the records into one string so that two parses can be compared, order included. A failed
// parse gives "none", which differs from the empty string of a list without records.
std::string Fingerprint(const std::optional<RecordList>& records)
{
    if (!records)
        return "none";
    std::string out;
    for (size_t i = 0; i < records->size(); ++i) {
        const Sound& sound = SoundAt(*records, i);
        out += std::to_string(sound.ID) + "|" + sound.Name + "|" + sound.URL + ";";
    }
    return out;
}

TEST(TableParserEncoded, MarkerAnywhereParsesLikeThePlainText)
{
    const std::string expected = Fingerprint(ParseSound(kPlainSound));
    // The plain text is checked against a literal first, so the variants below cannot all agree on
    // a wrong result. The cell "q""" becomes "q"" and then q".
    ASSERT_EQ(expected, "7|abc|Sound/a;8|q\"|;");
    const std::string encoded = engine::Base64::Encode(kPlainSound);
    // The variants cut the text at offsets up to 9, so it must be longer than that.
    ASSERT_GT(encoded.size(), 10u);
    // The marker consists of letters that are valid Base64 themselves, so every copy must be
    // removed before decoding. The cuts at 1, 5 and 9 are not on four-character boundaries, which
    // shows that the pieces are joined before they are decoded. A line end after the data is
    // tolerated.
    const std::vector<std::string> variants = {
        "travune" + encoded,
        encoded + "travune",
        encoded.substr(0, 1) + "travune" + encoded.substr(1),
        encoded.substr(0, 5) + "travunetravune" + encoded.substr(5, 4) + "travune" + encoded.substr(9),
        encoded.substr(0, encoded.size() - 1) + "travune" + encoded.substr(encoded.size() - 1),
        "travune" + encoded + "\n",
    };
    for (const std::string& text : variants) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_EQ(Fingerprint(ParseSound(text)), expected);
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(TableParserEncoded, BrokenBase64OrBadUtf8GiveNoRecordsAndNameTheTable)
{
    const std::string encoded = engine::Base64::Encode(kPlainSound);
    // The = in the fourth text replaces the dropped first character, so the length stays a
    // multiple of four and only the misplaced padding is wrong. The last two decode to three
    // lines, enough for a table, so it is the bytes that get them refused: C3 needs a continuation
    // byte, which 28 is not.
    const std::vector<std::string> texts = {
        "travune",                                                 // decodes to nothing: too few lines
        "travune" + encoded.substr(1),                             // length no longer a multiple of four
        "travune" + encoded.substr(0, 8) + "*" + encoded.substr(9), // a character outside the alphabet
        "travune=" + encoded.substr(1),                            // padding at the front
        "travune" + engine::Base64::Encode("cap\nID\n\xC3\x28\n"), // invalid UTF-8
        "travune" + engine::Base64::Encode("cap\nID\n\xED\xA0\x80\n"), // an encoded surrogate
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        EXPECT_FALSE(ParseSound(text));
        ASSERT_EQ(log.Lines().size(), 1u);
        // Only the table name is required, because these texts fail for different reasons.
        EXPECT_NE(log.Lines()[0].find("sound"), std::string::npos);
    }
}

// --- through the run's resources ---------------------------------------------

TEST(TableParserResources, ReadsCfgSlashNameAndReportsProblems)
{
    ConfigTestRun run;
    run.SetTable("sound", "caption\nID\tName\n7\tabc\n");
    engine::LogCapture log;

    const auto records = TableParser::Parse(Sound::Type(), "sound");
    ASSERT_TRUE(records);
    EXPECT_EQ(SoundAt(*records, 0).Name, "abc");

    EXPECT_FALSE(TableParser::Parse(Sound::Type(), "nothing"));
    // The parser asks for the name with "cfg/" in front, and a missing resource is looked up once,
    // without a retry.
    EXPECT_EQ(run.resources.LoadCount("cfg/nothing"), 1);
    EXPECT_TRUE(log.Lines().empty()); // a missing resource is not logged

    // An empty name is treated as a caller's mistake and logged, unlike a name that has no
    // resource.
    EXPECT_FALSE(TableParser::Parse(Sound::Type(), ""));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "表名有问题");
}

} // namespace
