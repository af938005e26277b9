/*
 * Resolves effect names to full paths and forwards playback, volume and stop requests to the
 * installed back end, if there is one.
 */
#include "stage/audio_engine.h"

#include "stage/backend.h"
#include "stage/file_utils.h"

#include <algorithm>

namespace stage {

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine audio;
    return &audio;
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                            float gain) {
    if (!m_backend) return -1;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return -1;
    return m_backend->playEffect(path, loop, pitch, pan, gain);
}

void AudioEngine::setEffectsVolume(float volume) {
    // Stored even without a back end, so getEffectsVolume reports the clamped value either way.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_backend) m_backend->setEffectsVolume(m_volume);
}

void AudioEngine::stopAllEffects() {
    if (m_backend) m_backend->stopAllEffects();
}

} // namespace stage
