#pragma once

#include "stage/backend.h"

#include <SDL_mixer.h>
#include <map>
#include <string>

namespace stage::sdl {

// Sound effects through SDL2_mixer (MP3 and WAV). Each effect plays on a free channel at
// effects volume x gain. Pitch and pan are accepted and ignored: SDL2_mixer cannot change the
// pitch of a chunk, and the game passes a pan of 1.0 for every effect (which the phone's
// effect player also ignores), so honouring it would put every sound on the right speaker.
// Loaded effects stay cached.
class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no audio device could be opened; then nothing plays.
    bool isOpen() const { return m_open; }

    int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                   float gain) override;
    void setEffectsVolume(float volume) override { m_volume = volume; }
    void stopAllEffects() override;

private:
    bool m_open = false;
    float m_volume = 1;
    std::map<std::string, Mix_Chunk*> m_chunks;
};

} // namespace stage::sdl
