#pragma once
// RedisServer: a real redis-server for the tests, on a free loopback port,
// with its files in a temporary folder; stopped and removed when destroyed.

#include <string>
#include <sys/types.h>
#include <vector>

namespace servicetest {

class RedisServer {
public:
    // `options` are added to the server's command line ("--cluster-enabled", "yes").
    explicit RedisServer(std::vector<std::string> options = {});
    ~RedisServer();
    RedisServer(const RedisServer&) = delete;
    RedisServer& operator=(const RedisServer&) = delete;

    // False (with the reason in Failure()) when no server could be started.
    bool Running() const { return m_pid > 0; }
    const std::string& Failure() const { return m_failure; }
    int Port() const { return m_port; }
    // Empties every key, so each test starts from nothing.
    bool FlushAll() const;

private:
    bool StartOn(int port);
    bool WaitUntilAnswering() const;

    std::vector<std::string> m_options;
    std::string m_folder;
    std::string m_failure;
    pid_t m_pid = -1;
    int m_port = 0;
};

// A port no one listens on just now (the kernel's pick).
int FreeLoopbackPort();

} // namespace servicetest
