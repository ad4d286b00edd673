// Load figures of puzzle-services (`make bench` runs this; no test times anything).
//
// 1. Load: N concurrent clients on loopback (keep-alive HTTP), each signed in
//    as its own player, send the score reports, then the page loads (top and
//    player-centred, all three spans), against the server on SQLite and on
//    Redis; beside them redis-benchmark's ZADD and ZREVRANGE with the same
//    number of clients against the same redis-server.
// 2. A player-centred page among a million players, through the service's
//    entry point in-process, on each backend (the players loaded in bulk).
//
// Usage: services_load_bench [--clients N] [--reports N] [--pages N] [--players N]
//                            [--backend sqlite|redis|both] [--server PATH]

#include "services/core/GameService.h"
#include "services/core/Secrets.h"
#include "services/core/SqliteStorage.h"
#include "services/core/SystemClock.h"
#include "services/redis/RedisKeys.h"
#include "services/redis/RedisStorage.h"
#include "services/core/support/RedisServer.h"
#include "support/ServicesServer.h"

#include "engine/core/Log.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Defaults that the command line overrides. A backend name other than "sqlite", "redis" or "both"
// matches neither in Runs, so only the redis-benchmark lines are left.
struct Options {
    int clients = 100;
    int reports = 50000;
    int pages = 50000;
    int players = 1000000;
    std::string server = PUZZLE_SERVICES_BINARY;
    std::string backend = "both";

    bool Runs(const char* name) const { return backend == "both" || backend == name; }
};

// Sorts the caller's values in place and takes the one at fraction times size, rounded down. Of 10
// values, 0.50 takes index 5 and 0.99 takes index 9, the largest. The cap keeps a fraction of 1
// inside the vector, and no values give 0.
double Percentile(std::vector<double>& values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

// The rate counts failed requests as well, so a line that ends in FAILED is not a fair figure of
// served requests.
void PrintFigure(const std::string& what, int requests, double seconds, std::vector<double>& latencies, int failures)
{
    std::printf("%-40s %8.0f req/s   p50 %6.2f ms   p99 %6.2f ms%s\n", what.c_str(), requests / seconds,
                Percentile(latencies, 0.50), Percentile(latencies, 0.99),
                failures ? ("   FAILED " + std::to_string(failures)).c_str() : "");
    // Flushed at once, so each line shows when its phase ends even if the output goes to a pipe.
    std::fflush(stdout);
}

// One phase: every client sends its share of `total` requests made by `make`.
template <class MakeRequest>
void RunPhase(const std::string& what, std::vector<std::unique_ptr<httplib::Client>>& clients,
              const std::vector<std::string>& tokens, int total, MakeRequest make)
{
    // One list per client, sized before the threads start: each thread appends only to its own, so
    // no lock is needed. The failure count is shared and therefore atomic.
    std::vector<std::vector<double>> latencies(clients.size());
    std::atomic<int> failures{0};
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (std::size_t c = 0; c < clients.size(); ++c) {
        // The index is copied because the loop changes it while the threads run; the rest can be
        // captured by reference, as all threads are joined before the function returns.
        threads.emplace_back([&, c] {
            // The remainder goes to the first clients, one request each: 1003 requests over 100
            // clients give 11 to the first 3 and 10 to the others. There must be at least one
            // client, which main ensures.
            const int count = total / static_cast<int>(clients.size()) + (static_cast<int>(c) < total % static_cast<int>(clients.size()));
            const httplib::Headers headers = {{"Authorization", "Bearer " + tokens[c]}};
            for (int i = 0; i < count; ++i) {
                // The next request is sent only after the last answer, so each client has one
                // request under way, and the load is set by the number of clients.
                const auto sent = Clock::now();
                const httplib::Result result = make(*clients[c], headers, i);
                latencies[c].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                // An empty result means that no answer came. The time of a failed request is kept
                // among the latencies.
                if (!result || result->status != 200)
                    ++failures;
            }
        });
    }
    // Joining comes before the lists are merged; the phase thus lasts until the slowest client is
    // done.
    for (std::thread& thread : threads)
        thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (const std::vector<double>& part : latencies)
        all.insert(all.end(), part.begin(), part.end());
    PrintFigure(what, total, seconds, all, failures);
}

// Starts a server for one backend, signs the clients up, then runs the two phases. The reports
// come first, so the pages have scores to show. The server object is local and lasts for both
// phases.
void LoadServer(const Options& options, const std::string& name, const std::vector<std::string>& storageArguments)
{
    // The thread count is one for each client and eight to spare, 108 for the default 100 clients,
    // as the connections are kept open through both phases.
    std::vector<std::string> arguments = {"--threads", std::to_string(options.clients + 8), "--rate", "0",
                                          "--signup-rate", "0", "--burst-levels", "1000000"};
    arguments.insert(arguments.end(), storageArguments.begin(), storageArguments.end());
    servicetest::ServicesServer server(options.server, arguments);
    if (server.Port() <= 0) {
        std::printf("%s: the server did not start\n", name.c_str());
        return;
    }
    std::vector<std::unique_ptr<httplib::Client>> clients;
    std::vector<std::string> tokens;
    for (int c = 0; c < options.clients; ++c) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", server.Port()));
        clients.back()->set_keep_alive(true);
        // Without this, Nagle's algorithm could hold small requests back and the delay would show
        // up in the latencies.
        clients.back()->set_tcp_nodelay(true);
        // Sign-ups run one after another and outside the measured phases. One failure gives up
        // this backend, since RunPhase needs a token at the same index as each client.
        const httplib::Result created = clients.back()->Post("/v1/players", "{}", "application/json");
        if (!created || created->status != 201) {
            std::printf("%s: sign-up failed\n", name.c_str());
            return;
        }
        tokens.push_back(nlohmann::json::parse(created->body)["token"].get<std::string>());
    }
    RunPhase(name + " score reports", clients, tokens, options.reports,
             [](httplib::Client& client, const httplib::Headers& headers, int i) {
                 // The score is the request's number plus one, so a client's reports rise 1, 2, 3
                 // and each beats its last.
                 return client.Post("/v1/leaderboards/main/scores", headers, "{\"score\":" + std::to_string(i + 1) + "}",
                                    "application/json");
             });
    // Static, so that the lambda below can use the table without capturing it.
    static const char* const pages[] = {"start=player&span=all", "start=top&span=all", "start=player&span=daily",
                                        "start=player&span=weekly"};
    RunPhase(name + " page loads (30 rows)", clients, tokens, options.pages,
             [](httplib::Client& client, const httplib::Headers& headers, int i) {
                 // The counter starts at 0 in each client, so the four queries take turns: three
                 // of four pages are centred on the player and one shows the top.
                 return client.Get((std::string("/v1/leaderboards/main/scores?") + pages[i % 4]).c_str(), headers);
             });
}

// Runs the command-line tool with the same number of clients and reads its figures from the CSV
// output.
void RedisBenchmark(const Options& options, int port, const std::string& command, int requests)
{
    if (requests <= 0)
        return; // redis-benchmark takes -n 0 as "for ever"
    // The range given with -r is what __rand_int__ in the command is drawn from. The command stays
    // unquoted so that the shell splits it into arguments, and the error stream is dropped to keep
    // it out of the report.
    const std::string line = "redis-benchmark -h 127.0.0.1 -p " + std::to_string(port) + " -c " +
                             std::to_string(options.clients) + " -n " + std::to_string(requests) +
                             " -r 1000000 --csv " + command + " 2>/dev/null";
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return;
    char buffer[512];
    // Only the last line is kept, since the column names come before the figures. If the tool
    // cannot be run, it stays empty and ends as "no figures" below.
    std::string last;
    while (std::fgets(buffer, sizeof buffer, pipe))
        last = buffer;
    pclose(pipe);
    // "test","rps","avg_latency_ms","min_latency_ms","p50_latency_ms","p95_latency_ms","p99_latency_ms","max_latency_ms"
    std::vector<std::string> fields;
    std::string field;
    // A comma or line end closes a field and quotes are dropped, which is enough because neither
    // command contains a comma.
    for (char c : last) {
        if (c == ',' || c == '\n') {
            fields.push_back(field);
            field.clear();
        } else if (c != '"') {
            field += c;
        }
    }
    // The highest column read is 6, the p99, so seven fields are enough.
    if (fields.size() < 7) {
        std::printf("redis-benchmark %s: no figures\n", command.c_str());
        return;
    }
    // The label is the command's first word, such as "ZADD".
    std::printf("%-40s %8.0f req/s   p50 %6.2f ms   p99 %6.2f ms\n", ("redis-benchmark " + command.substr(0, command.find(' '))).c_str(),
                std::atof(fields[1].c_str()), std::atof(fields[4].c_str()), std::atof(fields[6].c_str()));
    std::fflush(stdout);
}

// A furthest level as many players hold it: most stop early, a few go far.
std::int64_t PlayedLevel(std::mt19937_64& random)
{
    // The mean of the draw is 150 levels. Rounding down and adding 1 gives at least level 1: a
    // draw of 149.7 becomes 150, and about half the players stay at 104 or below. The cap is 5000.
    std::exponential_distribution<double> levels(1.0 / 150.0);
    return std::min<std::int64_t>(5000, 1 + static_cast<std::int64_t>(levels(random)));
}

// The bench's players: ids, secret tokens and furthest levels, the same on both backends.
struct BenchPlayer {
    std::string userId;
    // The plain token, as a client would send it; both fills store only its hash.
    std::string token;
    std::int64_t score = 0;
    std::int64_t reachedAt = 0;
};

// Derives a player from the index, apart from the level, which comes from the generator. Both
// fills must therefore start from the same seed and go through the indices in the same order to
// get equal players.
BenchPlayer MakePlayer(int index, std::int64_t now, std::mt19937_64& random)
{
    // Sixteen hexadecimal digits and the closing null: index 255 gives "00000000000000ff".
    char id[17];
    std::snprintf(id, sizeof id, "%016x", index);
    // The token is the hash of the index in decimal, so CentredPages can work it out again without
    // a list of players. The times are spread over the last day and wrap round: index 90000 lies
    // 3600 seconds back.
    return BenchPlayer{id, services::Secrets::Sha256Hex(std::to_string(index)), PlayedLevel(random), now - index % 86400};
}

// A million players are loaded in bulk (as an import would), not reported one
// by one: only the all-time collection that is measured, straight into the tables.
bool FillSqlite(const std::string& path, int players, std::int64_t now)
{
    // The service's own storage opens the file first, so that the tables exist for the inserts
    // below. It is closed again at once, before the plain connection opens.
    if (!services::SqliteStorage::Open(path))
        return false;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* player = nullptr;
    sqlite3_stmt* entry = nullptr;
    // One transaction for the whole fill; otherwise SQLite would commit after each insert, which
    // would take far longer for a million players.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO players (user_id, token_hash, name, created_at) VALUES (?1, ?2, ?3, ?4)", -1, &player, nullptr);
    // The board, span and period are fixed here and have to agree with what the storage looks up
    // for a page with span=all.
    sqlite3_prepare_v2(db, "INSERT INTO entries (board, span, period, user_id, score, reached_at) VALUES ('main', 3, 0, ?1, ?2, ?3)",
                       -1, &entry, nullptr);
    std::mt19937_64 random(1);
    // A statement that could not be prepared is null, so a failed open or a missing table ends the
    // fill here.
    bool written = player && entry;
    for (int i = 0; i < players && written; ++i) {
        const BenchPlayer bench = MakePlayer(i, now, random);
        // The token is hashed once more for the table, just as the Redis fill does for its key.
        const std::string tokenHash = services::Secrets::Sha256Hex(bench.token);
        const std::string name = "player " + std::to_string(i);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the bound values do not depend on these
        // strings, which end with each pass.
        sqlite3_bind_text(player, 1, bench.userId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(player, 2, tokenHash.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(player, 3, name.c_str(), -1, SQLITE_TRANSIENT);
        // A full day back, while the oldest score is 86399 seconds old, so no player has a score
        // from before signing up.
        sqlite3_bind_int64(player, 4, now - 86400);
        sqlite3_bind_text(entry, 1, bench.userId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(entry, 2, bench.score);
        sqlite3_bind_int64(entry, 3, bench.reachedAt);
        written = sqlite3_step(player) == SQLITE_DONE && sqlite3_step(entry) == SQLITE_DONE;
        // A statement must be reset before it can be bound again. The old values stay bound, but
        // the next pass replaces each of them.
        sqlite3_reset(player);
        sqlite3_reset(entry);
    }
    // Finalized before closing, as sqlite3_close refuses a connection with open statements; a null
    // statement does no harm here.
    sqlite3_finalize(player);
    sqlite3_finalize(entry);
    // The counts are derived from the finished entries, one row for each score: levels 7, 7 and 9
    // give 2 players at 7 and 1 at 9.
    written = written && sqlite3_exec(db, "INSERT INTO score_counts (board, span, period, score, players) "
                                          "SELECT board, span, period, score, count(*) FROM entries GROUP BY board, span, period, score",
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
    written = written && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Into the file itself, as a server that has run a while has it (the log holds only recent pages).
    written = written && sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK;
    // If a step failed, COMMIT was skipped, and closing rolls the open transaction back.
    sqlite3_close(db);
    return written;
}

bool FillRedis(int port, int players, std::int64_t now)
{
    std::unique_ptr<services::RedisConnection> connection = services::RedisConnection::Connect("127.0.0.1", port, 10000);
    if (!connection)
        return false;
    // The same seed as in FillSqlite, so that both backends hold the same levels.
    std::mt19937_64 random(1);
    // The keys come from the service's own RedisKeys, so the service finds the data under the
    // names it uses itself.
    const std::string board = services::RedisKeys::Board(services::BoardPeriod{"main", services::TimeSpan::AllTime, 0});
    std::vector<services::RedisCommand> commands;
    for (int i = 0; i < players; ++i) {
        const BenchPlayer bench = MakePlayer(i, now, random);
        const std::string created = std::to_string(now - 86400);
        // Three commands for each player: the profile, the token's hash leading to the id and the
        // sign-up time, and the place on the board.
        commands.push_back({"HSET", services::RedisKeys::User(bench.userId), "name", "player " + std::to_string(i), "created", created});
        commands.push_back({"SET", services::RedisKeys::Token(services::Secrets::Sha256Hex(bench.token)), bench.userId + " " + created});
        // A sorted set has one number per member, so the level and the time it was reached are put
        // into one.
        commands.push_back({"ZADD", board, std::to_string(services::RedisKeys::Ordering(bench.score, bench.reachedAt)), bench.userId});
        // Sends 3000 commands at a time, which is 1000 players, to save a round trip for each. The
        // last player sends what is left: 2500 players go out as 3000, 3000 and 1500 commands.
        if (commands.size() >= 3000 || i + 1 == players) {
            if (connection->Pipeline(commands).size() != commands.size())
                return false;
            commands.clear();
        }
    }
    return true;
}

// Measures single page requests one after another against a filled storage. Calling Handle
// directly leaves out the HTTP part, though Redis is still reached over its connection. The
// service takes over the storage and closes it on return.
void CentredPages(const Options& options, const std::string& name, std::unique_ptr<services::Storage> storage, double fillSeconds)
{
    if (!storage) {
        std::printf("%s: no storage\n", name.c_str());
        return;
    }
    services::SystemClock clock;
    services::ServiceConfig config;
    config.requestsPerSecond = 0;
    services::GameService service(std::move(storage), clock, config);
    // A fixed seed, so both backends are asked for the same players in the same order.
    std::mt19937_64 random(7);
    std::vector<double> latencies;
    int failures = 0;
    for (int sample = 0; sample < 2000; ++sample) {
        const int player = static_cast<int>(random() % static_cast<std::uint64_t>(options.players));
        // The same derivation as in MakePlayer. It runs before the clock starts, so the hashing is
        // not part of the figure.
        const std::string token = services::Secrets::Sha256Hex(std::to_string(player));
        const auto start = Clock::now();
        const services::ServiceResponse page =
            service.Handle({"GET", "/v1/leaderboards/main/scores?start=player&span=all", token, "", "bench"});
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // A page counts only if it also contains a rank, so an answer of 200 without rows is a
        // failure.
        failures += page.status != 200 || page.body.find("\"rank\"") == std::string::npos;
    }
    // The 2000 samples make sure there is a largest one. It is shown besides the p99, which takes
    // index 1980 and leaves the 19 slowest out.
    const double longest = *std::max_element(latencies.begin(), latencies.end());
    std::printf("%-40s p50 %6.3f ms   p99 %6.3f ms   max %6.3f ms   (loaded in %.0f s)%s\n",
                (name + " centred page among " + std::to_string(options.players)).c_str(), Percentile(latencies, 0.5),
                Percentile(latencies, 0.99), longest, fillSeconds,
                failures ? ("   FAILED " + std::to_string(failures)).c_str() : "");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    // Arguments are read in pairs. A last name without a value is ignored, and an unknown name is
    // skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        // At least one client, because RunPhase divides by their number. The other counts may be
        // 0, which switches their part off.
        if (name == "--clients")
            options.clients = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--reports")
            options.reports = std::atoi(argv[i + 1]);
        else if (name == "--pages")
            options.pages = std::atoi(argv[i + 1]);
        else if (name == "--players")
            options.players = std::atoi(argv[i + 1]);
        else if (name == "--server")
            options.server = argv[i + 1];
        else if (name == "--backend")
            options.backend = argv[i + 1];
    }
    engine::Log::SetSink(nullptr);
    // Writing to a connection the server has closed then returns an error, counted as a failed
    // request, instead of ending the bench.
    std::signal(SIGPIPE, SIG_IGN);
    // Needed whatever the backend, since redis-benchmark runs against it too. Without it the bench
    // ends before it creates a folder.
    servicetest::RedisServer redis;
    if (!redis.Running()) {
        std::printf("no redis-server: %s\n", redis.Failure().c_str());
        return 1;
    }
    // The process id keeps the files of two runs at the same time apart.
    const std::string folder = (std::filesystem::temp_directory_path() / ("puzzle-services-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    std::printf("%d clients, %d reports, %d page loads, on %u processors\n", options.clients, options.reports, options.pages,
                std::thread::hardware_concurrency());

    // One positive count is enough to start the servers; the other phase then runs with no
    // requests.
    const bool load = options.reports > 0 || options.pages > 0;
    if (load && options.Runs("sqlite"))
        LoadServer(options, "sqlite", {"--storage", "sqlite", "--db", folder + "/load.db"});
    if (load && options.Runs("redis"))
        LoadServer(options, "redis", {"--storage", "redis", "--redis", "127.0.0.1:" + std::to_string(redis.Port())});
    // ZADD comes first, as it fills the set that ZREVRANGE reads; 0 to 29 are 30 rows, like the
    // service's pages.
    RedisBenchmark(options, redis.Port(), "ZADD bench __rand_int__ member:__rand_int__", options.reports);
    RedisBenchmark(options, redis.Port(), "ZREVRANGE bench 0 29 WITHSCORES", options.pages);

    // Clears the players of the load and the benchmark's set, so the Redis fill starts from an
    // empty database.
    redis.FlushAll();
    if (options.players > 0) {
        // One time for both fills, as the players' dates are counted back from it.
        const std::int64_t now = static_cast<std::int64_t>(services::SystemClock().UnixSeconds());
        auto start = Clock::now();
        const std::string path = folder + "/million.db";
        if (options.Runs("sqlite") && FillSqlite(path, options.players, now))
            CentredPages(options, "sqlite", services::SqliteStorage::Open(path), std::chrono::duration<double>(Clock::now() - start).count());
        // Started anew, so the Redis loading time does not include the SQLite part.
        start = Clock::now();
        if (options.Runs("redis") && FillRedis(redis.Port(), options.players, now))
            CentredPages(options, "redis", services::RedisStorage::Connect("127.0.0.1", redis.Port()),
                         std::chrono::duration<double>(Clock::now() - start).count());
    }
    // The server and storages that used these files are gone by now, as they ended with LoadServer
    // and CentredPages.
    std::filesystem::remove_all(folder);
    return 0;
}
