#pragma once
// levelOptionsLayer: the options inside a match, pushed above it by the settings button: the
// statistics of the match's board, the sound, the avatars and, while the game is on, leaving
// the match (with its own confirmation, levelOptionsQuitLayer).

#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <memory>
#include <vector>

namespace stage {
class Scene;
}

class levelOptionsLayer : public TLayer, public ScreenBelow {
public:
    // The scene named "options_menu"; gameOver leaves the quit button out.
    static std::shared_ptr<stage::Scene> createScene(bool twoPlayers, bool gameOver);
    levelOptionsLayer(ScreenServices services, bool twoPlayers, bool gameOver);
    ~levelOptionsLayer() override;

    void onKeyReleased(stage::KeyCode key) override;
    void levelOptionsCloseCallback();
    void audioFXCallback();
    void avatarCallback();
    void avatar2Callback();
    void statsCallback();
    void quitCallback();
    // The statistics screen or the quit confirmation has gone: the buttons come back.
    void returnReset() override;
    // The match's results were erased: a lost game can no longer be taken back.
    void resultsErased() override;

    stage::MenuItemSprite* backButton() const { return m_backButton; }

private:
    void layoutScreen() override;

    stage::MenuItemSprite* addBigButton(const std::string& frame, const std::string& textId,
                                        float labelOffset, const char* name,
                                        void (levelOptionsLayer::*callback)());
    void changeAvatar(const char* key, stage::MenuItemSprite* button, const char* captionId);
    // Buttons out to their sides, logos out, then the next screen.
    void leaveFor(std::shared_ptr<stage::Scene> (levelOptionsLayer::*next)());
    std::shared_ptr<stage::Scene> statisticsScene();
    std::shared_ptr<stage::Scene> quitScene();

    ScreenServices m_services;
    bool m_twoPlayers;
    stage::Menu* m_menu = nullptr;
    stage::MenuItemSprite* m_statsButton = nullptr;
    stage::MenuItemSprite* m_soundButton = nullptr;
    stage::MenuItemSprite* m_avatarButton = nullptr;
    stage::MenuItemSprite* m_avatar2Button = nullptr;
    stage::MenuItemSprite* m_quitButton = nullptr;
    // The buttons that left, each with the side it left by, in the order they left.
    std::vector<std::pair<stage::MenuItemSprite*, int>> m_gone;
};

// The in-match options while they exist; null otherwise.
extern levelOptionsLayer* g_levelOptionsTLayer;
