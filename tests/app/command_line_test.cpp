/*
 * Checks how command-line arguments become options: the defaults, the spaced and joined ways to
 * give a value, the limits, and the error for bad input. Tests call the parser through the local
 * Parse helper and read the options or the error in its result. Accepted input is tested topic by
 * topic, while refused input sits in one table near the end that pairs arguments with text the
 * error must contain.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

CommandLine::Result Parse(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLine, NoArgumentsGiveTheDefaults)
{
    const auto result = Parse({});
    ASSERT_TRUE(result.Ok());
    EXPECT_FALSE(result.options.headless);
    EXPECT_FALSE(result.options.frames);
    EXPECT_FALSE(result.options.quitAfterSeconds);
    EXPECT_FALSE(result.options.seed);
    EXPECT_TRUE(result.options.dataDir.empty());
}

TEST(CommandLine, ReadsEveryOptionInBothForms)
{
    const auto spaced = Parse({"--headless", "--frames", "120", "--quit-after", "2.5", "--seed", "42",
                               "--data-dir", "/tmp/save", "--assets-dir", "/opt/puzzle"});
    // The same options and values as above, so one set of checks proves that both forms read
    // alike.
    const auto joined = Parse({"--headless", "--frames=120", "--quit-after=2.5", "--seed=42",
                               "--data-dir=/tmp/save", "--assets-dir=/opt/puzzle"});
    for (const auto* result : {&spaced, &joined}) {
        ASSERT_TRUE(result->Ok()) << result->error;
        const AppOptions& o = result->options;
        EXPECT_TRUE(o.headless);
        EXPECT_EQ(o.frames, 120u);
        // A missing value falls back to 0 and fails the comparison, instead of reading an empty
        // optional.
        EXPECT_DOUBLE_EQ(o.quitAfterSeconds.value_or(0), 2.5);
        EXPECT_EQ(o.seed, 42u);
        EXPECT_EQ(o.dataDir, "/tmp/save");
        EXPECT_EQ(o.assetsDir, "/opt/puzzle");
    }
}

TEST(CommandLine, HelpAndVersion)
{
    EXPECT_TRUE(Parse({"--help"}).options.showHelp);
    EXPECT_TRUE(Parse({"-h"}).options.showHelp);
    EXPECT_TRUE(Parse({"--version"}).options.showVersion);
    EXPECT_NE(CommandLine::Usage().find("--headless"), std::string::npos);
}

TEST(CommandLine, AutoplayTakesALevelCountAndAPictureFolder)
{
    const auto spaced = Parse({"--headless", "--autoplay", "20", "--screenshot-dir", "/tmp/shots"});
    // Here the picture folder comes before --autoplay, which it depends on, so the parser must not
    // refuse it until all arguments are read.
    const auto joined = Parse({"--screenshot-dir=/tmp/shots", "--autoplay=20", "--headless"});
    for (const auto* result : {&spaced, &joined}) {
        ASSERT_TRUE(result->Ok()) << result->error;
        EXPECT_EQ(result->options.autoplayLevels, 20);
        EXPECT_EQ(result->options.screenshotDir, "/tmp/shots");
    }
    const auto plain = Parse({"--autoplay", "1"});
    ASSERT_TRUE(plain.Ok()) << plain.error;
    EXPECT_EQ(plain.options.autoplayLevels, 1);
    EXPECT_TRUE(plain.options.screenshotDir.empty());
    EXPECT_FALSE(Parse({}).options.autoplayLevels);
}

// Plain http is accepted for the loopback address, where the token does not leave the machine; the
// table of bad cases refuses it for another host.
TEST(CommandLine, ServicesTakeAnAddressThatKeepsThePlayersTokenSafe)
{
    EXPECT_EQ(Parse({"--services", "https://games.example.org"}).options.servicesUrl, "https://games.example.org");
    EXPECT_EQ(Parse({"--services=http://127.0.0.1:8470"}).options.servicesUrl, "http://127.0.0.1:8470");
}

TEST(CommandLine, TheRendererIsTheGpuSoftwareOrChosenByTheMachine)
{
    EXPECT_EQ(Parse({}).options.drawing, engine::WindowDrawing::Auto);
    EXPECT_EQ(Parse({"--renderer", "gpu"}).options.drawing, engine::WindowDrawing::Gpu);
    EXPECT_EQ(Parse({"--renderer=software"}).options.drawing, engine::WindowDrawing::Software);
    EXPECT_EQ(Parse({"--renderer", "auto"}).options.drawing, engine::WindowDrawing::Auto);
}

// The start is local time counted as if it were UTC, the clock's own terms.
TEST(CommandLine, StartTimeIsALocalDateAndTime)
{
    struct Case {
        const char* text;
        double localEpoch;
    };
    // 1767225600 is 20454 days of 86400 seconds. The third case, 30 seconds earlier, checks the
    // turn of the year, and the last needs a leap day: 19782 days and 43200 seconds.
    const Case cases[] = {
        {"1970-01-01T00:00:00", 0.0},
        {"2026-01-01T00:00:00", 1767225600.0},
        {"2025-12-31T23:59:30", 1767225600.0 - 30.0},
        {"2024-02-29T12:00:00", 1709208000.0},
    };
    for (const Case& c : cases) {
        const auto result = Parse({"--headless", "--start-time", c.text});
        ASSERT_TRUE(result.Ok()) << result.error;
        // The fallback is -1 because 0 is the right answer of the first case and would hide a
        // missing time.
        EXPECT_DOUBLE_EQ(result.options.startTime.value_or(-1), c.localEpoch) << c.text;
    }
    EXPECT_TRUE(Parse({"--headless", "--start-time=2026-01-01T00:00:00"}).Ok());
    EXPECT_FALSE(Parse({"--headless"}).options.startTime);
}

// --frames 0 and --autoplay 0 are refused, so --seed cannot share their check for a positive
// number.
TEST(CommandLine, SeedZeroIsAValidSeed)
{
    const auto result = Parse({"--seed", "0"});
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.options.seed, 0u);
}

struct BadCase {
    std::vector<std::string> args;
    std::string mentions;  // the error names what was wrong
};

TEST(CommandLine, BadArgumentsGiveAnErrorNamingThem)
{
    // Rows cover missing values, malformed ones and ones out of range. inf and nan are here
    // because number parsers such as strtod accept them. 2025-02-29 has the right shape but is no
    // real day, unlike 2024-02-29 above, and +025 fills four characters without being four digits.
    // Two rows fail by combination: --screenshot-dir without --autoplay and --start-time without
    // --headless, where the error names the option that is absent.
    const std::vector<BadCase> cases = {
        {{"--fly"}, "--fly"},
        {{"headless"}, "headless"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-5"}, "-5"},
        {{"--frames", "12x"}, "12x"},
        {{"--frames="}, "--frames"},
        {{"--frames", "99999999999999999999999"}, "--frames"},
        {{"--quit-after", "soon"}, "soon"},
        {{"--quit-after", "0"}, "--quit-after"},
        {{"--quit-after", "-1"}, "--quit-after"},
        {{"--quit-after", "inf"}, "inf"},
        {{"--quit-after", "nan"}, "nan"},
        {{"--seed", "-1"}, "-1"},
        {{"--data-dir"}, "--data-dir"},
        {{"--data-dir="}, "--data-dir"},
        {{"--headless=yes"}, "--headless"},
        {{"--frames", "10", "--bogus"}, "--bogus"},
        {{"--autoplay"}, "--autoplay"},
        {{"--autoplay", "0"}, "--autoplay"},
        {{"--autoplay", "few"}, "few"},
        {{"--autoplay", "100001"}, "100001"},
        {{"--screenshot-dir", "/tmp/shots"}, "--autoplay"},
        {{"--autoplay", "3", "--screenshot-dir="}, "--screenshot-dir"},
        {{"--services"}, "--services"},
        {{"--renderer", "opengl"}, "opengl"},
        {{"--services", "http://games.example.org"}, "--services"},
        {{"--headless", "--start-time"}, "--start-time"},
        {{"--headless", "--start-time", "2025-12-31"}, "2025-12-31"},
        {{"--headless", "--start-time", "2025-12-31 23:59:00"}, "2025-12-31 23:59:00"},
        {{"--headless", "--start-time", "2025-02-29T10:00:00"}, "2025-02-29T10:00:00"},
        {{"--headless", "--start-time", "2025-12-31T24:00:00"}, "2025-12-31T24:00:00"},
        {{"--headless", "--start-time", "2025-13-01T10:00:00"}, "2025-13-01T10:00:00"},
        {{"--headless", "--start-time", "+025-12-31T10:00:00"}, "+025-12-31T10:00:00"},
        {{"--start-time", "2025-12-31T10:00:00"}, "--headless"},
    };
    for (const auto& c : cases) {
        const auto result = Parse(c.args);
        EXPECT_FALSE(result.Ok()) << c.args.front();
        // Looking for a part of the text leaves the wording free, as long as the culprit is named.
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

} // namespace
