// The result of a game in the statistics and in the records file, the weight of the games
// played, the prompt to rate the game and the pacing of the full-screen advert.

#include "match/level.h"

#include "app/system.h"
#include "base/diagnostics.h"
#include "data/config_manager.h"
#include "data/game_records.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "engine/tic_tac_engine.h"
#include "stage/menu.h"

#include <array>

namespace keys = statistics_keys;

namespace {

// What a finished game adds to "GamesPlayedWeight": a win of player one or a draw, and
// anything else.
struct GameWeight {
    int boardCode, winOrDraw, other;
};
constexpr std::array<GameWeight, 5> kWeights = {
    {{3, 25, 6}, {4, 30, 7}, {5, 35, 8}, {6, 50, 12}, {15, 100, 25}}};

// The weight above which a prompt may come, by "currentThresholdLevel".
constexpr std::array<int, 4> kRateThresholds = {200, 500, 1000, 2000};

bool interstitialDue(int boardCode, int count) {
    switch (boardCode) {
    case 3:
        return count % 10 == 0;
    case 4:
        return count % 5 == 0;
    case 5:
    case 6:
        return count % 3 == 0;
    case 15:
        return count % 2 == 0;
    default:
        return false;
    }
}

keys::Result resultOf(int winStats) {
    return winStats == 0   ? keys::Result::Beat
           : winStats == 1 ? keys::Result::Lost
                           : keys::Result::Drew;
}

} // namespace

void level::updatePlayStats(int winStats) {
    ConfigManager& config = m_services.config;
    if (winStats == 0) m_humanWon = true;
    const std::string reference = m_services.people().player2ref();
    const keys::Result result = resultOf(winStats);
    m_lossKeyOverall = keys::opponentResult(reference, result);
    m_lossKeyBoard = keys::boardResult(m_boardSize, reference, result);
    const keys::RememberedCounts before = keys::countResult(config, m_boardSize, reference, result);
    m_lossPrevOverall = before.opponent;
    m_lossPrevBoard = before.board;
    m_gamesVsOpponent = config.getInt(keys::boardTotal(m_boardSize, reference));
    config.saveToIni();
}

void level::recordFinishedGame(int testedResult) {
    GameRecord record;
    record.when = localDateAndTime(m_services.system.wallTime().seconds);
    record.board = m_boardSize;
    const bool againstComputer = m_players != 2;
    const std::string firstPlayer = againstComputer ? "you" : "player1";
    const std::string secondPlayer =
        againstComputer ? "opponent" + std::to_string(m_services.config.getInt(keys::kOpponentId))
                        : "player2";
    record.x = m_whoFirst == 1 ? firstPlayer : secondPlayer;
    record.o = m_whoFirst == 1 ? secondPlayer : firstPlayer;
    record.result = m_drawAgreed || testedResult == kResultDrawn ? "draw"
                    : testedResult == kResultSideZeroWon         ? "x"
                                                                 : "o";
    const CGameState& state = gameState();
    for (int ply = 0; ply < state.currentPly; ++ply)
        record.moves.push_back(state.history[ply].cell);
    m_finishedGame = record;
    // Beside the store, in the game's own folder (the host's writable folder).
    const std::string path = m_services.system.internalSavePath() + kRecordsFileName;
    // The game goes on without its record; the host tells the player.
    std::string reason;
    if (appendRecord(path, record, &reason)) return;
    message(format("could not add the game to the records in %s: %s", path.c_str(), reason.c_str()),
            "VAV: ");
    m_services.system.recordNotAdded(path, reason);
}

void level::addGameWeight() {
    if (m_weightUpdated) return;
    m_weightUpdated = true;
    for (const GameWeight& w : kWeights) {
        if (w.boardCode != m_boardSize) continue;
        ConfigManager& config = m_services.config;
        const int weight = (m_humanWon || m_drawn) ? w.winOrDraw : w.other;
        config.add(keys::kGamesPlayedWeight, weight);
    }
}

void level::stepRatePrompt() {
    if (m_ratePromptDone || !reached(m_deadline)) return;
    m_ratePromptDone = true;
    ConfigManager& config = m_services.config;
    if (config.getInt(keys::kRated) != 0 || !m_humanWon) return;
    const int weight = config.getInt(keys::kGamesPlayedWeight);
    const int threshold = config.getInt(keys::kCurrentThresholdLevel);
    if (threshold < 0 || threshold > 3 || weight <= kRateThresholds[threshold]) return;
    // The level is used up only by a prompt the player actually sees.
    if (!openRateDialog()) return;
    config.set(keys::kCurrentThresholdLevel, threshold + 1);
    for (stage::MenuItemSprite* button : {m_restartButton, m_menuButton})
        if (button) button->setEnabled(false);
    pushState(LS_CLOSE_DIALOGS);
    pushState(LS_SUB_MENU);
}

void level::doInterstitialTest() {
    ConfigManager& config = m_services.config;
    const int count = config.add(keys::kInterCount, 1);
    if (interstitialDue(m_boardSize, count)) m_services.system.startInterstitial();
}
