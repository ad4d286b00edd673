/*
 * Builds a three-node cluster in the constructor: start the servers, join them with redis-cli,
 * then poll until every node calls the cluster ok. The first step that fails writes its reason to
 * m_failure, and that text being empty is what Running() tests. The servers belong to m_nodes and
 * stop with this object.
 */
#include "services/core/support/RedisCluster.h"

#include "services/redis/RedisConnection.h"

#include <hiredis/hiredis.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace servicetest {

RedisCluster::RedisCluster()
{
    for (int i = 0; i < 3; ++i) {
        // The relative file name resolves in each server's own --dir folder, so the three nodes
        // don't share one nodes.conf.
        m_nodes.push_back(std::make_unique<RedisServer>(std::vector<std::string>{"--cluster-enabled", "yes", "--cluster-config-file", "nodes.conf"}));
        if (!m_nodes.back()->Running()) {
            m_failure = m_nodes.back()->Failure();
            return;
        }
    }
    if (!Create())
        m_failure = "redis-cli --cluster create failed (redis-tools installs redis-cli)";
    else if (!WaitUntilReady())
        m_failure = "the cluster did not come up";
}

bool RedisCluster::Create()
{
    std::vector<std::string> arguments = {"redis-cli", "--cluster", "create"};
    for (const std::unique_ptr<RedisServer>& node : m_nodes)
        arguments.push_back("127.0.0.1:" + std::to_string(node->Port()));
    // Without replicas all three nodes become masters; --cluster-yes answers the confirmation
    // prompt, which would otherwise wait for input.
    arguments.insert(arguments.end(), {"--cluster-replicas", "0", "--cluster-yes"});
    std::vector<char*> argv;
    // argv points into the strings of `arguments`, so nothing may be added to that vector from
    // here on.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const bool started = posix_spawnp(&pid, "redis-cli", &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RedisCluster::WaitUntilReady() const
{
    // Nodes can still be agreeing on the slots after redis-cli exits. Up to 1000 rounds with 10 ms
    // pauses give them at least ten seconds.
    for (int i = 0; i < 1000; ++i) {
        bool ready = true;
        for (const std::unique_ptr<RedisServer>& node : m_nodes) {
            std::unique_ptr<services::RedisConnection> connection = services::RedisConnection::Connect("127.0.0.1", node->Port(), 2000);
            std::vector<services::RedisReply> replies;
            if (connection)
                replies = connection->Pipeline({{"CLUSTER", "INFO"}});
            ready = ready && replies.size() == 1 && replies[0]->str &&
                    std::string(replies[0]->str, replies[0]->len).find("cluster_state:ok") != std::string::npos;
        }
        if (ready)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool RedisCluster::FlushAll() const
{
    // The call stands left of &&, so the remaining nodes are flushed even after one has failed.
    bool flushed = true;
    for (const std::unique_ptr<RedisServer>& node : m_nodes)
        flushed = node->FlushAll() && flushed;
    return flushed;
}

} // namespace servicetest
