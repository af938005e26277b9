/*
 * Plays generated sound files through SdlAudio on SDL's dummy driver, which needs no sound card,
 * and asks SDL_mixer which volume each channel got and what is still playing.
 */
#include "fakes.h"
#include "stage/sdl/sdl_audio.h"

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace stage::test {
namespace {

// A tenth of a second of 16-bit mono silence as a WAV file.
void writeWav(const std::string& path) {
    // 2205 samples of two bytes each, 4410 bytes in all.
    const std::uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the number in the machine's own byte order, which has to be little-endian to match
    // the WAV format.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of headers less 8 is 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out << std::string(bytes, '\0');
}

TEST(SdlAudio, PlaysEffectsAtVolumeTimesGainOnTheDummyDevice) {
    // Must come before SDL starts its audio, which is when the driver is chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    {
        TempFolder folder;
        const std::string effect = folder.file("select.wav");
        writeWav(effect);
        folder.write("broken.wav", "not a sound");
        sdl::SdlAudio audio;
        ASSERT_TRUE(audio.isOpen());
        audio.setEffectsVolume(0.5f);
        const int channel = audio.playEffect(effect, false, 2.0f, 1.0f, 0.5f);
        ASSERT_GE(channel, 0);
        // 0.5 volume x 0.5 gain is a quarter of the maximum; passing -1 reads the volume without
        // changing it.
        EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
        EXPECT_EQ(audio.playEffect(folder.file("missing.wav"), false, 1, 0, 1), -1);
        EXPECT_EQ(audio.playEffect(folder.file("broken.wav"), false, 1, 0, 1), -1);
        const int looping = audio.playEffect(effect, true, 1, 0, 4.0f); // gain is capped at full
        ASSERT_GE(looping, 0);
        EXPECT_EQ(Mix_Volume(looping, -1), MIX_MAX_VOLUME);
        EXPECT_EQ(Mix_Playing(looping), 1);
        audio.stopAllEffects();
        // The looping effect would never end by itself, so silence here shows that the stop
        // worked.
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    // The inner block has already destroyed the audio object, which must not outlive SDL.
    SDL_Quit();
}

} // namespace
} // namespace stage::test
