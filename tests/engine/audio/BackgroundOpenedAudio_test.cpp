/*
 * Tests an audio backend that gets its device from an opener callback without making the
 * constructor wait for it. The first test holds the opener back with a flag, then uses the backend
 * and compares what arrives at the device the opener made. The second passes an opener that
 * returns null.
 */
#include "engine/audio/BackgroundOpenedAudio.h"
#include "engine/audio/SilentAudio.h"

#include "TestSounds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace engine {
namespace {

TEST(BackgroundOpenedAudio, ReturnsAtOnceAndTheFirstUseWaitsForTheOpenedDevice)
{
    std::atomic<bool> release { false };
    SilentAudio* opened = nullptr;
    // The opener waits for the test: were the constructor to wait for the
    // opener, the test would never get past it.
    BackgroundOpenedAudio audio([&] {
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto device = std::make_unique<SilentAudio>();
        opened = device.get();
        return std::unique_ptr<AudioBackend>(std::move(device));
    });
    // Set only once the constructor has returned. `opened` is read after LoadClip, which needs the
    // device and so comes back after the opener has written it.
    release = true;
    const std::string tone = WriteToneWav("background-tone.wav");
    const AudioBackend::ClipId clip = audio.LoadClip(tone);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(clip, AudioBackend::kNoClip);
    audio.PlayOnce(clip, 0.5f);
    EXPECT_TRUE(audio.PlayMusic(tone, 1.0f, true));
    audio.SetMusicVolume(0.0f);
    EXPECT_EQ(&audio.Opened(), opened);
    // PlayOnce, PlayMusic and SetMusicVolume; loading a clip is not recorded.
    EXPECT_EQ(opened->Calls().size(), 3u) << "every call reaches the opened device";
}

TEST(BackgroundOpenedAudio, AnOpenerThatGivesNothingLeavesASilentDevice)
{
    BackgroundOpenedAudio audio([] { return std::unique_ptr<AudioBackend>(); });
    EXPECT_NE(dynamic_cast<SilentAudio*>(&audio.Opened()), nullptr);
    EXPECT_EQ(audio.LoadClip("missing.wav"), AudioBackend::kNoClip);
}

} // namespace
} // namespace engine
