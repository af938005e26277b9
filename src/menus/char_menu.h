#pragma once
// charMenu: the opponent menu. The chosen board's title, the twelve computer characters in a
// 3-by-4 grid with their names and a difficulty bar, two players, settings and back. A choice
// starts a match, which comes back here when it ends; it also sits under a resumed match.

#include "engine/characters.h"
#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <array>
#include <memory>

namespace stage {
class Label;
class Scene;
class Sprite;
} // namespace stage

class charMenu : public TLayer, public ScreenBelow {
public:
    static std::shared_ptr<stage::Scene> createScene(bool unused);
    explicit charMenu(ScreenServices services);
    ~charMenu() override;

    void onKeyReleased(stage::KeyCode key) override;
    void buttonsIn();
    void buttonsOut();
    // The options have closed: the buttons go back to their places and come in again.
    void returnReset() override;
    // A match was left for this menu: its buttons are live again.
    void resetButtons();
    void goToGame();
    void opponentCallback(int id);
    void dualCallback();
    void optionsMenuCallback();
    void boardMenuCloseCallback();

    stage::MenuItemSprite* backButton() const { return m_backButton; }
    stage::MenuItemSprite* opponentButton(int id) const { return m_opponentButtons[id - 1]; }

private:
    ScreenServices m_services;

    // The match over this menu, with it as the screen below.
    void openMatch();
    void layoutScreen() override;
    void layOutGridInColumn(const LayoutFrame& frame);
    void layOutGridAcross(const LayoutFrame& frame);

    // The fourteen buttons that start a match or open the options.
    void enableChoices(bool enabled);
    bool choicesLive() const;

    std::array<stage::MenuItemSprite*, kOpponentCount> m_opponentButtons{};
    std::array<stage::Label*, kOpponentCount> m_opponentNames{};
    stage::MenuItemSprite* m_twoPlayerButton = nullptr;
    stage::Menu* m_menu = nullptr;
    stage::MenuItemSprite* m_settingsButton = nullptr;
    stage::Label* m_titleLabel = nullptr;
    stage::Label* m_subtitleLabel = nullptr;
    stage::Sprite* m_difficultyBar = nullptr;
    bool m_closing = false;
};

extern charMenu* g_chrMenuTLayer;
