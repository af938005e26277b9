/*
 * Plays effects on mixer channels, loading each file at its first request and reusing the chunk
 * afterwards.
 */
#include "stage/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

namespace stage::sdl {

SdlAudio::SdlAudio() {
    Mix_Init(MIX_INIT_MP3);
    m_open = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (m_open) Mix_AllocateChannels(16);
}

SdlAudio::~SdlAudio() {
    // Channels stop before the chunks they play are freed.
    if (m_open) Mix_HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
    if (m_open) Mix_CloseAudio();
    Mix_Quit();
}

int SdlAudio::playEffect(const std::string& fullPath, bool loop, float, float, float gain) {
    if (!m_open) return -1;
    // A reference into the map, so the load below fills the cache entry in place; a failed load
    // erases it and the next request tries again.
    Mix_Chunk*& chunk = m_chunks[fullPath];
    if (!chunk) {
        // The stream is closed here: SDL2_mixer forgets to close it when it cannot read a file.
        SDL_RWops* stream = SDL_RWFromFile(fullPath.c_str(), "rb");
        if (stream) {
            chunk = Mix_LoadWAV_RW(stream, 0);
            SDL_RWclose(stream);
        }
    }
    if (!chunk) {
        m_chunks.erase(fullPath);
        return -1;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    // The volume is fixed at the start of the effect: 0.5 x 0.5 gives 0.25, which is 32 of 128.
    const float level = std::clamp(m_volume * gain, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    return channel;
}

void SdlAudio::stopAllEffects() {
    if (m_open) Mix_HaltChannel(-1);
}

} // namespace stage::sdl
