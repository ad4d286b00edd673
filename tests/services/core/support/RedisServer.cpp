/*
 * Runs a redis-server child process for the lifetime of one object. The constructor makes a
 * temporary folder, then tries free ports until a server answers PING; the destructor stops the
 * process and deletes the folder. m_pid is the shared state: above zero it means a child to stop,
 * and Running() reads just that. Failure() may keep the text of an earlier attempt after a later
 * one succeeds, so ask Running() first.
 */
#include "services/core/support/RedisServer.h"

#include "services/redis/RedisConnection.h"

#include <hiredis/hiredis.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace servicetest {

// Binds to port 0, which makes the kernel choose, and reads the choice back with getsockname.
// Returns 0 if either call fails.
int FreeLoopbackPort()
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    // The port has to be released here, or the server could not bind to it.
    close(socket);
    return port;
}

RedisServer::RedisServer(std::vector<std::string> options) : m_options(std::move(options))
{
    // mkdtemp replaces the X's in place, so `pattern` holds the real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "puzzle-redis-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        m_failure = "no temporary folder";
        return;
    }
    m_folder = pattern;
    // Another program may take the port between our pick and the server's bind: try a few.
    for (int attempt = 0; attempt < 5 && !Running(); ++attempt)
        StartOn(FreeLoopbackPort());
}

RedisServer::~RedisServer()
{
    if (m_pid > 0) {
        // Waiting after the signal reaps the child and makes sure it no longer writes to the
        // folder that is removed next.
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    if (!m_folder.empty()) {
        // The error_code overload reports a failed removal instead of throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }
}

bool RedisServer::StartOn(int port)
{
    const std::string portText = std::to_string(port);
    std::vector<std::string> arguments = {"redis-server", "--port", portText, "--bind", "127.0.0.1", "--dir", m_folder,
                                          "--save", "", "--appendonly", "no", "--logfile", m_folder + "/redis.log"};
    arguments.insert(arguments.end(), m_options.begin(), m_options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, "redis-server", nullptr, nullptr, argv.data(), environ) != 0) {
        m_failure = "redis-server is not installed (scripts/install-deps.sh installs it)";
        return false;
    }
    // Both fields are set before the wait because WaitUntilAnswering() reads them.
    m_pid = pid;
    m_port = port;
    if (WaitUntilAnswering())
        return true;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    // With -1, Running() is false again: the constructor goes on to its next attempt and the
    // destructor signals nothing.
    m_pid = -1;
    m_failure = "redis-server did not answer on port " + portText;
    return false;
}

bool RedisServer::WaitUntilAnswering() const
{
    for (int i = 0; i < 500; ++i) {
        int status = 0;
        // WNOHANG returns at once, and gives the pid only if the child has already exited, for
        // example because its port was taken. That ends the wait early instead of using up all 500
        // tries.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            return false;
        const timeval timeout{0, 100000};
        redisContext* context = redisConnectWithTimeout("127.0.0.1", m_port, timeout);
        const bool connected = context && !context->err;
        redisReply* reply = connected ? static_cast<redisReply*>(redisCommand(context, "PING")) : nullptr;
        // An error reply also comes from a live server, but only a status reply shows that it is
        // ready for commands.
        const bool answered = reply && reply->type == REDIS_REPLY_STATUS;
        freeReplyObject(reply);
        redisFree(context);
        if (answered)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool RedisServer::FlushAll() const
{
    std::unique_ptr<services::RedisConnection> connection = services::RedisConnection::Connect("127.0.0.1", m_port, 2000);
    if (!connection)
        return false;
    std::vector<services::RedisReply> replies = connection->Pipeline({{"FLUSHALL"}});
    return replies.size() == 1 && replies[0]->type == REDIS_REPLY_STATUS;
}

} // namespace servicetest
