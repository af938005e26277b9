// After a game against the computer: where the player stands in the ranking before and after
// it, and whether to suggest a stronger or weaker character, a bigger or smaller board, say
// something about the win rate, or show the climb in the chart. Each suggestion kind waits a
// number of games on its board before it is offered again.

#include "match/level.h"

#include "app/catalogue_text.h"
#include "app/system.h"
#include "base/diagnostics.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "match/suggestion_rules.h"

#include <cstdlib>
#include <string>

namespace keys = statistics_keys;

namespace {

// A pop-up's text is kept within 255 bytes, cut at the last whole character that fits: names
// come from the text files and may be of any length.
std::string cutTo255(std::string text) {
    // The limit counts bytes, not characters. text[254] is the first byte to go: if it is a UTF-8
    // continuation byte, the cut lies inside a character, so end moves back to that character's
    // first byte and the whole character is dropped. With a two-byte character at 253 and 254, end
    // becomes 253 and 253 bytes remain.
    constexpr std::size_t kLongest = 254;
    if (text.size() <= kLongest) return text;
    std::size_t end = kLongest;
    // Back to the start of the character the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

// A pop-up's words: in the desktop edition the catalogue's for textId, in the player's
// language; on a phone the fixed English ones.
std::string popupWords(bool desktop, const std::string& textId, const char* english,
                       TextValues values) {
    // The values go in before the cut, so long names count towards the limit. A text that is
    // itself used as a value, like the stronger-opponent opening, is cut once alone and again as
    // part of the whole.
    return cutTo255(fillIn(desktop ? catalogueText(textId) : english, values));
}

// Six entries for the rand() % 6 in strongerOpponentText, standing for the catalogue ids
// suggest_opening1 to suggest_opening6. Adding or removing one means changing the divisor and the
// ids too.
const char* const kStrongerOpenings[] = {
    "Wow! You\u2019ve clearly got the better of {name}! ",
    "Doing well! You\u2019ve got the measure of {name}! ",
    "Awesome! {name} is no longer competition! ",
    "Awesome! You\u2019ve clearly got the better of {name}! ",
    "Wow! You\u2019ve got the measure of {name}! ",
    "Doing well! You\u2019ve clearly got the better of {name}! ",
};

// {opening} takes a finished sentence from the table above. The four entries go with rand() % 4
// and with suggest_stronger1 to suggest_stronger4.
const char* const kStrongerSuggestions[] = {
    "{opening} Why not try {higher}, who looks a better match for you? Play {him} now?",
    "{opening} {higher} thinks {he} can give you a better game. Play {him} now?",
    "{opening} {higher} looks like a better match for you. Play {him} now?",
    "{opening} Why not try {higher}, who thinks {he} can give you a better game? Play {him} now?",
};

// Catalogue ids count from 1 and the tables from 0, so callers pass index + 1: entry 0 is found
// under suggest_opening1.
std::string numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

// Filled in two passes: the beaten opponent's name goes into the opening, then the opening into
// the suggestion. The two draws are separate, which gives 6 x 4 = 24 combinations. The pronouns
// are looked up by id + 1 and have to agree with the person higherOppName names.
std::string strongerOpponentText(bool desktop, const People& people, int id) {
    const int opening = std::rand() % 6;
    const std::string openingText =
        popupWords(desktop, numbered("suggest_opening", opening + 1), kStrongerOpenings[opening],
                   {{"name", people.oppName()}});
    const int way = std::rand() % 4;
    return popupWords(desktop, numbered("suggest_stronger", way + 1), kStrongerSuggestions[way],
                      {{"opening", openingText},
                       {"higher", people.higherOppName()},
                       {"he", People::heShe(id + 1)},
                       {"him", People::himHer(id + 1)}});
}

// The board codes are the side lengths 3 to 6, then 15 for Go-Moku. Nothing lies above 15, so it
// ends in the halt; this kind may only be decided on for the four smaller boards.
std::string biggerBoardText(bool desktop, int board) {
    switch (board) {
    case 3:
        return popupWords(desktop, "suggest_bigger3",
                          "Wow! You\u2019ve clearly mastered 3x3, why not try 4x4!", {});
    case 4:
        return popupWords(desktop, "suggest_bigger4",
                          "Wow! You\u2019ve clearly mastered 4x4, why not try 5x5!", {});
    case 5:
        return popupWords(desktop, "suggest_bigger5",
                          "Wow! You\u2019ve clearly mastered 5x5, why not try 6x6!", {});
    case 6:
        return popupWords(desktop, "suggest_bigger6",
                          "Wow! You\u2019ve clearly mastered 6x6, why not try Go-Moku!", {});
    default:
        halt("wrong board");
    }
}

// The picture shows the board being proposed, not the one just played: 3 gives the 4x4 picture.
// The cases have to stay in step with biggerBoardText.
const char* biggerBoardPicture(int board) {
    switch (board) {
    case 3:
        return "board-select-4x4";
    case 4:
        return "board-select-5x5";
    case 5:
        return "board-select-6x6";
    case 6:
        return "board-select-gomoku";
    default:
        halt("wrong board");
    }
}

// The way down follows the list of boards, not the number: below 15 comes 6x6. Here 3 is the code
// with no neighbour, and it halts.
std::string smallerBoardText(bool desktop, int board) {
    switch (board) {
    case 4:
        return popupWords(desktop, "suggest_smaller4", "Want to try 3x3?", {});
    case 5:
        return popupWords(desktop, "suggest_smaller5", "Want to try 4x4?", {});
    case 6:
        return popupWords(desktop, "suggest_smaller6", "Want to try 5x5?", {});
    case 15:
        return popupWords(desktop, "suggest_smaller15", "Want to try 6x6?", {});
    default:
        halt("wrong board");
    }
}

// Same cases as smallerBoardText, so that the words and the picture propose the same board.
const char* smallerBoardPicture(int board) {
    switch (board) {
    case 4:
        return "board-select-3x3";
    case 5:
        return "board-select-4x4";
    case 6:
        return "board-select-5x5";
    case 15:
        return "board-select-6x6";
    default:
        halt("wrong board");
    }
}

// Three ways each to say the rate went up; r = rand() % 3.
std::string winRateText(bool desktop, int r, bool atLeastHalf, TextValues values) {
    static const char* const kHigh[] = {"Hey! You are now at {rate}% win rate against {name}",
                                        "Wow! You are now at {rate}% win rate against {name}",
                                        "Awesome! You are now at {rate}% win rate against {name}"};
    static const char* const kMiddle[] = {
        "Progress! You are now at {rate}% win rate against {name}",
        "Getting there! You are now at {rate}% win rate against {name}",
        "Getting better! You are now at {rate}% win rate against {name}"};
    // r indexes the tables and also forms the id's last digit, 1 to 3, so it is checked before
    // either use.
    if (r < 0 || r > 2) halt("illegal rand in level::isPopup");
    return atLeastHalf ? popupWords(desktop, numbered("winrate_high", r + 1), kHigh[r], values)
                       : popupWords(desktop, numbered("winrate_middle", r + 1), kMiddle[r], values);
}

} // namespace

// Results go into the caller's storage: progress must point to a live miniStat, and stats and
// slots need room for as many elements as page and chart hold, because the copies check no bounds.
void level::calcChartPosition(miniStat* progress, Stat* stats, int* slots) {
    const StatPage page = readStatPage(m_services.config, m_boardSize);
    ChartSlots chart{};
    rankPlayer(page, m_services.people().player2id(), *progress, chart);
    std::copy(page.begin(), page.end(), stats);
    std::copy(chart.begin(), chart.end(), slots);
}

// Counts only the present opponent on the present board size, so wins on 3x3 do not show up after
// a game on 4x4. The key is built from player2ref, while the ranking and the rules use player2id.
int level::winsAgainst() {
    return m_services.config.getInt(
        keys::boardResult(m_boardSize, m_services.people().player2ref(), keys::Result::Beat));
}

int level::lossesAgainst() {
    return m_services.config.getInt(
        keys::boardResult(m_boardSize, m_services.people().player2ref(), keys::Result::Lost));
}

// Collects the facts, lets rules::decide choose, then prepares the words and picture for the
// choice. The result, both progress records and m_gamesVsOpponent are taken as they stand, so they
// must already describe the game that ended. m_popupKind carries the outcome; kinds outside the
// two branches below get no text or picture here.
void level::isPopup() {
    namespace rules = suggestion_rules;
    ConfigManager& config = m_services.config;
    if (boardCodeIndex(m_boardSize) < 0) halt("Illegal board size");
    // Cleared first because a decision without a message does not touch it, and an earlier game's
    // picture would otherwise remain.
    m_popupPicture.clear();
    // All forty holds, counted and decided on, then written back.
    rules::Holds holds;
    for (int k = 1; k <= rules::kSuggestionKinds; ++k)
        for (std::size_t b = 0; b < kBoardCodes.size(); ++b) {
            // Kinds count from 1 in the rules and keys but rows count from 0, hence k - 1. A board
            // is stored under its position b, while its key uses its code, such as 15.
            holds.seen[static_cast<std::size_t>(k - 1)][b] =
                config.getInt(keys::seenPopup(k, kBoardCodes[b]));
            holds.shown[static_cast<std::size_t>(k - 1)][b] =
                config.getInt(keys::shownPopup(k, kBoardCodes[b]));
        }
    rules::Facts facts;
    facts.boardCode = m_boardSize;
    facts.result = m_result;
    facts.before = m_progressBefore;
    facts.after = m_progressAfter;
    facts.gamesVsOpponent = m_gamesVsOpponent;
    facts.winsAndDraws = config.getInt(keys::kWinsAndDraws);
    facts.opponentId = m_services.people().player2id();
    facts.previousOpponentId = config.getInt(keys::kPreviousOpponentId);
    facts.winsAgainst = winsAgainst();
    facts.lossesAgainst = lossesAgainst();
    const rules::Decision decision = rules::decide(facts, holds);
    m_popupKind = decision.kind;
    // The range test relies on the four suggestion kinds being numbered without gaps, from the
    // stronger opponent to the smaller board.
    if (decision.kind >= rules::kStrongerOpponent && decision.kind <= rules::kSmallerBoard)
        writeSuggestion(decision.kind);
    else if (decision.kind == rules::kWinRate)
        writeWinRateMessage(decision.words);
    // This stands outside the branches above, so whatever decide changed in the holds is kept even
    // when no pop-up results.
    for (int k = 1; k <= rules::kSuggestionKinds; ++k)
        for (std::size_t b = 0; b < kBoardCodes.size(); ++b) {
            config.set(keys::seenPopup(k, kBoardCodes[b]),
                       holds.seen[static_cast<std::size_t>(k - 1)][b]);
            config.set(keys::shownPopup(k, kBoardCodes[b]),
                       holds.shown[static_cast<std::size_t>(k - 1)][b]);
        }
}

// The kinds appear here as plain numbers and must match the constants in suggestion_rules. Any
// value other than 1, 2 or 3 is treated as the smaller board, so a new kind let through by isPopup
// needs its own case.
void level::writeSuggestion(int kind) {
    const bool desktop = m_services.system.desktopEdition();
    const People& people = m_services.people();
    const int id = people.player2id();
    switch (kind) {
    case 1:
        m_popupText = strongerOpponentText(desktop, people, id);
        // Pictures are numbered like the people's ids. After a game against id 5, this shows
        // character_6, the weaker suggestion shows character_4 and the win-rate message
        // character_5.
        m_popupPicture = "character_" + std::to_string(id + 1);
        break;
    case 2:
        m_popupText = biggerBoardText(desktop, m_boardSize);
        m_popupPicture = biggerBoardPicture(m_boardSize);
        break;
    case 3:
        // The mirror image of the stronger suggestion: the pronoun and picture use id - 1 to go
        // with lowerOppName, so the opponent must have someone below.
        m_popupText = popupWords(desktop, "suggest_weaker",
                                 "{name} is clearly on a roll. {lower} thinks {he} can give you a "
                                 "better game.",
                                 {{"name", people.oppName()},
                                  {"lower", people.lowerOppName()},
                                  {"he", People::heShe(id - 1)}});
        m_popupPicture = "character_" + std::to_string(id - 1);
        break;
    default:
        m_popupText = smallerBoardText(desktop, m_boardSize);
        m_popupPicture = smallerBoardPicture(m_boardSize);
        break;
    }
}

// FirstRate has one fixed sentence and draws no random number. AtLeastHalf picks from the high set
// and any other value from the middle set. The rate quoted is the one after the game.
void level::writeWinRateMessage(suggestion_rules::RateWords words) {
    using suggestion_rules::RateWords;
    const bool desktop = m_services.system.desktopEdition();
    const People& people = m_services.people();
    const TextValues values = {{"rate", std::to_string(m_progressAfter.winRate)},
                               {"name", people.oppName()}};
    m_popupText =
        words == RateWords::FirstRate
            ? popupWords(desktop, "winrate_first", "You have a {rate}% win rate against {name}",
                         values)
            : winRateText(desktop, std::rand() % 3, words == RateWords::AtLeastHalf, values);
    m_popupPicture = "character_" + std::to_string(people.player2id());
}
