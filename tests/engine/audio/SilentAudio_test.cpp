/*
 * Exercises the backend that plays nothing but keeps a record of what it was asked. Two views of
 * that record are compared: the list of calls in order, and the current loop and music with their
 * volumes. Files are still checked, so a text file or a missing one is refused and logged just as
 * it would matter with real sound. The record is bounded, which the last test shows.
 */
#include "engine/audio/SilentAudio.h"

#include "TestSounds.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = AudioCall::Kind;

TEST(SilentAudio, LoadsEachSoundFileOnceAndRefusesOthers)
{
    SilentAudio audio;
    std::string tone = WriteToneWav("silent-tone.wav");
    AudioBackend::ClipId clip = audio.LoadClip(tone);
    EXPECT_NE(clip, AudioBackend::kNoClip);
    // A second load of the same path gives the same id back.
    EXPECT_EQ(audio.LoadClip(tone), clip);
    EXPECT_EQ(audio.FileOf(clip), tone);

    LogCapture log;
    EXPECT_EQ(audio.LoadClip(WriteTextFile("silent-text.wav")), AudioBackend::kNoClip);
    EXPECT_EQ(audio.LoadClip((AudioOutputDir() / "missing.wav").string()), AudioBackend::kNoClip);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SilentAudio, RecordsEveryRequestInOrderAndWhatIsSoundingNow)
{
    SilentAudio audio;
    std::string tone = WriteToneWav("silent-tone.wav");
    AudioBackend::ClipId clip = audio.LoadClip(tone);

    audio.PlayOnce(clip, 1.0f);
    audio.PlayLoop(clip, 0.5f);
    EXPECT_EQ(audio.LoopClip(), clip);
    EXPECT_FLOAT_EQ(audio.LoopVolume(), 0.5f);
    audio.StopLoop();
    EXPECT_EQ(audio.LoopClip(), AudioBackend::kNoClip);
    EXPECT_TRUE(audio.PlayMusic(tone, 1.0f, true));
    audio.SetMusicVolume(0.0f);
    EXPECT_EQ(audio.Music(), tone); // muted, not stopped
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
    audio.StopMusic();
    EXPECT_TRUE(audio.Music().empty());

    const std::vector<AudioCall>& calls = audio.Calls();
    // Two plays of clips, one stop, then three music requests; LoadClip adds no entry.
    ASSERT_EQ(calls.size(), 6u);
    const Kind expected[] = { Kind::PlayOnce, Kind::PlayLoop, Kind::StopLoop, Kind::PlayMusic, Kind::SetMusicVolume,
                              Kind::StopMusic };
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].kind, expected[i]) << i;
    EXPECT_EQ(calls[0].file, tone);
    EXPECT_FLOAT_EQ(calls[1].volume, 0.5f);
    EXPECT_TRUE(calls[3].loop);
}

TEST(SilentAudio, MusicThatIsNotASoundFailsAndLeavesNothingPlaying)
{
    SilentAudio audio;
    LogCapture log;
    EXPECT_FALSE(audio.PlayMusic(WriteTextFile("silent-music.txt"), 1.0f, true));
    EXPECT_TRUE(audio.Music().empty());
    EXPECT_TRUE(log.Contains("cannot play music"));
}

TEST(SilentAudio, KeepsOnlyTheNewestCallsOfALongRun)
{
    SilentAudio audio;
    // Each volume is the call's own number, so the last entry shows which call it came from.
    // Numbering starts at 0, so the newest of 3 * MaxRecordedCalls is that product minus 1.
    for (size_t i = 0; i < 3 * SilentAudio::MaxRecordedCalls; ++i)
        audio.SetMusicVolume(static_cast<float>(i));
    ASSERT_LE(audio.Calls().size(), SilentAudio::MaxRecordedCalls);
    EXPECT_FLOAT_EQ(audio.Calls().back().volume, static_cast<float>(3 * SilentAudio::MaxRecordedCalls - 1));
}

} // namespace
} // namespace engine
