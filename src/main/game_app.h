#pragma once
// GameApp: the application delegate of the desktop program. When launching has finished it
// starts the game on the title (or, with a match switch, straight in a match, resuming the one
// left in progress, with the menus under it);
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
    // The switches' board, opponent and language, stored as the menus would store them; true
    // when a switch asks for a match straight away.
    bool applyShortcuts();
    void openMatch();
    void saveMatchInProgress();

    GameOptions m_options;
    ScriptRecorder* m_recorder = nullptr;
    bool m_started = false;
};
