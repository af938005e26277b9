/*
 * Lets the player step through a recorded game while a search finds out where it was lost. m_shown
 * and m_aids hold what the player changes; arrows, swipes and keys alter them through the same few
 * methods, which end in refresh. The search runs in the background, update polls for its end and
 * showFinding writes the result. build can run again for a new window size, because this state
 * lives outside the nodes it creates.
 */
#include "review/review_layer.h"

#include "app/catalogue_text.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "engine/calc_service.h"
#include "engine/move_notation.h"
#include "review/review_board.h"
#include "stage/director.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "ui/board_look.h"
#include "ui/button_scale.h"
#include "ui/layout_frame.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr stage::Color4B kBlack{0, 0, 0, 255};
constexpr stage::Color4B kWhite{255, 255, 255, 255};
constexpr float kTextZ = 20;

// The width the sizes of a column are taken from: its width on a tall screen, less on a wide
// one (4:3), so that the board and the texts under it keep their room.
float layoutWidth(const LayoutFrame& column) {
    // A window of 1536 by 2048 gives 2048 * 9 / 16 = 1152 instead of 1536; one of 1080 by 1920
    // keeps its 1080.
    return std::min(column.width, column.height * 9 / 16);
}

BoardManager& boardsFor(const ScreenServices& services, int boardCode) {
    return designsFor(boardCode, services.ticTacBoards, services.gomokuBoards);
}

// Whether the game's design plays with stones (black and white) rather than with X and O.
bool playsWithStones(const ScreenServices& services, int boardCode) {
    return boardsFor(services, boardCode).getBoardIndex().pieceSheet == "OX-gomoku";
}

// Returns null when the label cannot be made, so callers have to test the result. kTextZ is higher
// than the z values of the review board's stones and glyphs.
std::shared_ptr<stage::Label> textLabel(const std::string& text, float size, float maxWidth) {
    auto label = stage::Label::createWithTTF(text, "comic.ttf", size);
    if (!label) return nullptr;
    label->enableOutline(kBlack, 2);
    label->setTextColor(kWhite);
    label->setHorizontalAlignment(stage::TextHAlignment::Center);
    label->setMaxLineWidth(maxWidth);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setGlobalZOrder(kTextZ);
    return label;
}

} // namespace

// Puts the result of the search into words. Winner 0 is the side that moved first, X or black.
// Plies count from 0 and the text from 1, so ply 6 reads as move 7. A finding that is not exact
// takes the _threats form of its text where there is one.
std::string findingText(const ReviewFinding& finding, const GameRecord& record, bool stones) {
    const int board = record.board;
    const std::string side = stones
                                 ? catalogueText(finding.winner == 0 ? "side_black" : "side_white")
                             : finding.winner == 0 ? "X"
                                                   : "O";
    const bool exact = finding.exact;
    switch (finding.kind) {
    case ReviewFinding::Kind::NotLost:
        break;
    case ReviewFinding::Kind::TurningPoint: {
        const std::size_t ply = static_cast<std::size_t>(finding.ply);
        std::string text = filledIn(exact ? "review_forced" : "review_forced_threats",
                                    {{"n", std::to_string(finding.ply + 1)},
                                     {"cell", moveName(record.moves[ply], board)},
                                     {"side", side},
                                     {"line", moveNames(finding.line, board, ", ")}});
        // A negative heldBy means there is no holding move to name, and the second sentence is
        // left out. Its wording follows heldProved, independently of exact.
        if (finding.heldBy >= 0)
            text += " " + filledIn(finding.heldProved ? "review_held" : "review_held_threats",
                                   {{"cell", moveName(finding.heldBy, board)}});
        return text;
    }
    case ReviewFinding::Kind::LostEarlier:
        return exact ? filledIn("review_lost_before",
                                {{"n", std::to_string(finding.ply + 1)}, {"side", side}})
                     : filledIn("review_lost_before_threats", {{"side", side}});
    case ReviewFinding::Kind::NotFound:
        return filledIn("review_not_found", {{"side", side}});
    }
    return catalogueText("review_nobody_lost");
}

std::shared_ptr<stage::Scene> ReviewLayer::createScene(const GameRecord& record) {
    auto scene = stage::Scene::create();
    scene->addChild(std::make_shared<ReviewLayer>(gameScreenServices(), record));
    return scene;
}

ReviewLayer::ReviewLayer(ScreenServices services, const GameRecord& record)
    : m_services(services), m_record(record), m_aids(storedReadingAids(services.config)),
      m_shown(static_cast<int>(record.moves.size())) {
    setName("review");
    // Comes before build, which reads the current design from the same manager.
    boardsFor(m_services, record.board).initCurrentPlayBoard();
    build();
    // Registered here and not in build, or each new layout would add another listener.
    listenForSwipes();
    // Follows build, since without a worker the search finishes inside this call and writes to the
    // label that build has made.
    startAnalysis();
    scheduleUpdate();
}

void ReviewLayer::build() {
    // A tall window: the board above, the texts and buttons under it. A landscape one: the
    // board on the left at the full height, the texts and buttons in a column beside it.
    const LayoutFrame screen = layout::screen();
    const bool landscape = layout::shape() == ScreenShape::Landscape;
    const layout::BoardBeside beside = layout::boardBeside();
    const float side = beside.board.width;
    const LayoutFrame panel = landscape ? beside.column : screen;
    const float h = panel.height;
    BoardManager& boards = boardsFor(m_services, m_record.board);
    addBoardBackground(*this, boards.getBoardIndex(), screen.width, screen.height);
    const float width =
        landscape ? 0.85f * side : layoutWidth(panel) * boardFacts(m_record.board).reviewShare;
    const stage::Vec2 centre =
        landscape ? stage::Vec2{side / 2, h / 2} : stage::Vec2{screen.centreX(), h * 0.6f};
    m_board = std::make_unique<ReviewBoard>(*this, boards, m_record.board, width, centre);
    // Beside the board the texts start from the top of their column.
    addTexts(panel, landscape ? 0.7f * h : centre.y + width / 2,
             landscape ? 0.62f * h : centre.y - width / 2);
    addButtons(panel, h * 0.175f);
    keepKeysClearOfBack();
    // Needs the board, the labels and the buttons made above. A finding already known then
    // replaces the searching text in the new label.
    refresh();
    if (m_found) showFinding(m_finding);
}

// The keys' line stays clear of the back button, which a wide column makes taller, and the row
// of arrows and settings over the keys' line.
void ReviewLayer::keepKeysClearOfBack() {
    if (!m_keysLabel) return;
    // The label is centred on its position, so 0.6 of its height leaves a tenth of it free above
    // the button. With the button's top at 130 and a label 20 high, lowest is 142.
    const float lowest = laidOutEdge(m_backButton, 1) + 0.6f * m_keysLabel->getContentSize().height;
    if (m_keysLabel->getPositionY() < lowest) m_keysLabel->setPositionY(lowest);
    const float keysTop = m_keysLabel->getPositionY() + m_keysLabel->getContentSize().height;
    stage::Node* menu = m_backButton->getParent();
    std::vector<stage::Node*> row;
    float rise = 0;
    for (const char* name : {"previous", "numbers", "coordinates", "next"}) {
        stage::Node* item = menu->getChildByName(name);
        if (!item) continue;
        row.push_back(item);
        // The largest lift that one of them needs goes to all, which keeps the row level; as it
        // starts from 0, the row is never lowered. With keysTop at 162 and the lowest edge at 150,
        // the row rises by 12.
        rise = std::max(rise, keysTop - laidOutEdge(item, -1));
    }
    for (stage::Node* item : row) item->setPositionY(item->getPositionY() + rise);
}

void ReviewLayer::layoutScreen() {
    // Drawn anew for the window; the move shown, the aids and the search carry on.
    removeAllChildren();
    m_board.reset();
    // These point to labels and buttons that removeAllChildren has just dropped, so they must not
    // be used before build sets them again.
    m_caption = m_findingLabel = m_keysLabel = nullptr;
    m_numbersButton = m_coordinatesButton = nullptr;
    build();
}

void ReviewLayer::startAnalysis() {
    // The work shares ownership of the result and holds copies of the board code and the moves,
    // but not this. A layer closed during the search therefore leaves the worker with valid memory
    // to write to.
    auto result = std::make_shared<ReviewFinding>();
    const auto work = [result, board = m_record.board, moves = m_record.moves] {
        *result = findTurningPoint(board, moves);
    };
    if (startBackgroundWork(work) != 0) {
        // No worker: the search runs here, the screen standing still for it.
        work();
        showFinding(*result);
        return;
    }
    // Set once the work is under way: a non-null m_analysis is what makes update poll, and update
    // clears it after delivering the finding.
    m_analysis = std::move(result);
}

void ReviewLayer::update(float) {
    if (!m_analysis || !isBackgroundWorkComplete()) return;
    showFinding(*m_analysis);
    m_analysis.reset();
}

void ReviewLayer::showFinding(const ReviewFinding& finding) {
    m_finding = finding;
    m_found = true;
    if (m_findingLabel)
        m_findingLabel->setString(
            findingText(m_finding, m_record, playsWithStones(m_services, m_record.board)));
}

// Defined here, where ReviewBoard is a complete type, as deleting the board held by m_board
// requires.
ReviewLayer::~ReviewLayer() = default;

void ReviewLayer::addTexts(const LayoutFrame& panel, float boardTop, float boardBottom) {
    const float w = layoutWidth(panel);
    const float x = panel.centreX();
    const float h = panel.height;
    // Takes the raw pointer before the label moves into the node tree, which keeps it alive from
    // then on. A label that could not be made gives null, and later uses test for that.
    const auto add = [this](std::shared_ptr<stage::Label> label, stage::Vec2 at, const char* name) {
        if (!label) return static_cast<stage::Label*>(nullptr);
        label->setPosition(at);
        label->setName(name);
        stage::Label* raw = label.get();
        addChild(std::move(label));
        return raw;
    };
    // The title and the players' line share the space between top and the panel's upper edge. In a
    // landscape panel 1000 high, boardTop is 700 and top becomes 860, so the title sits at 950 and
    // the players at 895.
    const float top = std::max(boardTop + 0.06f * w, h * 0.86f);
    if (stage::Label* title = add(textLabel(catalogueText("review_title"), w * 0.075f, w * 0.9f),
                                  {x, (h + top) / 2 + 0.02f * h}, "title")) {
        const stage::Color3B pop = boardsFor(m_services, m_record.board).getBoardIndex().popColour;
        title->setTextColor({pop.r, pop.g, pop.b, 255});
    }
    const bool stones = playsWithStones(m_services, m_record.board);
    const std::string first = stones ? catalogueText("stones_black") : "X";
    const std::string second = stones ? catalogueText("stones_white") : "O";
    const std::string players = first + ": " + catalogueText(m_record.x) + " · " + second + ": " +
                                catalogueText(m_record.o) + " · " + m_record.when.substr(0, 10);
    add(textLabel(players, w * 0.038f, w * 0.95f), {x, (h + top) / 2 - 0.035f * h}, "players");
    // Under the board and its coordinates: the move, then the finding growing downwards.
    const float captionY = boardBottom - 0.06f * w - 0.03f * h;
    m_caption = add(textLabel("", w * 0.05f, w * 0.9f), {x, captionY}, "caption");
    m_findingLabel = add(textLabel(catalogueText("review_searching"), w * 0.036f, w * 0.92f),
                         {x, captionY - 0.03f * h}, "finding");
    // Replaces the centre anchor from textLabel, with which a longer finding would also grow
    // upwards into the caption.
    if (m_findingLabel) m_findingLabel->setAnchorPoint({0.5f, 1});
    m_keysLabel = add(textLabel(catalogueText("review_keys"), w * 0.026f, w * 0.95f),
                      {x, h * 0.115f}, "keys");
}

void ReviewLayer::addButtons(const LayoutFrame& panel, float y) {
    const float w = panel.width;
    const float left = panel.x;
    stage::Menu* menu = addScreenMenu();
    addBackButton(menu, BUTTON_COLOUR_0, [this] { close(); });
    placeBackButton(panel);
    const float scale = g_buttonScale;
    const auto add = [&](const std::string& frame, const std::string& textId, const char* name,
                         float x, std::function<void()> action) {
        stage::MenuItemSprite* item =
            addMenuButton(*menu, {frame, textId, name}, std::move(action));
        item->setScale(scale);
        item->setPosition(x, y);
        return item;
    };
    // The step arrow points right; mirrored, it points back.
    stage::MenuItemSprite* previous =
        add("button_step", "", "previous", left + w * 0.09f, [this] { stepTo(m_shown - 1); });
    // Has to follow add, which sets the same positive scale in both directions.
    previous->setScaleX(-scale);
    m_numbersButton = add("button_big", moveNumbersTextId(m_aids.numbers), "numbers",
                          left + w * 0.33f, [this] { cycleMoveNumbers(); });
    m_coordinatesButton = add("button_big", coordinatesTextId(m_aids.coordinates), "coordinates",
                              left + w * 0.67f, [this] { toggleCoordinates(); });
    add("button_step", "", "next", left + w * 0.91f, [this] { stepTo(m_shown + 1); });
    // The two settings' buttons share the row with the arrows; refresh sizes their captions.
    for (stage::MenuItemSprite* toggle : {m_numbersButton, m_coordinatesButton}) {
        const stage::Size size = toggle->getContentSize();
        // Each takes 0.32 of the width: in a panel 1000 wide, centred at 330 and 670, they reach
        // from 170 to 490 and from 510 to 830, which leaves 20 between them.
        toggle->setScale(size.width > 0 ? 0.32f * w / size.width : 1);
    }
}

void ReviewLayer::listenForSwipes() {
    auto touches = stage::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](const stage::Touch& touch) {
        // A stroke has to begin on the board. m_board is read at each touch, so the listener goes
        // on working after layoutScreen has replaced the board.
        if (!m_board->contains(touch.getLocation())) return false;
        m_swipeFrom = touch.getLocation();
        return true;
    };
    // A stroke across the board, mostly sideways and at least most of a cell long: towards the
    // left brings the next move, as a page turns; towards the right takes one back.
    touches->onTouchEnded = [this](const stage::Touch& touch) {
        const float dx = touch.getLocation().x - m_swipeFrom.x;
        const float dy = touch.getLocation().y - m_swipeFrom.y;
        // With cells of 100, a stroke 90 left and 30 up counts; 70 sideways is too short, and 90
        // by 90 is not sideways enough. A tap fails the first test.
        if (std::fabs(dx) < 0.8f * m_board->cellSize() || std::fabs(dx) <= std::fabs(dy)) return;
        stepTo(dx < 0 ? m_shown + 1 : m_shown - 1);
    };
    addEventListener(std::move(touches));
}

// Returns whether the key was used here. The steps may ask for a number outside the game, as
// stepTo clamps it.
bool ReviewLayer::takeKey(stage::KeyCode key) {
    using stage::KeyCode;
    switch (key) {
    case KeyCode::Left:
    case KeyCode::A:
        stepTo(m_shown - 1);
        return true;
    case KeyCode::Right:
    case KeyCode::D:
        stepTo(m_shown + 1);
        return true;
    case KeyCode::Home:
        stepTo(0);
        return true;
    case KeyCode::End:
        stepTo(static_cast<int>(m_record.moves.size()));
        return true;
    case KeyCode::N:
        cycleMoveNumbers();
        return true;
    case KeyCode::C:
        toggleCoordinates();
        return true;
    default:
        return false;
    }
}

std::optional<KeyboardLook> ReviewLayer::keyboardLook() const {
    const Board board = boardsFor(m_services, m_record.board).getBoardIndex();
    return KeyboardLook{board.pieceSheet, board.popColour};
}

void ReviewLayer::onKeyReleased(stage::KeyCode key) {
    if (key == stage::KeyCode::Back) close();
}

void ReviewLayer::stepTo(int shown) {
    // At either end of the game nothing is redrawn: with nine of nine moves shown, a step to 10 is
    // clamped to 9 and returns.
    const int clamped = std::clamp(shown, 0, static_cast<int>(m_record.moves.size()));
    if (clamped == m_shown) return;
    m_shown = clamped;
    refresh();
}

void ReviewLayer::cycleMoveNumbers() {
    m_aids.numbers = nextMoveNumbers(m_aids.numbers);
    // The configuration gets the new setting at once; close calls saveToIni when the screen is
    // left.
    storeReadingAids(m_services.config, m_aids);
    refresh();
}

void ReviewLayer::toggleCoordinates() {
    m_aids.coordinates = !m_aids.coordinates;
    storeReadingAids(m_services.config, m_aids);
    refresh();
}

void ReviewLayer::refresh() {
    m_board->show(m_record.moves, m_shown, m_aids);
    const int total = static_cast<int>(m_record.moves.size());
    // m_shown is a count, so the latest move is at index m_shown - 1. With 0 there is no such
    // move, hence the separate text.
    if (m_caption)
        m_caption->setString(
            m_shown == 0
                ? catalogueText("review_empty")
                : filledIn("review_move",
                           {{"n", std::to_string(m_shown)},
                            {"total", std::to_string(total)},
                            {"cell", moveName(m_record.moves[static_cast<std::size_t>(m_shown - 1)],
                                              m_record.board)}}));
    resetSmallLabel(m_numbersButton, moveNumbersTextId(m_aids.numbers));
    resetSmallLabel(m_coordinatesButton, coordinatesTextId(m_aids.coordinates));
}

void ReviewLayer::close() {
    // A second press would otherwise pop the scene underneath as well.
    if (m_closing) return;
    m_closing = true;
    // The settings chosen here are kept.
    m_services.config.saveToIni();
    stage::Director::getInstance()->popScene();
}
