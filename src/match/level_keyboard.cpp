// The keyboard in a match: a cursor over the cells, Enter or Space to play where it is, U to take
// back, H for a hint and R to look back at a finished game, each doing what the touch it stands
// for does.

#include "match/level.h"

#include "data/board_manager.h"
#include "engine/tic_tac_engine.h"
#include "stage/menu.h"
#include "stage/sprite.h"

#include "ui/keyboard_focus.h"
#include <algorithm>

namespace {

// Over the pieces and the hint, under the buttons and the dialogs.
constexpr float kCursorZ = 25;

using stage::KeyCode;

// A button answers a key as it answers a tap: only while it can be seen and pressed.
void pressIfShown(stage::MenuItemSprite* button) {
    if (!button || !button->isVisibleInTree() || !button->isEnabled()) return;
    const auto* menu = dynamic_cast<stage::Menu*>(button->getParent());
    if (menu && !menu->isEnabled()) return;
    button->activate();
}

BoardCell stepOf(KeyCode key) {
    switch (key) {
    case KeyCode::Left:
    case KeyCode::A:
        return {-1, 0};
    case KeyCode::Right:
    case KeyCode::D:
        return {1, 0};
    case KeyCode::Up:
    case KeyCode::W:
        return {0, -1};
    case KeyCode::Down:
    case KeyCode::S:
        return {0, 1};
    default:
        return {0, 0};
    }
}

} // namespace

bool level::keyboardCursorBelongs() const {
    return !m_demo && level_states::isGameOn(topState());
}

bool level::showsKeyboardCursor() const {
    return keyboardCursorBelongs() && keyboardFocus().showsOwnFocus();
}

bool level::splashAwaitsAnyTouch() const {
    const int s = topState();
    if (s != LS_SWAP_SPLASH_WAIT && s != LS_SWAP_SPLASH && s != LS_SPLASH_WAIT) return false;
    return !m_splashSkip || !m_splashSkip->isVisibleInTree() || !m_splashSkip->isEnabled();
}

stage::Node* level::keyboardFirstStop() const {
    if (keyboardCursorBelongs() || splashAwaitsAnyTouch()) return nullptr;
    if (m_splashSkip && m_splashSkip->isVisibleInTree() && m_splashSkip->isEnabled())
        return m_splashSkip;
    return m_restartButton;
}

bool level::keyboardKey(KeyCode key) {
    if (m_demo) return false;
    // As the keyboard stood before this key: keys may come faster than frames.
    const bool cursorShown = showsKeyboardCursor();
    placeKeyboardCursorOnBoard();
    const BoardCell step = stepOf(key);
    if (step.column != 0 || step.row != 0) {
        // The first press only shows where the cursor is.
        if (cursorShown) {
            m_cursorCell.column = std::clamp(m_cursorCell.column + step.column, 0, m_boardSize - 1);
            m_cursorCell.row = std::clamp(m_cursorCell.row + step.row, 0, m_boardSize - 1);
        }
        return true;
    }
    switch (key) {
    case KeyCode::Enter:
    case KeyCode::Space:
        // A tap on the cell under the cursor (the first press only shows it). Between games no
        // cursor shows, and a tap's place does not matter.
        if (cursorShown || !keyboardCursorBelongs()) setTouched(cellOnScreen(m_cursorCell));
        return true;
    case KeyCode::U:
    case KeyCode::CtrlZ:
        pressIfShown(m_undoButton);
        return true;
    case KeyCode::CtrlN:
        newGameKey();
        return true;
    case KeyCode::H:
        pressIfShown(m_hintButton);
        return true;
    case KeyCode::R:
        pressIfShown(m_reviewButton);
        return true;
    default:
        return false;
    }
}

void level::placeKeyboardCursorOnBoard() {
    if (m_cursorCell.column >= 0 && m_cursorCell.column < m_boardSize && m_cursorCell.row >= 0 &&
        m_cursorCell.row < m_boardSize)
        return;
    // The cursor starts on the last move, or in the middle of an empty board.
    const CGameState& state = gameState();
    const int last = state.currentPly > 0 ? state.history[state.currentPly - 1].cell : -1;
    m_cursorCell = last >= 0 ? BoardCell{last % kGridWidth, last / kGridWidth}
                             : BoardCell{m_boardSize / 2, m_boardSize / 2};
}

void level::renderKeyboardCursor() {
    if (!showsKeyboardCursor()) {
        if (m_cursor) m_cursor->setVisible(false);
        return;
    }
    placeKeyboardCursorOnBoard();
    if (!m_cursor) {
        const Board board = boardManager().getBoardIndex();
        const std::string frame = board.pieceSheet + "_cursor";
        m_cursor = addBoardSprite(frame, cellCentre(m_cursorCell), kCursorZ);
        // On the big board a cell-sized frame would be too fine to see.
        const float factor = m_boardSize == 15 ? 1.45f : 1.0f;
        const float width = m_cursor->getContentSize().width;
        m_cursor->setScale(width > 0 ? m_cellSize / width * factor : 1);
        m_cursor->setColor(board.popColour);
        m_cursor->setName("cursor");
    }
    m_cursor->setPosition(cellCentre(m_cursorCell));
    m_cursor->setVisible(true);
}
