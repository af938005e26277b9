// Where the cells of the board lie on the screen, which cell a touch plays, and the answer to a
// touch on a cell already played.

#include "match/level.h"

#include "app/system.h"
#include "data/board_manager.h"
#include "engine/tic_tac_engine.h"
#include "stage/actions.h"
#include "stage/node.h"
#include "stage/sprite.h"
#include "ui/board_look.h"
#include "ui/layout_frame.h"

#include <algorithm>

void level::calcBoardDimensions() {
    const float p = demoCellSize();
    setBoardGeometry(p, demoCellOrigin(p));
}

void level::setBoardGeometry(float cellSize, stage::Vec2 firstCellCentre) {
    m_cellSize = cellSize;
    m_cellOrigin = firstCellCentre;
    m_pieceScale = pieceScale(cellSize, boardManager().scaleAdjust());
    // Gomoku's lines run through the cells' centres, a cell shorter than the board.
    const float width = cellSize * static_cast<float>(m_boardSize);
    const float lines = width - (m_boardSize == 15 ? cellSize : 0);
    m_dividerScale = lines / drawnFrameSize(givePieceTextures() + "_H-0").width;
}

void level::chooseMatchFrames() {
    m_boardBeside = layout::shape() == ScreenShape::Landscape;
    if (!m_boardBeside) {
        m_hud = m_boardArea = layout::column();
        return;
    }
    const layout::BoardBeside frames = layout::boardBeside();
    m_boardArea = frames.board;
    m_hud = frames.column.narrowedTo(layout::kColumnAspect);
}

float level::demoCellSize() const {
    // On a phone the width decides; in a landscape half the height may.
    const LayoutFrame f = demoFrame();
    const float width = std::min(f.width * boardFacts(m_boardSize).widthShare, f.height * 0.8f);
    return width / static_cast<float>(m_boardSize);
}

void level::setTouched(stage::Vec2 point) {
    m_touched = true;
    // Kept in the board's terms: the board may stand anywhere in the window, at any scale.
    m_touchPos = m_renderRoot ? m_renderRoot->convertToNodeSpace(point) : point;
}

stage::Vec2 level::cellOnScreen(BoardCell cell) const {
    const stage::Vec2 centre = cellCentre(cell);
    return m_renderRoot ? m_renderRoot->convertToWorldSpace(centre) : centre;
}

// m_cellOrigin is the centre of the cell at row 0, column 0; y falls as the row number rises.
stage::Vec2 level::cellCentre(BoardCell cell) const {
    return {m_cellOrigin.x + static_cast<float>(cell.column) * m_cellSize,
            m_cellOrigin.y - static_cast<float>(cell.row) * m_cellSize};
}

void level::answerTakenCell(int cell) {
    m_touched = false;
    m_services.system.playSFX("select.mp3");
    const CGameState& state = gameState();
    for (int ply = 0; ply < state.currentPly && ply < static_cast<int>(m_pieceNodes.size());
         ++ply) {
        stage::Sprite* piece = m_pieceNodes[static_cast<std::size_t>(ply)];
        // A piece still arriving, or shaking already, is left to it.
        if (state.history[ply].cell != cell || piece->getNumberOfRunningActions() > 0) continue;
        const float d = 0.06f * m_cellSize;
        piece->runAction(stage::Sequence::create(
            stage::MoveBy::create(0.04f, {d, 0}), stage::MoveBy::create(0.08f, {-2 * d, 0}),
            stage::MoveBy::create(0.08f, {2 * d, 0}), stage::MoveBy::create(0.04f, {-d, 0})));
    }
}

bool level::checkTouchPositionAndPlay() {
    const CGameState& state = gameState();
    const int n = state.boardSize;
    if (n <= 0) return false;
    const float capture = 0.4f * m_cellSize * m_cellSize;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const stage::Vec2 centre = cellCentre({column, row});
            const float dx = m_touchPos.x - centre.x;
            const float dy = m_touchPos.y - centre.y;
            const int cell = row * kGridWidth + column;
            if (dx * dx + dy * dy >= capture) continue;
            if (state.cells[cell] != kEmptyCell) {
                answerTakenCell(cell);
                return false;
            }
            CGameSpecificMove move{cell, state.sideToMove};
            if (m_services.engine.Kv_AddMoveToHistory(kLiveState, move, kRealMove) == 0)
                return false;
            playPlaySFX();
            if (state.overlineMade != 0 && !m_warnShown && openWarnDialog()) {
                m_warnLock = true;
                m_warnShown = true;
            }
            return true;
        }
    }
    return false;
}
