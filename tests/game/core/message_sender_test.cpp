#include "game/core/MessageSender.h"

#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/PoolManager.h"
#include "game/tasks/TaskData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace {

// Records every message of the ids it is told to watch.
class Recorder : public MessageModule {
public:
    struct Seen {
        MessageId id;
        std::type_index kind;
        std::string text;  // a summary of the payload
    };

    void Watch(MessageId id, std::function<std::string(IMessage&)> describe = {},
               std::function<IMessageResult*()> answer = {})
    {
        RegisterHandler(id, [this, id, describe, answer](IMessage& m) -> IMessageResult* {
            seen.push_back({ id, typeid(m), describe ? describe(m) : std::string() });
            return answer ? answer() : nullptr;
        });
    }

    std::vector<Seen> seen;
};

template <class Kind>
Kind& As(IMessage& m)
{
    return static_cast<Kind&>(m);
}

class MessageSenderTest : public ::testing::Test {
protected:
    PoolManager pools;
    MessageDispatcher dispatcher;
    Recorder recorder;
};

TEST_F(MessageSenderTest, GrantCoinsReportsTheIncomeOnlyWithASource)
{
    recorder.Watch(MessageId::AddCoins, [](IMessage& m) { return std::to_string(As<IntMessage>(m).Value); });
    recorder.Watch(MessageId::AnalyticsEvent, [](IMessage& m) {
        return As<String2Message>(m).Text1 + "=" + As<String2Message>(m).Text2;
    });

    MessageSender::GrantCoins(50, "");
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].text, "50");

    MessageSender::GrantCoins(20, "GameOver");
    ASSERT_EQ(recorder.seen.size(), 3u);
    EXPECT_EQ(recorder.seen[1].id, MessageId::AddCoins);
    EXPECT_EQ(recorder.seen[1].text, "20");
    EXPECT_EQ(recorder.seen[2].id, MessageId::AnalyticsEvent);
    EXPECT_EQ(recorder.seen[2].text, "InCome=GameOver");
}

TEST_F(MessageSenderTest, QueriesWithoutAHandlerReadAsNoAnswer)
{
    EXPECT_FALSE(MessageSender::VideoReady());
    EXPECT_EQ(MessageSender::CoinCount(), 0);

    recorder.Watch(MessageId::QueryRewardedReady, {}, [] { return IntResult::True(); });
    recorder.Watch(MessageId::QueryCoins, {}, [] { return IntResult::Create(345); });
    EXPECT_TRUE(MessageSender::VideoReady());
    EXPECT_EQ(MessageSender::CoinCount(), 345);
}

TEST_F(MessageSenderTest, ShortcutsSendTheirIdsAndPayloads)
{
    std::vector<bool> callbacks;
    auto runCallback = [](IMessage& m) {
        As<CallbackMessage>(m).Callback(true);
        return std::string();
    };
    recorder.Watch(MessageId::ShowRewardedVideo, runCallback);
    recorder.Watch(MessageId::ShowInterstitial, runCallback);
    recorder.Watch(MessageId::SpendCoins, [](IMessage& m) { return std::to_string(As<IntMessage>(m).Value); },
                   [] { return IntResult::False(); });
    recorder.Watch(MessageId::PlaySound, [](IMessage& m) { return As<StringMessage>(m).Text; });
    recorder.Watch(MessageId::AnalyticsEvent, [](IMessage& m) {
        return As<String2Message>(m).Text1 + "=" + As<String2Message>(m).Text2;
    });

    MessageSender::RequestVideo([&](bool ok) { callbacks.push_back(ok); });
    MessageSender::RequestInterstitial([&](bool ok) { callbacks.push_back(ok); });
    MessageSender::ChargeCoins(15);
    MessageSender::PlaySfx("click");
    MessageSender::TrackEvent("Theme", "Bg3");

    ASSERT_EQ(recorder.seen.size(), 5u);
    EXPECT_EQ(recorder.seen[0].id, MessageId::ShowRewardedVideo);
    EXPECT_EQ(recorder.seen[1].id, MessageId::ShowInterstitial);
    EXPECT_EQ(callbacks, (std::vector<bool> { true, true }));
    EXPECT_EQ(recorder.seen[2].text, "15");
    EXPECT_EQ(recorder.seen[3].text, "click");
    EXPECT_EQ(recorder.seen[4].text, "Theme=Bg3");
}

TEST_F(MessageSenderTest, FlyCoinsCarriesEveryFieldOfTheFlight)
{
    bool done = false;
    auto* target = reinterpret_cast<engine::GObject*>(0x10);
    recorder.Watch(MessageId::FlyItem, [&](IMessage& m) {
        auto& fly = As<FlyItemMessage>(m);
        EXPECT_EQ(fly.From, (engine::Vec2 { 360, 640 }));
        EXPECT_EQ(fly.To, (engine::Vec2 { 600, 80 }));
        EXPECT_EQ(fly.Target, target);
        EXPECT_FLOAT_EQ(fly.StartScale, 1.6f);
        EXPECT_EQ(fly.Count, 7);
        EXPECT_EQ(fly.CurveOffset, 150);
        fly.Done();
        return fly.Icon;
    });
    MessageSender::FlyCoins({ 360, 640 }, { 600, 80 }, [&] { done = true; }, target, 1.6f, "ui://PT/zuan", 7, 150);
    ASSERT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(recorder.seen[0].text, "ui://PT/zuan");
    EXPECT_TRUE(done);
}

// Each overload builds the kind its arguments name, with the fields in order.
TEST_F(MessageSenderTest, EachOverloadBuildsItsKind)
{
    const MessageId id = MessageId::WindowIdle;
    recorder.Watch(id, [](IMessage& m) -> std::string {
        const std::type_index kind = typeid(m);
        if (kind == typeid(IntMessage)) return std::to_string(As<IntMessage>(m).Value);
        if (kind == typeid(Int2Message)) {
            auto& k = As<Int2Message>(m);
            return std::to_string(k.Value1) + "," + std::to_string(k.Value2);
        }
        if (kind == typeid(Int2BoolMessage)) {
            auto& k = As<Int2BoolMessage>(m);
            return std::to_string(k.Value1) + "," + std::to_string(k.Value2) + "," + (k.Flag ? "T" : "F");
        }
        if (kind == typeid(Int3Message)) {
            auto& k = As<Int3Message>(m);
            return std::to_string(k.Value1) + "," + std::to_string(k.Value2) + "," + std::to_string(k.Value3);
        }
        if (kind == typeid(Int4Message)) return std::to_string(As<Int4Message>(m).Value4);
        if (kind == typeid(LongMessage)) return std::to_string(As<LongMessage>(m).Value);
        if (kind == typeid(StringMessage)) return As<StringMessage>(m).Text;
        if (kind == typeid(String2Message)) return As<String2Message>(m).Text1 + As<String2Message>(m).Text2;
        if (kind == typeid(StringLongMessage))
            return As<StringLongMessage>(m).Text + std::to_string(As<StringLongMessage>(m).Value);
        if (kind == typeid(VectorBoolMessage)) {
            auto& k = As<VectorBoolMessage>(m);
            return std::to_string(static_cast<int>(k.Point.x)) + (k.Flag ? "T" : "F");
        }
        if (kind == typeid(IntVectorMessage)) return std::to_string(static_cast<int>(As<IntVectorMessage>(m).Point.y));
        if (kind == typeid(TaskDataMessage)) return std::to_string(As<TaskDataMessage>(m).TaskItem->_TaskID);
        if (kind == typeid(TaskProgressMessage)) {
            auto& k = As<TaskProgressMessage>(m);
            return std::to_string(static_cast<int>(k.TaskKind)) + "," + std::to_string(k.Amount);
        }
        if (kind == typeid(CallbackStringMessage)) return As<CallbackStringMessage>(m).Text;
        return "";
    });

    TaskData task;
    task._TaskID = 12;
    const std::int64_t big = std::int64_t { 1 } << 40;
    struct Case {
        std::function<void()> send;
        std::type_index kind;
        std::string payload;
    };
    const std::vector<Case> cases = {
        { [&] { MessageSender::Send(id); }, typeid(SignalMessage), "" },
        { [&] { MessageSender::Send(id, 0); }, typeid(IntMessage), "0" },
        { [&] { MessageSender::Send(id, 3, 4); }, typeid(Int2Message), "3,4" },
        { [&] { MessageSender::Send(id, 3, 4, true); }, typeid(Int2BoolMessage), "3,4,T" },
        { [&] { MessageSender::Send(id, 3, 4, 5); }, typeid(Int3Message), "3,4,5" },
        { [&] { MessageSender::Send(id, 3, 4, [] {}); }, typeid(Int2ActionMessage), "" },
        { [&] { MessageSender::Send(id, 1, 2, 3, 9); }, typeid(Int4Message), "9" },
        { [&] { MessageSender::Send(id, big); }, typeid(LongMessage), std::to_string(big) },
        { [&] { MessageSender::Send(id, "a"); }, typeid(StringMessage), "a" },
        { [&] { MessageSender::Send(id, std::string("s")); }, typeid(StringMessage), "s" },
        { [&] { MessageSender::Send(id, "a", "b"); }, typeid(String2Message), "ab" },
        { [&] { MessageSender::Send(id, "board", big); }, typeid(StringLongMessage), "board" + std::to_string(big) },
        { [&] { MessageSender::Send(id, "t", 1, [] {}); }, typeid(StringIntActionMessage), "" },
        { [&] { MessageSender::Send(id, 1, engine::Vec2 { 2, 3 }); }, typeid(IntVectorMessage), "3" },
        { [&] { MessageSender::Send(id, 1, 2, engine::Vec2 { 2, 3 }); }, typeid(Int2VectorMessage), "" },
        { [&] { MessageSender::Send(id, engine::Vec2 { 2, 3 }); }, typeid(VectorMessage), "" },
        { [&] { MessageSender::Send(id, engine::Vec2 { 8, 3 }, true); }, typeid(VectorBoolMessage), "8T" },
        { [&] { MessageSender::Send(id, engine::Vec2 {}, engine::Vec2 {}, [] {}); },
          typeid(VectorPairActionMessage), "" },
        { [&] { MessageSender::Send(id, task); }, typeid(TaskDataMessage), "12" },
        { [&] { MessageSender::Send(id, TaskType::LJ_UseCoin, 30, true); }, typeid(TaskProgressMessage), "13,30" },
        { [&] { MessageSender::Send(id, [](bool) {}); }, typeid(CallbackMessage), "" },
        { [&] { MessageSender::Send(id, [](bool) {}, "title"); }, typeid(CallbackStringMessage), "title" },
    };
    for (const Case& c : cases) {
        recorder.seen.clear();
        c.send();
        ASSERT_EQ(recorder.seen.size(), 1u);
        EXPECT_EQ(recorder.seen[0].kind, c.kind) << c.payload;
        EXPECT_EQ(recorder.seen[0].text, c.payload) << c.kind.name();
    }
}

} // namespace
