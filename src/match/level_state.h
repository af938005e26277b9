#pragma once
// The states of a match and the sets of them the buttons are guarded by. The numbers are part
// of the design: the guards are sets of them, and a few are never entered but still counted.

#include <initializer_list>

enum LevelState : int {
    LS_NEW_GAME = 0,          // a game was just set up
    LS_START_SHOWN = 1,       // start messages flying in
    LS_START_HOLD = 2,        // start messages shown, waiting
    LS_PLAYER_ONE = 3,        // player one to move
    LS_PLAYER_TWO = 4,        // player two to move (two-player games)
    LS_AI_THINKING = 6,       // the computer's move is being computed
    LS_GAME_END = 7,          // the game has just ended; resolved in one frame
    LS_GAME_OVER = 8,         // waiting for restart, menu or undo
    LS_DEMO_COMPLETE = 9,     // demo game finished
    LS_DEMO_RESULT = 10,      // demo shows its final position
    LS_DEMO_FADE = 11,        // demo fading out
    LS_PAUSED = 12,           // set only for an instant by the demo fade
    LS_RESTART = 13,          // restart requested
    LS_VANISH_PIECES = 15,    // restart on the digital design: pieces vanish one by one
    LS_BLINK_PIECE = 16,      // digital design: the newest piece blinks
    LS_NEXT_GAME = 17,        // set up the next game
    LS_RESTART_WAIT = 18,     // restart: wait for the pieces to fade
    LS_SUB_MENU = 19,         // a quit or rate dialog is open
    LS_HINT_SHOWN = 20,       // the hint piece is shown; player one may move
    LS_HINT_THINKING = 21,    // a hint is being computed
    LS_SETTLE = 22,           // swallows stray touches after the computer's move
    LS_CLOSE_DIALOGS = 23,    // remove the quit and rate dialogs, then return
    LS_UNUSED_GAME_OVER = 24, // never entered; counted as a game-over state
    LS_SWAP_SPLASH_WAIT = 25, // wait before the chart-swap pop-up
    LS_SWAP_SPLASH = 26,      // chart-swap pop-up animating
    LS_SPLASH_WAIT = 27,      // a pop-up is shown; waiting for a touch
    LS_NORMAL_SPLASH = 28,    // build the normal suggestion pop-up
};

namespace level_states {

constexpr bool isIn(int state, std::initializer_list<int> set) {
    for (const int member : set)
        if (member == state) return true;
    return false;
}

// Hint, quit and undo during play; a button press acts only here.
constexpr bool isPlay(int s) {
    return isIn(s, {LS_PLAYER_ONE, LS_PLAYER_TWO, LS_HINT_SHOWN});
}
constexpr bool isBoardChange(int s) {
    return isIn(s, {LS_PLAYER_ONE, LS_PLAYER_TWO});
}
constexpr bool isGameOver(int s) {
    return isIn(s, {LS_GAME_OVER, LS_UNUSED_GAME_OVER, LS_SWAP_SPLASH_WAIT, LS_SPLASH_WAIT});
}
// A game is on, from its start messages to its last move: the keyboard's cursor belongs to it.
constexpr bool isGameOn(int s) {
    return isIn(s, {LS_START_SHOWN, LS_START_HOLD, LS_PLAYER_ONE, LS_PLAYER_TWO, LS_AI_THINKING,
                    LS_BLINK_PIECE, LS_HINT_SHOWN, LS_HINT_THINKING, LS_SETTLE});
}
constexpr bool isOptions(int s) {
    return isPlay(s) || isGameOver(s);
}

} // namespace level_states
