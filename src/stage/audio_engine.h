#pragma once

#include <string>

namespace stage {

class AudioBackend;

// Short sound effects found through the file search paths and played by the installed back end.
// Without a back end, or for a file that cannot be found, nothing is played.
class AudioEngine {
public:
    static AudioEngine* getInstance();

    void setBackend(AudioBackend* backend) { m_backend = backend; }
    AudioBackend* getBackend() const { return m_backend; }

    // Returns the effect's id, or -1 when nothing was started.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    // 0.0 (silent) .. 1.0; values outside are clamped.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_volume; }
    void stopAllEffects();

private:
    AudioBackend* m_backend = nullptr;
    float m_volume = 1.0f;
};

} // namespace stage
