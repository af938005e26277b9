// brain-bench: the thinking brain measured through the referee.
//   brain-bench time [--games N] [--jobs J] answer times of --think at turn limits of 100 ms, 1 s
//                                           and 5 s: median and worst, over N whole games at
//                                           each (4, and 2 at 5 s); and
//                                           under a 20 s match clock, the time left at the end
//   brain-bench strength [--games N] [--turn-ms T] [--jobs J]
//                                           --think at T ms a move against the plain opponent 12,
//                                           N games (60), the first move alternating, from a
//                                           fixed set of balanced openings; the score and
//                                           how many stones the games end with
// Games run side by side, J at a time (default: the cores less one).
#include "base/command_line.h"
#include "referee.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

int cell(int x, int y) {
    return y * 20 + x;
}

// Two- and three-stone openings in the middle of the board that give neither side much.
const std::vector<std::vector<int>> kOpenings = {
    {cell(7, 7), cell(8, 8)},
    {cell(7, 7), cell(8, 7)},
    {cell(7, 7), cell(6, 8)},
    {cell(7, 7), cell(9, 8)},
    {cell(7, 7), cell(7, 9)},
    {cell(7, 7), cell(8, 8), cell(6, 8)},
    {cell(7, 7), cell(8, 7), cell(8, 9)},
    {cell(7, 7), cell(6, 6), cell(9, 7)},
    {cell(7, 7), cell(7, 8), cell(6, 6)},
    {cell(7, 7), cell(9, 9), cell(8, 6)},
};

struct Outcome {
    double thinkerScore = 0; // 1 a win, 0.5 a draw
    bool fault = false;
    std::string faultText;
    std::vector<double> thinkerAnswers;
    double stones = 0;   // on the board at the game's end
    double timeLeft = 0; // of the thinker's match clock at the end
};

Outcome playOne(int game, int turnMs, int matchMs) {
    RefereeRules rules;
    rules.turnMilliseconds = turnMs;
    rules.matchMilliseconds = matchMs;
    rules.opening = kOpenings[static_cast<std::size_t>(game / 2) % kOpenings.size()];
    // The thinker takes the first stone in even games, the second in odd ones.
    const bool thinkerFirst = game % 2 == 0;
    BrainProcess thinker(VAV_BRAIN_PATH, {"--think", "--seed", std::to_string(game + 1)});
    BrainProcess plain(VAV_BRAIN_PATH, {"--opponent", "12", "--seed", std::to_string(game + 1)});
    const RefereedGame played =
        thinkerFirst ? refereeGame(thinker, plain, rules) : refereeGame(plain, thinker, rules);
    Outcome outcome;
    const int thinkerSide = thinkerFirst ? 0 : 1;
    outcome.thinkerAnswers = played.answerMilliseconds[thinkerSide];
    outcome.stones = static_cast<double>(played.moves.size());
    outcome.timeLeft = played.timeLeftMilliseconds[thinkerSide];
    using End = RefereedGame::End;
    switch (played.end) {
    case End::FirstWon:
        outcome.thinkerScore = thinkerFirst ? 1 : 0;
        break;
    case End::SecondWon:
        outcome.thinkerScore = thinkerFirst ? 0 : 1;
        break;
    case End::Draw:
        outcome.thinkerScore = 0.5;
        break;
    default:
        outcome.fault = true;
        outcome.faultText = played.fault;
        break;
    }
    return outcome;
}

std::vector<Outcome> playAll(int games, int turnMs, int jobs, int matchMs = 0) {
    std::vector<Outcome> outcomes(static_cast<std::size_t>(games));
    std::atomic<int> next{0};
    std::mutex print;
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (int g = next++; g < games; g = next++) {
                outcomes[static_cast<std::size_t>(g)] = playOne(g, turnMs, matchMs);
                const std::lock_guard lock(print);
                std::fprintf(stderr, "\rgame %d of %d done", g + 1, games);
            }
        });
    for (auto& worker : workers) worker.join();
    std::fprintf(stderr, "\n");
    return outcomes;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void timeReport(int gamesEach, int jobs) {
    for (const int turnMs : {100, 1000, 5000}) {
        // Fewer games at the long limits unless asked: the answers, not the games, count.
        const int games = gamesEach > 0 ? gamesEach : turnMs >= 5000 ? 2 : 4;
        std::vector<double> answers;
        for (const Outcome& o : playAll(games, turnMs, jobs))
            answers.insert(answers.end(), o.thinkerAnswers.begin(), o.thinkerAnswers.end());
        const double worst =
            answers.empty() ? 0 : *std::max_element(answers.begin(), answers.end());
        std::printf("turn limit %5d ms: %3zu answers, median %7.1f ms, worst %7.1f ms%s\n", turnMs,
                    answers.size(), median(answers), worst,
                    worst > turnMs ? "  OVER THE LIMIT" : "");
    }
    // A match clock shorter than the turns allow: the time is spread over the game, and some
    // of it is left at the end.
    constexpr int kMatchMs = 20000, kTurnMs = 5000;
    std::vector<double> left;
    int faults = 0;
    double worst = 0;
    for (const Outcome& o : playAll(4, kTurnMs, jobs, kMatchMs)) {
        faults += o.fault ? 1 : 0;
        left.push_back(o.timeLeft);
        for (const double answer : o.thinkerAnswers) worst = std::max(worst, answer);
    }
    std::printf("match clock %d ms, turn limit %d ms: %zu games, %d faults, worst answer %.1f ms, "
                "time left at the end median %.0f ms, least %.0f ms\n",
                kMatchMs, kTurnMs, left.size(), faults, worst, median(left),
                *std::min_element(left.begin(), left.end()));
}

void strengthReport(int games, int turnMs, int jobs) {
    double score = 0;
    int wins = 0, draws = 0, losses = 0, faults = 0;
    std::vector<double> answers, lengths;
    for (const Outcome& o : playAll(games, turnMs, jobs)) {
        lengths.push_back(o.stones);
        if (o.fault) {
            ++faults;
            std::printf("fault: %s\n", o.faultText.c_str());
            continue;
        }
        score += o.thinkerScore;
        (o.thinkerScore == 1 ? wins : o.thinkerScore == 0 ? losses : draws) += 1;
        answers.insert(answers.end(), o.thinkerAnswers.begin(), o.thinkerAnswers.end());
    }
    std::printf("--think at %d ms against opponent 12: %d games, %d won, %d drawn, %d lost, "
                "%d faults: %.1f%%; answers median %.0f ms; games end after %.0f stones "
                "(median), %.0f at most\n",
                turnMs, games, wins, draws, losses, faults,
                100.0 * score / std::max(1, games - faults), median(answers), median(lengths),
                *std::max_element(lengths.begin(), lengths.end()));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words = base::argumentWords(argc, argv);
    if (words.empty() || (words[0] != "time" && words[0] != "strength")) {
        std::fprintf(stderr, "usage: brain-bench time|strength [--games N] [--turn-ms T] "
                             "[--jobs J]\n");
        return base::kUsageExitStatus;
    }
    try {
        const std::span<const std::string> options(words.data() + 1, words.size() - 1);
        const base::CommandLine line(options, {"games", "turn-ms", "jobs"}, {});
        const int cores = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
        const int jobs = static_cast<int>(line.integer("jobs", 1, 64, cores - 1));
        if (words[0] == "time")
            timeReport(static_cast<int>(line.integer("games", 0, 1000, 0)), jobs);
        else
            strengthReport(static_cast<int>(line.integer("games", 2, 1000, 60)),
                           static_cast<int>(line.integer("turn-ms", 10, 60000, 1000)), jobs);
    } catch (const base::UsageError& error) {
        std::fprintf(stderr, "brain-bench: %s\n", error.what());
        return base::kUsageExitStatus;
    }
    return 0;
}
