// The board on the match screen: background, edge and logo furniture, the grid of the current
// design with its decorations, the pieces, the last-move marker, the hint piece, the winning
// line, the restart animation and the piece sounds. All of it hangs under m_renderRoot, rebuilt
// whenever the screen is.

#include "match/level.h"
#include "match/level_state.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "data/board_manager.h"
#include "engine/tic_tac_engine.h"
#include "stage/actions.h"
#include "stage/ease.h"
#include "stage/label.h"
#include "stage/menu.h"
#include "stage/sprite.h"
#include "stage/sprite_frame_cache.h"
#include "ui/board_glyphs.h"
#include "ui/board_look.h"
#include "ui/frame_sprite.h"
#include "ui/global_z_tree.h"
#include "ui/layout_frame.h"
#include "ui/t_layer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Bounds the search for a free decoration place, as the ordinary layout's search is bounded.
constexpr int kDecorationTries = 10016;
// Over the pieces, under the hint and the winning line.
constexpr float kReadingAidZ = 12;

} // namespace

// The design queries here compare the sheet name in use with a fixed string, and ask
// boardManager() afresh on each call. Nothing is cached, so after a design change the next call
// already answers for the new design; nodes drawn earlier keep their old look until they are
// rebuilt.
bool level::isDigitalBoard() {
    return givePieceTextures() == "OX-digital";
}
bool level::isZenBoard() {
    return givePieceTextures() == "OX-zen";
}
bool level::isSandBoard() {
    return givePieceTextures() == "OX-sand";
}
bool level::isChalk() {
    return givePieceTextures() == "OX-chalk";
}
std::string level::givePieceTextures() {
    return boardManager().pieceDesign();
}

// The root holds the sprite once it is added, and the caller gets a plain pointer for scaling,
// fading or keeping in a member. A kept pointer is good for as long as the sprite stays on the
// root, which is why forgetRenderNodes clears such members when the root is replaced.
stage::Sprite* level::addBoardSprite(const std::string& frame, stage::Vec2 at, float globalZ) {
    auto sprite = frameSprite(frame);
    sprite->setPosition(at);
    sprite->setGlobalZOrder(globalZ);
    stage::Sprite* raw = sprite.get();
    m_renderRoot->addChild(sprite);
    return raw;
}

// Every handle into the old render root goes with it.
void level::forgetRenderNodes() {
    // These lists hold plain pointers and own nothing. An entry left over from the old root would
    // be used later by the fades or removals that walk the lists.
    m_dividerNodes.clear();
    m_innerDividers.clear();
    m_pieceNodes.clear();
    m_vanishOrder.clear();
    m_lastMoveMarker = nullptr;
    m_cursor = nullptr;
    m_hintPiece = nullptr;
    m_winLine = nullptr;
    m_p1Avatar = m_p2Avatar = nullptr;
    m_toWinLabel = nullptr;
    m_bannerA = m_bannerB = m_boardSizeLabel = m_boardSizeTail = nullptr;
    m_p1Cloud = m_p2Cloud = m_hintCloud = nullptr;
    m_boredCloud1 = m_boredCloud2 = m_boredCloud3 = nullptr;
    m_boredState = 0;
    forgetSplashNodes();
    // The buttons hang under m_buttonMenu and not under the root, but their handles are dropped
    // here too, because buildInitialRenderList empties that menu and createButtons makes new ones.
    m_optionsButton = m_boardButton = m_exitButton = m_hintButton = nullptr;
    m_restartButton = m_menuButton = m_undoButton = m_drawButton = m_reviewButton = nullptr;
}

void level::buildInitialRenderList(bool animate) {
    // 1. A new root; the old one goes only if it is still on the layer. Everything but the
    // background is laid out in the frame of the people and the buttons, whose corner the root
    // (and the buttons' menu) stands at.
    chooseMatchFrames();
    m_layer->setScale(1);
    m_layer->setPosition(0, 0);
    m_layoutPending = false;
    m_builtFor = {static_cast<float>(m_services.system.renderWidth()),
                  static_cast<float>(m_services.system.renderHeight())};
    if (m_renderRoot && m_renderRoot->getParent()) m_renderRoot->removeFromParent();
    m_renderRoot = stage::Node::create();
    m_renderRoot->setPosition(m_hud.x, m_hud.y);
    m_layer->addChild(m_renderRoot);
    removeGameOverBanner();
    forgetRenderNodes();
    // 2. Background, panel, furniture.
    renderGameBackground();
    renderPanel();
    renderStaticScreenFurniture();
    // 3. The buttons.
    if (m_buttonMenu) {
        m_buttonMenu->removeAllChildren();
    } else {
        m_buttonMenu = stage::Menu::create();
        m_buttonMenu->setPosition(0, 0);
        m_buttonMenu->setGlobalZOrder(30);
        m_layer->addChild(m_buttonMenu);
    }
    m_buttonMenu->setScale(1);
    m_buttonMenu->setPosition(m_hud.x, m_hud.y);
    createButtons(animate);
    // 4. The goal caption.
    const float rw = m_hud.width;
    const std::string goal =
        catalogueText("start" + std::to_string(m_boardSize)) + " " + catalogueText("towin");
    if (auto caption = stage::Label::createWithTTF(goal, "comic.ttf", rw * 0.07f)) {
        caption->enableOutline({0, 0, 0, 255}, 3);
        caption->setAnchorPoint({0.5f, 0.5f});
        caption->setPosition(rw / 2, m_buttonRowY);
        caption->setGlobalZOrder(20);
        const stage::Color3B pop = boardManager().getBoardIndex().popColour;
        caption->setTextColor({pop.r, pop.g, pop.b, 255});
        caption->setName("towin");
        m_toWinLabel = caption.get();
        m_renderRoot->addChild(caption);
        if (animate) m_layer->bounceIn(m_toWinLabel, BOUNCE_FROM_TOP, 0);
    }
    // 5. Geometry: the board centred between the button row and the undo row, or in its own
    // part of a landscape window.
    const int n = m_boardSize;
    const float w = drawnFrameSize("button_settings").width * m_buttonScale;
    const BoardFacts& facts = boardFacts(n);
    float width = rw * (hudIsTablet() ? facts.widthShare : facts.phoneWidthShare);
    if (m_boardBeside) width = kBoardShare * std::min(m_boardArea.width, m_boardArea.height);
    // Never taller than the room between the rows, with half a cell's margin.
    const float t = m_buttonRowY - w / 2;
    const float u = m_undoPos.y + w / 2;
    if (!m_boardBeside && t > u)
        width = std::min(width, (t - u) * static_cast<float>(n) / (static_cast<float>(n) + 0.5f));
    const float p = width / static_cast<float>(n);
    const float rows = p * static_cast<float>(n - 1) / 2;
    if (m_boardBeside) {
        // The board's frame in the root's own terms.
        const float middleX = m_boardArea.centreX() - m_hud.x;
        const float middleY = m_boardArea.centreY() - m_hud.y;
        setBoardGeometry(p, {p / 2 + middleX - p * static_cast<float>(n) / 2, middleY + rows});
    } else {
        setBoardGeometry(p,
                         {p / 2 + rw / 2 - p * static_cast<float>(n) / 2, t - (t - u) / 2 + rows});
    }
    // 6. The board, the people and the scores.
    renderBoardStuff(false);
    renderPeople();
    renderInfo();
    // A draw on offer stays on offer across a design change.
    if (m_drawOfferShown && m_drawButton) {
        m_drawButton->setVisible(true);
        m_drawButton->setEnabled(true);
        if (m_toWinLabel) m_toWinLabel->setOpacity(0);
    }
}

void level::renderGameBackground() {
    // Under the whole window, whatever part of it the root lays out.
    if (m_backdrop) m_backdrop->removeFromParent();
    auto backdrop = stage::Node::create();
    m_backdrop = backdrop.get();
    m_layer->addChild(backdrop, -1);
    addBoardBackground(*m_backdrop, boardManager().getBoardIndex(),
                       static_cast<float>(m_services.system.renderWidth()),
                       static_cast<float>(m_services.system.renderHeight()));
}

void level::renderStaticScreenFurniture() {
    const Board board = boardManager().getBoardIndex();
    const float rw = m_hud.width;
    const float rh = m_hud.height;
    const bool ads = m_services.system.hasAds();
    float edgeAllowance = 0;
    if (board.edged) {
        const stage::Size strip = drawnFrameSize(board.edge + "_h");
        const float f = rw / strip.width;
        auto edge = frameSprite(board.edge + "_h");
        edge->setAnchorPoint({0, 0});
        edge->setPosition(0, m_panelTop);
        edge->setScale(f);
        edge->setGlobalZOrder(20);
        m_renderRoot->addChild(edge);
        m_panelTop += strip.height * f;
        if (!ads) {
            auto shadow = frameSprite(board.edge + "_h_shadow");
            shadow->setAnchorPoint({0, 1});
            shadow->setPosition(0, rh);
            shadow->setScale(f);
            shadow->setGlobalZOrder(20);
            m_renderRoot->addChild(shadow);
        }
        edgeAllowance = f * strip.height * 1.5f;
    }
    const std::string logoFrame =
        (m_boardSize == 15 ? std::string("logo_go_moku") : board.logo) + "_p";
    const stage::Size logoSize = drawnFrameSize(logoFrame);
    float scale = 1;
    float top = 0;
    if (ads) {
        scale = std::min(m_services.system.bannerHeight() / logoSize.height, 1.0f);
        top = rh - 0.1f * scale * logoSize.height;
    } else {
        scale = std::min(rw * 0.5f / logoSize.width, 1.0f);
        top = rh - edgeAllowance;
        auto logo = frameSprite(logoFrame);
        logo->setAnchorPoint({0.5f, 1});
        logo->setScale(scale);
        logo->setPosition(rw / 2, top);
        logo->setGlobalZOrder(20);
        m_renderRoot->addChild(logo);
    }
    m_logoTop = top;
    m_logoCentreY = top - scale * logoSize.height / 2;
    m_topBarBottom = top - scale * logoSize.height;
    m_buttonRowY = m_topBarBottom - rw * 0.07f;
}

void level::renderBoardStuff(bool animate) {
    BoardManager& boards = boardManager();
    const Board board = boards.getBoardIndex();
    const std::string sheet = board.pieceSheet;
    const int n = m_boardSize;
    const float p = m_cellSize;
    const stage::Vec2 o = m_cellOrigin;
    // The board's middle (the screen's on a phone).
    const float middle = o.x - p / 2 + p * static_cast<float>(n) / 2;
    const float centreY = o.y + p / 2 - p * static_cast<float>(n) / 2;
    const bool gomoku = n == 15;
    // 1. The centre picture of an ordinary board.
    if (!gomoku && !m_demo && board.hasCentral) {
        stage::Sprite* central = addBoardSprite(board.central, {middle, centreY}, 0);
        central->setScale(p * static_cast<float>(n + 1) / drawnFrameSize(board.central).width);
    }
    const auto addDivider = [&](const std::string& frame, stage::Vec2 at, bool vertical) {
        stage::Sprite* line = addBoardSprite(frame, at, 10);
        if (gomoku)
            line->setScale(m_dividerScale);
        else if (vertical)
            line->setScaleY(m_dividerScale);
        else
            line->setScaleX(m_dividerScale);
        const auto opacity = static_cast<std::uint8_t>(std::clamp(board.dividerOpacity, 0, 255));
        if (animate) {
            line->setOpacity(0);
            m_layer->fadeTo(line, opacity, 0.3f);
        } else {
            line->setOpacity(opacity);
        }
        m_dividerNodes.push_back(line);
        return line;
    };
    if (gomoku) {
        // 2. Every line of the Gomoku board.
        for (int i = 0; i < n; ++i) {
            const float fi = static_cast<float>(i);
            addDivider(sheet + "_V-0", {o.x + p * fi, o.y - p * static_cast<float>(n - 1) / 2},
                       true);
            addDivider(sheet + "_H-0", {middle, o.y - p * fi}, false);
        }
    } else {
        // 3. The inner dividers of an ordinary board, cycling through the design's variants.
        const int variants = std::max(1, boards.numDividers());
        int k = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const float fi = static_cast<float>(i);
            m_innerDividers.push_back(addDivider(sheet + "_V-" + std::to_string(k),
                                                 {o.x + p / 2 + p * fi, centreY}, true));
            addDivider(sheet + "_H-" + std::to_string(k), {middle, o.y - p * fi - p / 2}, false);
            k = (k + 1) % variants;
        }
    }
    // 4. Decorations.
    if (!m_demo && board.decor > 0) placeDecorations();
    // 5. The coordinates, when the player asked for them.
    m_shownAids.coordinates = readingAids().coordinates;
    if (m_shownAids.coordinates) addCoordinates();
}

void level::addCoordinates() {
    const auto centre = [this](int column, int row) { return cellCentre({column, row}); };
    addBoardCoordinates(*m_renderRoot, givePieceTextures(), m_boardSize, m_cellSize, centre,
                        kReadingAidZ);
}

// Brings the drawn aids in line with the settings without rebuilding the board or the stones.
// m_shownAids is what the screen shows now; it is compared first and updated last, so calling this
// with nothing changed costs little.
void level::refreshReadingAids() {
    const ReadingAids aids = readingAids();
    if (aids == m_shownAids || !m_renderRoot) return;
    if (aids.coordinates != m_shownAids.coordinates) {
        std::vector<stage::Node*> glyphs;
        // The glyphs are gathered first and removed afterwards, because removing a child while
        // walking the root's child list would disturb the walk.
        for (const auto& child : m_renderRoot->getChildren())
            if (child->getName() == "glyph") glyphs.push_back(child.get());
        for (stage::Node* glyph : glyphs) glyph->removeFromParent();
        if (aids.coordinates) addCoordinates();
    }
    // The stones are the first nodes of the list, one per move; the winning line may follow.
    const int plies = gameState().currentPly;
    for (int ply = 0; ply < plies && ply < static_cast<int>(m_pieceNodes.size()); ++ply) {
        // The index doubles as the ply, which holds because preparePlayPieceRenderList adds stones
        // in playing order. The old number is removed before the test below, so a stone that
        // should no longer carry one loses it.
        stage::Sprite* piece = m_pieceNodes[static_cast<std::size_t>(ply)];
        while (stage::Node* glyph = piece->getChildByName("glyph")) glyph->removeFromParent();
        if (aids.numbered(ply, plies)) addMoveNumber(*piece, ply + 1);
    }
    m_shownAids = aids;
}

ReadingAids level::readingAids() const {
    // The phone's screens stay as they are, and the demo plays without them.
    if (m_demo || !m_services.system.desktopEdition()) return {};
    return storedReadingAids(m_services.config);
}

void level::placeDecorations() {
    std::uint32_t r = static_cast<std::uint32_t>(m_boardRandom);
    if (isChalk() || hudIsTablet())
        placeInnerDecorations(r);
    else
        placeOrdinaryDecorations(r);
}

// Above and below the board, never over the centre of the screen.
void level::placeOrdinaryDecorations(std::uint32_t& r) {
    const int decor = boardManager().getBoardIndex().decor;
    const std::string sheet = givePieceTextures();
    const int n = m_boardSize;
    const float p = m_cellSize;
    // The board's middle (the screen's on a phone).
    const float middle = m_cellOrigin.x - p / 2 + p * static_cast<float>(n) / 2;
    const std::uint32_t jitter = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(p / 2));
    std::set<std::uint32_t> usedIndices;
    for (const bool above : {true, false}) {
        const std::uint32_t wanted = r % 3;
        std::uint32_t placed = 0;
        std::set<std::uint32_t> usedColumns;
        for (int tries = 0; placed < wanted && tries < kDecorationTries; ++tries) {
            const std::uint32_t column = r % static_cast<std::uint32_t>(n);
            r = 2 * r;
            if (usedColumns.contains(column)) continue;
            const std::uint32_t index = r % static_cast<std::uint32_t>(decor) + 1;
            if (usedIndices.contains(index)) continue;
            usedColumns.insert(column);
            usedIndices.insert(index);
            ++placed;
            const float x = m_cellOrigin.x + p * static_cast<float>(column) +
                            (p / 2 - static_cast<float>(r % jitter));
            const float y = above ? m_cellOrigin.y + p : m_cellOrigin.y - p * static_cast<float>(n);
            if (std::fabs(x - middle) <= p) continue;
            stage::Sprite* d =
                addBoardSprite(sheet + "_decoration_" + std::to_string(index), {x, y}, 10);
            d->setScale(0.5f);
            d->setName("decoration");
        }
    }
}

// A decoration inside the board stands where four cells meet, never in a cell, where it would
// look like a piece: the crossing of the grid lines nearest to where it was drawn.
stage::Vec2 level::onGridCrossing(stage::Vec2 at) const {
    const float p = m_cellSize;
    const int last = std::max(0, m_boardSize - 2);
    const auto nearest = [&](float offset) {
        return std::clamp(static_cast<int>(std::lround(offset / p - 0.5f)), 0, last);
    };
    const int column = nearest(at.x - m_cellOrigin.x);
    const int row = nearest(m_cellOrigin.y - at.y);
    return {m_cellOrigin.x + p * (static_cast<float>(column) + 0.5f),
            m_cellOrigin.y - p * (static_cast<float>(row) + 0.5f)};
}

// Inside the board, faint: the chalk design and the 4:3 screens.
void level::placeInnerDecorations(std::uint32_t& r) {
    const int decor = boardManager().getBoardIndex().decor;
    const std::string sheet = givePieceTextures();
    const int n = m_boardSize;
    const float p = m_cellSize;
    const std::uint32_t spanX =
        std::max<std::uint32_t>(1, static_cast<std::uint32_t>(p * static_cast<float>(n)));
    const std::uint32_t spanY =
        std::max<std::uint32_t>(1, static_cast<std::uint32_t>(p * static_cast<float>(n - 1)));
    // No more than there are decorations to choose from.
    const std::uint32_t wanted = std::min<std::uint32_t>(r % 3, static_cast<std::uint32_t>(decor));
    std::set<std::uint32_t> used;
    for (std::uint32_t k = 0; k < wanted; ++k) {
        std::uint32_t r0 = r;
        std::uint32_t index = 0;
        bool found = false;
        for (int tries = 0; tries < kDecorationTries && !found; ++tries) {
            r0 = r;
            index = r % static_cast<std::uint32_t>(decor) + 1;
            r = 2 * r;
            found = !used.contains(index);
        }
        if (!found) return;
        used.insert(index);
        const stage::Vec2 drawn{m_cellOrigin.x + static_cast<float>((2 * r0) % spanX),
                                m_cellOrigin.y - static_cast<float>((4 * r0) % spanY)};
        stage::Sprite* d = addBoardSprite(sheet + "_decoration_" + std::to_string(index),
                                          onGridCrossing(drawn), 10);
        // Small enough to leave the four cells' middles around its crossing free.
        const stage::Size size = d->getContentSize();
        const float largest = std::max(size.width, size.height);
        d->setScale(largest > 0 ? std::min(0.5f, 0.9f * p / largest) : 0.5f);
        d->setOpacity(128);
        d->setName("decoration");
        r = 8 * r0;
    }
}

// Redraws all stones from the engine's history, so it serves after a take-back as well as after a
// design change. It needs the geometry from buildInitialRenderList. Afterwards m_pieceNodes and
// m_vanishOrder have one entry per ply in the same order, which the number, blink and vanish code
// relies on.
void level::preparePlayPieceRenderList() {
    // 1. The pieces and the hint go; they are drawn again from the engine's record.
    for (stage::Sprite* piece : m_pieceNodes) piece->removeFromParent();
    m_pieceNodes.clear();
    m_vanishOrder.clear();
    // The line's node was in m_pieceNodes and has just been removed with the stones, so here the
    // handle is merely cleared.
    m_winLine = nullptr;
    if (m_hintPiece) m_hintPiece->removeFromParent();
    m_hintPiece = nullptr;
    const CGameState& state = gameState();
    const Board board = boardManager().getBoardIndex();
    const std::string sheet = board.pieceSheet;
    const bool gomoku = m_boardSize == 15;
    // 2. The last-move marker.
    if (!m_demo) {
        if (m_lastMoveMarker) m_lastMoveMarker->removeFromParent();
        m_lastMoveMarker = nullptr;
        if (state.currentPly > 0 && !board.lastMove.empty()) {
            // History cells count along rows of kGridWidth whatever the size of the board: cell
            // kGridWidth + 2 is column 2 of row 1. Dividing by m_boardSize instead would misplace
            // the marker.
            const int cell = state.history[state.currentPly - 1].cell;
            stage::Sprite* marker = addBoardSprite(
                board.lastMove, cellCentre({cell % kGridWidth, cell / kGridWidth}), 10);
            const LastMoveLook look = lastMoveLook(board, m_boardSize, m_cellSize);
            marker->setScale(look.scale);
            marker->setName("lastmove");
            marker->setColor(look.colour);
            marker->setOpacity(look.opacity);
            m_lastMoveMarker = marker;
        }
    }
    // 3. Every move of the record, X and O each cycling through their variants, numbered when
    // the player asked for it.
    const ReadingAids aids = readingAids();
    m_shownAids.numbers = aids.numbers;
    const int variants = gomoku ? 1 : std::max(1, boardManager().numPieces());
    int xVariant = 0;
    int oVariant = 0;
    for (int ply = 0; ply < state.currentPly; ++ply) {
        const int cell = state.history[ply].cell;
        const bool x = ply % 2 == 0;
        // X and O count separately, so with three variants the X stones go 0, 1, 2, 0 whatever O
        // does. The first mover is X, on the even plies.
        int& variant = x ? xVariant : oVariant;
        const std::string frame = sheet + (x ? "_X-" : "_O-") + std::to_string(variant);
        variant = (variant + 1) % variants;
        const BoardCell at{cell % kGridWidth, cell / kGridWidth};
        stage::Sprite* piece = addBoardSprite(frame, cellCentre(at), 10);
        piece->setScale(m_pieceScale);
        if (aids.numbered(ply, state.currentPly)) addMoveNumber(*piece, ply + 1);
        m_pieceNodes.push_back(piece);
        m_vanishOrder.push_back(at);
    }
}

// On the stone, so that it fades, blinks and vanishes with it.
void level::addMoveNumber(stage::Sprite& piece, int number) {
    piece.setCascadeOpacityEnabled(true);
    const stage::Size size = piece.getContentSize();
    const float scale = m_pieceScale > 0 ? m_pieceScale : 1;
    addGlyphWord(piece, givePieceTextures(), std::to_string(number),
                 {size.width / 2, size.height / 2}, moveNumberHeight(number, m_cellSize) / scale,
                 kReadingAidZ, moveNumberInk(givePieceTextures(), number));
}

// Expects the new stone to be the last entry of m_pieceNodes, so it belongs after the list is
// rebuilt and before a winning line is appended. The digital design does not fade: it sets up a
// counted blink and pushes a state that runs it above the current one.
void level::initNewPieceAnimation() {
    if (isDigitalBoard()) {
        m_blinkOn = true;
        m_blinkDeadline = now() + 50;
        m_blinkCount = 5;
        pushState(LS_BLINK_PIECE);
        return;
    }
    if (m_pieceNodes.empty()) return;
    m_pieceNodes.back()->setOpacity(0);
    m_layer->fadeIn(m_pieceNodes.back(), 0.3f);
}

void level::renderHintPiece() {
    // The hint is for player one, who has X when moving first and O otherwise.
    const std::string frame = givePieceTextures() + (m_whoFirst == 1 ? "_X-0" : "_O-0");
    m_hintPiece = addBoardSprite(frame, cellCentre(m_hintCell), 20);
    m_hintPiece->setScale(m_pieceScale);
    m_hintFadeUp = false;
    m_hintFadeRunning = false;
}

void level::flipHintFade() {
    m_hintFadeUp = !m_hintFadeUp;
    m_hintFadeRunning = false;
}

// Marks the winning row between the two end cells the engine reports, and does nothing while
// either is negative. The digital design blinks the stones themselves; the others get one
// stretched picture laid over them.
void level::initWinLineImagery() {
    const CGameState& state = gameState();
    if (state.winLineFirst < 0 || state.winLineLast < 0) return;
    BoardCell a{state.winLineFirst % kGridWidth, state.winLineFirst / kGridWidth};
    BoardCell b{state.winLineLast % kGridWidth, state.winLineLast / kGridWidth};
    // From here on a is the upper end or on the same row, so the row difference is never negative.
    // Columns may still run either way, hence the abs calls and the two diagonal cases.
    if (a.row > b.row) std::swap(a, b);
    if (isDigitalBoard()) {
        m_blinkOn = true;
        m_blinkDeadline = now() + 150;
        // The number of single steps between the ends. For cells (0,0) and (2,2) it is 2 with dc =
        // dr = -1, which visits (2,2), (1,1) and (0,0). Zero is guarded so that equal ends do not
        // divide by it.
        const int steps = std::max(std::abs(b.column - a.column), b.row - a.row);
        const int dc = steps ? (a.column - b.column) / steps : 0;
        const int dr = steps ? (a.row - b.row) / steps : 0;
        for (int k = 0; k <= steps; ++k) {
            const BoardCell on{b.column + dc * k, b.row + dr * k};
            for (std::size_t i = 0; i < m_vanishOrder.size(); ++i)
                if (m_vanishOrder[i].column == on.column && m_vanishOrder[i].row == on.row)
                    m_layer->blink(m_pieceNodes[i], 15);
        }
        return;
    }
    int length = 0;
    float rotation = 0;
    if (a.column == b.column) {
        // Length is counted in cells. A straight row of three covers 3, while a diagonal of three
        // gets 2 + 2 = 4, because a diagonal step is longer than a cell. The picture is upright,
        // so a column needs no rotation.
        length = b.row - a.row + 1;
    } else if (a.row == b.row) {
        length = std::abs(b.column - a.column) + 1;
        rotation = 90;
    } else if (a.column < b.column) {
        length = b.column - a.column + 2;
        rotation = 315;
    } else {
        length = a.column - b.column + 2;
        rotation = 45;
    }
    const std::string frame = boardManager().winTexture();
    const stage::Vec2 from = cellCentre(a);
    const stage::Vec2 to = cellCentre(b);
    stage::Sprite* line = addBoardSprite(frame, {(from.x + to.x) / 2, (from.y + to.y) / 2}, 20);
    line->setRotation(rotation);
    line->setScale(m_cellSize * static_cast<float>(length) / drawnFrameSize(frame).height);
    line->setOpacity(0);
    m_layer->fadeIn(line, 0.3f);
    // Appended last, so the stones before it keep index equal to ply. Being in the list, the line
    // fades out with the stones on a restart and is removed with them on a redraw. It gets no
    // entry in m_vanishOrder, so the two lists then differ in length.
    m_pieceNodes.push_back(line);
    m_winLine = line;
}

// Clears the finished game from the screen by fades and sets the states that lead to the next one.
// The board, the buttons and their handles stay; no rebuild happens here.
void level::initRestartGameImagery() {
    for (stage::MenuItemSprite* button : {m_menuButton, m_restartButton}) {
        if (!button) continue;
        button->setEnabled(false);
        m_layer->fadeOut(button, 0.3f);
    }
    if (m_optionsButton) m_layer->fadeTo(m_optionsButton, 50, 0.5f);
    flyBannersOut(BOUNCE_TO_TOP, BOUNCE_TO_BOTTOM);
    if (m_lastMoveMarker) m_layer->fadeOut(m_lastMoveMarker, 0.4f);
    clearSplashes();
    if (m_undoButton) {
        m_undoButton->setOpacity(50);
        if (gomokuAgainstComputer()) {
            m_undoButton->runAction(
                stage::EaseBackOut::create(stage::MoveTo::create(0.5f, m_undoPos)));
            if (m_hintButton) m_layer->fadeTo(m_hintButton, 50, 0.5f);
        } else {
            m_layer->fadeTo(m_undoButton, 50, 0.5f);
        }
    }
    if (isDigitalBoard() && m_boardSize != 15) {
        m_blinkDeadline = now() + 150;
        // The order counts: the next game is set as the state first and the vanishing is pushed on
        // top of it, so the stones go before the new game begins.
        setState(LS_NEXT_GAME);
        pushState(LS_VANISH_PIECES);
        for (stage::Sprite* piece : m_pieceNodes) {
            // Winning stones may still be blinking and be invisible at this moment. Stopping the
            // action alone could leave one hidden, so each is shown again before the vanishing
            // starts.
            piece->stopAllActions();
            piece->setVisible(true);
        }
        m_vanishCount = 0;
        return;
    }
    for (stage::Sprite* piece : m_pieceNodes) m_layer->fadeOut(piece, 0.3f);
    m_deadline = now() + 500;
    setState(LS_NEXT_GAME);
    pushState(LS_RESTART_WAIT);
}

void level::playPlaySFX() {
    if (m_demo) return;
    const Board board = boardManager().getBoardIndex();
    // Meant to be called after the move is recorded: the count is then 1, 3, 5 following X's moves
    // and even following O's.
    m_services.system.playSFX(gameState().currentPly % 2 == 1 ? board.soundX : board.soundO);
}

void level::buildInitialDemoRenderList() {
    if (m_renderRoot && m_renderRoot->getParent()) m_renderRoot->removeFromParent();
    m_renderRoot = stage::Node::create();
    m_layer->addChild(m_renderRoot);
    forgetRenderNodes();
    m_hud = m_boardArea = demoFrame();
    calcBoardDimensions();
    renderBoardStuff(true);
}

stage::Vec2 level::demoCellOrigin(float p) const {
    const LayoutFrame f = demoFrame();
    const float n = static_cast<float>(m_boardSize);
    return {p / 2 + f.centreX() - p * n / 2,
            f.y + (f.isFourByThree() ? f.height * 0.45f + p * n / 2 : f.height / 2 + p * n * 0.4f)};
}

LayoutFrame level::demoFrame() const {
    return layout::leftHalf();
}

void level::followWindow() {
    if (!m_renderRoot) return;
    if (m_demo) {
        // The demo's board, built for the old window, is carried over whole to its place in the
        // new one; the next demo game builds it anew.
        const float built = m_cellSize;
        const stage::Vec2 builtOrigin = m_cellOrigin;
        const float p = demoCellSize();
        const float k = built > 0 ? p / built : 1;
        const stage::Vec2 origin = demoCellOrigin(p);
        m_renderRoot->setScale(k);
        m_renderRoot->setPosition(origin - builtOrigin * k);
        return;
    }
    // Between moves the match is laid out anew for the window at once; in the middle of
    // anything else its picture is carried over whole, fitted to the window, and laid out anew
    // when the next move is awaited (or the next game starts).
    if (calmForLayout()) {
        layOutAgain();
        return;
    }
    fitToWindow();
    m_layoutPending = true;
}

bool level::calmForLayout() const {
    if (!level_states::isBoardChange(topState()) || m_warnLock) return false;
    for (const char* dialog : {"quitlayer", "ratelayer", "warnlayer"})
        if (m_layer->getChildByName(dialog)) return false;
    return true;
}

void level::fitToWindow() {
    const stage::Size built = m_builtFor;
    const float w = static_cast<float>(m_services.system.renderWidth());
    const float h = static_cast<float>(m_services.system.renderHeight());
    if (built.width <= 0 || built.height <= 0) return;
    const float k = std::min(w / built.width, h / built.height);
    const stage::Vec2 offset{(w - k * built.width) / 2, (h - k * built.height) / 2};
    m_layer->setScale(k);
    m_layer->setPosition(offset);
    // The background still covers the whole window.
    if (m_backdrop) {
        m_backdrop->removeAllChildren();
        m_backdrop->setScale(1 / k);
        m_backdrop->setPosition(offset * (-1 / k));
        addBoardBackground(*m_backdrop, boardManager().getBoardIndex(), w, h);
    }
}

void level::layOutAgain() {
    m_layoutPending = false;
    // The same rebuild as a change of design: the position, the scores, the turn and an offered
    // draw stay as they are.
    rebuildScreen();
}

// The opponent's blink.
void level::resetBlink() {
    // Starts in the waiting phase with a fixed delay, so no blink comes right after a reset. Phase
    // 0 would choose a random delay instead.
    m_blinkPhase = 1;
    m_blinkTime = now() + 5000;
    m_lastWinner = 0;
}

void level::renderBlinking() {
    if (m_players == 2) return;
    switch (m_blinkPhase) {
    case 0:
        m_blinkTime = now() + static_cast<std::uint32_t>(std::rand() % 10000);
        m_blinkPhase = 1;
        break;
    case 1:
        if (!reached(m_blinkTime)) break;
        renderPeople();
        showBlinkingFace();
        m_blinkTime = now() + 100;
        m_blinkPhase = 2;
        break;
    case 2:
        if (!reached(m_blinkTime)) break;
        renderPeople();
        m_blinkPhase = 0;
        break;
    case 3:
        showBlinkingFace();
        m_blinkTime = now() + 3500;
        m_blinkPhase = 2;
        break;
    default:
        break;
    }
}

void level::startLongBlink() {
    // Replaces whatever phase was waiting; the next renderBlinking call shows the face at once and
    // then returns to the ordinary cycle.
    m_blinkPhase = 3;
}
