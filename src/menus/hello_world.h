#pragma once
// HelloWorld: the title screen, the first and bottom screen of the game. The logo over a board
// picture, a demo game the computer plays against itself behind the buttons, Play, the credits,
// the sound toggle, the privacy link, the copyright and the version. It runs the consent and
// storage-permission panel first when those questions are not settled, and on Play resumes a
// saved match or opens the board-size menu.

#include "match/match_services.h"
#include "ui/t_layer.h"

#include <memory>
#include <string>

class level;

namespace stage {
class Label;
class MenuItemLabel;
class Scene;
} // namespace stage

// The empty layer the demo game draws on, under the title's own layer.
class DemoLayer : public TLayer {
public:
    void layoutScreen() override;
};

class HelloWorld : public TLayer, public ScreenBelow {
public:
    static std::shared_ptr<stage::Scene> createScene();
    explicit HelloWorld(MatchServices services);
    ~HelloWorld() override;

    void update(float dt) override;
    void onKeyReleased(stage::KeyCode key) override;
    // The first press of Tab lands on Play, what a player on the title most likely wants.
    stage::Node* preferredFocus() const override;

    void playCallback();
    void creditsCallback();
    void soundCallback();
    void gdprURLCallback();
    void buildGDPR();
    // The consent flow has finished; the panel goes on the next frame (never from inside its
    // own callback) and the store is saved.
    void returnFromGDPR();
    // The title is the top screen again: a fresh demo game, the sound icon, Play enabled.
    void returnReset() override;

    bool consentDone() const { return m_consentDone; }

private:
    void buildButtons();
    void addCopyrightAndPrivacy();
    void layoutScreen() override;
    void lock();
    void unlock();
    void startDemo();
    void showSoundIcon();
    // Ends the game: the demo's worker is stopped first and the store saved.
    void exitGame();

    MatchServices m_services;
    stage::Menu* m_menu = nullptr;
    stage::Label* m_privacyLabel = nullptr;
    stage::Label* m_soundCaption = nullptr;
    stage::Label* m_version = nullptr;
    stage::MenuItemLabel* m_privacyItem = nullptr;
    bool m_consentDone = false;
    bool m_started = false;
    bool m_playPressed = false;
    bool m_removePanel = false;
};

extern DemoLayer* demoLayer;
extern HelloWorld* g_SplashMenu;
extern std::string m_demoBoardDesign;
extern stage::MenuItemSprite* playButton;
extern stage::MenuItemSprite* creditsButton;
extern stage::MenuItemSprite* soundButton;
extern std::string sfxButtonName;
extern stage::Label* copyrightQorv;
// The demo game while the title shows one.
extern std::unique_ptr<level> s_level;
