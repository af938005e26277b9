// After a game against the computer: where the player stands in the ranking before and after
// it, and whether to suggest a stronger or weaker character, a bigger or smaller board, say
// something about the win rate, or show the climb in the chart. Each suggestion kind waits a
// number of games on its board before it is offered again.

#include "match/level.h"

#include "app/globals.h"
#include "base/diagnostics.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "match/suggestion_rules.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace keys = statistics_keys;

namespace {

// printf into a buffer of 255 bytes, cut at the last whole character that fits: names come
// from the text files and may be of any length.
std::string format255(const char* pattern, ...) {
    // The buffer holds 254 bytes of text and a closing zero; whatever does not fit is cut by
    // vsnprintf itself.
    char buffer[255];
    va_list args;
    va_start(args, pattern);
    const int length = std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    // A negative length means the formatting failed, so the buffer is not read and the caller gets
    // an empty string.
    if (length < 0) return {};
    std::string text(buffer);
    // vsnprintf returns the length the whole text would have had, without the closing zero. A
    // length of 254 still fits; from 255 on something was cut.
    if (static_cast<std::size_t>(length) >= sizeof buffer) {
        // Drop a character the cut left incomplete.
        std::size_t end = text.size();
        // The loop steps back over UTF-8 continuation bytes, those of the form 10xxxxxx, so that
        // start - 1 is the first byte of the last character.
        std::size_t start = end;
        while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
        if (start > 0) {
            const auto lead = static_cast<unsigned char>(text[start - 1]);
            // The first byte tells how long the character should be. The curly apostrophe in the
            // openings starts with 0xE2 and needs 3 bytes; if only 2 of them fitted, both are
            // dropped, while a complete one stays.
            const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (end - (start - 1) < need) text.resize(start - 1);
        }
    }
    return text;
}

// These are used as patterns with one name as argument, so each needs exactly one %s. The number
// of entries must match the rand() % 6 in strongerOpponentText.
const char* const kStrongerOpenings[] = {
    "Wow! You\u2019ve clearly got the better of %s! ",
    "Doing well! You\u2019ve got the measure of %s! ",
    "Awesome! %s is no longer competition! ",
    "Awesome! You\u2019ve clearly got the better of %s! ",
    "Wow! You\u2019ve got the measure of %s! ",
    "Doing well! You\u2019ve clearly got the better of %s! ",
};

// `id` is the opponent just played, and the pronouns are taken for id + 1, the character being
// suggested. The rules never offer this kind against opponent 12.
std::string strongerOpponentText(const People& people, int id) {
    const std::string opening =
        format255(kStrongerOpenings[std::rand() % 6], people.oppName().c_str());
    const std::string higher = people.higherOppName();
    const char* he = People::heShe(id + 1);
    const char* him = People::himHer(id + 1);
    switch (std::rand() % 4) {
    case 0:
        return format255("%s Why not try %s, who looks a better match for you? Play %s now?",
                         opening.c_str(), higher.c_str(), him);
    case 1:
        return format255("%s %s thinks %s can give you a better game. Play %s now?",
                         opening.c_str(), higher.c_str(), he, him);
    case 2:
        return format255("%s %s looks like a better match for you. Play %s now?", opening.c_str(),
                         higher.c_str(), him);
    default:
        return format255(
            "%s Why not try %s, who thinks %s can give you a better game? Play %s now?",
            opening.c_str(), higher.c_str(), he, him);
    }
}

// `board` is the board just played, not the one suggested. Board 15 has no case because the rules
// never suggest a bigger one from there.
const char* biggerBoardText(int board) {
    switch (board) {
    case 3:
        return "Wow! You\u2019ve clearly mastered 3x3, why not try 4x4!";
    case 4:
        return "Wow! You\u2019ve clearly mastered 4x4, why not try 5x5!";
    case 5:
        return "Wow! You\u2019ve clearly mastered 5x5, why not try 6x6!";
    case 6:
        return "Wow! You\u2019ve clearly mastered 6x6, why not try Go-Moku!";
    default:
        halt("wrong board");
    }
}

// Keep the cases in step with biggerBoardText: both are called with the same board, and the
// picture must show the board the text names.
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

// The step down from 15 goes to 6x6, as the codes between them are not boards. Board 3 has no
// case, since the rules exclude it from this suggestion.
const char* smallerBoardText(int board) {
    switch (board) {
    case 4:
        return "Want to try 3x3?";
    case 5:
        return "Want to try 4x4?";
    case 6:
        return "Want to try 5x5?";
    case 15:
        return "Want to try 6x6?";
    default:
        halt("wrong board");
    }
}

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
const char* winRateText(int r, bool atLeastHalf) {
    // Every pattern takes the rate first and the name second; %% prints the percent sign.
    static const char* const kHigh[] = {"Hey! You are now at %d%% win rate against %s",
                                        "Wow! You are now at %d%% win rate against %s",
                                        "Awesome! You are now at %d%% win rate against %s"};
    static const char* const kMiddle[] = {
        "Progress! You are now at %d%% win rate against %s",
        "Getting there! You are now at %d%% win rate against %s",
        "Getting better! You are now at %d%% win rate against %s"};
    // The check comes before the arrays are indexed, as both have exactly three entries.
    if (r < 0 || r > 2) halt("illegal rand in level::isPopup");
    return atLeastHalf ? kHigh[r] : kMiddle[r];
}

} // namespace

// `stats` and `slots` are the caller's arrays and carry no size, so they must have room for a
// whole StatPage and a whole ChartSlots. With no people loaded the ranking is done for opponent id
// 0.
void level::calcChartPosition(miniStat* progress, Stat* stats, int* slots) {
    const StatPage page = readStatPage(m_services.config, m_boardSize);
    ChartSlots chart{};
    rankPlayer(page, g_people ? g_people->player2id() : 0, *progress, chart);
    std::copy(page.begin(), page.end(), stats);
    std::copy(chart.begin(), chart.end(), slots);
}

// The count is kept per board and per opponent, so wins over the same character on another board
// don't show here. Together with lossesAgainst it tells the rules whether any decided game is on
// record.
int level::winsAgainst() {
    return m_services.config.getInt(
        keys::boardResult(m_boardSize, g_people->player2ref(), keys::Result::Beat));
}

int level::lossesAgainst() {
    return m_services.config.getInt(
        keys::boardResult(m_boardSize, g_people->player2ref(), keys::Result::Lost));
}

// Needs the result and both progress records of the finished game in place, and g_people set,
// since all of them are read here unchecked.
void level::isPopup() {
    namespace rules = suggestion_rules;
    ConfigManager& config = m_services.config;
    if (boardCodeIndex(m_boardSize) < 0) halt("Illegal board size");
    // Kinds without a picture, such as the chart climb, then leave it empty instead of showing the
    // one from an earlier game.
    m_popupPicture.clear();
    // All forty holds, counted and decided on, then written back.
    rules::Holds holds;
    // Kinds are numbered from 1 in the configuration keys and from 0 in the arrays, hence k - 1.
    for (int k = 1; k <= rules::kSuggestionKinds; ++k)
        for (std::size_t b = 0; b < kBoardCodes.size(); ++b) {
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
    facts.opponentId = g_people->player2id();
    facts.previousOpponentId = config.getInt(keys::kPreviousOpponentId);
    facts.winsAgainst = winsAgainst();
    facts.lossesAgainst = lossesAgainst();
    // decide() changes `holds` as well as returning a kind, so the holds must be loaded before it
    // and saved after it.
    const rules::Decision decision = rules::decide(facts, holds);
    m_popupKind = decision.kind;
    // The range test relies on the four suggestion kinds having consecutive numbers.
    if (decision.kind >= rules::kStrongerOpponent && decision.kind <= rules::kSmallerBoard)
        writeSuggestion(decision.kind);
    else if (decision.kind == rules::kWinRate)
        writeWinRateMessage(decision.words);
    // Saved even when nothing is suggested, because the waits also count down in such games.
    for (int k = 1; k <= rules::kSuggestionKinds; ++k)
        for (std::size_t b = 0; b < kBoardCodes.size(); ++b) {
            config.set(keys::seenPopup(k, kBoardCodes[b]),
                       holds.seen[static_cast<std::size_t>(k - 1)][b]);
            config.set(keys::shownPopup(k, kBoardCodes[b]),
                       holds.shown[static_cast<std::size_t>(k - 1)][b]);
        }
}

// The case numbers are the values of the suggestion kinds. Only those four reach this method, so
// the default stands for the smaller board.
void level::writeSuggestion(int kind) {
    const int id = g_people->player2id();
    switch (kind) {
    case 1:
        m_popupText = strongerOpponentText(*g_people, id);
        m_popupPicture = "character_" + std::to_string(id + 1);
        break;
    case 2:
        m_popupText = biggerBoardText(m_boardSize);
        m_popupPicture = biggerBoardPicture(m_boardSize);
        break;
    case 3:
        // The first name is the present opponent; the second name and the pronoun belong to the
        // character one id lower. The rules offer this only from id 2 up, so id - 1 is at least 1.
        m_popupText = format255("%s is clearly on a roll. %s thinks %s can give you a better game.",
                                g_people->oppName().c_str(), g_people->lowerOppName().c_str(),
                                People::heShe(id - 1));
        m_popupPicture = "character_" + std::to_string(id - 1);
        break;
    default:
        m_popupText = smallerBoardText(m_boardSize);
        m_popupPicture = smallerBoardPicture(m_boardSize);
        break;
    }
}

void level::writeWinRateMessage(suggestion_rules::RateWords words) {
    using suggestion_rules::RateWords;
    // A first rate has one fixed wording. Otherwise AtLeastHalf picks the warmer set and Quarter
    // the milder one; None doesn't get here, as decide() then returns no win-rate kind.
    const char* pattern = words == RateWords::FirstRate
                              ? "You have a %d%% win rate against %s"
                              : winRateText(std::rand() % 3, words == RateWords::AtLeastHalf);
    m_popupText = format255(pattern, m_progressAfter.winRate, g_people->oppName().c_str());
    m_popupPicture = "character_" + std::to_string(g_people->player2id());
}
