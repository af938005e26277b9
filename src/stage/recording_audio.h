#pragma once

#include "stage/backend.h"

#include <string>
#include <vector>

namespace stage {

// An audio back end that plays nothing and remembers every request, for headless runs and
// tests that check which sounds the game asked for.
class RecordingAudio : public AudioBackend {
public:
    struct Effect {
        std::string path;
        bool loop = false;
        float pitch = 1;
        float pan = 0;
        float gain = 1;
        float volume = 1; // the effects volume when it was started
    };

    int playEffect(const std::string& fullPath, bool loop, float pitch, float pan,
                   float gain) override;
    void setEffectsVolume(float volume) override { m_volume = volume; }
    void stopAllEffects() override { ++m_stops; }

    const std::vector<Effect>& effects() const { return m_effects; }
    float volume() const { return m_volume; }
    int stopCount() const { return m_stops; }

private:
    std::vector<Effect> m_effects;
    float m_volume = 1;
    int m_stops = 0;
};

} // namespace stage
