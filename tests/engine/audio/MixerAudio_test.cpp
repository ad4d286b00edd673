/*
 * Runs the SDL mixer backend without a sound card. The fixture picks SDL's dummy driver through a
 * hint, which has to be set before Open reads it. Log captures then tell quiet success from
 * reported failure, and a last test names a driver that does not exist to get the silent fallback.
 */
#include "engine/audio/MixerAudio.h"

#include "TestSounds.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// SDL's dummy audio driver is a real device as far as the mixer can tell,
// without a sound card.
class DummyAudioDriver : public testing::Test {
protected:
    void SetUp() override { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
    // Hints belong to the whole process, so the choice is cleared for the tests that follow.
    void TearDown() override { SDL_SetHint(SDL_HINT_AUDIODRIVER, ""); }
};

TEST_F(DummyAudioDriver, OpensAndPlaysAGeneratedSound)
{
    LogCapture log;
    std::unique_ptr<AudioBackend> audio = MixerAudio::Open();
    ASSERT_NE(dynamic_cast<MixerAudio*>(audio.get()), nullptr) << (log.Lines().empty() ? "" : log.Lines().front());

    std::string tone = WriteToneWav("mixer-tone.wav", 0.2f);
    AudioBackend::ClipId clip = audio->LoadClip(tone);
    ASSERT_NE(clip, AudioBackend::kNoClip);
    EXPECT_EQ(audio->LoadClip(tone), clip);
    for (int i = 0; i < 40; ++i) // more at once than the mixer starts with
        audio->PlayOnce(clip, 0.5f);
    audio->PlayLoop(clip, 1.0f);
    audio->StopLoop();
    audio->PlayLoop(AudioBackend::kNoClip, 1.0f);
    EXPECT_TRUE(audio->PlayMusic(tone, 1.0f, true));
    audio->SetMusicVolume(0.0f);
    EXPECT_TRUE(audio->PlayMusic(tone, 0.5f, false)); // the same file again starts over
    SDL_Delay(30);
    audio->StopMusic();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(DummyAudioDriver, ReportsFilesThatAreNotSounds)
{
    std::unique_ptr<AudioBackend> audio = MixerAudio::Open();
    // Capturing starts after Open, so the two lines counted are one for each refused file.
    LogCapture log;
    EXPECT_EQ(audio->LoadClip(WriteTextFile("mixer-text.wav")), AudioBackend::kNoClip);
    EXPECT_FALSE(audio->PlayMusic((AudioOutputDir() / "missing.ogg").string(), 1.0f, true));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(MixerAudioDevice, NoDeviceMeansSilenceNotFailure)
{
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    LogCapture log;
    std::unique_ptr<AudioBackend> audio = MixerAudio::Open();
    // Cleared before the first ASSERT, which would leave the test early and keep the bad driver
    // name.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "");
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(dynamic_cast<SilentAudio*>(audio.get()), nullptr);
    EXPECT_TRUE(log.Contains("playing silently"));
}

} // namespace
} // namespace engine
