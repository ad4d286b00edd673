/*
 * Turns the argument list into a ServerOptions, starting from the defaults and stopping at the
 * first argument it cannot accept. Parse walks the list in name and value pairs; numeric options
 * go through one table of names, ranges and setters, the others through a chain of name checks.
 * Text and ranges are checked by the helpers above it, and an error string is set on each failing
 * return.
 */
#include "services/http/ServerOptions.h"

#include "services/core/FieldChecks.h"

#include <charconv>

namespace services {

namespace {

// The number must fill the whole text: "80x" stops the parse before the end and is refused, as are
// empty text and values outside min to max, both ends included.
std::optional<double> ReadNumber(const std::string& text, double min, double max)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Splits at the last colon, so "::1:6379" gives host "::1" and port 6379. An empty host or a port
// outside 1 to 65535 is refused, and host and port are written only on success.
bool ReadHostPort(const std::string& text, std::string& host, int& port)
{
    const std::size_t colon = text.rfind(':');
    const std::optional<double> number = colon == std::string::npos ? std::nullopt : ReadNumber(text.substr(colon + 1), 1, 65535);
    if (!number || colon == 0)
        return false;
    host = text.substr(0, colon);
    port = static_cast<int>(*number);
    return true;
}

} // namespace

const char* ServerOptions::Usage()
{
    return "puzzle-services [options]\n"
           "  --listen ADDRESS         address to bind (default 127.0.0.1)\n"
           "  --port N                 port (default 8470; 0 picks a free one)\n"
           "  --threads N              connections served at once (default 128)\n"
           "  --storage sqlite|redis   storage backend (default sqlite)\n"
           "  --db FILE                SQLite file (default puzzle-services.db)\n"
           "  --redis HOST:PORT        Redis server (default 127.0.0.1:6379)\n"
           "  --leaderboard ID         a leaderboard that takes reports (repeat; default: any id)\n"
           "  --rate N  --burst N      requests per second per token, and at once (default 20, 40; 0: no limit)\n"
           "  --signup-rate N  --signup-burst N   new players per second per address (default 0.2, 10)\n"
           "  --burst-levels N  --seconds-per-level N   plausible growth of a score (default 3, 20)\n"
           "  --help                   show this\n";
}

std::optional<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& arguments, std::string& error)
{
    struct NumberOption {
        const char* name;
        double min;
        double max;
        void (*set)(ServerOptions&, double);
    };
    // The lambdas capture nothing, so they convert to plain function pointers. A new numeric
    // option needs a row here and a line in Usage.
    static const NumberOption numberOptions[] = {
        {"--port", 0, 65535, [](ServerOptions& o, double v) { o.port = static_cast<int>(v); }},
        {"--threads", 1, 4096, [](ServerOptions& o, double v) { o.threads = static_cast<int>(v); }},
        {"--rate", 0, 1e9, [](ServerOptions& o, double v) { o.service.requestsPerSecond = v; }},
        {"--burst", 1, 1e9, [](ServerOptions& o, double v) { o.service.requestBurst = v; }},
        {"--signup-rate", 0, 1e9, [](ServerOptions& o, double v) { o.service.signUpsPerSecond = v; }},
        {"--signup-burst", 1, 1e9, [](ServerOptions& o, double v) { o.service.signUpBurst = v; }},
        {"--burst-levels", 0, 1e6, [](ServerOptions& o, double v) { o.service.scoreRule.burstLevels = static_cast<std::int64_t>(v); }},
        {"--seconds-per-level", 0, 1e6,
         [](ServerOptions& o, double v) { o.service.scoreRule.secondsPerLevel = static_cast<std::int64_t>(v); }},
    };
    // Values are written over the defaults in argument order, so a numeric option given twice
    // keeps the last one.
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Handled before the value check because it takes no value. Parsing goes on, so a bad
        // option after it still fails the whole command line.
        if (name == "--help") {
            options.help = true;
            continue;
        }
        // A last argument without a value ends up here whether its name is known or not, hence the
        // double wording.
        if (i + 1 >= arguments.size()) {
            error = "unknown option or missing value: " + name;
            return std::nullopt;
        }
        // Steps past the value whatever it looks like: "--port --help" reports a bad value for
        // --port and shows no help.
        const std::string& value = arguments[++i];
        bool known = false;
        bool valid = true;
        for (const NumberOption& option : numberOptions) {
            if (name != option.name)
                continue;
            known = true;
            const std::optional<double> number = ReadNumber(value, option.min, option.max);
            valid = number.has_value();
            if (number)
                option.set(options, *number);
        }
        if (name == "--listen") {
            known = true;
            options.listen = value;
        } else if (name == "--storage") {
            known = true;
            valid = value == "sqlite" || value == "redis";
            // Any other text falls to Sqlite here, but valid is then false and the options are
            // dropped below.
            options.storage = value == "redis" ? StorageKind::Redis : StorageKind::Sqlite;
        } else if (name == "--db") {
            known = true;
            options.databasePath = value;
        } else if (name == "--redis") {
            known = true;
            valid = ReadHostPort(value, options.redisHost, options.redisPort);
        } else if (name == "--leaderboard") {
            known = true;
            valid = IsValidId(value);
            options.service.leaderboards.insert(value);
        }
        // Tested before valid, which is still true for a name that matched nothing.
        if (!known) {
            error = "unknown option: " + name;
            return std::nullopt;
        }
        if (!valid) {
            error = "bad value for " + name + ": " + value;
            return std::nullopt;
        }
    }
    return options;
}

} // namespace services
