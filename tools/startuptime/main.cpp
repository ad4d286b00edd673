// startup_time: runs a program several times and prints, for every run and
// as medians, what it measured of it: the start-up figures the program
// reports (the `--stats` line of the game, or the line of sdl_first_frame),
// and the program's peak resident memory as the kernel counts it for the
// child, so a bare SDL2 program and the game are measured the same way. Each
// run gets the boot-time clock's nanoseconds at its exec in
// PUZZLE_LAUNCHED_AT_NS, so the figures start at the exec itself rather than
// at the kernel's 10 ms start tick.
//
//   startup_time [--runs N] [--fresh] [--cpu AFTER FOR] -- PROGRAM [ARGS...]
//
// --fresh gives every run an empty data folder (--data-dir DIR appended), a
// fresh profile. --cpu measures processor use instead of start-up: the
// program runs AFTER seconds, then its user and system time over the next
// FOR seconds is printed as "cpu-percent" (100 = one processor busy), and
// the program is stopped. Exit code 1 when a run fails or reports no figure.

#include "engine/core/ProcessClock.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const Figures[] = {"first-frame-ms", "first-interactive-ms", "first-playable-ms", "peak-rss-mb",
                               "cpu-percent"};

struct Options {
    int runs = 15;
    bool fresh = false;
    std::optional<double> cpuAfter;
    double cpuFor = 0.0;
    std::vector<std::string> command;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--fresh") == 0) {
            options.fresh = true;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            options.runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--cpu") == 0 && i + 2 < argc) {
            options.cpuAfter = std::atof(argv[++i]);
            options.cpuFor = std::atof(argv[++i]);
        } else {
            return false;
        }
    }
    for (++i; i < argc; ++i)
        options.command.emplace_back(argv[i]);
    return options.runs > 0 && !options.command.empty() && (!options.cpuAfter || options.cpuFor > 0.0);
}

// Starts the command with its standard output on `out` (a descriptor the child writes to).
pid_t Start(std::vector<std::string> command, int out)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    dup2(out, STDOUT_FILENO);
    close(out);
    std::vector<char*> args;
    for (std::string& word : command)
        args.push_back(word.data());
    args.push_back(nullptr);
    const long long ns = static_cast<long long>(engine::ProcessClock::BootSecondsNow() * 1e9);
    setenv(engine::ProcessClock::LaunchVariable, std::to_string(ns).c_str(), 1);
    execv(args[0], args.data());
    _exit(127);
}

// Waits for the child; its peak resident memory in MB, or nothing when it did not end well.
std::optional<double> Finish(pid_t child, bool killed)
{
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const bool ended = killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ended)
        return std::nullopt;
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

// "name value" pairs of the output, for the figures this tool reports.
void AddFiguresOf(const std::string& text, std::map<std::string, double>& found)
{
    std::istringstream words(text);
    std::string word, value;
    while (words >> word) {
        for (const char* figure : Figures) {
            if (word == figure && words >> value && value != "none")
                found[word] = std::atof(value.c_str());
        }
    }
}

// Runs the command once to its end: the figures it printed and its peak memory.
std::map<std::string, double> RunOnce(const std::vector<std::string>& command)
{
    std::map<std::string, double> figures;
    int out[2];
    if (pipe(out) != 0)
        return figures;
    const pid_t child = Start(command, out[1]);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    const std::optional<double> peak = Finish(child, false);
    if (!peak)
        return {};
    AddFiguresOf(text, figures);
    // The kernel's count for the child, whatever the program printed itself.
    figures["peak-rss-mb"] = *peak;
    return figures;
}

// User and system time the process has used so far, in seconds.
std::optional<double> CpuSeconds(pid_t process)
{
    std::ifstream in("/proc/" + std::to_string(process) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t name = stat.rfind(')');
    if (name == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(name + 2));
    std::string field;
    double user = 0, system = 0;
    // After the name: state is field 3 of the line; user time is field 14, system time 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14)
            user = std::atof(field.c_str());
        if (index == 15)
            system = std::atof(field.c_str());
    }
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Runs the command for `after` + `duration` seconds: its processor use over the last `duration`.
std::map<std::string, double> RunForCpu(const std::vector<std::string>& command, double after, double duration)
{
    const int quiet = open("/dev/null", O_WRONLY);
    const pid_t child = Start(command, quiet);
    close(quiet);
    const auto wait = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    wait(after);
    const std::optional<double> begin = CpuSeconds(child);
    wait(duration);
    const std::optional<double> end = CpuSeconds(child);
    kill(child, SIGKILL);
    const std::optional<double> peak = Finish(child, true);
    if (!begin || !end || !peak)
        return {};
    return {{"cpu-percent", (*end - *begin) * 100.0 / duration}, {"peak-rss-mb", *peak}};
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
        std::fprintf(stderr, "usage: startup_time [--runs N] [--fresh] [--cpu AFTER FOR] -- PROGRAM [ARGS...]\n");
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
        const std::map<std::string, double> figures =
            options.cpuAfter ? RunForCpu(command, *options.cpuAfter, options.cpuFor) : RunOnce(command);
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
