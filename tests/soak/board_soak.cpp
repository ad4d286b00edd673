// board_soak: kills the real game with SIGKILL at random moments, over and
// over, on one profile, and checks after every kill what a player would:
//
//   - the save file passes PRAGMA integrity_check;
//   - the furthest level ("_OpenMaxLvKey") never goes back;
//   - the board in play ("_BoardInPlay") holds every change the game reported
//     saved, and at most the one in flight beyond it ("saved ... step N": the
//     save holds step N or N + 1; a level finished since leaves no board or
//     the first save of the next one);
//   - no reward is paid twice: the coins (paid and still owed) never exceed
//     15 a cleared level (the autoplayer plays the furthest level at normal);
//   - when the next run continues the board, it continues exactly the board
//     saved before the kill ("resumed ..." names its step and slots).
//
// Each run is `puzzle --headless --autoplay ... --log-board` on the same data
// folder. The figures of the run are printed at the end.
//
//   board_soak --puzzle build/puzzle --data-dir /tmp/soak --kills 200 [--seed 1]
//              [--min-ms 20] [--max-ms 450]

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kCoinsPerLevel = 15; // the normal difficulty's reward

struct Options {
    std::string puzzle;
    std::string dataDir;
    int kills = 200;
    unsigned seed = 1;
    int minMs = 20;
    int maxMs = 450;
};

// The board in play as the save holds it (only what the checks compare).
struct Board {
    int level = 0;
    int difficulty = 0;
    int kind = 0;
    int step = 0;
    std::vector<int> slots;
};

// What the save file says after a kill.
struct SaveState {
    bool healthy = false;
    int furthest = 0;
    int coins = 0; // paid and still owed
    std::optional<Board> board;
};

// One line of the game's --log-board output.
struct BoardLine {
    bool resumed = false;
    Board board;
};

// ---- The save file

std::optional<std::string> ReadValue(sqlite3* db, const char* key)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    std::optional<std::string> value;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = text ? text : "";
    }
    sqlite3_finalize(statement);
    return value;
}

int ReadInt(sqlite3* db, const char* key)
{
    const std::optional<std::string> value = ReadValue(db, key);
    return value ? std::atoi(value->c_str()) : 0;
}

std::optional<Board> ParseBoard(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    Board board;
    board.level = json.value("level", -1);
    board.difficulty = json.value("difficulty", -1);
    board.kind = json.value("kind", -1);
    board.step = json.value("step", -1);
    board.slots = json.value("slots", std::vector<int>());
    return board;
}

SaveState ReadSave(const std::string& file)
{
    SaveState state;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return state;
    }
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        state.healthy = answer && std::string(answer) == "ok";
    }
    sqlite3_finalize(check);
    state.furthest = ReadInt(db, "_OpenMaxLvKey");
    state.coins = ReadInt(db, "VtCoin") + ReadInt(db, "_PendingRewardCoins");
    if (const std::optional<std::string> board = ReadValue(db, "_BoardInPlay"))
        state.board = ParseBoard(*board);
    sqlite3_close(db);
    return state;
}

// ---- The game's lines

// "resumed level 3 difficulty 0 kind 0 step 5 slots 2,0,1" or "saved level 3 difficulty 0 kind 0 step 6".
std::optional<BoardLine> ParseLine(const std::string& text)
{
    std::istringstream in(text);
    std::string what, word;
    BoardLine line;
    if (!(in >> what) || (what != "resumed" && what != "saved"))
        return std::nullopt;
    line.resumed = what == "resumed";
    if (!(in >> word >> line.board.level >> word >> line.board.difficulty >> word >> line.board.kind >> word >>
          line.board.step))
        return std::nullopt;
    std::string slots;
    if (line.resumed && in >> word >> slots) {
        std::istringstream list(slots);
        for (std::string slot; std::getline(list, slot, ',');)
            line.board.slots.push_back(std::atoi(slot.c_str()));
    }
    return line;
}

// ---- One run of the game, killed

std::vector<std::string> RunAndKill(const Options& options, unsigned seed, int killAfterMs)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        const std::string seedText = std::to_string(seed);
        execl(options.puzzle.c_str(), options.puzzle.c_str(), "--headless", "--autoplay", "500", "--log-board",
              "--seed", seedText.c_str(), "--data-dir", options.dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs);
    // Read while the game runs, so a full pipe never holds it up.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd ready { out[0], POLLIN, 0 };
        if (poll(&ready, 1, static_cast<int>(left.count())) > 0) {
            const ssize_t got = read(out[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// ---- The checks of one kill

struct Figures {
    int kills = 0;
    int midLevel = 0;        // kills that left a board in play
    int resumesChecked = 0;  // continued boards compared with the save
    int stepsInFlight = 0;   // kills that caught a save before its line
    int failures = 0;
};

bool Fail(Figures& figures, int kill, const std::string& why)
{
    std::fprintf(stderr, "kill %d: %s\n", kill, why.c_str());
    ++figures.failures;
    return false;
}

bool SameBoard(const Board& a, const Board& b)
{
    return a.level == b.level && a.difficulty == b.difficulty && a.kind == b.kind && a.step == b.step &&
           a.slots == b.slots;
}

std::string Describe(const std::optional<Board>& board)
{
    if (!board)
        return "no board";
    return "level " + std::to_string(board->level) + " step " + std::to_string(board->step);
}

// `before` is the save after the previous kill, `after` the one after this kill.
void Check(int kill, const SaveState& before, const SaveState& after, const std::vector<std::string>& lines,
           Figures& figures)
{
    if (!after.healthy)
        Fail(figures, kill, "the save file fails its integrity check");
    if (after.furthest < before.furthest)
        Fail(figures, kill, "the furthest level went back from " + std::to_string(before.furthest) + " to " +
                                std::to_string(after.furthest));
    if (after.coins > kCoinsPerLevel * after.furthest)
        Fail(figures, kill, std::to_string(after.coins) + " coins for " + std::to_string(after.furthest) + " levels");

    std::optional<Board> reported; // the last board the game reported saved (or continued)
    for (const std::string& text : lines) {
        const std::optional<BoardLine> line = ParseLine(text);
        if (!line)
            continue;
        if (line->resumed) {
            ++figures.resumesChecked;
            if (!before.board || !SameBoard(line->board, *before.board))
                Fail(figures, kill, "continued " + Describe(line->board) + " where the save held " + Describe(before.board));
        }
        reported = line->board;
    }
    if (!reported)
        reported = before.board; // nothing reported: the board saved before must still be there, or one step on
    const std::optional<Board>& saved = after.board;
    if (saved)
        ++figures.midLevel;
    if (!reported) {
        if (saved && saved->step != 1)
            Fail(figures, kill, "the save holds " + Describe(saved) + " though no change was reported");
        return;
    }
    const bool sameLevel = saved && saved->level == reported->level && saved->difficulty == reported->difficulty &&
                           saved->kind == reported->kind;
    if (sameLevel) {
        if (saved->step < reported->step || saved->step > reported->step + 1)
            Fail(figures, kill, "reported " + Describe(reported) + ", the save holds " + Describe(saved));
        else if (saved->step == reported->step + 1)
            ++figures.stepsInFlight;
        return;
    }
    // The reported board is gone: its level was finished (a new one may have saved its first step).
    if (reported->kind == 0 && after.furthest <= reported->level)
        Fail(figures, kill, "the board of level " + std::to_string(reported->level) + " is gone but the level is not cleared");
    if (saved && saved->step != 1)
        Fail(figures, kill, "reported " + Describe(reported) + ", the save holds " + Describe(saved));
}

// ---- Command line

std::optional<Options> Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--puzzle")
            options.puzzle = value;
        else if (name == "--data-dir")
            options.dataDir = value;
        else if (name == "--kills")
            options.kills = std::atoi(value.c_str());
        else if (name == "--seed")
            options.seed = static_cast<unsigned>(std::atoi(value.c_str()));
        else if (name == "--min-ms")
            options.minMs = std::atoi(value.c_str());
        else if (name == "--max-ms")
            options.maxMs = std::atoi(value.c_str());
        else
            return std::nullopt;
    }
    if (argc % 2 == 0 || options.puzzle.empty() || options.dataDir.empty() || options.kills <= 0 ||
        options.minMs < 0 || options.maxMs < options.minMs)
        return std::nullopt;
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: board_soak --puzzle PUZZLE --data-dir DIR [--kills N] [--seed S] "
                             "[--min-ms MS] [--max-ms MS]\n");
        return 2;
    }
    std::error_code ignored;
    std::filesystem::remove_all(options->dataDir, ignored);
    std::filesystem::create_directories(options->dataDir, ignored);
    const std::string saveFile = options->dataDir + "/save.db";

    std::mt19937 random(options->seed);
    std::uniform_int_distribution<int> killAfter(options->minMs, options->maxMs);
    Figures figures;
    SaveState before;
    before.healthy = true;
    const auto start = std::chrono::steady_clock::now();
    for (int kill = 1; kill <= options->kills; ++kill) {
        const std::vector<std::string> lines = RunAndKill(*options, options->seed * 1000 + kill, killAfter(random));
        const SaveState after = ReadSave(saveFile);
        Check(kill, before, after, lines, figures);
        before = after;
        ++figures.kills;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("board soak: kills %d, mid-level %d, continued boards checked %d, saves caught in flight %d, "
                "furthest level %d, coins %d, failures %d, %.1f s\n",
                figures.kills, figures.midLevel, figures.resumesChecked, figures.stepsInFlight, before.furthest,
                before.coins, figures.failures, seconds);
    return figures.failures == 0 ? 0 : 1;
}
