// Routing of commands in a Redis Cluster: slots as the cluster computes them,
// and commands of one call spread over the nodes that hold their keys.

#include "services/core/support/RedisCluster.h"

#include "services/redis/RedisKeys.h"
#include "services/redis/RedisRouter.h"

#include <hiredis/hiredis.h>

#include <gtest/gtest.h>

namespace {

using services::RedisRouter;

TEST(RedisRouterTest, SlotsAreTheClustersAndKeysWithOneTagShareOne)
{
    servicetest::RedisCluster cluster;
    ASSERT_TRUE(cluster.Running()) << cluster.Failure();
    std::unique_ptr<RedisRouter> router = RedisRouter::Connect("127.0.0.1", cluster.SeedPort());
    ASSERT_NE(router, nullptr);
    EXPECT_TRUE(router->IsCluster());

    const std::string keys[] = {"foo", "ps:user:{0123456789abcdef}", "a{}b", "{", "x{y}z{w}", "ps:lb:{CgkI9aHo}:3:0", ""};
    for (const std::string& key : keys) {
        const std::optional<std::vector<services::RedisReply>> slot = router->Run({{"CLUSTER", "KEYSLOT", key}});
        ASSERT_TRUE(slot);
        EXPECT_EQ(RedisRouter::SlotOf(key), (*slot)[0]->integer) << key;
    }
    EXPECT_EQ(RedisRouter::SlotOf(services::RedisKeys::User("0123456789abcdef")),
              RedisRouter::SlotOf(services::RedisKeys::Steps("0123456789abcdef")));

    // Keys on different nodes in one call: each command reaches its own node.
    std::vector<services::RedisCommand> writes;
    std::vector<services::RedisCommand> reads;
    for (int i = 0; i < 20; ++i) {
        writes.push_back({"SET", "key" + std::to_string(i), std::to_string(i)});
        reads.push_back({"GET", "key" + std::to_string(i)});
    }
    ASSERT_TRUE(router->Run(writes));
    const std::optional<std::vector<services::RedisReply>> values = router->Run(reads);
    ASSERT_TRUE(values);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ((*values)[i]->type, REDIS_REPLY_STRING) << "key" << i;
        EXPECT_EQ(std::string((*values)[i]->str), std::to_string(i));
    }
}

} // namespace
