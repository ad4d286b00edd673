// The shipped data: tables, level lists and settings parse cleanly and agree
// with the generated art and sounds they name.

#include "engine/core/Log.h"
#include "game/config/BottleColor.h"
#include "game/config/Effect.h"
#include "game/config/Sound.h"
#include "game/config/SpecialImage.h"
#include "game/config/SpecialPuzzle.h"
#include "game/config/TableParser.h"
#include "game/config/Task.h"
#include "game/config/Theme.h"
#include "tools/assetgen/FirstLevel.h"
#include "tools/assetgen/SpecialImages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Checks the shipped data in three ways. Tables go through TableParser with the log captured, so a
// complaint from the parser fails a test, and the typed rows are then compared with the ids, names
// and targets the game relies on. Level lists are split by hand and measured against a fixed piece
// count per layout, and the settings are read as JSON. The last group follows names in the tables
// to sounds and images under the generated root, and skips itself when those were not built.
// ASSERT marks conditions that later lines need in order to index or divide, while EXPECT lets a
// test report further problems.
const std::string kData = PUZZLE_ASSETS_DIR;
const std::string kGenerated = PUZZLE_GEN_ASSETS_DIR;

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps every byte as stored, which the carriage return check and the WAV reader
    // both need. A file that can't be opened yields an empty string, so callers notice it through
    // their own size or parse checks.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    // getline reports nothing after a final separator, so that last empty part is added by hand:
    // "a,b," gives "a", "b" and "". An empty text gives no parts at all.
    if (!text.empty() && text.back() == separator)
        parts.push_back("");
    return parts;
}

// The pointers refer to records owned by the list, so the list must outlive the result. The cast
// is unchecked: R must be the record type the list was parsed with.
template <class R>
std::vector<const R*> Rows(const RecordList& records)
{
    std::vector<const R*> rows;
    for (const auto& record : records)
        rows.push_back(static_cast<const R*>(record.get()));
    return rows;
}

// Parses cfg/<name> and fails on any log line of the parser.
RecordList ParseTable(const RecordType& type, const std::string& name)
{
    const std::string text = ReadFile(kData + "/cfg/" + name);
    // The capture has to exist before ParseText runs, because it is the parser's log output that
    // is inspected afterwards.
    engine::LogCapture log;
    std::optional<RecordList> records = TableParser::ParseText(type, name, text);
    // This failure doesn't end the function. A table with complaints still returns whatever rows
    // it has, and one that can't be parsed returns an empty list, which the callers' row checks
    // then see.
    EXPECT_TRUE(log.Lines().empty()) << name << ": " << (log.Lines().empty() ? "" : log.Lines().front());
    if (!records)
        return {};
    // Dereferencing the optional gives an lvalue, so without std::move the return would try to
    // copy the whole list.
    return std::move(*records);
}

// ---- every table: the member names of line 2 are the record's columns, rows parse without errors.

struct TableCase {
    const char* name;
    const RecordType& (*type)();
    // A floor, not an exact count, so rows can be added to a table without touching this test.
    size_t minRows;
};

TEST(DataTables, LineTwoNamesTheRecordColumnsAndEveryRowParses)
{
    const TableCase cases[] = {
        { "Theme", &Theme::Type, 18 }, { "Task", &Task::Type, 40 }, { "sound", &Sound::Type, 14 },
        { "effects", &Effect::Type, 1 }, { "SpecialPuzzle", &SpecialPuzzle::Type, 7 },
        { "SpecialImage", &SpecialImage::Type, 46 }, { "Color", &BottleColor::Type, 2 },
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = ReadFile(kData + "/cfg/" + c.name);
        std::vector<std::string> lines;
        // Blank lines are dropped, so a line break at the end of the file doesn't count as a row.
        for (const std::string& line : Split(text, '\n')) {
            if (!line.empty())
                lines.push_back(line);
        }
        // Two heading lines and at least one row. The ASSERT also guards lines[1] below, and it
        // ends the test for the remaining tables too.
        ASSERT_GE(lines.size(), 3u);
        const RecordType& type = c.type();
        const std::vector<std::string> names = Split(lines[1], '\t');
        // The lookup below catches unknown names, while this count catches a column that the file
        // leaves out.
        EXPECT_EQ(names.size(), type.columns.size());
        for (const std::string& name : names)
            EXPECT_NE(type.FindColumn(name), nullptr) << "unknown column " << name;
        // A row may have fewer cells than there are names, but not more. Index 2 is the first data
        // row and is reported as row 3, counting both heading lines.
        for (size_t i = 2; i < lines.size(); ++i)
            EXPECT_LE(Split(lines[i], '\t').size(), names.size()) << "row " << i + 1 << " has extra cells";
        EXPECT_EQ(text.find('\r'), std::string::npos);
        const RecordList records = ParseTable(type, c.name);
        // Each line after the two headings must become a record: 20 lines that aren't blank must
        // give 18 records, so a row the parser drops shows up here.
        EXPECT_EQ(records.size(), lines.size() - 2);
        EXPECT_GE(records.size(), c.minRows);
        std::set<int> keys;
        // insert returns false in second when the key is already in the set, so the message names
        // the repeated key.
        for (const auto& record : records)
            EXPECT_TRUE(keys.insert(record->Key()).second) << "key " << record->Key() << " twice";
    }
}

TEST(DataTables, ThemesHoldTheDefaultsAndNoBackgroundIsOfferedByLevel)
{
    const RecordList records = ParseTable(Theme::Type(), "Theme");
    int frames = 0, backgrounds = 0;
    for (const Theme* t : Rows<Theme>(records)) {
        ASSERT_TRUE(t->_Type == 0 || t->_Type == 1) << t->_ID;
        EXPECT_FALSE(t->_Res.empty());
        EXPECT_FALSE(t->_SmallRes.empty());
        (t->_Type == 0 ? frames : backgrounds)++;
        // The level offer looks the id up among the frames only: a background with a level
        // would be offered again at every start.
        if (t->_Type == 1) {
            // Zero in _Song stands for "no level", the only value allowed on a background.
            EXPECT_EQ(t->_Song, 0) << t->_ID;
        }
    }
    EXPECT_GE(frames, 6);
    EXPECT_GE(backgrounds, 12);
    // A new player owns frame 1 and background 12.
    std::map<int, int> typeOf;
    // Gathers the type by id, so the two starting themes can be looked up regardless of row order.
    for (const Theme* t : Rows<Theme>(records))
        typeOf[t->_ID] = t->_Type;
    // The count has to be checked as well, because typeOf[1] on a missing id would insert 0, and 0
    // is the very type expected of a frame.
    EXPECT_EQ(typeOf.count(1), 1u);
    EXPECT_EQ(typeOf[1], 0);
    EXPECT_EQ(typeOf.count(12), 1u);
    EXPECT_EQ(typeOf[12], 1);
}

TEST(DataTables, TasksCoverEverySentTypeWithRisingChains)
{
    const RecordList records = ParseTable(Task::Type(), "Task");
    const std::vector<const Task*> tasks = Rows<Task>(records);
    // The task types some part of the game reports progress for.
    const int sent[] = { 1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 14, 16, 17, 19 };
    for (int type : sent) {
        int rows = 0;
        // Starting at -1 lets the first goal of a type be 0, as tasks with a text parameter have.
        // After that goals must strictly rise: 5, 10, 20 passes, while 5, 10, 10 fails on the
        // third row.
        int lastTarget = -1;
        for (const Task* t : tasks) {
            if (t->bType != type)
                continue;
            ++rows;
            // One task of a type is shown at a time, in table order: goals must rise.
            EXPECT_GT(t->IntParams, lastTarget) << "task " << t->ID;
            lastTarget = t->IntParams;
        }
        // Without this a type with no rows would pass, since the loop above would have had nothing
        // to compare.
        EXPECT_GT(rows, 0) << "no task listens to type " << type;
    }
    bool daily = false, lasting = false;
    for (const Task* t : tasks) {
        SCOPED_TRACE(t->ID);
        // Desc needs the {0} placeholder because the task's target is filled in there.
        EXPECT_NE(t->Desc.find("{0}"), std::string::npos);
        EXPECT_FALSE(t->Name.empty());
        EXPECT_GT(t->Reward, 0);
        EXPECT_LE(t->Reward, 2000);
        // A goal of 0 means the target shown comes from StrParams, so that text must not be empty.
        if (t->IntParams == 0) {
            EXPECT_FALSE(t->StrParams.empty()) << "the description would show an empty {0}";
        }
        (t->IsDaily == 1 ? daily : lasting) = true;
    }
    EXPECT_TRUE(daily);
    EXPECT_TRUE(lasting);
}

TEST(DataTables, SoundsNameEveryRequestedSoundAndSpecialRowsFitTheSeries)
{
    const RecordList sounds = ParseTable(Sound::Type(), "sound");
    std::set<std::string> names;
    for (const Sound* s : Rows<Sound>(sounds))
        names.insert(s->Name);
    // The names are compared byte for byte with the Name column, including the full-width
    // brackets. Because they sit in a set, the count is 1 or 0 even if a name occurs in several
    // rows.
    for (const char* wanted : { "通用-背景音乐", "通用-点击（界面）", "通用-金币", "通用-礼包奖励1", "通用-成就", "通用-开始",
                                "Numfuse-宝石获得背景", "Numfuse-结算跳出数字", "PT-开始", "PT-点击", "PT-拖动成功合成",
                                "PT-拖动放回原处", "PT-胜利", "PT-购买主题" })
        EXPECT_EQ(names.count(wanted), 1u) << wanted;

    const RecordList effects = ParseTable(Effect::Type(), "effects");
    bool spray = false;
    // One row with this exact name and a filled URL is enough; the other effects aren't judged
    // here.
    for (const Effect* e : Rows<Effect>(effects))
        spray = spray || (e->Name == "通用-喷彩" && !e->URL.empty());
    EXPECT_TRUE(spray);

    const RecordList puzzles = ParseTable(SpecialPuzzle::Type(), "SpecialPuzzle");
    std::set<int> ids;
    for (const SpecialPuzzle* p : Rows<SpecialPuzzle>(puzzles)) {
        ids.insert(p->_ID);
        // Conditions 1 and 2 are the ones that need a positive _Value. Rows with another condition
        // may leave it at 0.
        if (p->_Condition == 1 || p->_Condition == 2) {
            EXPECT_GT(p->_Value, 0) << p->_ID;
        }
    }
    // Series count from 0 and ids from 1, so series 0 to 6 need ids 1 to 7.
    for (int series = 0; series <= 6; ++series)
        EXPECT_EQ(ids.count(series + 1), 1u) << "series " << series;

    // Row i + 1 is the picture of special level i (levels wrap around the table).
    const RecordList images = ParseTable(SpecialImage::Type(), "SpecialImage");
    // This must stop the test on a mismatch, because the loop uses the row index to read
    // kSpecialImages as well.
    ASSERT_EQ(images.size(), assetgen::kSpecialImageCount);
    for (size_t i = 0; i < images.size(); ++i) {
        // The temporary vector is gone after this statement, but the row pointer stays valid
        // because the record belongs to images.
        const SpecialImage* row = Rows<SpecialImage>(images)[i];
        EXPECT_EQ(row->_ID, static_cast<int>(i) + 1);
        EXPECT_EQ(row->_Res, assetgen::kSpecialImages[i]);
    }
}

// ---- level lists

const std::map<std::string, int> kPieceCounts = {
    { "Pieces_6_A", 4 }, { "Pieces_8_A", 8 }, { "Pieces_8_B", 8 }, { "Pieces_8_D", 8 }, { "Pieces_10_G", 10 },
    { "Pieces_10_H", 10 }, { "Pieces_10_P", 10 }, { "Pieces_12_C", 12 }, { "Pieces_12_I", 12 }, { "Pieces_12_K", 12 },
    { "Pieces_12_O", 12 }, { "Pieces_12_T", 12 }, { "Pieces_12_V", 10 }, { "Pieces_15_A", 15 }, { "Pieces_15_S", 15 },
    { "Pieces_16_G", 16 }, { "Pieces_18_B", 18 }, { "Pieces_18_D", 18 }, { "Pieces_19_W", 18 }, { "Pieces_20_A", 20 },
    { "Pieces_20_M", 20 }, { "Pieces_20_Q", 20 }, { "Pieces_20_U", 20 }, { "Pieces_21_S", 21 }, { "Pieces_22_D", 22 },
    { "Pieces_24_A", 24 }, { "Pieces_24_O", 24 }, { "Pieces_24_R", 24 }, { "Pieces_24_U", 24 }, { "Pieces_24_V", 24 },
    { "Pieces_24_W", 24 }, { "Pieces_26_D", 26 }, { "Pieces_28_A", 28 }, { "Pieces_28_G", 28 }, { "Pieces_32_P", 26 },
    { "Pieces_35_M", 35 }, { "Pieces_35_Q", 35 }, { "Pieces_38_G", 38 }, { "Pieces_39_B", 39 }, { "Pieces_40_A", 40 },
};

// The lines as the catalogue reads them: split at line feeds only, nothing dropped.
std::vector<std::vector<std::string>> LevelLines(const std::string& name)
{
    std::vector<std::vector<std::string>> lines;
    // A list must not end with a line break: "A,B,C\n" splits into "A,B,C" and "", and the empty
    // second line becomes an entry with no layouts, which ExpectValidLines rejects. A carriage
    // return would stay attached to the third name and make it unknown.
    for (const std::string& line : Split(ReadFile(kData + "/cfg/" + name), '\n'))
        lines.push_back(Split(line, ','));
    return lines;
}

void ExpectValidLines(const std::vector<std::vector<std::string>>& lines)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        // The three entries are the difficulties of one level, easiest first. In this helper an
        // ASSERT returns to the calling test, which then carries on.
        ASSERT_EQ(lines[i].size(), 3u);
        // Starting from 0 makes any first layout pass. From then on counts must strictly rise: 8,
        // 12, 20 is accepted, 8, 8, 10 is not.
        int previous = 0;
        for (const std::string& layout : lines[i]) {
            // Must come before the at() calls below, which throw for a name that isn't in the
            // table.
            ASSERT_EQ(kPieceCounts.count(layout), 1u) << "unknown layout '" << layout << "'";
            EXPECT_GT(kPieceCounts.at(layout), previous) << "difficulties must add pieces";
            previous = kPieceCounts.at(layout);
        }
    }
}

// Averages the first difficulty over lines from up to, but not including, to. The range must not
// be empty and must lie inside the list. Two lines whose first layouts have 8 and 10 pieces give
// 9.
double AverageNormalPieces(const std::vector<std::vector<std::string>>& lines, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += kPieceCounts.at(lines[i][0]);
    return sum / static_cast<double>(to - from);
}

TEST(LevelLists, NormalLevelsRiseInDifficultyAndStartWithTheTutorialLayout)
{
    const std::vector<std::vector<std::string>> lines = LevelLines("Levels");
    ASSERT_GE(lines.size(), 2000u);
    ExpectValidLines(lines);
    EXPECT_EQ(lines[0][0], assetgen::kFirstLevelLayout);
    EXPECT_GE(kPieceCounts.at(lines[0][0]), 8);
    EXPECT_LE(AverageNormalPieces(lines, 0, 10), 10.0);
    // Averages over blocks are compared instead of single levels, so an easy level may follow a
    // hard one as long as the trend rises.
    EXPECT_LT(AverageNormalPieces(lines, 0, 50), AverageNormalPieces(lines, 100, 200));
    EXPECT_LT(AverageNormalPieces(lines, 100, 200), AverageNormalPieces(lines, 1000, 1100));
    std::set<std::string> used;
    for (const auto& line : lines)
        used.insert(line.begin(), line.end());
    // Names were checked against kPieceCounts above, so with no unknown ones the sets can be equal
    // in size only if every layout is used, in whichever difficulty.
    EXPECT_EQ(used.size(), kPieceCounts.size()) << "every layout appears somewhere";
}

TEST(LevelLists, SpecialLevelsCoverEverySeries)
{
    const std::vector<std::vector<std::string>> lines = LevelLines("SpecialLevels");
    ASSERT_GE(lines.size(), 46u);
    ExpectValidLines(lines);
}

// ---- settings

TEST(Settings, FileParsesWithTheServiceSettingsAndNoAddressesByDefault)
{
    // The last argument turns exceptions off: broken or empty text gives a discarded value, which
    // the next line tests.
    const nlohmann::json settings = nlohmann::json::parse(ReadFile(kData + "/settings.json"), nullptr, false);
    ASSERT_FALSE(settings.is_discarded());
    EXPECT_NE(settings.value("feedbackEmail", "").find('@'), std::string::npos);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    EXPECT_EQ(settings.value("privacyUrl", "").rfind("https://", 0), 0u);
    // The fallback "x" makes an absent key fail: the key must be there and hold an empty string.
    // The same goes for the next line.
    EXPECT_EQ(settings.value("promotionServer", "x"), "");
    EXPECT_EQ(settings.value("logUploadUrl", "x"), "");
    ASSERT_TRUE(settings.contains("ads"));
    for (const char* list : { "_BtmBannerIDs", "_BigBannerIDs", "_VideoIDs1", "_VideoIDs2", "_IntersIDs" })
        EXPECT_EQ(settings["ads"][list].size(), 1u) << list;
    for (const char* service : { "primary", "fallback" }) {
        const nlohmann::json& sim = settings["simulatedAds"][service];
        for (const auto& [format, rate] : sim["fillRate"].items()) {
            EXPECT_GE(rate.get<double>(), 0.0) << format;
            EXPECT_LE(rate.get<double>(), 1.0) << format;
            // Each format with a fill rate also needs a latency under the same name. Fill rates
            // are fractions from 0 to 1, latencies mustn't be negative.
            EXPECT_GE(sim["latencyMs"][format].get<int>(), 0) << format;
        }
    }
}

// ---- the generated files the data names

bool GeneratedAssetsPresent()
{
    // This one file stands for the whole generated output: if it exists, the tests below expect
    // the rest too.
    return std::filesystem::exists(kGenerated + "/UI/PT@art.json");
}

// Samples of all channels are interleaved in one list. A rate still at 0 tells the caller that no
// usable format was found.
struct Wav {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
};

Wav ReadWav(const std::string& path)
{
    const std::string bytes = ReadFile(path);
    Wav wav;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return wav;
    // WAV numbers are little-endian. Going through uint8_t stops a byte of 0x80 or more from being
    // sign-extended: 0x44, 0xAC gives 0xAC44, or 44100.
    auto u16 = [&](size_t at) { return static_cast<int>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8); };
    auto u32 = [&](size_t at) { return static_cast<size_t>(u16(at)) | static_cast<size_t>(u16(at + 2)) << 16; };
    // Each chunk is a four-byte name, a four-byte size and the content. With a 16-byte format
    // chunk at 12, the next header is at 12 + 8 + 16 = 36 and its content starts at 44.
    for (size_t at = 12; at + 8 <= bytes.size(); at += 8 + u32(at + 4)) {
        // Accepts format tag 1, plain PCM, with 16 bits per sample. Anything else leaves rate at
        // 0.
        if (bytes.compare(at, 4, "fmt ") == 0 && u16(at + 8) == 1 && u16(at + 22) == 16) {
            wav.channels = u16(at + 10);
            wav.rate = static_cast<int>(u32(at + 12));
        } else if (bytes.compare(at, 4, "data") == 0) {
            // The size in the header is cut to the bytes really present, so a truncated file isn't
            // read past its end. Halving turns bytes into samples and drops an odd last byte.
            const size_t n = std::min(u32(at + 4), bytes.size() - at - 8) / 2;
            for (size_t i = 0; i < n; ++i)
                wav.samples.push_back(static_cast<int16_t>(u16(at + 8 + 2 * i)));
        }
    }
    return wav;
}

TEST(GeneratedAssets, EverySoundRowPointsAtAQuietEndedClip)
{
    if (!GeneratedAssetsPresent())
        GTEST_SKIP() << "generated assets not built (PUZZLE_ASSETS=OFF)";
    const RecordList sounds = ParseTable(Sound::Type(), "sound");
    for (const Sound* s : Rows<Sound>(sounds)) {
        SCOPED_TRACE(s->Name);
        const Wav wav = ReadWav(kGenerated + "/" + s->URL);
        ASSERT_GT(wav.rate, 0) << s->URL << " is not a 16-bit PCM WAV";
        ASSERT_FALSE(wav.samples.empty());
        // Dividing by the channels first turns interleaved samples into frames: 88200 samples in 2
        // channels at 44100 per second last one second.
        const double seconds = static_cast<double>(wav.samples.size()) / wav.channels / wav.rate;
        if (s->Name == "通用-背景音乐") {
            EXPECT_GE(seconds, 60.0);
            // A seamless loop: the jump from the last sample to the first is no bigger than
            // the steps inside the music.
            int largestStep = 0;
            for (size_t i = 1; i < wav.samples.size(); ++i)
                largestStep = std::max(largestStep, std::abs(wav.samples[i] - wav.samples[i - 1]));
            // The limit is a quarter of the largest step: if that step is 2000, the ends may
            // differ by at most 500.
            EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largestStep / 4);
        } else {
            EXPECT_LT(seconds, 1.0);
            // Samples reach about 32768 in size, so 64 is close to silence. A clip that starts or
            // stops far from zero is heard as a click.
            EXPECT_LE(std::abs(wav.samples.front()), 64);
            EXPECT_LE(std::abs(wav.samples.back()), 64);
        }
    }
}

TEST(GeneratedAssets, EveryThemeRowNamesDrawnImages)
{
    if (!GeneratedAssetsPresent())
        GTEST_SKIP() << "generated assets not built (PUZZLE_ASSETS=OFF)";
    const nlohmann::json pt = nlohmann::json::parse(ReadFile(kGenerated + "/UI/PT@art.json"), nullptr, false);
    ASSERT_FALSE(pt.is_discarded());
    // An ASSERT inside the lambda leaves only the lambda, so one missing name doesn't hide the
    // others. The contains check comes first because [] on this non-const object would add the
    // missing key.
    auto expectItem = [&](const std::string& name) {
        ASSERT_TRUE(pt["items"].contains(name)) << "no item " << name;
        const nlohmann::json& item = pt["items"][name];
        // An item is either the file path itself or an object that carries the path under "file".
        const std::string file = item.is_string() ? item.get<std::string>() : item.value("file", "");
        EXPECT_TRUE(std::filesystem::exists(kGenerated + "/" + file)) << file;
    };
    const RecordList themes = ParseTable(Theme::Type(), "Theme");
    for (const Theme* t : Rows<Theme>(themes)) {
        SCOPED_TRACE(t->_ID);
        expectItem(t->_SmallRes);
        // For a frame _Res is a prefix: each of the four piece images adds its own suffix. For a
        // background _Res is the complete item name.
        if (t->_Type == 0) {
            for (const char* piece : { "_01", "_02", "_03", "_04" })
                expectItem(t->_Res + piece);
        } else {
            expectItem(t->_Res);
        }
    }
    // The named pictures the windows ask the "PT" package for.
    for (const char* name : { "zhuans", "tishi", "djdengp", "yxzuais", "英语", "中国简体", "中国繁体", "俄罗斯", "法国",
                              "西班牙", "日本", "阿拉伯", "韩国", "葡萄牙", "德国", "印度尼西亚", "越南" })
        expectItem(name);
}

} // namespace
