#pragma once
// statsMenu: the player's record against the twelve characters, for one board or summed over
// all boards, as a ranking table: the characters by their success against the player, the
// player's own row at the player's rank, and the success, won, lost and drawn columns. A page
// with results has a reset button, which asks before it erases them.

#include "data/ranking.h"
#include "ui/layout_frame.h"
#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <memory>
#include <string>
#include <vector>

namespace stage {
class Label;
class Scene;
} // namespace stage

class statsMenu : public TLayer {
public:
    // A new scene with the page of a board code (3, 4, 5, 6 or 15, or 0 for all boards).
    static std::shared_ptr<stage::Scene> createScene(int boardSize);
    explicit statsMenu(ScreenServices services);
    ~statsMenu() override;

    // Opened from the options inside a match rather than from the menus'.
    void setFromMatch(bool fromMatch) { m_fromMatch = fromMatch; }
    void onKeyReleased(stage::KeyCode key) override;

    void buildStatsDisplay(bool unused);
    float renderPlayerStat(float x, float y);
    void resetStats();
    void killAllStatsForBoard(int board, const std::string& name);
    void killAllStatsForBoardAndAdjust(int board, const std::string& name,
                                       const std::string& suffix);
    void unlockButtons();
    static int boardSize();
    void statsMenuCloseCallback();
    void resetCallback();

    // Read access for the tests and the scripted driver.
    const std::vector<stage::Node*>& rowNodes() const { return m_rowNodes; }
    const RankingOrder& order() const { return m_order; }
    stage::MenuItemSprite* resetButton() const { return m_resetButton; }
    stage::MenuItemSprite* backButton() const { return m_backButton; }
    bool fromMatch() const { return m_fromMatch; }

private:
    ScreenServices m_services;

    // The table's frame and the width its texts are sized for (chooseFrame).
    void chooseFrame();
    void layoutScreen() override;
    static constexpr float kWidestTable = 1.1f;
    static constexpr float kRowsFit = 0.7f;
    LayoutFrame m_frame;
    float m_unit = 0;

    std::shared_ptr<stage::Label> rowLabel(const std::string& text, stage::Vec2 anchor,
                                           stage::Color4B colour);
    void addRowNode(std::shared_ptr<stage::Node> node);
    void addResetButton();
    void drawValue(const std::string& text, int column, float y, stage::Color4B colour);

    stage::Label* m_titleLabel = nullptr;
    stage::Label* m_subtitleLabel = nullptr;
    bool m_fromMatch = false;
    StatPage m_entries{};
    RankingOrder m_order{};
    std::vector<stage::Node*> m_rowNodes;
    stage::MenuItemSprite* m_resetButton = nullptr;
    bool m_anyGames = false;
    stage::Menu* m_menu = nullptr;
    float m_rowHeight = 0;
    float m_firstColumnX = 0;
    float m_columnStep = 0;
    int m_totalWins = 0;
    int m_totalLosses = 0;
    int m_totalDraws = 0;
    bool m_closing = false;
};

// The page's board code (0 for all boards), and the statistics screen while it exists.
extern int s_boardSize;
extern statsMenu* g_statsMenuTLayer;
