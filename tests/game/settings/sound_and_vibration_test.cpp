/*
 * Checks the sound and vibration modules through the messages the game sends them, against a
 * silent audio backend that records its calls and a store kept in memory. A test prepares the
 * store or the backend, calls Start() to build the modules, sends messages, and then reads the
 * recorded calls, the bridge's calls or the stored values. Settings reach the store by way of the
 * preferences, so they are flushed before a stored value is compared. The last test needs none of
 * this: it shakes a bare UI root and follows a child's position.
 */
#include "game/settings/SoundMgr.h"
#include "game/settings/VibrateMgr.h"

#include "engine/audio/SilentAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "game/config/GameConfig.h"
#include "game/platform/DesktopUtils.h"
#include "engine/kv/MemoryStore.h"
#include "engine/res/Resources.h"
#include "engine/ui/GRoot.h"
#include "game/core/MessageDispatcher.h"
#include "game/core/MessageResults.h"
#include "game/core/MessageSender.h"
#include "game/core/PlayerPrefsMgr.h"
#include "game/core/PoolManager.h"
#include "game/platform/DesktopVibrator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::AudioCall;

// A run with a sound table of three rows ("missing" names a file that is not there)
// over a temporary folder holding tiny WAV files, and the silent backend.
class SoundRun : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests don't share files. The modules are not
    // built here, which leaves a test time to change the store or the backend before Start().
    SoundRun() : m_dir(fs::path(PUZZLE_TEST_OUTPUT_DIR) / "settings" / ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        fs::create_directories(m_dir / "sounds");
        for (const char* name : { "music.wav", "coin.wav", "loop.wav" })
            WriteWav(m_dir / "sounds" / name);
        m_resources.AddRoot(m_dir.string());
        // The table has two heading lines, then tab-separated rows of id, name and path. Sounds
        // are asked for by the name in the second column. No file is written for row 4.
        m_resources.SetText("cfg/sound", "编号\t名称\t资源\nID\tName\tURL\n"
                                         "1\t通用-背景音乐\tsounds/music.wav\n"
                                         "2\t通用-金币\tsounds/coin.wav\n"
                                         "3\t转盘\tsounds/loop.wav\n"
                                         "4\tmissing\tsounds/none.wav\n");
        m_runtime.SetAudio(&m_audio);
    }

    static void WriteWav(const fs::path& file)
    {
        std::ofstream out(file, std::ios::binary);
        const char header[] = "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0data\0\0\0\0";
        // The header contains zero bytes, so its length comes from sizeof and not from a string
        // function; the 1 taken off is the literal's closing zero.
        out.write(header, sizeof header - 1);
    }

    // Builds both modules as the host does: construct, then Init.
    void Start()
    {
        m_sound = std::make_unique<SoundMgr>();
        m_vibrate = std::make_unique<VibrateMgr>();
        m_sound->Init();
        m_vibrate->Init();
    }

    // The modules give the answers, so Start() has to come first.
    template <MessageId Id>
    int Query() { return MessageSender::Send<Id>()->Value; }
    // Reads the store itself, past the preferences. -99 stands for a key that was never written,
    // which keeps it apart from a stored 0.
    int Stored(const char* key) { return m_store.GetInt(key).value_or(-99); }

    // Files are compared by name alone, since the recorded path includes the test's folder.
    // Comparing volumes exactly works because the tests use just 0 and 1.
    int PlayOnceCount(const std::string& file, float volume) const
    {
        int count = 0;
        for (const AudioCall& call : m_audio.Calls())
            count += call.kind == AudioCall::Kind::PlayOnce && call.volume == volume &&
                     fs::path(call.file).filename() == file;
        return count;
    }

    // The order of these members matters. The runtime is built from the clock, random source,
    // store and resources, so they come before it; the two modules come last and are therefore
    // destroyed first, while the dispatcher and the preferences still exist.
    fs::path m_dir;
    engine::SteppedClock m_clock;
    engine::Random m_random;
    engine::MemoryStore m_store;
    engine::Resources m_resources;
    engine::Runtime m_runtime { m_clock, m_random, m_store, m_resources };
    GameConfig m_config;
    DesktopUtils m_bridge { nullptr }; // the platform bridge vibration goes through
    engine::SilentAudio m_audio;
    PlayerPrefsMgr m_prefs;
    PoolManager m_pools;
    MessageDispatcher m_dispatcher;
    std::unique_ptr<SoundMgr> m_sound;
    std::unique_ptr<VibrateMgr> m_vibrate;
};

TEST_F(SoundRun, AFreshInstallPlaysMusicAndSoundsAndVibrates)
{
    Start();
    EXPECT_EQ(Query<MessageId::QuerySoundVolume>(), 1);
    EXPECT_EQ(Query<MessageId::QueryMusicVolume>(), 1);
    EXPECT_EQ(Query<MessageId::QueryVibration>(), 1);
    // Without the flush the new values might still be waiting in the preferences and the store
    // would look empty.
    m_prefs.FlushNow();
    EXPECT_EQ(Stored("_SoundValue"), 1) << "written back at start-up";
    EXPECT_EQ(Stored("_BgSoundValue"), 1);
    EXPECT_EQ(Stored("OpenVibrator"), -99) << "written only on change";

    EXPECT_EQ(fs::path(m_audio.Music()).filename(), "music.wav");
    EXPECT_EQ(m_audio.MusicVolume(), 1.0f);
    EXPECT_EQ(MessageSender::Send<MessageId::PlaySound>(std::string_view("通用-金币"))->AsInt(), 1);
    EXPECT_EQ(PlayOnceCount("coin.wav", 1.0f), 1);
}

TEST_F(SoundRun, StoredSettingsAreReadAtStart)
{
    // Written before Start(), because the modules read their settings when they are built. The 3
    // shows that a value other than 0 and 1 counts as off.
    m_store.SetInt("_SoundValue", 0);
    m_store.SetInt("_BgSoundValue", 0);
    m_store.SetInt("OpenVibrator", 3);
    Start();
    EXPECT_EQ(Query<MessageId::QuerySoundVolume>(), 0);
    EXPECT_EQ(Query<MessageId::QueryMusicVolume>(), 0);
    EXPECT_EQ(Query<MessageId::QueryVibration>(), 0) << "only 1 means on";
    EXPECT_EQ(m_audio.MusicVolume(), 0.0f) << "the music starts silent";
    MessageSender::PlaySfx("通用-金币");
    EXPECT_EQ(PlayOnceCount("coin.wav", 0.0f), 1) << "a switched-off sound plays at volume 0";
}

TEST_F(SoundRun, MusicVolumeAppliesAtOnceWithoutRestartingTheTrack)
{
    Start();
    // Start() has already set the music playing; clearing the calls leaves just the volume changes
    // for the loop below to judge.
    m_audio.ClearCalls();
    EXPECT_EQ(MessageSender::Send<MessageId::SetMusicVolume>(0)->AsInt(), 1);
    EXPECT_EQ(m_audio.MusicVolume(), 0.0f);
    MessageSender::Send<MessageId::SetMusicVolume>(1);
    EXPECT_EQ(m_audio.MusicVolume(), 1.0f);
    for (const AudioCall& call : m_audio.Calls())
        EXPECT_EQ(call.kind, AudioCall::Kind::SetMusicVolume) << "the track must not start over";
    EXPECT_EQ(fs::path(m_audio.Music()).filename(), "music.wav");
    m_prefs.FlushNow();
    EXPECT_EQ(Stored("_BgSoundValue"), 1);
}

// A loop takes its volume when it starts. One started at volume 1 stays there after the setting
// drops to 0, while a sound played afterwards gets 0.
TEST_F(SoundRun, SoundVolumeZeroMutesLaterSoundsButNotARunningLoop)
{
    Start();
    MessageSender::Send<MessageId::PlayLoop>(std::string_view("转盘"));
    EXPECT_EQ(fs::path(m_audio.FileOf(m_audio.LoopClip())).filename(), "loop.wav");
    EXPECT_EQ(m_audio.LoopVolume(), 1.0f);

    EXPECT_EQ(MessageSender::Send<MessageId::SetSoundVolume>(0)->AsInt(), 1);
    EXPECT_EQ(m_audio.LoopVolume(), 1.0f) << "the loop keeps its volume";
    MessageSender::PlaySfx("通用-金币");
    EXPECT_EQ(PlayOnceCount("coin.wav", 0.0f), 1);
    EXPECT_EQ(Query<MessageId::QuerySoundVolume>(), 0);
    m_prefs.FlushNow();
    EXPECT_EQ(Stored("_SoundValue"), 0);

    MessageSender::Send<MessageId::StopLoop>();
    EXPECT_EQ(m_audio.LoopClip(), engine::AudioBackend::kNoClip);
}

TEST_F(SoundRun, StopLoopBeforeAnyLoopDoesNothing)
{
    Start();
    m_audio.ClearCalls();
    MessageSender::Send<MessageId::StopLoop>();
    EXPECT_TRUE(m_audio.Calls().empty());
}

TEST_F(SoundRun, NamesWithoutASoundAreSilent)
{
    Start();
    m_audio.ClearCalls();
    engine::LogCapture log;
    MessageSender::PlaySfx("no such row");
    MessageSender::PlaySfx("missing");
    // A single sound without a clip never reaches the backend, whether its row or its file is
    // missing. A loop does reach it, with no clip, hence the one call expected next.
    EXPECT_TRUE(m_audio.Calls().empty());

    MessageSender::Send<MessageId::PlayLoop>(std::string_view("missing"));
    ASSERT_EQ(m_audio.Calls().size(), 1u);
    EXPECT_EQ(m_audio.LoopClip(), engine::AudioBackend::kNoClip) << "the loop plays with no clip";
    // The start-up music was still set until here, so an unknown name also ends the track that was
    // playing.
    MessageSender::Send<MessageId::PlayMusic>(std::string_view("no such row"));
    EXPECT_TRUE(m_audio.Music().empty()) << "the music source plays nothing";
}

TEST_F(SoundRun, ClipsAreLoadedOncePerName)
{
    Start();
    for (int i = 0; i < 3; ++i)
        MessageSender::PlaySfx("通用-金币");
    // The count is that of the sound table: three plays look up the name, yet the table is loaded
    // once. Each play still reaches the backend.
    EXPECT_EQ(m_resources.LoadCount("cfg/sound"), 1);
    EXPECT_EQ(PlayOnceCount("coin.wav", 1.0f), 3);
}

TEST_F(SoundRun, WithoutAnAudioBackendEverythingIsSilent)
{
    // The backend has to go before Start(), so that the modules begin without one. m_audio still
    // exists and would record a call made by mistake; the setting itself must keep working.
    m_runtime.SetAudio(nullptr);
    Start();
    MessageSender::PlaySfx("通用-金币");
    MessageSender::Send<MessageId::SetMusicVolume>(0);
    EXPECT_TRUE(m_audio.Calls().empty());
    EXPECT_EQ(Query<MessageId::QueryMusicVolume>(), 0);
}

// The number is stored unchanged, but only 1 reads back as on: 2 is stored as 2 and answered as 0.
TEST_F(SoundRun, VibrationSettingStoresTheValueAsGiven)
{
    Start();
    struct Case { int value; bool on; };
    for (const Case c : { Case { 0, false }, Case { 1, true }, Case { 2, false } }) {
        EXPECT_EQ(MessageSender::Send<MessageId::SetVibration>(c.value)->AsInt(), 1);
        EXPECT_EQ(Query<MessageId::QueryVibration>(), c.on ? 1 : 0) << c.value;
        m_prefs.FlushNow();
        EXPECT_EQ(Stored("OpenVibrator"), c.value);
    }
}

TEST_F(SoundRun, VibrationRequestsReachTheBridgeOnlyWhenOn)
{
    Start();
    engine::LogCapture log;
    EXPECT_EQ(MessageSender::Send<MessageId::Vibrate>(15, 170)->AsInt(), 1);
    EXPECT_TRUE(log.Contains("vibrate 15 170")) << "headless, the bridge logs the request";
    EXPECT_EQ(m_bridge.Calls(), std::vector<std::string> { "SetVibrator 15 170" });

    MessageSender::Send<MessageId::SetVibration>(0);
    // The entry of the first request would otherwise still match. The answer is 1 with vibration
    // off too, so the log has to show that nothing was passed on.
    log.Clear();
    EXPECT_EQ(MessageSender::Send<MessageId::Vibrate>(15, 170)->AsInt(), 1);
    EXPECT_FALSE(log.Contains("vibrate"));
}

TEST(DesktopVibratorTest, ShakesTheRootsContentAndPutsItBack)
{
    engine::Resources resources;
    engine::GRoot root(resources);
    auto* child = root.AddChild(std::make_unique<engine::GObject>());
    child->SetPosition({ 100.0f, 200.0f });
    DesktopVibrator::Shake(root, 15, 170);
    float furthest = 0.0f;
    // Thirty frames of 1/60 s make half a second, by the end of which the child must be back at x
    // = 100. The largest sideways distance is kept on the way, and y must not change in any frame.
    for (int frame = 0; frame < 30; ++frame) {
        root.Update(1.0f / 60.0f);
        furthest = std::max(furthest, std::fabs(child->X() - 100.0f));
        EXPECT_EQ(child->Y(), 200.0f);
    }
    // The lower bound proves that the child really moved; without it a shake that did nothing
    // would pass the other checks.
    EXPECT_GT(furthest, 1.0f);
    EXPECT_LE(furthest, DesktopVibrator::MaxOffset);
    EXPECT_FLOAT_EQ(child->X(), 100.0f);
}

} // namespace
