#pragma once
// preMenu: the board-size menu, reached from the title's Play. Five boards and a settings
// button; a board chosen slides the buttons away before the opponent menu comes; settings open
// the options. It stays under those screens and comes back to life through returnReset.

#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <memory>

namespace stage {
class Scene;
}

class preMenu : public TLayer, public ScreenBelow {
public:
    static std::shared_ptr<stage::Scene> createScene();
    explicit preMenu(ScreenServices services);
    ~preMenu() override;

    void onKeyReleased(stage::KeyCode key) override;
    // Leaves towards the opponent menu (0) or the options (1).
    void initPostPreScene(int target);
    void returnReset() override;
    void optionsMenuCallback();
    void preMenuCloseCallback();
    void play3x3Callback() { chooseBoard(3); }
    void play4x4Callback() { chooseBoard(4); }
    void play5x5Callback() { chooseBoard(5); }
    void play6x6Callback() { chooseBoard(6); }
    void playGomokuCallback() { chooseBoard(15); }

    stage::MenuItemSprite* backButton() const { return m_backButton; }

private:
    ScreenServices m_services;

    void chooseBoard(int code);
    void layoutScreen() override;

    stage::Menu* m_menu = nullptr;
    stage::MenuItemSprite* m_button3x3 = nullptr;
    stage::MenuItemSprite* m_button4x4 = nullptr;
    stage::MenuItemSprite* m_button5x5 = nullptr;
    stage::MenuItemSprite* m_button6x6 = nullptr;
    stage::MenuItemSprite* m_buttonGomoku = nullptr;
    stage::MenuItemSprite* m_settingsButton = nullptr;
};

extern preMenu* g_boardMenuTLayer;
// Where the menu went: 0 the opponent menu, 1 the options.
extern int preTo;
