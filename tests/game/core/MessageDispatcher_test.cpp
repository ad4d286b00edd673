/*
 * Sends pooled messages to handlers that modules register by message id, and checks who gets what
 * back. A sent message reaches the handler for its id, whose result returns to the sender; without
 * a handler the sender gets null. Messages return to their pool after dispatch and are reused, so
 * a pointer to one must not be relied on afterwards.
 */
#include "game/core/MessageDispatcher.h"

#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/Messages.h"
#include "game/core/PoolManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A module whose handlers are added by the test.
class TestModule : public MessageModule {
public:
    using MessageModule::MessageModule;
    using MessageModule::RegisterWithDispatcher;
};

// Each test gets fresh pools and a fresh dispatcher. The pools are declared first, so they are
// built before the dispatcher and destroyed after it.
class MessageDispatcherTest : public ::testing::Test {
protected:
    PoolManager pools;
    MessageDispatcher dispatcher;
};

TEST_F(MessageDispatcherTest, UnhandledSendReturnsNoneAndRecyclesTheMessage)
{
    TestModule module;
    // Handles a different id from the one sent below, so the module exists but must not be asked.
    module.RegisterHandler(MessageId::QueryCoins, [](IMessage&) { return IntResult::Create(5); });

    IntMessage* message = IntMessage::Create(MessageId::AddCoins, 7);
    EXPECT_EQ(dispatcher.Dispatch(message, true), nullptr);
    EXPECT_TRUE(message->InPool());
    IntMessage* next = IntMessage::Create(MessageId::SpendCoins, 1);
    // The pool hands out the same object again, and Create must overwrite the old payload 7 with
    // 1.
    EXPECT_EQ(next, message);
    EXPECT_EQ(next->Value, 1);
    // This message was never dispatched, so the test has to return it to the pool itself.
    PoolManager::Release(next);
}

TEST_F(MessageDispatcherTest, HandlerReadsPayloadAndSenderReadsAnswer)
{
    TestModule module;
    int seen = 0;
    module.RegisterHandler(MessageId::SpendCoins, [&](IMessage& m) {
        // The cast relies on the id: SpendCoins is sent with an int below, so the message is an
        // IntMessage.
        seen = static_cast<IntMessage&>(m).Value;
        return IntResult::True();
    });
    IMessageResult* result = MessageSender::Send(MessageId::SpendCoins, 30);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(seen, 30);
    EXPECT_TRUE(result->AsBool());
}

} // namespace
