/*
 * Checks a write-behind cache over the key-value store: values read are kept, and values written
 * wait until one batch carries them out about once a second. The tests play frames through
 * ComponentRun and inspect the batches that reached a RecordingStore. Static calls go to the
 * newest live PlayerPrefsMgr, which the run's host owns as a component. A flush also comes on
 * request and when the game quits, pauses or loses focus, and a refused batch stays pending.
 */
#include "game/core/PlayerPrefsMgr.h"

#include "engine/core/Log.h"
#include "support/ComponentRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Entry = engine::KeyValueStore::Entry;

// A MemoryStore that records every batch and can be told to refuse them.
class RecordingStore final : public engine::KeyValueStore {
public:
    // Only GetInt and GetString count as reads, so a test can tell a cache hit from a store
    // access. HasKey leaves the count alone.
    std::optional<int> GetInt(std::string_view key) override { ++reads; return m_values.GetInt(key); }
    std::optional<std::string> GetString(std::string_view key) override { ++reads; return m_values.GetString(key); }
    bool HasKey(std::string_view key) override { return m_values.HasKey(key); }
    bool SetInt(std::string_view key, int value) override { return m_values.SetInt(key, value); }
    bool SetString(std::string_view key, std::string_view value) override { return m_values.SetString(key, value); }
    bool DeleteKey(std::string_view key) override { return m_values.DeleteKey(key); }
    // A refused batch leaves neither a record nor a value, so batches holds just what was passed
    // on. Single writes through SetInt or SetString are not recorded, which lets the tests plant
    // values directly.
    bool WriteBatch(const std::vector<Entry>& entries) override
    {
        if (refuse)
            return false;
        batches.push_back(entries);
        return m_values.WriteBatch(entries);
    }

    std::vector<std::vector<Entry>> batches;
    bool refuse = false;
    int reads = 0;

private:
    engine::MemoryStore m_values;
};

// Text is quoted, so the integer 1 prints as A=1 and the text 1 as A='1'. Comparing the result
// therefore checks type and order as well as value.
std::string Describe(const std::vector<Entry>& batch)
{
    std::string text;
    for (const Entry& entry : batch) {
        text += text.empty() ? "" : " ";
        text += entry.key + "=";
        text += std::holds_alternative<int>(entry.value) ? std::to_string(std::get<int>(entry.value))
                                                         : "'" + std::get<std::string>(entry.value) + "'";
    }
    return text;
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest() : run(&store), prefs(run.host.AddComponent(std::make_unique<PlayerPrefsMgr>())) {}

    std::vector<std::string> Batches() const
    {
        std::vector<std::string> texts;
        for (const auto& batch : store.batches)
            texts.push_back(Describe(batch));
        return texts;
    }

    // Declared before run because run keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    RecordingStore store;
    ComponentRun run;
    // Owned by the host inside run, so it is valid only as long as run is.
    PlayerPrefsMgr* prefs;
};

TEST_F(PlayerPrefsTest, ReadsAreCachedAndWriteNothing)
{
    EXPECT_EQ(PlayerPrefsMgr::GetInt("A", 5), 5);
    // The first miss cached its default of 5, so the new default of 9 has no effect.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("A", 9), 5);
    EXPECT_EQ(PlayerPrefsMgr::GetString("S"), "");
    store.SetInt("B", 3);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("B", 0), 3);
    store.SetInt("B", 4); // a direct write after caching is not seen
    EXPECT_EQ(PlayerPrefsMgr::GetInt("B", 0), 3);
    // One read each for A, S and B; the two repeated calls were answered from the cache.
    EXPECT_EQ(store.reads, 3);
    for (int i = 0; i < 200; ++i)
        run.Frame(16);
    EXPECT_TRUE(store.batches.empty());
}

TEST_F(PlayerPrefsTest, AWriteIsReadBackAtOnceAndStoredAtTheNextFlush)
{
    PlayerPrefsMgr::SetInt("A", 1, false);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("A", 0), 1);
    EXPECT_FALSE(store.HasKey("A"));
    // The value just written is answered from memory, without asking the store.
    EXPECT_EQ(store.reads, 0);

    run.Frame(500);
    EXPECT_TRUE(store.batches.empty());
    // 500 + 499 = 999 ms is still short of a second; the 2 ms frame after it brings 1001.
    run.Frame(499);
    EXPECT_TRUE(store.batches.empty());
    run.Frame(2);
    EXPECT_EQ(Batches(), std::vector<std::string>{"A=1"});
    EXPECT_EQ(store.GetInt("A"), 1);
}

TEST_F(PlayerPrefsTest, OneBatchPerSecondWithLastValuesIntsFirstInFirstChangeOrder)
{
    PlayerPrefsMgr::SetString("lge", "en", false);
    PlayerPrefsMgr::SetInt("B", 1, false);
    PlayerPrefsMgr::SetInt("A", 1, false);
    PlayerPrefsMgr::SetInt("B", 2, false);
    PlayerPrefsMgr::SetString("lge", "zh", false);
    PlayerPrefsMgr::SetString("name", "x", false);
    // Six writes touch four keys. A later write replaces the value but keeps the key's place, so B
    // stays ahead of A.
    EXPECT_EQ(prefs->PendingCount(), 4u);
    // 70 frames of 16 ms make 1120 ms, enough for one timed flush but not for two.
    for (int i = 0; i < 70; ++i)
        run.Frame(16);
    EXPECT_EQ(Batches(), std::vector<std::string>{"B=2 A=1 lge='zh' name='x'"});

    // The next second sends only what changed since.
    PlayerPrefsMgr::SetInt("A", 7, false);
    for (int i = 0; i < 70; ++i)
        run.Frame(16);
    ASSERT_EQ(store.batches.size(), 2u);
    EXPECT_EQ(Describe(store.batches[1]), "A=7");
    EXPECT_EQ(prefs->PendingCount(), 0u);
}

TEST_F(PlayerPrefsTest, FlushNowWritesInTheVeryNextFrame)
{
    run.Frame(16);
    // With the flag set, the batch goes out after 16 ms instead of waiting for the rest of the
    // second.
    PlayerPrefsMgr::SetInt("A", 1, true);
    run.Frame(16);
    EXPECT_EQ(Batches(), std::vector<std::string>{"A=1"});
    // Also when the next frame lasts 0 s.
    RecordingStore otherStore;
    // This newer run takes over the static calls until the test ends.
    ComponentRun fresh(&otherStore);
    fresh.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
    PlayerPrefsMgr::SetString("S", "now", true);
    fresh.Frame(0);
    ASSERT_EQ(otherStore.batches.size(), 1u);
    EXPECT_EQ(Describe(otherStore.batches[0]), "S='now'");
}

TEST_F(PlayerPrefsTest, LeavingTheGameFlushesTheLastSecond)
{
    struct Case {
        const char* name;
        void (*leave)(engine::HostObject&);
        bool flushes;
    };
    const Case cases[] = {
        {"quit", [](engine::HostObject& host) { host.Quit(); }, true},
        {"focus lost", [](engine::HostObject& host) { host.SetFocus(false); }, true},
        {"paused", [](engine::HostObject& host) { host.SetPaused(true); }, true},
        {"focus gained", [](engine::HostObject& host) { host.SetFocus(true); }, false},
        {"resumed", [](engine::HostObject& host) { host.SetPaused(false); }, false},
        {"the app's signal path", [](engine::HostObject&) { PlayerPrefsMgr::FlushPending(); }, true},
    };
    // Each case leaves an integer and a string pending only 16 ms into the second, so a timed
    // flush cannot account for the batch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingStore caseStore;
        ComponentRun fresh(&caseStore);
        fresh.host.AddComponent(std::make_unique<PlayerPrefsMgr>());
        fresh.Frame(16);
        PlayerPrefsMgr::SetInt("VtCoin", 50, false);
        PlayerPrefsMgr::SetString("TaskDataMgrs", "{}", false);
        c.leave(fresh.host);
        EXPECT_EQ(caseStore.batches.size(), c.flushes ? 1u : 0u);
        EXPECT_EQ(caseStore.GetInt("VtCoin").has_value(), c.flushes);
        EXPECT_EQ(caseStore.GetString("TaskDataMgrs").has_value(), c.flushes);
    }
    // Nothing pending: nothing written.
    run.host.Quit();
    EXPECT_TRUE(store.batches.empty());
}

TEST_F(PlayerPrefsTest, ARefusedBatchStaysPendingAndIsRetried)
{
    PlayerPrefsMgr::SetInt("A", 1, false);
    PlayerPrefsMgr::SetString("S", "a", false);
    store.refuse = true;
    {
        engine::LogCapture log;
        // Both this direct flush and the timed one below are refused. The entries must survive
        // both, because nothing else holds the new values.
        EXPECT_FALSE(prefs->FlushNow());
        run.Frame(1001);
        EXPECT_FALSE(log.Lines().empty());
    }
    EXPECT_EQ(prefs->PendingCount(), 2u);
    // Replaces a value that was already refused. A keeps its first place, C joins behind it, and S
    // goes last because integers precede strings.
    PlayerPrefsMgr::SetInt("A", 2, false);
    PlayerPrefsMgr::SetInt("C", 3, false);
    EXPECT_EQ(prefs->PendingCount(), 3u);

    store.refuse = false;
    run.Frame(1001);
    EXPECT_EQ(Batches(), std::vector<std::string>{"A=2 C=3 S='a'"});
    EXPECT_EQ(prefs->PendingCount(), 0u);
}

TEST_F(PlayerPrefsTest, AStoredValueOfTheOtherTypeReadsAsTheDefault)
{
    // No conversion is tried: the text 12 is not read as the number 12, nor the number as text.
    store.SetString("A", "12");
    store.SetInt("S", 12);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("A", 4), 4);
    EXPECT_EQ(PlayerPrefsMgr::GetString("S"), "");
}

TEST(PlayerPrefsWithoutInstance, ReadsDefaultsAndDropsWrites)
{
    ComponentRun run;
    engine::LogCapture log;
    // Without a live manager there is nowhere to queue the write, so it is dropped even with the
    // flush flag set.
    PlayerPrefsMgr::SetInt("A", 1, true);
    PlayerPrefsMgr::FlushPending();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("A", 6), 6);
    EXPECT_EQ(PlayerPrefsMgr::GetString("A"), "");
    EXPECT_FALSE(run.store.HasKey("A"));
}

} // namespace
