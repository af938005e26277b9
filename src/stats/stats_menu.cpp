/*
 * Shows the saved results against each opponent as a ranked table, with the player's totals as a
 * row of their own, and can erase them. createScene stores the board size before the layer is
 * built, because the constructor already needs it for the subtitle and the table. readStatPage
 * supplies the counters and rankingOrder the order of the rows; the drawn nodes are kept in
 * m_rowNodes, so that a new layout or a reset can drop them and build the table again. The buttons
 * start locked, are opened together by unlockButtons, and stay locked once m_closing is set.
 */
#include "stats/stats_menu.h"

#include "engine/board_tables.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "stage/actions.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "stats/stats_reset_menu.h"
#include "ui/button_scale.h"
#include "ui/frame_sprite.h"
#include "ui/layout_frame.h"
#include "ui/scene_with.h"
#include "ui/t_label.h"

#include <algorithm>
#include <array>
#include <vector>

namespace keys = statistics_keys;

// Zero stands for all boards together: resetStats then erases every board's records and the
// overall ones.
int s_boardSize = 0;
// Does not own the screen; the destructor clears it, so delayed callbacks must test it before use.
statsMenu* g_statsMenuTLayer = nullptr;

namespace {

constexpr stage::Color4B kLightBlue{87, 195, 240, 255};
constexpr stage::Color4B kYellow{255, 255, 0, 255};
constexpr stage::Color4B kGreen{0, 255, 0, 255};
constexpr stage::Color4B kWhite{255, 255, 255, 255};
constexpr std::array<keys::Result, 3> kResults = {keys::Result::Lost, keys::Result::Beat,
                                                  keys::Result::Drew};

// A portrait scaled to 5 % of the width (`w`, the width the texts are sized for), just left of
// its row's name.
std::shared_ptr<stage::Sprite> portrait(const std::string& frame, float x, float y, float w) {
    auto picture = frameSprite(frame);
    const float width = picture->getContentSize().width;
    // A picture 200 wide with w = 1000 gets the scale 0.05 * 1000 / 200 = 0.25. One without width
    // keeps its size, which avoids a division by zero.
    picture->setScale(width > 0 ? 0.05f * w / width : 1);
    // Anchored at its right edge, so a wider picture grows away from the name.
    picture->setAnchorPoint({1, 0.5f});
    picture->setPosition(x - 0.01f * w, y + 0.0025f * w);
    return picture;
}

// A name too long for the space before the success column is drawn smaller, on one line,
// rather than over the values.
void fitBeforeTheValues(stage::Label& name, float tableWidth) {
    // Names start at 0.1 of the width and the first column is centred at 0.45, so a name ends at
    // 0.4 at the latest and leaves 0.05 for the left half of the value.
    shrinkToWidth(name, 0.3f * tableWidth);
}

} // namespace

std::shared_ptr<stage::Scene> statsMenu::createScene(int boardSize) {
    s_boardSize = boardSize;
    return sceneWith(std::make_shared<statsMenu>(gameScreenServices()), g_statsMenuTLayer);
}

statsMenu::statsMenu(ScreenServices services) : m_services(services) {
    // Has to come first: every size and position below is taken from m_unit and m_frame.
    chooseFrame();
    const float w = m_unit;
    const float h = m_frame.height;
    // 1.-2. The menu, the background and the back button, locked while the screen enters.
    m_menu = addScreenMenu();
    tileBackground("menu");
    addBackButton(m_menu, BUTTON_COLOUR_4, [this] { statsMenuCloseCallback(); });
    m_backButton->setEnabled(false);
    // 3.-4. The title and the page's name.
    const auto title = [&](const std::string& id, float size, float y) {
        auto label = stage::Label::createWithTTF(catalogueText(id), "comic.ttf", size);
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(m_frame.centreX(), y);
        label->enableOutline({0, 0, 0, 255}, 2);
        label->setTextColor(kLightBlue);
        // The raw pointer stays usable after the shared one is gone, because the label is then
        // held as a child of this layer.
        stage::Label* raw = label.get();
        addChild(label);
        fadeInFromZero(raw, kScreenFadeSeconds);
        return raw;
    };
    m_titleLabel = title("stats_title", 0.03f * 2.5f * w, h - 0.05f * h);
    m_subtitleLabel =
        title("stats" + std::to_string(s_boardSize), 0.03f * 2.3f * w,
              m_titleLabel->getPositionY() - 1.2f * m_titleLabel->getContentSize().height);
    // 5.-6. The table, and the reset button when there is anything to erase.
    buildStatsDisplay(false);
    // buildStatsDisplay has just set m_anyGames, so this test must follow it.
    if (m_anyGames) addResetButton();
    // 7. Both buttons come live together once the screen is in: a dialog opened earlier would
    // have the back button unlocked under it.
    m_backButton->runAction(
        stage::Sequence::create(stage::DelayTime::create(0.5f), stage::CallFunc::create([] {
                                    // Goes through the global pointer, so nothing happens if no
                                    // screen is registered by then.
                                    if (g_statsMenuTLayer) g_statsMenuTLayer->unlockButtons();
                                })));
}

void statsMenu::chooseFrame() {
    // A phone's column; a wider window gives the table more room across, and its texts are
    // sized so that every row fits the height.
    const bool column = layout::shape() == ScreenShape::Portrait;
    m_frame = column ? layout::column() : layout::screen().narrowedTo(kWidestTable);
    // Texts scale with this unit while the columns spread over the frame's width, so a low window
    // shrinks the letters without pulling the columns together.
    m_unit = std::min(m_frame.width, kRowsFit * m_frame.height);
}

// Fits the screen to a changed window. The order matters: each title gets its font size before its
// height is used, the subtitle hangs from the title, the reset button from the back button, and
// the table from the subtitle.
void statsMenu::layoutScreen() {
    chooseFrame();
    const float h = m_frame.height;
    m_titleLabel->setFontSize(0.03f * 2.5f * m_unit);
    m_titleLabel->placeAt({m_frame.centreX(), m_frame.top() - 0.05f * h});
    m_subtitleLabel->setFontSize(0.03f * 2.3f * m_unit);
    m_subtitleLabel->placeAt({m_frame.centreX(), m_titleLabel->restingPosition().y -
                                                     1.2f * m_titleLabel->getContentSize().height});
    placeBackButton(m_frame);
    if (m_resetButton) {
        m_resetButton->setScale(buttonScale());
        placeItem(m_resetButton,
                  {m_frame.x + 0.1f * m_frame.width,
                   savedOr(m_backButton).y + 0.75f * m_backButton->getContentSize().height});
    }
    // The table is drawn anew, as bright as the title is now and fading as it does.
    for (stage::Node* node : m_rowNodes) node->removeFromParent();
    // These pointers own nothing and are stale after the removal; buildStatsDisplay only appends,
    // so the list must be empty before it runs.
    m_rowNodes.clear();
    buildStatsDisplay(false);
    // The title serves as the measure of how far the fade has come. At opacity 102 of 255, new
    // rows start at 102 and take 153/255 = 0.6 of the fade time to come in, or 0.4 of it to go out
    // when closing.
    const std::uint8_t opacity = m_titleLabel->getOpacity();
    for (stage::Node* node : m_rowNodes) {
        // Stops the fade from zero that addRowNode has started, which would otherwise work against
        // the opacity set here.
        node->stopAllActions();
        node->setOpacity(opacity);
        if (m_closing)
            fadeOut(node, kScreenFadeSeconds * static_cast<float>(opacity) / 255);
        else if (opacity < 255)
            fadeIn(node, kScreenFadeSeconds * static_cast<float>(255 - opacity) / 255);
    }
}

statsMenu::~statsMenu() {
    // Another statsMenu may have registered itself already, and its pointer must survive.
    if (g_statsMenuTLayer == this) g_statsMenuTLayer = nullptr;
}

// Needs the back button in place, since the new button is set 0.75 of that button's height above
// it.
void statsMenu::addResetButton() {
    stage::MenuItemSprite* reset =
        addMenuButton(*m_menu, {"button_arrow", "", "reset"}, [this] { resetCallback(); });
    const stage::Size size = reset->getContentSize();
    reset->setScale(buttonScale());
    if (auto caption =
            stage::Label::createWithTTF(catalogueText("reset"), "comic.ttf", 0.5f * size.height)) {
        caption->setAnchorPoint({0, 0.5f});
        caption->setAlignment(stage::TextHAlignment::Center, stage::TextVAlignment::Center);
        // In the button's own coordinates: the caption begins a fifth of the button's width beyond
        // its right edge, at half its height.
        caption->setPosition(1.2f * size.width, 0.5f * size.height);
        caption->enableOutline({0, 0, 0, 255}, 1);
        caption->setTextColor(kLightBlue);
        reset->addChild(caption);
    }
    reset->setPosition(m_frame.x + 0.1f * m_frame.width,
                       m_backButton->getPositionY() +
                           0.75f * m_backButton->getContentSize().height);
    // Stays locked until unlockButtons opens it together with the back button.
    reset->setEnabled(false);
    m_resetButton = reset;
    fadeInFromZero(m_resetButton, kScreenFadeSeconds);
}

std::shared_ptr<stage::Label> statsMenu::rowLabel(const std::string& text, stage::Vec2 anchor,
                                                  stage::Color4B colour) {
    auto label = stage::Label::createWithTTF(text, "comic.ttf", 0.03f * m_unit);
    label->setAnchorPoint(anchor);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setTextColor(colour);
    return label;
}

// Everything that belongs to the table must be added through here: a node missing from m_rowNodes
// would be left behind by a rebuild and would not fade out on closing.
void statsMenu::addRowNode(std::shared_ptr<stage::Node> node) {
    m_rowNodes.push_back(node.get());
    addChild(node);
    fadeInFromZero(m_rowNodes.back(), kScreenFadeSeconds);
}

void statsMenu::drawValue(const std::string& text, int column, float y, stage::Color4B colour) {
    auto value = rowLabel(text, {0.5f, 0.5f}, colour);
    value->setPosition(m_firstColumnX + static_cast<float>(column) * m_columnStep, y);
    addRowNode(value);
}

// Reads the records afresh and appends a complete table, so callers that rebuild must remove the
// old rows first. It also recomputes the totals and m_anyGames, on which the reset button depends.
void statsMenu::buildStatsDisplay(bool) {
    // Across the table's frame; the sizes follow the texts' width.
    const float w = m_frame.width;
    const float h = m_frame.height;
    // The page: the counters of every character, the totals, and the ranking.
    m_entries = readStatPage(m_services.config, s_boardSize);
    m_anyGames = false;
    // Set back to zero because the table is built more than once in a screen's life and the sums
    // would otherwise grow each time.
    m_totalWins = m_totalLosses = m_totalDraws = 0;
    for (const Stat& entry : m_entries) {
        m_totalLosses += static_cast<int>(entry.losses);
        m_totalWins += static_cast<int>(entry.wins);
        m_totalDraws += entry.draws;
        if (entry.games != 0) m_anyGames = true;
    }
    m_order = rankingOrder(m_entries);
    // The table, top first, with the player's row at the player's rank.
    m_firstColumnX = m_frame.x + 0.45f * w;
    // The four columns are centred at 0.45, 0.6, 0.75 and 0.9 of the frame's width.
    m_columnStep = 0.15f * w;
    const float nameX = m_frame.x + 0.1f * w;
    float y = 0;
    float firstRowY = 0;
    bool playerDrawn = false;
    for (std::size_t row = 0; row < m_order.size(); ++row) {
        // m_order holds indexes into m_entries, not opponent ids.
        const Stat& entry = m_entries[static_cast<std::size_t>(m_order[row])];
        auto name = rowLabel(catalogueText(People::giveRefForOpponent(entry.opponentId)), {0, 0.5f},
                             kYellow);
        fitBeforeTheValues(*name, w);
        // Row height and starting point depend on the height of a finished label, so they are set
        // once the first name exists.
        if (row == 0) {
            m_rowHeight = 1.4f * name->getContentSize().height;
            y = m_frame.y + h / 2 + 8.25f * name->getContentSize().height;
            // A short window: the table starts under the titles, the header's two lines free.
            if (m_subtitleLabel) {
                const float titlesBottom = m_subtitleLabel->restingPosition().y -
                                           m_subtitleLabel->getContentSize().height / 2;
                // With labels of height H, the header is centred 2H above the first row and
                // reaches up to 2.5H, so a distance of 3H leaves H/2 free below the subtitle.
                y = std::min(y, titlesBottom - 3.0f * name->getContentSize().height);
            }
            firstRowY = y;
        }
        // The player goes above the first played opponent with 50 % or less: rows scoring 70, 50
        // and 30 put the player second. Opponents not yet played are passed over.
        if (!playerDrawn && entry.played && entry.opponentScore <= 50) {
            // The player's row takes this line, and the opponent's moves to the one below.
            y = renderPlayerStat(nameX, y);
            playerDrawn = true;
        }
        addRowNode(portrait("character_" + std::to_string(entry.opponentId), nameX, y, m_unit));
        name->setPosition(nameX, y);
        addRowNode(name);
        const auto count = [&](float value) {
            return entry.played ? std::to_string(static_cast<int>(value)) : std::string("-");
        };
        drawValue(entry.played ? std::to_string(entry.opponentScore) + "%" : "-", 0, y, kWhite);
        // The counters are seen from the player's side, so the player's losses stand in the
        // opponent's won column. With 3 losses and 5 wins the opponent's row says 3 won and 5
        // lost, while the player's own row counts them as 5 won and 3 lost.
        drawValue(count(entry.losses), 1, y, kWhite);
        drawValue(count(entry.wins), 2, y, kWhite);
        drawValue(count(static_cast<float>(entry.draws)), 3, y, kWhite);
        y -= m_rowHeight;
    }
    // No played opponent is at 50 % or less, so the player comes last.
    if (!playerDrawn) renderPlayerStat(nameX, y);
    // The header over the columns, all in one size that keeps a gap between neighbours (the
    // words of another language may be longer).
    const char* const headers[] = {"success", "won", "lost", "drawn"};
    std::vector<std::shared_ptr<stage::Label>> labels;
    float fit = 1;
    for (const char* id : headers) {
        labels.push_back(rowLabel(catalogueText(id), {0.5f, 0.5f}, kYellow));
        const float width = labels.back()->getContentSize().width;
        // With a column step of 100 and a widest word of 120, fit becomes 0.9 * 100 / 120 = 0.75.
        // All words must be measured before the first is resized, hence the two loops.
        if (width > 0) fit = std::min(fit, 0.9f * m_columnStep / width);
    }
    const float headerY = firstRowY + 2 * labels.front()->getContentSize().height;
    for (std::size_t column = 0; column < labels.size(); ++column) {
        auto& header = labels[column];
        if (fit < 1) header->setFontSize(header->getFontSize() * fit);
        header->setPosition(m_firstColumnX + static_cast<float>(column) * m_columnStep, headerY);
        addRowNode(header);
    }
}

// Draws the player's row at y and returns the y of the next row. The totals, the column positions
// and m_rowHeight must be set by then, as buildStatsDisplay does.
float statsMenu::renderPlayerStat(float x, float y) {
    auto label = rowLabel(catalogueText("yourrank"), {0, 0.5f}, kGreen);
    label->setPosition(x, y);
    addRowNode(label);
    addRowNode(
        portrait("player_" + keys::storedAvatar(m_services.config, keys::kAvatar), x, y, m_unit));
    // The success column stays empty in the player's own row.
    drawValue(std::to_string(m_totalWins), 1, y, kGreen);
    drawValue(std::to_string(m_totalLosses), 2, y, kGreen);
    drawValue(std::to_string(m_totalDraws), 3, y, kGreen);
    return y - m_rowHeight;
}

void statsMenu::onKeyReleased(stage::KeyCode key) {
    // The key follows the button's lock, so it does nothing while the screen enters, while the
    // reset dialog has the buttons locked, or after closing has begun.
    if (key == stage::KeyCode::Back && m_backButton->isEnabled()) statsMenuCloseCallback();
}

void statsMenu::statsMenuCloseCallback() {
    // A second call would schedule a second popScene and take away the screen below as well.
    if (m_closing) return;
    m_closing = true;
    m_services.system.playSFX("select.mp3");
    m_backButton->setEnabled(false);
    if (m_resetButton) m_resetButton->setEnabled(false);
    wakeScreenBelow();
    m_backButton->runAction(stage::Sequence::create(
        stage::DelayTime::create(0.5f),
        stage::CallFunc::create([] { stage::Director::getInstance()->popScene(); })));
    // The casts give the list one element type. The reset button is null when there was nothing to
    // erase, hence the test in the loop.
    for (stage::Node* node :
         {static_cast<stage::Node*>(m_titleLabel), static_cast<stage::Node*>(m_subtitleLabel),
          static_cast<stage::Node*>(m_resetButton)})
        if (node) fadeOut(node, kScreenFadeSeconds);
    for (stage::Node* node : m_rowNodes) fadeOut(node, kScreenFadeSeconds);
}

// Both buttons stay locked under the dialog until unlockButtons is called.
void statsMenu::resetCallback() {
    m_services.system.playSFX("select.mp3");
    addChild(statsResetMenu::createScene(), 2);
    m_backButton->setEnabled(false);
    if (m_resetButton) m_resetButton->setEnabled(false);
}

void statsMenu::unlockButtons() {
    if (m_closing) return;
    m_backButton->setEnabled(true);
    // After a reset m_anyGames is false, so the hidden reset button is not enabled again.
    if (m_resetButton && m_anyGames) m_resetButton->setEnabled(true);
}

// The size last given to createScene; it stays set after the screen is gone.
int statsMenu::boardSize() {
    return s_boardSize;
}

// The name must already carry its result suffix. The overall count is left alone, so this suits
// only a reset that clears that count too.
void statsMenu::killAllStatsForBoard(int board, const std::string& name) {
    m_services.config.clear(std::to_string(board) + "_" + name);
}

// Erases one board's count and takes it out of the overall one: with 12 overall and 5 on the
// board, 7 remain. Without a count for the board nothing changes.
void statsMenu::killAllStatsForBoardAndAdjust(int board, const std::string& name,
                                              const std::string& suffix) {
    ConfigManager& config = m_services.config;
    const std::string boardKey = std::to_string(board) + "_" + name + suffix;
    const std::string overallKey = name + suffix;
    if (!config.exists(boardKey)) return;
    const int m = config.getInt(boardKey);
    if (config.exists(overallKey)) {
        // A count the board's cannot be part of goes altogether, never below nothing.
        const int d = config.getInt(overallKey);
        // Equal counts end here too, so the key is removed and no zero is stored.
        if (d <= m)
            config.clear(overallKey);
        else
            config.set(overallKey, d - m);
    }
    config.clear(boardKey);
}

// Erases the records of the shown page, saves, and draws the table again from what is left. A
// single board's counts are subtracted from the overall ones; on the page for all boards, both
// kinds are cleared outright.
void statsMenu::resetStats() {
    ConfigManager& config = m_services.config;
    for (stage::Node* node : m_rowNodes) node->removeFromParent();
    m_rowNodes.clear();
    const int b = s_boardSize;
    if (b != 0) {
        for (int id = 1; id <= kOpponentCount; ++id)
            for (const keys::Result result : kResults)
                killAllStatsForBoardAndAdjust(b, People::giveRefForOpponent(id),
                                              keys::suffix(result));
        for (int k = 1; k <= 4; ++k) {
            config.clear(keys::seenPopup(k, b));
            config.clear(keys::shownPopup(k, b));
        }
        for (int id = 1; id <= kOpponentCount; ++id)
            config.clear(keys::boardTotal(b, People::giveRefForOpponent(id)));
    } else {
        for (int id = 1; id <= kOpponentCount; ++id) {
            const std::string reference = People::giveRefForOpponent(id);
            // The overall counts go completely, so the boards' counts below need no subtracting.
            for (const keys::Result result : kResults)
                config.clear(keys::opponentResult(reference, result));
            for (const int board : kBoardCodes)
                for (const keys::Result result : kResults)
                    killAllStatsForBoard(board, reference + keys::suffix(result));
        }
        for (int k = 1; k <= 4; ++k)
            for (const int board : kBoardCodes) {
                config.clear(keys::seenPopup(k, board));
                config.clear(keys::shownPopup(k, board));
            }
        for (int id = 1; id <= kOpponentCount; ++id)
            for (const int board : kBoardCodes)
                config.clear(keys::boardTotal(board, People::giveRefForOpponent(id)));
    }
    // Saved once, after every key has been cleared.
    config.saveToIni();
    buildStatsDisplay(false);
    if (m_resetButton) {
        // Hidden but not removed, so m_resetButton stays valid for layoutScreen and for closing.
        m_resetButton->setVisible(false);
        m_resetButton->setEnabled(false);
    }
    m_anyGames = false;
    // The screen underneath may still show the erased results, so it is told about them; without
    // such a screen there is nothing to do.
    if (ScreenBelow* below = screenBelow()) below->resultsErased();
}
