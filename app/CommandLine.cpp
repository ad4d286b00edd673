/*
 * Turns the program's arguments into AppOptions, or into one error message. Parse splits each
 * argument into a name and an optional inline value, then a chain of name tests either sets a flag
 * or takes a value, checks it and stores it. The first error ends the loop, and rules that tie two
 * options together are checked after it, when the order of the arguments no longer matters.
 * Options read before an error stay filled in, so a caller must test Ok() before using them.
 */
#include "app/CommandLine.h"

#include "app/LocalDateTime.h"
#include "game/social/ServicesEndpoint.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Accepts plain decimal digits and nothing else: "12" gives 12, while "", "-1", "+5", " 7" and
// "12x" give nothing. The test of ptr against end catches the trailing text, and ec catches a
// number too large for 64 bits.
std::optional<std::uint64_t> ParseCount(std::string_view text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// Fractions and exponents are read, so "2.5" and "1e3" both work. from_chars also accepts "inf"
// and "nan", which isfinite turns away. Negative numbers pass here, so the caller checks the
// range.
std::optional<double> ParseSeconds(std::string_view text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Splits "--name=value" into name and value; "--name" alone has no value.
struct Argument {
    std::string name;
    // An empty string here differs from no value: "--seed=" holds an empty value, while "--seed"
    // holds none and looks to the next argument.
    std::optional<std::string> inlineValue;
};

// Cuts at the first '=', so a value may contain more of them: "--data-dir=a=b" gives "--data-dir"
// and "a=b". Arguments that do not start with "--" stay whole.
Argument Split(const std::string& arg)
{
    const auto equals = arg.find('=');
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos)
        return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// "WxH" with both above 0 and at most 8192.
bool ParseSize(std::string_view text, int& width, int& height)
{
    // Cuts at the first small 'x'. In "720x1280x2" the second part is "1280x2", which ParseCount
    // refuses.
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const auto w = ParseCount(text.substr(0, x));
    const auto h = ParseCount(text.substr(x + 1));
    // The upper limit is tested on the 64-bit values, before the casts to int below could cut
    // them. On failure width and height keep what they held.
    if (!w || !h || *w == 0 || *h == 0 || *w > 8192 || *h > 8192)
        return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// The game has a few thousand levels; more than this is a typo.
constexpr std::uint64_t MaxAutoplayLevels = 100000;

} // namespace

CommandLine::Result CommandLine::Parse(int argc, char** argv)
{
    // Starts at 1 because argv[0] is the program's name and not an option.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

// Later arguments overwrite earlier ones, so "--seed 1 --seed 2" leaves 2. Asking for help does
// not excuse the rest: a bad argument after "--help" still gives an error.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args)
{
    Result result;
    AppOptions& options = result.options;

    for (size_t i = 0; i < args.size() && result.Ok(); ++i) {
        const Argument arg = Split(args[i]);

        // Options that take a value read it from "=value" or the next argument.
        auto takeValue = [&](std::string& out) {
            // An inline value counts even when it is empty, so options that need text test for
            // that themselves.
            if (arg.inlineValue) {
                out = *arg.inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                result.error = "option " + arg.name + " needs a value";
                return false;
            }
            // Moves i forward so that the loop does not read the value as an option. The next
            // argument is taken whatever it looks like: "--screenshot --stats" names a file
            // "--stats" and leaves stats off.
            out = args[++i];
            return true;
        };
        // A flag can only be switched on; "--headless=0" is an error and not a way to turn it off.
        auto flag = [&](bool& out) {
            if (arg.inlineValue)
                result.error = "option " + arg.name + " takes no value";
            else
                out = true;
        };

        std::string value;
        if (arg.name == "--headless") {
            flag(options.headless);
        } else if (arg.name == "--help" || arg.name == "-h") {
            flag(options.showHelp);
        } else if (arg.name == "--version") {
            flag(options.showVersion);
        } else if (arg.name == "--stats") {
            flag(options.stats);
        } else if (arg.name == "--log-board") {
            flag(options.logBoard);
        } else if (arg.name == "--screenshot") {
            // When takeValue fails it has already set the error, so the break leaves the argument
            // loop and the message stands.
            if (!takeValue(value))
                break;
            if (value.empty())
                result.error = "--screenshot needs a file name";
            else
                options.screenshotFile = value;
        } else if (arg.name == "--autoplay") {
            if (!takeValue(value))
                break;
            const auto levels = ParseCount(value);
            // The upper limit also keeps the value well within int for the cast below.
            if (!levels || *levels == 0 || *levels > MaxAutoplayLevels)
                result.error = "--autoplay needs a number of levels from 1 to " + std::to_string(MaxAutoplayLevels) +
                               ", not '" + value + "'";
            else
                options.autoplayLevels = static_cast<int>(*levels);
        } else if (arg.name == "--screenshot-dir") {
            if (!takeValue(value))
                break;
            if (value.empty())
                result.error = "--screenshot-dir needs a folder";
            else
                options.screenshotDir = value;
        } else if (arg.name == "--size") {
            if (!takeValue(value))
                break;
            if (!ParseSize(value, options.width, options.height))
                result.error = "--size needs WIDTHxHEIGHT in pixels (such as 720x1280), not '" + value + "'";
        } else if (arg.name == "--frames") {
            if (!takeValue(value))
                break;
            const auto frames = ParseCount(value);
            // Zero is refused here, while "--seed" accepts it as a seed like any other number.
            if (!frames || *frames == 0)
                result.error = "--frames needs a whole number above 0, not '" + value + "'";
            else
                options.frames = frames;
        } else if (arg.name == "--quit-after") {
            if (!takeValue(value))
                break;
            const auto seconds = ParseSeconds(value);
            // The range check that ParseSeconds leaves out: "0" and "-3" are read as numbers but
            // refused here.
            if (!seconds || *seconds <= 0.0)
                result.error = "--quit-after needs a number of seconds above 0, not '" + value + "'";
            else
                options.quitAfterSeconds = seconds;
        } else if (arg.name == "--seed") {
            if (!takeValue(value))
                break;
            const auto seed = ParseCount(value);
            if (!seed)
                result.error = "--seed needs a whole number of 0 or more, not '" + value + "'";
            else
                options.seed = seed;
        } else if (arg.name == "--services") {
            if (!takeValue(value))
                break;
            // The address is checked while parsing, so a refused one stops the command line and
            // never reaches servicesUrl.
            if (!ServicesEndpoint::IsAllowedAddress(value))
                result.error = "--services needs an https:// address, or http:// to this machine (127.0.0.1, localhost)";
            else
                options.servicesUrl = value;
        } else if (arg.name == "--renderer") {
            if (!takeValue(value))
                break;
            // The names must match exactly, so "GPU" is refused.
            if (value == "auto")
                options.drawing = engine::WindowDrawing::Auto;
            else if (value == "gpu")
                options.drawing = engine::WindowDrawing::Gpu;
            else if (value == "software")
                options.drawing = engine::WindowDrawing::Software;
            else
                result.error = "--renderer needs auto, gpu or software, not '" + value + "'";
        } else if (arg.name == "--start-time") {
            if (!takeValue(value))
                break;
            // The result goes straight into the option: text that cannot be read leaves it empty,
            // which the next test turns into the error.
            options.startTime = LocalDateTime::Parse(value);
            if (!options.startTime)
                result.error = "--start-time needs a local date and time YYYY-MM-DDTHH:MM:SS, not '" + value + "'";
        } else if (arg.name == "--data-dir" || arg.name == "--assets-dir") {
            if (!takeValue(value))
                break;
            // Both folder options share this branch. The conditional below yields the field
            // itself, so the value is assigned to dataDir or assetsDir according to the name.
            if (value.empty())
                result.error = arg.name + " needs a folder";
            else
                (arg.name == "--data-dir" ? options.dataDir : options.assetsDir) = value;
        } else {
            // Quotes the whole argument, "=value" included. Stray words without dashes end up here
            // too, since the program takes options only.
            result.error = "unknown option '" + args[i] + "'";
        }
    }
    // Checked after the loop so that "--screenshot-dir out --autoplay 3" works as well as the
    // other order. Each of these checks asks Ok() first, so an earlier error is not replaced.
    if (result.Ok() && !options.screenshotDir.empty() && !options.autoplayLevels)
        result.error = "--screenshot-dir works with --autoplay";
    if (result.Ok() && options.logBoard && !options.autoplayLevels)
        result.error = "--log-board works with --autoplay";
    if (result.Ok() && options.startTime && !options.headless)
        result.error = "--start-time works with --headless (a window runs on the real clock)";
    return result;
}

// The text is written by hand and not built from the options above, so a new or changed option,
// limit or default has to be entered here as well.
std::string CommandLine::Usage()
{
    return "Usage: puzzle [options]\n"
           "  --headless           run without a window or sound device\n"
           "  --frames N           stop after N frames\n"
           "  --quit-after SECONDS stop after this much game time\n"
           "  --seed N             seed of the random source (same seed, same boards)\n"
           "  --data-dir DIR       folder of the save data (default $XDG_DATA_HOME/puzzle\n"
           "                       or ~/.local/share/puzzle)\n"
           "  --assets-dir DIR     read the game's data from DIR only\n"
           "  --screenshot FILE    write the last frame drawn as a PNG file at exit\n"
           "  --autoplay N         play N levels by itself through touches, printing one line\n"
           "                       per level: level L difficulty D pieces P swaps S frames F ms M\n"
           "  --screenshot-dir DIR with --autoplay: write DIR/level_L.png of each solved board\n"
           "  --log-board          with --autoplay: a line for each save of the board in play\n"
           "                       and for a board continued from the save\n"
           "  --size WxH           headless: the size of the picture in pixels (720x1280)\n"
           "  --services URL       the game services (puzzle-services) at URL: https, or\n"
           "                       http to this machine; default: settings.json, else the\n"
           "                       game runs them itself on a file in the data folder\n"
           "  --renderer WHO       who draws the window: gpu, software (SDL's own renderer)\n"
           "                       or auto (default: the GPU when the machine has one)\n"
           "  --start-time YYYY-MM-DDTHH:MM:SS\n"
           "                       headless: the local date and time the run starts at\n"
           "                       (default: now)\n"
           "  --stats              at exit, print frames run and drawn, the start-up time,\n"
           "                       the longest frames (all, and the ads' share) and the peak memory\n"
           "  --help               show this text\n"
           "  --version            show the version\n";
}
