/*
 * Checks that Create puts its arguments into the fields of a pooled message in the right order and
 * that Release wipes them all again. The tests go on reading messages after their release, which
 * works because a pool keeps the returned object and does not delete it. The fixture's pool
 * manager has to exist before the first Create.
 */
#include "game/core/Messages.h"

#include "game/core/PoolManager.h"
#include "game/tasks/TaskData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class MessagesTest : public ::testing::Test {
protected:
    PoolManager pools;
};

TEST_F(MessagesTest, ReleaseClearsEveryFieldAndLetsGoOfCapturedState)
{
    // A probe for the callback's lifetime: the use count tells whether a copy of the lambda is
    // still stored somewhere.
    auto captured = std::make_shared<int>(1);
    auto* target = reinterpret_cast<engine::GObject*>(0x20);
    FlyItemMessage* fly = FlyItemMessage::Create(MessageId::FlyItem, engine::Vec2 { 1, 2 }, engine::Vec2 { 3, 4 }, [captured] {}, target,
                                                 1.6f, "ui://PT/zuan", 7, 150);
    EXPECT_EQ(fly->Id(), MessageId::FlyItem);
    // One owner is the local variable, the other is the lambda stored in the message.
    EXPECT_EQ(captured.use_count(), 2);

    PoolManager::Release(fly);
    // The count drops at the release itself. A resting message that kept its callback would hold
    // on to captured objects until its next use.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(fly->Id(), MessageId {});
    EXPECT_EQ(fly->From, engine::Vec2 {});
    EXPECT_EQ(fly->To, engine::Vec2 {});
    EXPECT_FALSE(fly->Done);
    EXPECT_EQ(fly->Target, nullptr);
    EXPECT_EQ(fly->StartScale, 0.0f);
    EXPECT_TRUE(fly->Icon.empty());
    EXPECT_EQ(fly->Count, 0);
    EXPECT_EQ(fly->CurveOffset, 0);
}

TEST_F(MessagesTest, FactoriesFillFieldsInTheirOrder)
{
    TaskData task;
    auto* component = reinterpret_cast<engine::GComponent*>(0x30);

    auto* progress = TaskProgressMessage::Create(MessageId::TaskProgress, TaskType::Daily_GetCoin, 25, true);
    EXPECT_EQ(progress->TaskKind, TaskType::Daily_GetCoin);
    EXPECT_EQ(progress->Amount, 25);
    EXPECT_TRUE(progress->Flag);

    // The flag comes before the point in the arguments.
    auto* vectorBool = VectorBoolMessage::Create(MessageId::WindowIdle, true, engine::Vec2 { 5, 6 });
    EXPECT_TRUE(vectorBool->Flag);
    EXPECT_EQ(vectorBool->Point, (engine::Vec2 { 5, 6 }));

    // 1, 2, 3 and 4 all differ, so a swapped pair of ints could not pass unnoticed.
    auto* withComponent =
        Int2VectorComponentMessage::Create(MessageId::WindowIdle, 1, 2, engine::Vec2 { 3, 4 }, component);
    EXPECT_EQ(withComponent->Value2, 2);
    EXPECT_EQ(withComponent->Component, component);

    auto* taskMessage = TaskDataMessage::Create(MessageId::AchievementReached, &task);
    EXPECT_EQ(taskMessage->TaskItem, &task);

    PoolManager::Release(progress);
    PoolManager::Release(vectorBool);
    PoolManager::Release(withComponent);
    PoolManager::Release(taskMessage);
    // TaskType {} is the value-initialised enum, the state a message has to return to so that no
    // old kind leaks into its next use.
    EXPECT_EQ(progress->TaskKind, TaskType {});
    EXPECT_FALSE(vectorBool->Flag);
    EXPECT_EQ(withComponent->Component, nullptr);
    EXPECT_EQ(taskMessage->TaskItem, nullptr);
}

TEST_F(MessagesTest, EachKindHasItsOwnPool)
{
    IntMessage* single = IntMessage::Create(MessageId::AddCoins, 1);
    PoolManager::Release(single);
    Int2Message* pair = Int2Message::Create(MessageId::Vibrate, 3, 140);
    // The two kinds are unrelated classes, so their pointers can be compared only through the
    // common base.
    EXPECT_NE(static_cast<IMessage*>(pair), static_cast<IMessage*>(single));
    EXPECT_EQ(PoolManager::FindPool<IntMessage>()->RestingCount(), 1);
    // A resting IntMessage was available, yet the pool of Int2Message had to make an object of its
    // own.
    EXPECT_EQ(PoolManager::FindPool<Int2Message>()->Created(), 1);
    PoolManager::Release(pair);
}

} // namespace
