/*
 * Logs each request with the volume then in force and returns the new count as its id, starting at
 * 1.
 */
#include "stage/recording_audio.h"

namespace stage {

int RecordingAudio::playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                               float gain) {
    m_effects.push_back({fullPath, loop, pitch, pan, gain, m_volume});
    return static_cast<int>(m_effects.size());
}

} // namespace stage
