#pragma once
// level: the controller of one match scene, or of the demo game behind the title. It sets up
// a game on the engine, decides whose turn it is, turns touches into moves, starts the
// computer's move and the hint on the worker and polls them, records the result, and chains
// game after game in the same scene. Everything that moves is driven from `cycle`, called
// once per frame, by comparing the platform clock with deadlines kept here.
//
// Thread rule: everything here runs on the main thread. While a worker computes (states 6 and
// 21) the controller reads nothing of the engine but the completion flag, and every button
// that would change the game is refused outside the play and game-over states.
//
// The class is split by concern, one file each:
//   level.cpp                 construction, the state stack, `cycle`
//   level_flow.cpp            set-up, turn starts, game end, the per-state steps
//   level_geometry.cpp        board geometry (the match's and the demo's) and turning a touch
//                             into a move
//   level_results.cpp         results, the rate prompt, the interstitial test
//   level_saved_match.cpp     saving and resuming an interrupted match
//   level_board.cpp           background, furniture, board, pieces, win line
//   level_buttons.cpp         the match buttons, their layout with the goal caption, and undo
//   level_hud_banners.cpp     the start and game-over banners, the panel, the demo fade-out
//   level_hud_people.cpp      the avatars, the side markers, the names and the scores
//   level_hud_thinking.cpp    the turn and thinking clouds, the button dimming
//   level_hud_bored.cpp       the bored opponent's thought bubbles
//   level_suggestions.cpp     the ranking before and after a game, the suggestion to make
//   level_splash.cpp          the pop-ups: a suggestion, a word on the win rate, the chart
//   level_dialogs.cpp         opening the quit, rate and overline-warning dialogs
//   level_keyboard.cpp        the keyboard's cell cursor, and the keys for play, undo and hint
// The dialogs are layers of their own: match_overlay (the veiled overlays' base),
// level_quit_layer, level_rate_layer, level_warn_layer, level_options_layer and
// level_options_quit_layer.

#include "data/game_records.h"
#include "data/ranking.h"
#include "data/reading_aids.h"
#include "match/level_state.h"
#include "match/match_services.h"
#include "match/suggestion_rules.h"
#include "stage/event_listener.h"
#include "stage/geometry.h"
#include "ui/layout_frame.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BoardManager;
class CTicTacEngine;
class ConfigManager;
class System;
class TLayer;
class ZantyText;
struct CGameState;

namespace stage {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
} // namespace stage

// A cell of the board as the screen counts it: row 0 at the top.
struct BoardCell {
    int column = 0;
    int row = 0;
};

class level {
public:
    // Sets up the first game; outside the demo shows the banner advert. "wins_and_draws" = 0.
    level(TLayer* layer, bool demo, MatchServices services);
    ~level();
    level(const level&) = delete;
    level& operator=(const level&) = delete;

    // --- construction, state stack, frame step (level.cpp) ---
    void cycle();
    int topState() const { return m_stateStack.back(); }
    bool gameOver() const;
    bool buttonAllowed() const;
    bool isPaused() const;
    bool demoComplete() const;

    // --- flow (level_flow.cpp) ---
    void initNewGame();
    BoardManager& boardManager();
    // The quit, new-game or rate dialog has closed.
    void resetAfterSubMenu();
    // Yes to the new-game question: the game on the board is left unfinished and the next one
    // starts as Play again starts it.
    void startAnotherGame();
    // Called by the quit dialogs before leaving; sends and stores nothing.
    void reportLevelQuitAnalytics() {}

    // --- geometry and input (level_geometry.cpp) ---
    // The window changed size: the board follows it (the demo's, for now).
    void followWindow();
    // A touch at a point of the window.
    void setTouched(stage::Vec2 point);
    // The centre of a cell in the board's own terms (those of the nodes it is drawn with).
    stage::Vec2 cellCentre(BoardCell cell) const;
    // The centre of a cell in the window, where a finger taps it.
    stage::Vec2 cellOnScreen(BoardCell cell) const;

    // --- keyboard (level_keyboard.cpp) ---
    // The arrows and W, A, S, D move the cursor, Enter and Space tap its cell, U and H press
    // undo and hint; false for any other key, and for every key in the demo.
    bool keyboardKey(stage::KeyCode key);
    // The cursor belongs to a game that is on (not to the demo, nor to the time between games);
    // it shows while the keyboard is in use with its ring on no button.
    bool keyboardCursorBelongs() const;
    // A pop-up without buttons is up and goes with any touch: Enter is that touch.
    bool splashAwaitsAnyTouch() const;
    // Where the ring starts between games: a pop-up's "skip", else "replay".
    stage::Node* keyboardFirstStop() const;
    BoardCell keyboardCursor() const { return m_cursorCell; }

    // --- saved match (level_saved_match.cpp) ---
    void saveLevelState();
    // False, with "playing" cleared and the store saved, when no usable saved match exists.
    bool restoreLevelState();

    // --- board rendering (level_board.cpp) ---
    // The reading aids were changed elsewhere (in the review): the board shows them as they now
    // are.
    void refreshReadingAids();

    // --- buttons and undo (level_buttons.cpp) ---
    void quitMenuCallback();
    void returnToMenuCallback();
    // The statistics of the match were erased: a lost game can no longer be taken back.
    void forgetLossTakeBack();

    // --- HUD (level_hud_*.cpp) ---
    void resetThinkGraphics();

    // Read access for the layer, the dialogs, the scripted driver and the tests.
    bool isDemo() const { return m_demo; }
    int boardSize() const { return m_boardSize; }
    int whoFirst() const { return m_whoFirst; }
    int player1Score() const { return m_player1Score; }
    int player2Score() const { return m_player2Score; }
    bool warnLock() const { return m_warnLock; }
    bool undoLive() const { return m_undoLive; }
    bool undoLossAvailable() const { return m_undoLossAvailable; }
    int result() const { return m_result; }
    int popupKind() const { return m_popupKind; }
    const std::string& popupText() const { return m_popupText; }
    const std::string& popupPicture() const { return m_popupPicture; }
    const miniStat& progressBefore() const { return m_progressBefore; }
    const miniStat& progressAfter() const { return m_progressAfter; }
    const ChartSlots& chartBefore() const { return m_chartBefore; }
    const ChartSlots& chartAfter() const { return m_chartAfter; }
    float cellSize() const { return m_cellSize; }
    stage::Node* renderRoot() const { return m_renderRoot.get(); }
    const std::vector<stage::Sprite*>& pieceNodes() const { return m_pieceNodes; }
    stage::Sprite* hintPiece() const { return m_hintPiece; }
    stage::Sprite* lastMoveMarker() const { return m_lastMoveMarker; }
    stage::Label* bannerA() const { return m_bannerA; }
    stage::Label* boardSizeLabel() const { return m_boardSizeLabel; }
    stage::Label* boardSizeTail() const { return m_boardSizeTail; }
    stage::Sprite* p1Cloud() const { return m_p1Cloud; }
    stage::Sprite* p2Cloud() const { return m_p2Cloud; }
    stage::Sprite* p2Avatar() const { return m_p2Avatar; }
    stage::MenuItemSprite* optionsButton() const { return m_optionsButton; }
    int boredState() const { return m_boredState; }
    // Whether the match waits for a person's move, or the game is over.
    bool waitsForPerson() const;

private:
    // --- construction, state stack, frame step (level.cpp) ---
    void setState(LevelState state);
    void pushState(LevelState state);
    void popState();

    // --- flow (level_flow.cpp) ---
    void startPlayerOneMove();
    void startPlayerTwoMove();
    void startAiMove();
    // The game is over (then "playing" is removed and, outside the demo, the store saved).
    bool gameComplete();
    // The overline warning has closed.
    void cancelSubMenuLock();

    // --- geometry and input (level_geometry.cpp) ---
    void calcBoardDimensions();
    // The board's geometry from a cell's size and the centre of its first cell (row 0, column
    // 0): the pieces' scale and the grid lines' follow.
    void setBoardGeometry(float cellSize, stage::Vec2 firstCellCentre);
    bool checkTouchPositionAndPlay();
    // A touch on a cell already played: its piece gives a short shake and a soft sound, and the
    // touch is spent; no move is made.
    void answerTakenCell(int cell);

    // --- keyboard (level_keyboard.cpp) ---
    bool showsKeyboardCursor() const;
    void renderKeyboardCursor();
    // Puts a cursor that is on no cell of this board on the last move, or in the middle.
    void placeKeyboardCursorOnBoard();

    // --- results (level_results.cpp) ---
    void updatePlayStats(int winStats);
    // Adds the game just finished, with Kv_TestGameState's result, to the records file.
    void recordFinishedGame(int testedResult);
    void doInterstitialTest();

    // --- saved match (level_saved_match.cpp) ---
    void WriteLevelStateFile(const std::string& path);

    // --- board rendering (level_board.cpp) ---
    void buildInitialRenderList(bool animate);
    void buildInitialDemoRenderList();
    void renderGameBackground();
    void renderStaticScreenFurniture();
    void renderBoardStuff(bool animate);
    void preparePlayPieceRenderList();
    void initNewPieceAnimation();
    void renderHintPiece();
    void flipHintFade();
    void initWinLineImagery();
    void initRestartGameImagery();
    void playPlaySFX();
    void resetBlink();
    void renderBlinking();
    void startLongBlink();
    bool isDigitalBoard();
    bool isZenBoard();
    bool isSandBoard();
    bool isChalk();
    std::string givePieceTextures();

    // --- buttons and undo (level_buttons.cpp) ---
    void undoButtonLive();
    void hintCallback();
    void undoCallback();
    void optionsMenuCallback();
    void changeBoardCallback();
    void drawCallback();
    void restartCallback();
    // Ctrl+N: Play again at a game's end; during a game, the question whether to leave it.
    void newGameKey();
    // The desktop edition's look back at the game just finished, from game over (R, or the
    // magnifier beside "replay").
    void reviewCallback();

    // --- HUD (level_hud_*.cpp) ---
    void initGameStartImagery();
    void initGameOverImagery();
    void initFadeDemoOut();
    void renderPanel();
    void renderPeople();
    void renderInfo();
    void renderThinking();
    void renderBoredThinking();
    void buttonAlphaControl();

    // --- suggestions (level_suggestions.cpp, level_splash.cpp) ---
    void calcChartPosition(miniStat* progress, Stat* stats, int* slots);
    int winsAgainst();
    int lossesAgainst();
    // Sets m_popupKind (0 none, 1-4 a suggestion, 5 a word on the win rate, 6 the chart climb)
    // with its text and picture, and counts the suggestions' holds.
    void isPopup();
    void buildNormalSplash();
    void buildSwapSplash();
    void zoomSwapSplashText();
    void keepBannerAbove(float panelTop);
    void doSwapChartSplash();
    void moveChartItem(stage::Node* node, stage::Vec2 target);
    void splashCallback();
    void splashSkipCallback();
    void clearSplashes();

    // --- in-match dialogs (level_dialogs.cpp); each false when none was opened ---
    bool openQuitDialog();
    bool openNewGameDialog();
    bool openRateDialog();
    bool openWarnDialog();

    std::uint32_t now() const;
    // Whether the clock has come to `deadline`; until it has, the frame loop is asked to wake
    // for it (it sleeps while nothing moves).
    bool reached(std::uint32_t deadline) const;
    const CGameState& gameState() const;
    // The frames a match lays out in: a portrait window is one column for everything; a
    // landscape one sets the board on the left at the full height and the people, the buttons
    // and the messages in a column beside it.
    void chooseMatchFrames();
    // Laying out for a new window: at once between moves (the same rebuild as a change of
    // design), otherwise the old picture fitted whole to the window until the next calm moment.
    bool calmForLayout() const;
    stage::Vec2 onGridCrossing(stage::Vec2 at) const;
    void fitToWindow();
    void layOutAgain();
    // The screen drawn anew for the current design and window, the game as it stands.
    void rebuildScreen();
    // The people's column is as wide as a tablet's screen for its height.
    bool hudIsTablet() const { return m_hud.isFourByThree(); }
    // The part of its square the board takes when it stands beside the people.
    static constexpr float kBoardShare = 0.92f;
    // A phone's screen, width to height: the widest the people's texts are sized for.
    static constexpr float kPhoneAspect = 0.5625f;
    // The width the people's texts and the pop-ups take their sizes from: the column's on a
    // phone, that of a phone of the column's height on a tablet or beside a board.
    float textWidth() const {
        return m_boardBeside || hudIsTablet() ? std::min(m_hud.width, kPhoneAspect * m_hud.height)
                                              : m_hud.width;
    }
    // The demo's board: the frame it lies in, its cells' size and the centre of cell a1.
    LayoutFrame demoFrame() const;
    float demoCellSize() const;
    stage::Vec2 demoCellOrigin(float cellSize) const;
    // Stops a running calculation at its next safe point and waits for the worker: nothing may
    // set up, restore or save the engine under it.
    void quiesceWorker();
    // Per-state steps (level_flow.cpp).
    // A person's turn: false when the game is over or no pending touch played a free cell;
    // true once it played one and the pieces are redrawn.
    bool personMoved();
    // The two large messages leave, each towards its side, fading.
    void flyBannersOut(int directionA, int directionB);
    void stepNewGame();
    void stepStartShown();
    void stepStartHold();
    void stepPlayerOne();
    void stepPlayerTwo();
    void stepAiThinking();
    void stepGameEnd();
    void stepGameOver();
    void stepVanishPieces();
    void stepBlinkPiece();
    void stepHintShown();
    void stepHintThinking();
    void stepSettle();
    void stepCloseDialogs();
    void stepDemoResult();
    void stepDemoFade();
    void stepRestartWait();
    void stepSwapSplashWait();
    void stepSwapSplash();
    void stepSplashWait();
    void stepNormalSplash();
    void step(LevelState state);
    void presentFrame();
    void stepRatePrompt();
    void addGameWeight();
    void showOfferDrawIfDrawn();
    // The opponent's face for its blink (level_hud_people.cpp).
    void showBlinkingFace();
    // HUD helpers (level_hud_banners.cpp, level_hud_thinking.cpp, level_hud_bored.cpp).
    std::string startMessageId();
    void showGameOverBanner();
    void removeGameOverBanner();
    void createIndicators();
    void startCloud(stage::Sprite* cloud);
    void advanceCloud(stage::Sprite* cloud);
    void createBoredBubbles();
    // Suggestion helpers (level_suggestions.cpp, level_splash.cpp).
    void writeSuggestion(int kind);
    void writeWinRateMessage(suggestion_rules::RateWords words);
    stage::MenuItemSprite* addSplashButton(const char* caption, const char* name,
                                           void (level::*callback)(), stage::Vec2 anchor,
                                           stage::Vec2 at, float globalZ, stage::Sprite*& face);
    void forgetSplashNodes();
    bool gomokuAgainstComputer() const { return m_boardSize == 15 && m_players != 2; }
    // Button helpers (level_buttons.cpp).
    void createButtons(bool animate);
    // The magnifier comes and goes, moves and fades with "replay", beside it.
    void followRestartButton();
    // Board helpers (level_board.cpp).
    void placeDecorations();
    void placeOrdinaryDecorations(std::uint32_t& r);
    void placeInnerDecorations(std::uint32_t& r);
    void forgetRenderNodes();
    // The move numbers and coordinates the player asked for: none on the phone and in the demo.
    ReadingAids readingAids() const;
    void addCoordinates();
    void addMoveNumber(stage::Sprite& piece, int number);
    stage::Sprite* addBoardSprite(const std::string& frame, stage::Vec2 at, float globalZ);
    void takeBackLoss();
    void takeBackMoves();

    // --- set at construction ---
    TLayer* m_layer;
    bool m_demo;
    MatchServices m_services;

    // --- the game and its flow (level_flow.cpp, level.cpp) ---
    int m_boardSize = 3;
    int m_players = 0;
    int m_whoFirst = 1;
    std::vector<int> m_stateStack;
    bool m_touched = false;
    stage::Vec2 m_touchPos;
    std::uint32_t m_deadline = 0;
    std::uint32_t m_demoDeadline = 0;
    std::uint32_t m_demoAiReady = 0;
    bool m_blinkOn = false;
    std::uint32_t m_blinkDeadline = 0;
    int m_blinkCount = 0;
    int m_vanishCount = 0;
    int m_player1Score = 0;
    int m_player2Score = 0;
    int m_lastWinner = 0;
    int m_result = 0;
    bool m_humanWon = false;
    bool m_drawn = false;
    int m_thinkMode = 0;
    int m_thinkCycleDone = 0;
    bool m_undoLive = false;
    bool m_undoLossAvailable = false;
    bool m_warnLock = false;
    bool m_warnShown = false;
    bool m_drawOfferShown = false;
    bool m_drawAgreed = false;
    int m_popupKind = 0;
    bool m_ratePromptDone = false;
    bool m_weightUpdated = false;
    bool m_leaving = false;
    int m_boardRandom = 0;

    // --- results (level_results.cpp) ---
    std::string m_lossKeyOverall;
    std::string m_lossKeyBoard;
    int m_lossPrevOverall = 0;
    int m_lossPrevBoard = 0;
    int m_gamesVsOpponent = 0;
    GameRecord m_finishedGame;

    // --- hint (level_flow.cpp, level_board.cpp) ---
    BoardCell m_hintCell;
    bool m_hintFadeUp = false;
    bool m_hintFadeRunning = false;

    // --- geometry (level_geometry.cpp, level_board.cpp) ---
    float m_cellSize = 0;
    float m_pieceScale = 1;
    float m_dividerScale = 1;
    stage::Vec2 m_cellOrigin;

    // --- board rendering (level_board.cpp); non-owning pointers into m_renderRoot ---
    std::shared_ptr<stage::Node> m_renderRoot;
    // The match's frames in window pixels (chooseMatchFrames), and the background under all.
    LayoutFrame m_hud;
    LayoutFrame m_boardArea;
    bool m_boardBeside = false;
    stage::Node* m_backdrop = nullptr;
    // The window the match's picture was built for, and a new one waiting to be laid out for.
    stage::Size m_builtFor;
    bool m_layoutPending = false;
    std::shared_ptr<stage::Menu> m_buttonMenu;
    float m_buttonScale = 1;
    float m_buttonRowY = 0;
    float m_topBarBottom = 0;
    float m_logoTop = 0;
    float m_logoCentreY = 0;
    float m_panelBase = 0;
    float m_panelTop = 0;
    std::vector<stage::Sprite*> m_dividerNodes;
    std::vector<stage::Sprite*> m_innerDividers;
    std::vector<stage::Sprite*> m_pieceNodes;
    std::vector<BoardCell> m_vanishOrder;
    stage::Sprite* m_lastMoveMarker = nullptr;
    ReadingAids m_shownAids;
    stage::Sprite* m_cursor = nullptr;
    BoardCell m_cursorCell{-1, -1};
    stage::Sprite* m_hintPiece = nullptr;
    stage::Sprite* m_winLine = nullptr;
    int m_blinkPhase = 0;
    std::uint32_t m_blinkTime = 0;
    stage::MenuItemSprite* m_optionsButton = nullptr;
    stage::MenuItemSprite* m_boardButton = nullptr;
    stage::MenuItemSprite* m_exitButton = nullptr;
    stage::MenuItemSprite* m_hintButton = nullptr;
    stage::MenuItemSprite* m_restartButton = nullptr;
    stage::MenuItemSprite* m_menuButton = nullptr;
    stage::MenuItemSprite* m_undoButton = nullptr;
    stage::MenuItemSprite* m_drawButton = nullptr;
    stage::MenuItemSprite* m_reviewButton = nullptr;
    stage::Label* m_toWinLabel = nullptr;
    stage::Vec2 m_boardButtonPos, m_drawPos, m_undoPos, m_restartPos, m_menuPos;

    // --- HUD (level_hud_*.cpp); null until the HUD draws them ---
    stage::Label* m_bannerA = nullptr;
    stage::Label* m_bannerB = nullptr;
    bool m_gameOverBannerShown = false;
    stage::Label* m_boardSizeLabel = nullptr;
    stage::Label* m_boardSizeTail = nullptr;
    stage::Sprite* m_p1Avatar = nullptr;
    stage::Sprite* m_p2Avatar = nullptr;
    float m_avatarScale = 1;
    float m_avatarWidth = 0;
    float m_avatarHeight = 0;
    int m_p1CloudPhase = 0;
    int m_p2CloudPhase = 0;
    int m_hintCloudPhase = 0;
    stage::Sprite* m_p1Cloud = nullptr;
    stage::Sprite* m_p2Cloud = nullptr;
    stage::Sprite* m_hintCloud = nullptr;
    int m_thinkFrame = 0;
    std::uint32_t m_thinkFrameDeadline = 0;
    int m_boredState = 0;
    std::uint32_t m_boredDeadline = 0;
    stage::Sprite* m_boredCloud1 = nullptr;
    stage::Sprite* m_boredCloud2 = nullptr;
    stage::Sprite* m_boredCloud3 = nullptr;
    bool m_buttonsDimmed = false;

    // --- suggestions (level_suggestions.cpp, level_splash.cpp); handles into m_renderRoot and
    // the button menu ---
    StatPage m_statsBefore{};
    StatPage m_statsAfter{};
    miniStat m_progressBefore;
    miniStat m_progressAfter;
    ChartSlots m_chartBefore{};
    ChartSlots m_chartAfter{};
    std::string m_popupText;
    std::string m_popupPicture;
    stage::Sprite* m_splashPanel = nullptr;
    stage::Sprite* m_splashPicture = nullptr;
    stage::Label* m_splashText = nullptr;
    stage::MenuItemSprite* m_splashPlay = nullptr;
    stage::MenuItemSprite* m_splashSkip = nullptr;
    stage::Sprite* m_splashPlayFace = nullptr;
    stage::Sprite* m_splashSkipFace = nullptr;
    std::array<stage::Label*, kRankingPlaces> m_chartNames{};
    std::array<stage::Label*, kRankingPlaces> m_chartPlaces{};
    std::array<stage::Sprite*, kRankingPlaces> m_chartPictures{};
    stage::Sprite* m_chartYouBox = nullptr;
    stage::Sprite* m_chartOpponentBox = nullptr;
    float m_zoomScale = 1;
    float m_zoomTarget = 1;
    float m_zoomStep = 0;
};
