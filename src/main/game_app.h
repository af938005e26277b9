#pragma once
// GameApp: the application delegate of the desktop program. When launching has finished it
// starts the game and opens a match, resuming the one left in progress when there is one;
// going to the background, and when the window closes, it stops a running computer move at
// its next safe point and saves a match in progress; then it shuts the game down.

#include "main/game_options.h"
#include "stage/application.h"

#include <memory>

namespace stage {
class Scene;
}

class ScriptRecorder;

class GameApp : public stage::Application {
public:
    explicit GameApp(GameOptions options) : m_options(std::move(options)) {}
    // Going to the background and back is recorded too.
    void setRecorder(ScriptRecorder* recorder) { m_recorder = recorder; }
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    // The switches' board, opponent and language, stored as the menus would store them.
    void applyShortcuts();
    std::shared_ptr<stage::Scene> openMatch();
    void saveMatchInProgress();

    GameOptions m_options;
    ScriptRecorder* m_recorder = nullptr;
    bool m_started = false;
};
