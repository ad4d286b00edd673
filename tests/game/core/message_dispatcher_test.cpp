/*
 * Follows a message from its sender through the dispatcher's handler tables, and checks what
 * becomes of the message and of its answer. Each fixture test gets fresh pools and a fresh
 * dispatcher, and the modules it builds add their tables to that dispatcher, either on
 * construction or later. A message is back in its pool when the send returns, while a kept answer
 * stays readable until the next Tick. The remaining tests cover the order of tables, nested sends,
 * modules that come and go, and sends made when no dispatcher is alive.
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

// A module whose handlers the test adds.
class TestModule : public MessageModule {
public:
    using MessageModule::MessageModule;
    using MessageModule::RegisterWithDispatcher;
};

// Adds its handlers before it joins the dispatcher, as the game module does.
class LateModule : public MessageModule {
public:
    // Deferred keeps the base constructor from adding the table, so the dispatcher sees this
    // module only once its handler is in place. The handler holds calls by reference, so the
    // vector has to outlive the module.
    explicit LateModule(std::vector<std::string>& calls) : MessageModule(Registration::Deferred)
    {
        RegisterHandler<MessageId::StartLevel>([&calls](Int3Message&) {
            calls.push_back("late");
        });
        // This call, not the construction of the base, fixes the module's place in the dispatch
        // order.
        RegisterWithDispatcher();
    }
};

class MessageDispatcherTest : public ::testing::Test {
protected:
    // Declared before the dispatcher and so destroyed after it: the dispatcher's destructor still
    // returns queued results to these pools.
    PoolManager pools;
    MessageDispatcher dispatcher;
};

TEST_F(MessageDispatcherTest, UnhandledSendReturnsNoneAndRecyclesTheMessage)
{
    // The module answers another id, so the dispatcher has a table to ask and still finds no
    // handler for AddCoins.
    TestModule module;
    module.RegisterHandler<MessageId::QueryCoins>([](SignalMessage&) { return IntResult::Create(5); });

    IntMessage* message = IntMessage::Create(MessageId::AddCoins, 7);
    EXPECT_EQ(dispatcher.Dispatch(message, true), nullptr);
    // The pointer may still be read here because recycling keeps the object alive in its pool
    // instead of deleting it.
    EXPECT_TRUE(message->InPool());
    // The pool hands out the object that just came back, and the new payload 1 has replaced the 7.
    IntMessage* next = IntMessage::Create(MessageId::SpendCoins, 1);
    EXPECT_EQ(next, message);
    EXPECT_EQ(next->Value, 1);
    PoolManager::Release(next);
}

TEST_F(MessageDispatcherTest, HandlerReadsPayloadAndMessageIsRecycledAfterIt)
{
    TestModule module;
    IntMessage* sent = nullptr;
    int seen = 0;
    // Starts at the value the test has to disprove, so a handler that never ran fails the check as
    // well.
    bool inPoolDuringHandler = true;
    module.RegisterHandler<MessageId::SpendCoins>([&](IntMessage& m) {
        seen = m.Value;
        inPoolDuringHandler = m.InPool();
        return IntResult::True();
    });
    sent = IntMessage::Create(MessageId::SpendCoins, 30);
    IMessageResult* result = MessageSender::Send(sent);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->AsBool());
    EXPECT_EQ(seen, 30);
    EXPECT_FALSE(inPoolDuringHandler);
    EXPECT_TRUE(sent->InPool());
    // Recycling clears the payload, 30 to 0, so a handler that needs the value later has to copy
    // it during the call.
    EXPECT_EQ(sent->Value, 0);
}

TEST_F(MessageDispatcherTest, ResultsLiveUntilTheNextTickAndAreThenRecycled)
{
    TestModule module;
    module.RegisterHandler<MessageId::QueryCoins>([](SignalMessage&) { return IntResult::Create(120); });
    // A null answer between the two queries: it must neither end the life of the first result nor
    // count as a queued one.
    module.RegisterHandler<MessageId::OpenShopWnd>([](SignalMessage&) { return nullptr; });

    IMessageResult* first = MessageSender::Send<MessageId::QueryCoins>();
    EXPECT_EQ(MessageSender::Send<MessageId::OpenShopWnd>(), nullptr);
    IMessageResult* second = MessageSender::Send<MessageId::QueryCoins>();
    ASSERT_NE(first, nullptr);
    // Two different objects show that the first was not back in the pool when the second was asked
    // for.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->AsInt(), 120);  // still readable later in the same frame
    EXPECT_FALSE(first->InPool());

    // The tick ends the life of both queued answers; pointers kept from earlier sends must not be
    // read as answers after it.
    EXPECT_TRUE(dispatcher.Tick(16));
    EXPECT_TRUE(first->InPool());
    EXPECT_TRUE(second->InPool());
    EXPECT_EQ(PoolManager::FindPool<IntResult>()->RestingCount(), 2);
    // Oldest first: the next answer reuses the first result object.
    EXPECT_EQ(MessageSender::Send<MessageId::QueryCoins>(), first);
}

TEST_F(MessageDispatcherTest, DuplicateRegistrationKeepsTheFirstHandler)
{
    TestModule module;
    std::vector<std::string> calls;
    module.RegisterHandler<MessageId::ShowSplash>([&](SignalMessage&) {
        calls.push_back("A");
        return IntResult::False();
    });
    // A second handler for the same id in the same module is dropped, not appended and not swapped
    // in, so only "A" is logged. Two handlers for one id need two modules, as in the next test.
    module.RegisterHandler<MessageId::ShowSplash>([&](SignalMessage&) {
        calls.push_back("B");
        return IntResult::False();
    });
    MessageSender::Send<MessageId::ShowSplash>();
    EXPECT_EQ(calls, std::vector<std::string> { "A" });
}

TEST_F(MessageDispatcherTest, EveryTableRunsInOrderAndTheLastAnswerWins)
{
    TestModule first;
    TestModule second;
    std::vector<std::string> calls;
    first.RegisterHandler<MessageId::QueryCoins>([&](SignalMessage&) {
        calls.push_back("first");
        return IntResult::Create(1);
    });
    second.RegisterHandler<MessageId::QueryCoins>([&](SignalMessage&) {
        calls.push_back("second");
        return IntResult::Create(2);
    });
    IMessageResult* result = MessageSender::Send<MessageId::QueryCoins>();
    // An answer does not stop the walk: both tables run, in the order in which the modules were
    // constructed.
    EXPECT_EQ(calls, (std::vector<std::string> { "first", "second" }));
    ASSERT_NE(result, nullptr);
    // The second table's 2 replaces the first table's 1 as the value returned to the sender.
    EXPECT_EQ(result->AsInt(), 2);

    dispatcher.Tick(16);
    EXPECT_EQ(PoolManager::FindPool<IntResult>()->RestingCount(), 2);  // both were queued
}

TEST_F(MessageDispatcherTest, KeepResultFalseAnswersIntZeroOrNone)
{
    TestModule module;
    module.RegisterHandler<MessageId::QueryRated>([](SignalMessage&) { return BoolResult::Create(true); });
    module.RegisterHandler<MessageId::ShowWelcomeBack>([](SignalMessage&) {});

    // With false as the second argument the sender learns only that the message was handled: both
    // the true of QueryRated and the missing answer of ShowWelcomeBack come back as an IntResult
    // of 0.
    for (MessageId id : { MessageId::QueryRated, MessageId::ShowWelcomeBack }) {
        IMessageResult* result = dispatcher.Dispatch(SignalMessage::Create(id), false);
        // dynamic_cast also yields null for a null result, so this one check covers both a missing
        // answer and one of another kind.
        ASSERT_NE(dynamic_cast<IntResult*>(result), nullptr);
        EXPECT_EQ(result->AsInt(), 0);
    }
    // The handler's own answer went back to its pool at once.
    EXPECT_EQ(PoolManager::FindPool<BoolResult>()->RestingCount(), 1);
    // No table takes WindowIdle, so null still tells an unhandled message from a handled one.
    EXPECT_EQ(dispatcher.Dispatch(SignalMessage::Create(MessageId::WindowIdle), false), nullptr);
}

TEST_F(MessageDispatcherTest, NestedSendsRecycleTheirOwnMessageAndKeepTheOuterOne)
{
    TestModule module;
    int innerValue = 0;
    int outerValueAfterInner = 0;
    bool outerInPoolAfterInner = true;
    module.RegisterHandler<MessageId::AddCoins>([&](IntMessage& m) {
        // The inner send runs while the outer message is still in use. Both are IntMessages from
        // the same pool, so releasing the wrong one would clear the 80 that is read below.
        IMessageResult* inner = MessageSender::Send<MessageId::CoinsChanged>(500);
        // The -1 keeps a missing inner answer apart from any value the inner handler could have
        // passed on here.
        innerValue = inner ? inner->AsInt() : -1;
        outerValueAfterInner = m.Value;
        outerInPoolAfterInner = m.InPool();
        return IntResult::True();
    });
    module.RegisterHandler<MessageId::CoinsChanged>([](IntMessage& m) {
        return IntResult::Create(m.Value);
    });

    IMessageResult* result = MessageSender::Send<MessageId::AddCoins>(80);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->AsBool());
    EXPECT_EQ(innerValue, 500);
    EXPECT_EQ(outerValueAfterInner, 80);
    EXPECT_FALSE(outerInPoolAfterInner);
    // Two IntMessages were out at the same time, so the pool had to make two, and both are resting
    // again.
    EXPECT_EQ(PoolManager::FindPool<IntMessage>()->RestingCount(), 2);
}

TEST_F(MessageDispatcherTest, TablesRegisteredDuringADispatchAreVisitedByIt)
{
    std::vector<std::string> calls;
    // Owns the module made inside the handler. Without an owner it would be destroyed when the
    // handler returns, and its table would leave the dispatcher before the walk reached it.
    std::vector<std::unique_ptr<TestModule>> secondStage;
    TestModule host;
    host.RegisterHandler<MessageId::InitModules>([&](SignalMessage&) {
        calls.push_back("host");
        // Construction appends a table to the list the dispatcher is walking right now. The
        // handler is added just after that, still in time, because the walk moves on only when the
        // host's handler has returned.
        auto module = std::make_unique<TestModule>();
        module->RegisterHandler<MessageId::InitModules>([&](SignalMessage&) {
            calls.push_back("created");
            return IntResult::Create(2);
        });
        secondStage.push_back(std::move(module));
        return IntResult::True();
    });

    IMessageResult* result = MessageSender::Send<MessageId::InitModules>();
    EXPECT_EQ(calls, (std::vector<std::string> { "host", "created" }));
    ASSERT_NE(result, nullptr);
    // The table added last also answers last, so its 2 replaces the host's True.
    EXPECT_EQ(result->AsInt(), 2);
    EXPECT_EQ(dispatcher.TableCount(), 2);
}

TEST_F(MessageDispatcherTest, DeferredModulesJoinWhenTheyChooseInThatOrder)
{
    std::vector<std::string> calls;
    // Built first but not joined, so being constructed early gives it no place in the order.
    TestModule host(MessageModule::Registration::Deferred);
    host.RegisterHandler<MessageId::StartLevel>([&](Int3Message&) {
        calls.push_back("host");
    });
    LateModule late(calls);
    EXPECT_EQ(dispatcher.TableCount(), 1);

    // Only the late module is registered at this point, so this send logs a single "late".
    MessageSender::Send<MessageId::StartLevel>(1, 2, 3);
    // The host joins behind the late module, so the second send logs "late" and then "host".
    host.RegisterWithDispatcher();
    MessageSender::Send<MessageId::StartLevel>(1, 2, 3);
    EXPECT_EQ(calls, (std::vector<std::string> { "late", "late", "host" }));
}

TEST_F(MessageDispatcherTest, RemovedAndClearedHandlersNoLongerAnswer)
{
    TestModule module;
    // The untyped table the dispatcher sees, with every id of the range (sent
    // untyped below): enough ids to grow the index several times and collide in it.
    IMessageHandlerTable& table = module;
    for (std::uint16_t id = 1; id <= 275; ++id)
        table.RegisterHandler(id, [id](IMessage&) { return IntResult::Create(id); });
    module.RemoveHandler(MessageId::QueryCoins);
    // The second removal finds nothing under the id and has to leave the other handlers as they
    // are, which the loop below checks.
    module.RemoveHandler(MessageId::QueryCoins);

    for (std::uint16_t id = 1; id <= 275; ++id) {
        const MessageHandler* handler = table.TryGetHandler(id);
        if (id == static_cast<std::uint16_t>(MessageId::QueryCoins)) {
            EXPECT_EQ(handler, nullptr);
            continue;
        }
        ASSERT_NE(handler, nullptr) << id;
        // Each id travels as a SignalMessage whatever its own payload kind is; that works here
        // because these handlers take a plain IMessage and never read a payload.
        IMessageResult* result = MessageSender::Send(SignalMessage::Create(static_cast<MessageId>(id)));
        ASSERT_NE(result, nullptr) << id;
        EXPECT_EQ(result->AsInt(), id);
    }
    EXPECT_EQ(table.TryGetHandler(static_cast<std::uint16_t>(999)), nullptr);

    module.ClearHandlers();
    EXPECT_EQ(MessageSender::Send<MessageId::AddCoins>(1), nullptr);
    // Clearing empties the module but leaves its table with the dispatcher, so a handler added
    // afterwards answers without a new registration.
    module.RegisterHandler<MessageId::AddCoins>([](IntMessage&) { return IntResult::True(); });
    EXPECT_NE(MessageSender::Send<MessageId::AddCoins>(1), nullptr);
}

TEST_F(MessageDispatcherTest, IdsThatShareAFilterBitStillMissEachOther)
{
    TestModule module;
    // 265 and 9 differ by 256; 521 and 9 by 512.
    IMessageHandlerTable& table = module;
    // 265 is 256 + 9 and 521 is 2 * 256 + 9, so their low eight bits are equal and only a
    // comparison of the full id can tell them apart.
    table.RegisterHandler(265, [](IMessage&) { return IntResult::Create(265); });
    table.RegisterHandler(521, [](IMessage&) { return IntResult::Create(521); });
    EXPECT_EQ(MessageSender::Send<MessageId::OpenThemeWnd>(0), nullptr);
    // 777 is 3 * 256 + 9, a further id with the same low bits, and nothing is registered under it.
    EXPECT_EQ(table.TryGetHandler(static_cast<std::uint16_t>(777)), nullptr);
    // StartLevel is id 265, so the answer has to come from that handler and not from its neighbour
    // 521.
    IMessageResult* result = MessageSender::Send(Int3Message::Create(MessageId::StartLevel, 1, 0, 0));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->AsInt(), 265);
}

// A table that is not a MessageModule: the dispatcher asks it through the interface.
class SingleHandlerTable : public IMessageHandlerTable {
public:
    void RegisterHandler(std::uint16_t id, MessageHandler handler) override
    {
        // There is a single slot, so a later registration replaces the earlier one, unlike a
        // MessageModule, which keeps the first.
        m_id = id;
        m_handler = std::move(handler);
    }
    void RemoveHandler(std::uint16_t) override { m_handler = nullptr; }
    const MessageHandler* TryGetHandler(std::uint16_t id) const override
    {
        // Both conditions count: after a removal m_id still matches while the handler is empty.
        // The returned pointer refers to the member, so it is good only as long as the table
        // lives.
        return id == m_id && m_handler ? &m_handler : nullptr;
    }

private:
    std::uint16_t m_id = 0;
    MessageHandler m_handler;
};

TEST_F(MessageDispatcherTest, OtherTableKindsAreAskedThroughTheInterface)
{
    SingleHandlerTable table;
    table.RegisterHandler(static_cast<std::uint16_t>(MessageId::QueryCoins),
                          [](IMessage&) { return IntResult::Create(64); });
    // This kind of table does not join by itself, so the test adds it and takes it out again by
    // hand.
    dispatcher.RegisterTable(&table);
    EXPECT_EQ(MessageSender::CoinCount(), 64);
    EXPECT_EQ(MessageSender::Send<MessageId::AddCoins>(1), nullptr);
    // The table is a local and dies before the fixture's dispatcher, so it has to leave before the
    // test ends.
    dispatcher.UnregisterTable(&table);
    EXPECT_EQ(MessageSender::CoinCount(), 0);
}

TEST_F(MessageDispatcherTest, TablesLeaveOnUnregisterReleaseAndDestruction)
{
    auto module = std::make_unique<TestModule>();
    module->RegisterHandler<MessageId::QueryCoins>([](SignalMessage&) { return IntResult::Create(3); });
    dispatcher.RegisterTable(module.get());  // no duplicate check: now twice
    EXPECT_EQ(dispatcher.TableCount(), 2);
    // Takes out one entry for each call: of the two entries one stays, and the module keeps
    // answering.
    dispatcher.UnregisterTable(module.get());
    EXPECT_EQ(dispatcher.TableCount(), 1);
    EXPECT_EQ(MessageSender::CoinCount(), 3);

    // The module's destructor removes the entry that is left, so the dispatcher keeps no pointer
    // to a dead module.
    module.reset();
    EXPECT_EQ(dispatcher.TableCount(), 0);
    EXPECT_EQ(MessageSender::CoinCount(), 0);

    TestModule other;
    // Release empties the list while the module is still alive; its destructor then runs with no
    // entry left to remove.
    dispatcher.Release();
    EXPECT_EQ(dispatcher.TableCount(), 0);
}

TEST(MessageDispatcherLifetime, SendWithoutADispatcherRecyclesAndAnswersNone)
{
    PoolManager pools;
    {
        MessageDispatcher dispatcher;
        EXPECT_EQ(MessageDispatcher::Current(), &dispatcher);
    }
    EXPECT_EQ(MessageDispatcher::Current(), nullptr);
    IntMessage* message = IntMessage::Create(MessageId::AddCoins, 5);
    // The sender recycles the message even when there is nobody to dispatch it, so a caller never
    // has to release what it has sent.
    EXPECT_EQ(MessageSender::Send(message), nullptr);
    EXPECT_TRUE(message->InPool());
}

TEST(MessageDispatcherLifetime, DestroyingTheDispatcherRecyclesQueuedResults)
{
    PoolManager pools;
    IMessageResult* result = nullptr;
    {
        // Declared before the module, so the module leaves first and the dispatcher is destroyed
        // with only the queued result left.
        MessageDispatcher dispatcher;
        MessageModule module;
        module.RegisterHandler<MessageId::QueryCoins>([](SignalMessage&) { return IntResult::Create(1); });
        result = MessageSender::Send<MessageId::QueryCoins>();
        ASSERT_NE(result, nullptr);
    }
    // No Tick has run, so it was the destructor that returned the result. The pointer is still
    // readable because the pools outlive the inner scope.
    EXPECT_TRUE(result->InPool());
}

} // namespace

namespace {

// A message built by hand in another kind than its id's is a caller's error:
// debug builds stop at the dispatch instead of letting the handler read it.
TEST(MessageDispatcherDeathTest, AMessageOfAnotherKindThanItsIdsStopsADebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "the kind check is compiled only into debug builds";
#else
    // In this style the child process starts the test program afresh and runs it up to the death
    // test, instead of going on from a forked copy of this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in the child, so it builds pools and a dispatcher of its own. AddCoins is
    // bound to IntMessage but is sent as a LongMessage holding 2^40, more than a 32-bit int can
    // hold. The last argument is a pattern that the child's error output has to match.
    EXPECT_DEATH(
        {
            PoolManager pools;
            MessageDispatcher dispatcher;
            TestModule module;
            module.RegisterHandler<MessageId::AddCoins>([](IntMessage&) { return IntResult::True(); });
            MessageSender::Send(LongMessage::Create(MessageId::AddCoins, std::int64_t { 1 } << 40));
        },
        "another payload kind than its id's");
#endif
}

} // namespace
