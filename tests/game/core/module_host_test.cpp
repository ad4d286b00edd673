#include "game/core/IModule.h"
#include "game/core/ITickable.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageModule.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/ModuleHost.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/core/TimeMgr.h"

#include "support/ComponentRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A module that writes "<name>.init", "<name>.tick" and, on AppFocused, "<name>.focused".
class LoggingModule : public MessageModule, public IModule, public ITickable {
public:
    // The log is held by reference and has to outlive the module.
    LoggingModule(std::string name, Log& log, bool tickable = true)
        : m_name(std::move(name)), m_log(log), m_tickable(tickable)
    {
        RegisterHandler<MessageId::AppFocused>([this](SignalMessage&) {
            m_log.push_back(m_name + ".focused");
        });
    }
    void Init() override { m_log.push_back(m_name + ".init"); }
    void Release() override {}
    bool Tick(int) override
    {
        // The flag only keeps the tick out of the log; by its type the module is an ITickable
        // either way.
        if (m_tickable)
            m_log.push_back(m_name + ".tick");
        return true;
    }

private:
    std::string m_name;
    Log& m_log;
    bool m_tickable;
};

// A plain module that is not tickable.
class QuietModule : public IModule {
public:
    void Init() override {}
    void Release() override {}
};

// Stands in for the splash: in the tick of frame `sendOnTick` it sends InitModules.
class SplashStandIn : public LoggingModule {
public:
    SplashStandIn(Log& log, int sendOnTick, int& answer) : LoggingModule("splash", log), m_sendOn(sendOnTick), m_answer(answer) {}
    bool Tick(int ms) override
    {
        // Logs its own tick before it sends, so "splash.tick" stands ahead of the init lines that
        // the send causes.
        LoggingModule::Tick(ms);
        // Counts from 1, so a value of 2 sends in the second frame. The send is nested in the
        // tick, and its answer is ready before the host goes on to the next module.
        if (++m_ticks == m_sendOn)
            m_answer = MessageSender::Send<MessageId::InitModules>()->AsInt();
        return true;
    }

private:
    int m_sendOn;
    int& m_answer;
    int m_ticks = 0;
};

// A run with a TimeMgr on the host object and a ModuleHost of test stages.
struct HostRun {
    ComponentRun run;
    PoolManager pools;
    Log log;
    // Stays at -1 until the splash has had its answer, which keeps "not sent" apart from an answer
    // of 0.
    int answerInitModules = -1;
    std::unique_ptr<ModuleHost> host;

    // The TimeMgr is in place before Build makes the host, which is then ticked through the frames
    // of the run.
    HostRun() { run.host.AddComponent(std::make_unique<TimeMgr>()); }

    void Build(int splashSendsOnTick)
    {
        // The factories capture this and write into its log and answer, so the HostRun must stay
        // where it is while the host lives.
        host = std::make_unique<ModuleHost>(
            ModuleHost::StageTable{
                {"MessageDispatcher", [] { return std::unique_ptr<IModule>(std::make_unique<MessageDispatcher>()); }},
                {"splash", [this, splashSendsOnTick] { return std::unique_ptr<IModule>(std::make_unique<SplashStandIn>(log, splashSendsOnTick, answerInitModules)); }},
                {"counter", [this] { return std::unique_ptr<IModule>(std::make_unique<LoggingModule>("counter", log)); }},
            },
            ModuleHost::StageTable{
                {"a", [this] { return std::unique_ptr<IModule>(std::make_unique<LoggingModule>("a", log)); }},
                {"quiet", [] { return std::unique_ptr<IModule>(std::make_unique<QuietModule>()); }},
                {"b", [this] { return std::unique_ptr<IModule>(std::make_unique<LoggingModule>("b", log, false)); }},
                {"c", [this] { return std::unique_ptr<IModule>(std::make_unique<LoggingModule>("c", log)); }},
            });
    }

    // The host goes before everything else, while the log, the pools and the run that its modules
    // use still exist.
    ~HostRun() { host.reset(); }
};

TEST(ModuleHost, FirstStageIsBuiltThenInitialisedInTableOrder)
{
    HostRun r;
    // No test here runs 99 frames, so the splash never sends and the second stage is left to the
    // test.
    r.Build(99);
    EXPECT_EQ(r.log, (Log{"splash.init", "counter.init"}));
    EXPECT_FALSE(r.host->SecondStageReady());
    EXPECT_EQ(r.host->ModuleNames(), (std::vector<std::string>{"MessageDispatcher", "splash", "counter"}));
    // The first-stage tables, then the host's own.
    EXPECT_EQ(MessageDispatcher::Current()->TableCount(), 3);
}

TEST(ModuleHost, SecondStageTicksInTheFrameThatInitModulesArrivesAfterTheFirstStage)
{
    HostRun r;
    r.Build(2);
    // Drops the init lines of the first stage, leaving only what the frames write.
    r.log.clear();

    r.run.Frame(16);
    EXPECT_EQ(r.log, (Log{"splash.tick", "counter.tick"}));
    EXPECT_FALSE(r.host->SecondStageReady());

    r.log.clear();
    r.run.Frame(16);
    EXPECT_EQ(r.answerInitModules, 1);
    EXPECT_TRUE(r.host->SecondStageReady());
    // Built and initialised inside the splash's tick, ticked after the first
    // stage in this same frame; non-tickable modules are skipped.
    EXPECT_EQ(r.log, (Log{"splash.tick", "a.init", "b.init", "c.init", "counter.tick", "a.tick", "c.tick"}));

    r.log.clear();
    r.run.Frame(16);
    // The stage was built once: this frame adds ticks of its modules but no further init lines.
    EXPECT_EQ(r.log, (Log{"splash.tick", "counter.tick", "a.tick", "c.tick"}));
}

TEST(ModuleHost, SecondStageTablesFollowTheHostInRegistrationOrder)
{
    HostRun r;
    r.Build(99);
    EXPECT_EQ(MessageSender::Send<MessageId::InitModules>()->AsInt(), 1);
    r.log.clear();
    MessageSender::Send<MessageId::AppFocused>();
    // The second-stage modules joined the dispatcher as they were constructed, so they hear the
    // message after the first stage and in the order of their table.
    EXPECT_EQ(r.log, (Log{"splash.focused", "counter.focused", "a.focused", "b.focused", "c.focused"}));
}

TEST(ModuleHost, ARepeatedInitModulesDoesNotBuildTheSecondStageAgain)
{
    HostRun r;
    r.Build(99);
    EXPECT_EQ(MessageSender::Send<MessageId::InitModules>()->AsInt(), 1);
    // Taken after the first InitModules, so it already includes the second stage and any growth
    // below would come from the repeat.
    const size_t modules = r.host->ModuleNames().size();
    EXPECT_EQ(MessageSender::Send<MessageId::InitModules>()->AsInt(), 1);
    EXPECT_EQ(r.host->ModuleNames().size(), modules);
    // Three tables from splash, counter and the host, and three from a, b and c; the quiet module
    // has no handlers and adds none. A second build would raise the count to 9.
    EXPECT_EQ(MessageDispatcher::Current()->TableCount(), 3 + 3);
}

TEST(ModuleHost, ADestroyedHostIsNoLongerTickedByTimeMgr)
{
    HostRun r;
    r.Build(99);
    // The TimeMgr lives on in the run, so the host has to withdraw from it while being destroyed.
    r.host.reset();
    r.log.clear();
    r.run.Frame(16);  // must not reach the destroyed host
    EXPECT_TRUE(r.log.empty());
}

} // namespace
