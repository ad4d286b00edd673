/*
 * Checks what the MessageSender shortcuts and typed sends put on the wire and what they hand back.
 * The fixture sets a recorder beside a live dispatcher: Watch gives an id a handler, with an
 * answer of the test's choice if it needs one, and the test then reads the recorded ids, numbers
 * and texts. An id has to be watched before the send, because one without a handler leaves no
 * record and gets no answer. Ad requests are tested in both states, since an unhandled one is
 * answered by the sender and a handled one by its handler.
 */
#include "game/core/MessageSender.h"

#include "game/core/MessageDispatcher.h"
#include "game/core/MessageResults.h"
#include "game/core/PoolManager.h"
#include "game/tasks/TaskData.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace {

class MessageSenderTest : public ::testing::Test {
protected:
    PoolManager pools;
    MessageDispatcher dispatcher;
    // Declared last and therefore destroyed first, while the dispatcher and the pools are still
    // there.
    MessageRecorder recorder;
};

TEST_F(MessageSenderTest, GrantCoinsReportsTheIncomeOnlyWithASource)
{
    recorder.Watch<MessageId::AddCoins>();
    recorder.Watch<MessageId::AnalyticsEvent>();

    // With an empty source the coins are added but no income event follows, so one record is all
    // there is.
    MessageSender::GrantCoins(50, "");
    // ASSERT and not EXPECT, because the next line indexes the list and would read past its end if
    // nothing had arrived.
    ASSERT_EQ(recorder.All().size(), 1u);
    EXPECT_EQ(recorder.All()[0].ints, std::vector<int> { 50 });

    MessageSender::GrantCoins(20, "GameOver");
    // The list still holds the first grant, so the second grant adds two entries, with the coins
    // ahead of the event.
    EXPECT_EQ(recorder.Ids(), (std::vector<MessageId> { MessageId::AddCoins, MessageId::AddCoins,
                                                         MessageId::AnalyticsEvent }));
    EXPECT_EQ(recorder.All()[1].ints, std::vector<int> { 20 });
    // The record joins the event name and its argument with a bar; the source given to GrantCoins
    // is that argument.
    EXPECT_EQ(recorder.All()[2].text, "InCome|GameOver");
}

TEST_F(MessageSenderTest, QueriesWithoutAHandlerReadAsNoAnswer)
{
    // No answer has to read as false and 0, so callers need no null check of their own.
    EXPECT_FALSE(MessageSender::VideoReady());
    EXPECT_EQ(MessageSender::CoinCount(), 0);
    // An ad request nobody takes still answers its caller, once, with false.
    std::vector<bool> answers;
    MessageSender::RequestVideo([&](bool paid) { answers.push_back(paid); });
    MessageSender::RequestInterstitial([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, (std::vector<bool> { false, false }));

    // The same queries again, now with handlers, to show that the defaults above came from the
    // missing answer and not from the shortcuts themselves.
    recorder.Watch<MessageId::QueryRewardedReady>([](SignalMessage&) { return IntResult::True(); });
    recorder.Watch<MessageId::QueryCoins>([](SignalMessage&) { return IntResult::Create(345); });
    EXPECT_TRUE(MessageSender::VideoReady());
    EXPECT_EQ(MessageSender::CoinCount(), 345);
}

// A video or an interstitial nobody can show answers no at once, so the
// caller's way on (a restart, a reward that is not paid) never waits; a
// module that takes the request answers when it is done, and only then.
TEST_F(MessageSenderTest, RequestsThatNoModuleHandlesAnswerNoAtOnce)
{
    std::vector<std::string> answers;
    MessageSender::RequestVideo([&](bool ok) { answers.push_back(ok ? "video yes" : "video no"); });
    MessageSender::RequestInterstitial([&](bool ok) { answers.push_back(ok ? "inter yes" : "inter no"); });
    EXPECT_EQ(answers, (std::vector<std::string> { "video no", "inter no" }));
    // Nothing is watched yet, so the two refusals came from the sender and no handler saw the
    // requests.
    EXPECT_TRUE(recorder.All().empty());

    recorder.Watch<MessageId::ShowRewardedVideo>(); // keeps the callback, answers later
    answers.clear();
    MessageSender::RequestVideo([&](bool ok) { answers.push_back(ok ? "video yes" : "video no"); });
    // The request now has a handler, so the sender must not answer on its own, or the caller would
    // hear a no first and a yes later.
    EXPECT_TRUE(answers.empty());
    // The send returned long ago and its message is recycled, so it is the callback kept in the
    // record that runs here. at() throws if the request was never recorded.
    recorder.Of(MessageId::ShowRewardedVideo).at(0).callback(true);
    EXPECT_EQ(answers, (std::vector<std::string> { "video yes" }));
}

TEST_F(MessageSenderTest, ShortcutsSendTheirIdsAndPayloads)
{
    std::vector<bool> callbacks;
    // Plays a module that finishes the ad inside the handler itself, before the send returns.
    auto runCallback = [](CallbackMessage& m) {
        m.Callback(true);
        // False is still an answer, so the request counts as taken and the sender adds no refusal:
        // each callback is heard once, with true.
        return IntResult::False();
    };
    recorder.Watch<MessageId::ShowRewardedVideo>(runCallback);
    recorder.Watch<MessageId::ShowInterstitial>(runCallback);
    recorder.Watch<MessageId::SpendCoins>([](IntMessage&) { return IntResult::False(); });
    recorder.Watch<MessageId::PlaySound>();
    recorder.Watch<MessageId::AnalyticsEvent>();

    MessageSender::RequestVideo([&](bool ok) { callbacks.push_back(ok); });
    MessageSender::RequestInterstitial([&](bool ok) { callbacks.push_back(ok); });
    MessageSender::ChargeCoins(15);
    MessageSender::PlaySfx("click");
    MessageSender::TrackEvent("Theme", "Bg3");

    // The checks below index the records by this order, for example 2 for SpendCoins and 4 for the
    // event.
    EXPECT_EQ(recorder.Ids(), (std::vector<MessageId> { MessageId::ShowRewardedVideo, MessageId::ShowInterstitial,
                                                         MessageId::SpendCoins, MessageId::PlaySound,
                                                         MessageId::AnalyticsEvent }));
    EXPECT_EQ(callbacks, (std::vector<bool> { true, true }));
    EXPECT_EQ(recorder.All()[2].ints, std::vector<int> { 15 });
    EXPECT_EQ(recorder.All()[3].text, "click");
    EXPECT_EQ(recorder.All()[4].text, "Theme|Bg3");
}

TEST_F(MessageSenderTest, FlyCoinsCarriesEveryFieldOfTheFlight)
{
    bool done = false;
    // A made-up address that is only compared and never dereferenced, so no real object is needed.
    auto* target = reinterpret_cast<engine::GObject*>(0x10);
    recorder.Watch<MessageId::FlyItem>([&](FlyItemMessage& fly) {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(fly.From, (engine::Vec2 { 360, 640 }));
        EXPECT_EQ(fly.To, (engine::Vec2 { 600, 80 }));
        EXPECT_EQ(fly.Target, target);
        EXPECT_FLOAT_EQ(fly.StartScale, 1.6f);
        EXPECT_EQ(fly.Count, 7);
        EXPECT_EQ(fly.CurveOffset, 150);
        // The handler plays the end of the flight; done turning true shows that the caller's
        // callback travelled with the message.
        fly.Done();
        return IntResult::True();
    });
    MessageSender::FlyCoins({ 360, 640 }, { 600, 80 }, [&] { done = true; }, target, 1.6f, "ui://PT/zuan", 7, 150);
    // The expectations inside the handler prove nothing if it never runs, so the count makes sure
    // that it ran once.
    ASSERT_EQ(recorder.Count(MessageId::FlyItem), 1);
    EXPECT_EQ(recorder.All()[0].text, "ui://PT/zuan");
    EXPECT_TRUE(done);
}

// A typed send builds the kind its id is bound to, with the fields in order,
// and hands back the answer as that id's result kind.
TEST_F(MessageSenderTest, TypedSendsBuildTheKindOfTheirIdAndReturnItsResultKind)
{
    // Checked while compiling: decltype only names the type of the call, so nothing is sent. An id
    // bound to no result, such as StartLevel, returns void, and its answer cannot be used by
    // mistake.
    static_assert(std::is_same_v<decltype(MessageSender::Send<MessageId::QueryRated>()), BoolResult*>);
    static_assert(std::is_same_v<decltype(MessageSender::Send<MessageId::QueryRank2>()), LongResult*>);
    static_assert(std::is_void_v<decltype(MessageSender::Send<MessageId::StartLevel>(1, 2, 3))>);

    std::vector<std::string> kinds;
    TaskData task;
    task._TaskID = 12;
    // 2^40 does not fit into 32 bits, so a score narrowed anywhere on its way would show up in the
    // recorded text.
    const std::int64_t big = std::int64_t { 1 } << 40;
    recorder.Watch<MessageId::StartLevel>([&](Int3Message& m) {
        // Each field gets its own decimal place: 4, 5 and 6 give 400 + 50 + 6 = 456, and two
        // swapped fields would give another number.
        kinds.push_back(m.PoolType().Name() + " " + std::to_string(m.Value1 * 100 + m.Value2 * 10 + m.Value3));
    });
    recorder.Watch<MessageId::ReportScore>([&](StringLongMessage& m) {
        kinds.push_back(m.PoolType().Name() + " " + m.Text + " " + std::to_string(m.Value));
        return IntResult::True();
    });
    recorder.Watch<MessageId::TaskProgress>([&](TaskProgressMessage& m) {
        kinds.push_back(m.PoolType().Name() + " " + std::to_string(static_cast<int>(m.TaskKind)) + " "
                        + std::to_string(m.Amount) + (m.Flag ? " set" : ""));
        return IntResult::False();
    });
    recorder.Watch<MessageId::AchievementReached>([&](TaskDataMessage& m) {
        // The message carries only a pointer to the task, which is valid here because the local
        // task outlives the send.
        kinds.push_back(m.PoolType().Name() + " " + std::to_string(m.TaskItem->_TaskID));
    });
    recorder.Watch<MessageId::OpenShowCoinWnd>([&](CallbackStringMessage& m) {
        kinds.push_back(m.PoolType().Name() + " " + m.Text);
        return IntResult::Create(7);
    });

    MessageSender::Send<MessageId::StartLevel>(4, 5, 6);
    // The returned pointer belongs to the dispatcher's queue. No tick runs in this test, so it can
    // still be read after the later sends.
    IntResult* score = MessageSender::Send<MessageId::ReportScore>("board", big);
    MessageSender::Send<MessageId::TaskProgress>(TaskType::LJ_UseCoin, 30, true);
    MessageSender::Send<MessageId::AchievementReached>(&task);
    IntResult* shown = MessageSender::Send<MessageId::OpenShowCoinWnd>([](bool) {}, std::string("title"));

    EXPECT_EQ(kinds, (std::vector<std::string> { "Int3Message 456", "StringLongMessage board " + std::to_string(big),
                                                 "TaskProgressMessage 13 30 set", "TaskDataMessage 12",
                                                 "CallbackStringMessage title" }));
    ASSERT_NE(score, nullptr);
    // The pointer already has the id's own result kind, so Value is read directly, without a
    // conversion such as AsInt.
    EXPECT_EQ(score->Value, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Value, 7);
}

} // namespace
