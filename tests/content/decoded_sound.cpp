/*
 * Loads a sound through SDL2_mixer and measures its length, its peak and the peak of its last
 * moments. The mixer is opened on the first call, and later calls share the outcome, failure
 * included. Samples are read in the mixer's output format, so that format is checked before the
 * file is loaded. Each early return leaves decoded false and the reason in problem.
 */
#include "decoded_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kFrequency = 44100;

// Opens the mixer once for the whole test run; it stays open until the process ends.
bool mixerReady(std::string& problem) {
    static const std::string failure = [] {
        // Must be set before SDL_Init, which picks the audio driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_AUDIO) != 0) return std::string("SDL_Init: ") + SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 1, 1024) != 0)
            return std::string("Mix_OpenAudio: ") + Mix_GetError();
        return std::string();
    }();
    problem = failure;
    return failure.empty();
}

} // namespace

DecodedSound decodeWithMixer(const std::string& path) {
    DecodedSound sound;
    if (!mixerReady(sound.problem)) return sound;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with other values than asked for, so the arithmetic below uses the
    // queried ones.
    Mix_QuerySpec(&frequency, &format, &channels);
    if (format != AUDIO_S16SYS || frequency <= 0 || channels <= 0) {
        sound.problem = "the mixer opened in an unexpected format";
        return sound;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        sound.problem = std::string("Mix_LoadWAV: ") + Mix_GetError();
        return sound;
    }
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    std::size_t count = chunk->alen / sizeof(Sint16);
    // Two milliseconds are 1/500 of a second: 1 * 44100 / 500 = 88 samples in mono. The min keeps
    // the subtraction from wrapping for a shorter sound, whose tail is then the whole sound.
    std::size_t tailStart = count - std::min(count, std::size_t(channels * frequency / 500));
    int loudest = 0, loudestInTail = 0;
    for (std::size_t i = 0; i < count; ++i) {
        int level = std::abs(int(samples[i]));
        loudest = std::max(loudest, level);
        if (i >= tailStart) loudestInTail = std::max(loudestInTail, level);
    }
    sound.decoded = true;
    sound.seconds = double(count) / channels / frequency;
    sound.peak = loudest / 32768.0;
    sound.tailPeak = loudestInTail / 32768.0;
    Mix_FreeChunk(chunk);
    return sound;
}
