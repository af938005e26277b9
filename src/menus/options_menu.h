#pragma once
// optionsMenu: the options of the front end, opened from the board-size menu or the opponent
// menu: the statistics, the avatar and the sound, and in the desktop edition the reading aids
// of the board (move numbers, coordinates). It hands control back to whichever menu opened it.

#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <memory>
#include <string>
#include <vector>

namespace stage {
class Scene;
}

class optionsMenu : public TLayer, public ScreenBelow {
public:
    // returnToPre: opened by the board-size menu (else by the opponent menu).
    static std::shared_ptr<stage::Scene> createScene(bool returnToPre);
    explicit optionsMenu(ScreenServices services);
    ~optionsMenu() override;

    void onKeyReleased(stage::KeyCode key) override;
    // Opened from the opponent menu, which has no logo: the logo fades in.
    void returnToChr();
    // The statistics screen has closed.
    void returnReset() override;
    void statsCallback();
    void avatarCallback();
    void audioFXCallback();
    void moveNumbersCallback();
    void coordinatesCallback();
    void optionsMenuCloseCallback();

    stage::MenuItemSprite* backButton() const { return m_backButton; }
    const std::string& audioSetting() const { return m_audioSetting; }

private:
    ScreenServices m_services;

    void layoutScreen() override;
    stage::Menu* m_menu = nullptr;
    // Every button of the screen, for the moves in and out together; the desktop edition's
    // only there.
    std::vector<stage::MenuItemSprite*> buttons() const;
    void bounceButtonsIn();
    void bounceButtonsOut();

    bool m_closing = false;
    std::string m_audioSetting;
    stage::MenuItemSprite* m_audioButton = nullptr;
    stage::MenuItemSprite* m_statsButton = nullptr;
    stage::MenuItemSprite* m_avatarButton = nullptr;
    stage::MenuItemSprite* m_numbersButton = nullptr;
    stage::MenuItemSprite* m_coordinatesButton = nullptr;
};

extern optionsMenu* g_optionsMenuTLayer;
extern bool m_returnToPre;
