#pragma once
// CommandLine: the options of the `puzzle` executable, read from argv.
// Parsing never exits or prints; the caller decides what an error means.

#include "engine/render/Renderer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    bool showHelp = false;
    bool showVersion = false;
    std::optional<std::uint64_t> frames;     // stop after this many frames
    std::optional<double> quitAfterSeconds;  // stop after this much game time
    std::optional<std::uint64_t> seed;       // fixed seed of the run's random source
    std::string dataDir;                     // empty: the user's data folder
    std::string assetsDir;                   // empty: the folders the build knows
    std::string screenshotFile;              // empty: no screenshot at exit
    bool stats = false;                      // print the run's figures at exit
    std::optional<int> autoplayLevels;       // play this many levels by itself, then stop
    std::string screenshotDir;               // with autoplay: a picture of each solved board
    std::string servicesUrl;                 // the game services' address; empty: settings.json, else in-process
    bool logBoard = false;                   // with autoplay: a line per save of the board in play
    engine::WindowDrawing drawing = engine::WindowDrawing::Auto; // who draws the window's frames
    int width = 0;                           // headless output size; 0: the default
    int height = 0;
    // Headless: where the stepped clock starts, in local epoch seconds
    // (LocalDateTime); none: the real local date and time.
    std::optional<double> startTime;
};

class CommandLine {
public:
    struct Result {
        AppOptions options;
        std::string error;  // empty when the command line was fine
        bool Ok() const { return error.empty(); }
    };

    // Reads "--name value" and "--name=value" forms; the first bad argument
    // gives an error that names it.
    static Result Parse(const std::vector<std::string>& args);
    static Result Parse(int argc, char** argv);

    static std::string Usage();
};
