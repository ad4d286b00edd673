// startup_time: runs a program several times and prints the medians of the
// start-up figures it reports (the `--stats` line of the game, or the line of
// sdl_first_frame). Each run gets the boot-time clock's nanoseconds at its
// exec in PUZZLE_LAUNCHED_AT_NS, so the figures start at the exec itself
// rather than at the kernel's 10 ms start tick.
//
//   startup_time [--runs N] [--fresh] -- PROGRAM [ARGS...]
//
// --fresh gives every run an empty data folder (--data-dir DIR appended), a
// fresh profile. Exit code 1 when a run fails or reports no figure.

#include "engine/core/ProcessClock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const Figures[] = {"first-frame-ms", "first-interactive-ms", "first-playable-ms"};

struct Options {
    int runs = 15;
    bool fresh = false;
    std::vector<std::string> command;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--fresh") == 0)
            options.fresh = true;
        else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            options.runs = std::atoi(argv[++i]);
        else
            return false;
    }
    for (++i; i < argc; ++i)
        options.command.emplace_back(argv[i]);
    return options.runs > 0 && !options.command.empty();
}

// Runs the command once and returns what it printed on stdout; empty on failure.
std::string RunOnce(std::vector<std::string> command)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> args;
        for (std::string& word : command)
            args.push_back(word.data());
        args.push_back(nullptr);
        const long long ns = static_cast<long long>(engine::ProcessClock::BootSecondsNow() * 1e9);
        setenv(engine::ProcessClock::LaunchVariable, std::to_string(ns).c_str(), 1);
        execv(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

// "name value" pairs of the output, for the figures this tool reports.
std::map<std::string, double> FiguresOf(const std::string& text)
{
    std::map<std::string, double> found;
    std::istringstream words(text);
    std::string word, value;
    while (words >> word) {
        for (const char* figure : Figures) {
            if (word == figure && words >> value && value != "none")
                found[word] = std::atof(value.c_str());
        }
    }
    return found;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: startup_time [--runs N] [--fresh] -- PROGRAM [ARGS...]\n");
        return 2;
    }
    std::map<std::string, std::vector<double>> samples;
    for (int run = 0; run < options.runs; ++run) {
        std::vector<std::string> command = options.command;
        std::filesystem::path folder;
        if (options.fresh) {
            std::string pattern = (std::filesystem::temp_directory_path() / "startup_time.XXXXXX").string();
            folder = mkdtemp(pattern.data()) ? pattern : "";
            command.insert(command.end(), {"--data-dir", folder.string()});
        }
        const std::map<std::string, double> figures = FiguresOf(RunOnce(command));
        if (!folder.empty())
            std::filesystem::remove_all(folder);
        if (figures.empty()) {
            std::fprintf(stderr, "startup_time: run %d failed or printed no figure\n", run + 1);
            return 1;
        }
        std::printf("run %d", run + 1);
        for (const auto& [name, value] : figures) {
            samples[name].push_back(value);
            std::printf(" %s %.1f", name.c_str(), value);
        }
        std::printf("\n");
    }
    std::printf("median of %d runs:", options.runs);
    for (const char* figure : Figures) {
        if (samples.count(figure))
            std::printf(" %s %.1f", figure, Median(samples[figure]));
    }
    std::printf("\n");
    return 0;
}
