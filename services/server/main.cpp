// puzzle-services: the game-services server (sign-in, achievements,
// leaderboards) over HTTP, on SQLite or Redis. See the README.

#include "services/core/GameService.h"
#include "services/core/SqliteStorage.h"
#include "services/core/SystemClock.h"
#include "services/http/HttpFrontEnd.h"
#include "services/http/ServerOptions.h"
#include "services/redis/RedisStorage.h"

#include "engine/core/Log.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>

namespace {

std::unique_ptr<services::Storage> OpenStorage(const services::ServerOptions& options)
{
    if (options.storage == services::StorageKind::Redis)
        return services::RedisStorage::Connect(options.redisHost, options.redisPort);
    return services::SqliteStorage::Open(options.databasePath);
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<services::ServerOptions> options =
        services::ServerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    // Bad arguments exit with 2, while storage or listening failures exit with 1, so a caller can
    // tell them apart.
    if (!options) {
        std::fprintf(stderr, "puzzle-services: %s\n%s", error.c_str(), services::ServerOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(services::ServerOptions::Usage(), stdout);
        return 0;
    }
    // Stop signals go to one waiting thread, not to whichever thread is running.
    sigset_t stopSignals;
    // Blocked before main starts its own threads, since new threads inherit the mask and sigwait
    // needs the signals blocked in all of them.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<services::Storage> storage = OpenStorage(*options);
    if (!storage)
        return 1;
    // Copied now, because the storage moves into the service below.
    const std::string storageName(storage->Name());
    services::SystemClock clock;
    services::GameService service(std::move(storage), clock, options->service);
    services::HttpFrontEnd frontEnd(service, options->threads);
    const int port = frontEnd.Bind(options->listen, options->port);
    if (port < 0)
        return 1;
    std::printf("puzzle-services listening on %s:%d, storage %s\n", options->listen.c_str(), port, storageName.c_str());
    // Output to a pipe is held in a buffer, so without this a program waiting for the line might
    // not see it.
    std::fflush(stdout);

    // Serve below holds the main thread, so stopping is this thread's task. It uses stopSignals
    // and frontEnd by reference and must be joined before they go.
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        engine::Log::Info("puzzle-services: stopping");
        frontEnd.Stop();
    });
    const bool served = frontEnd.Serve();
    if (!served) {
        // Serve() ended by itself: wake the waiting thread so it can be joined.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    return served ? 0 : 1;
}
