#pragma once

#include "stage/scene.h"

#include <memory>

namespace stage {

// Slides a new scene in over `duration` seconds while the scene it replaces slides out the
// other way. The director runs it like a scene; when it ends, the new scene takes its place in
// the scene stack and runs. Touches and keys are not delivered while it runs.
class TransitionScene : public Scene {
public:
    enum class From { Left, Right };
    TransitionScene(float duration, std::shared_ptr<Scene> inScene, From from);

    const std::shared_ptr<Scene>& getInScene() const { return m_in; }
    const std::shared_ptr<Scene>& getOutScene() const { return m_out; }
    // Called by the director when the transition starts running in place of `outScene`.
    void begin(std::shared_ptr<Scene> outScene);
    void advance(float dt);
    bool isFinished() const { return m_elapsed >= m_duration; }
    // Puts both scenes back at the origin and lets go of the outgoing one.
    void finish();

    void onEnter() override;

private:
    void place();

    float m_duration;
    float m_elapsed = 0;
    From m_from;
    std::shared_ptr<Scene> m_in;
    std::shared_ptr<Scene> m_out;
};

struct TransitionSlideInR {
    static std::shared_ptr<TransitionScene> create(float duration, std::shared_ptr<Scene> scene) {
        return std::make_shared<TransitionScene>(duration, std::move(scene),
                                                 TransitionScene::From::Right);
    }
};

struct TransitionSlideInL {
    static std::shared_ptr<TransitionScene> create(float duration, std::shared_ptr<Scene> scene) {
        return std::make_shared<TransitionScene>(duration, std::move(scene),
                                                 TransitionScene::From::Left);
    }
};

} // namespace stage
