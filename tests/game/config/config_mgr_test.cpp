#include "game/config/ConfigMgr.h"
#include "game/core/IMessageResult.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageSender.h"
#include "game/core/PoolManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ConfigMgrTest, AnswersReadyFromInitUntilRelease)
{
    PoolManager pools;
    MessageDispatcher dispatcher;
    ConfigMgr config;
    EXPECT_EQ(MessageSender::Send<MessageId::QueryConfigReady>(), nullptr);

    config.Init();
    IMessageResult* answer = MessageSender::Send<MessageId::QueryConfigReady>();
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->AsBool());
    EXPECT_EQ(answer->AsString(), "True"); // a BoolResult, not an IntResult 1

    config.Release();
    EXPECT_EQ(MessageSender::Send<MessageId::QueryConfigReady>(), nullptr);
}

} // namespace
