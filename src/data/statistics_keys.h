#pragma once
// The keys under which the game remembers settings, results and counters in the configuration
// store. Every key the game uses is spelled here, and every composite key is built here;
// nothing else puts key texts together.
//
// In the composite keys, B is a board code in decimal (3, 4, 5, 6 or 15), R an opponent
// reference ("opponent1" .. "opponent12") and k a suggestion kind 1..4.

#include "data/config_manager.h"

#include <string>

namespace statistics_keys {

// Match flow.
inline constexpr const char* kBoardSize = "board_size";
inline constexpr const char* kPlayers = "players";
inline constexpr const char* kOpponentId = "opponentID";
inline constexpr const char* kPreviousOpponentId = "previous_opponentID";
inline constexpr const char* kPlaying = "playing";
inline constexpr const char* kWhoFirst = "who_first";
inline constexpr const char* kResumeWhoFirst = "resume_who_first";
inline constexpr const char* kPlayer1Score = "player1score";
inline constexpr const char* kPlayer2Score = "player2score";
inline constexpr const char* kContinues = "continues";
inline constexpr const char* kWinsAndDraws = "wins_and_draws";
inline constexpr const char* kFirstPlayerFirst = "1first";
inline constexpr const char* kSecondPlayerFirst = "2first";

// Rate prompt and adverts.
inline constexpr const char* kGamesPlayedWeight = "GamesPlayedWeight";
inline constexpr const char* kCurrentThresholdLevel = "currentThresholdLevel";
inline constexpr const char* kRated = "rated";
inline constexpr const char* kInterCount = "interCount";

// Settings and consent.
inline constexpr const char* kAudioFX = "audioFX";
inline constexpr const char* kAudioFXOn = "audioFXon";
inline constexpr const char* kAudioFXOff = "audioFXoff";
inline constexpr const char* kAvatar = "avatar";
inline constexpr const char* kAvatar2 = "avatar2";
inline constexpr const char* kMale = "male";
inline constexpr const char* kFemale = "female";
inline constexpr const char* kLanguage = "language";
inline constexpr const char* kAgreedGDPR = "agreedGDPR";
inline constexpr const char* kAskedExternal = "askedExternal";

// The outcome of a game for player one against a computer opponent.
enum class Result { Beat, Lost, Drew };

// "_beat", "_lost" or "_drew".
const char* suffix(Result result);
// R + suffix: the result against R on every board.
std::string opponentResult(const std::string& reference, Result result);
// B + "_" + R + suffix.
std::string boardResult(int boardCode, const std::string& reference, Result result);
// B + "_" + R + "_total": games finished against R on board B.
std::string boardTotal(int boardCode, const std::string& reference);
// "seen_popup" + k + "_" + B: the cool-down of suggestion kind k on board B.
std::string seenPopup(int kind, int boardCode);
// "shown_popup" + k + "_" + B: how often kind k was offered on board B.
std::string shownPopup(int kind, int boardCode);
// "selectedBoard-" + the design file's name.
std::string selectedBoard(const std::string& designFileName);

// The stored avatar under `key` ("avatar" or "avatar2") as a picture name part: "female", or
// "male" for anything else, so that a stray value never names a missing picture.
std::string storedAvatar(const ConfigManager& config, const char* key);
// The avatars' defaults, written at start-up when absent.
void writeAvatarDefaults(ConfigManager& config);
// The counters' defaults, written at start-up: the rate-prompt counters when the games played
// were never counted, and the interstitial counter when absent.
void writeCounterDefaults(ConfigManager& config);

// The values two result counters held before a result was counted, so that it can be taken
// back exactly.
struct RememberedCounts {
    int opponent = 0;
    int board = 0;
};

// Counts one result against R on board B: both result counters and the board's total grow by
// one.
RememberedCounts countResult(ConfigManager& config, int boardCode, const std::string& reference,
                             Result result);
// Restores the two result counters to the remembered values; a counter that was absent again
// becomes absent. The board's total keeps counting the game.
void takeBackResult(ConfigManager& config, int boardCode, const std::string& reference,
                    Result result, RememberedCounts remembered);

} // namespace statistics_keys
