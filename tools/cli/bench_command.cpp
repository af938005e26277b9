/*
 * Measures the fixed bench cases and prints a table row for each, then a signature over the chosen
 * cells and iteration counts. benchCommand runs measureCase for each case on one engine and hands
 * the figures to printLine, which leaves the row open. With --compare a second engine, switched to
 * the reference computation, measures the same case and printComparison ends the row; without it
 * benchCommand writes the newline itself. A position that cannot be set up stops the bench with
 * status 1, while a differing or unrepeatable case sets status 1 and lets the remaining cases run.
 */
#include <cstdio>
#include <ostream>

#include "base/command_line.h"
#include "bench_runner.h"
#include "commands.h"
#include "engine/move_notation.h"
#include "signature.h"

namespace cli {

namespace {

constexpr const char* kBenchHelp =
    "usage: vavirazav-cli bench [--quick] [--compare]\n"
    "Computes fixed positions on every board with the hint player, opponent 12 and\n"
    "opponent 1, with fixed seeds, and prints per case the chosen move, the iterations, the\n"
    "root children, the median and worst ms per move over the runs (5, or 1 with --quick)\n"
    "and the iterations per second. The last line is a signature of every chosen move and\n"
    "iteration count: it changes exactly when the engine's behaviour does.\n"
    "  --quick   a subset of the cases, computed once each\n"
    "  --compare also computes every case with the engine's straightforward computations\n"
    "            and prints their median ms and how many times faster the engine is; a\n"
    "            case where the two choose differently is reported and fails the bench\n";

void printLine(const BenchCase& c, const BenchMeasurement& m, std::ostream& out) {
    const ComputedMove& move = m.first;
    // The dash stays when no iterations were counted or the median is zero, which also keeps the
    // division defined. For example 5000 iterations in a median of 250 ms print as 5000 / 0.25 =
    // 20000 per second.
    char rate[24] = "-";
    if (move.iterations > 0 && m.medianMs > 0)
        std::snprintf(rate, sizeof rate, "%.0f", move.iterations / (m.medianMs / 1000.0));
    char line[200];
    // The string moveName returns is a temporary that lives until the end of this full expression,
    // so its c_str() is valid during the call but must not be kept in a variable beyond it.
    std::snprintf(line, sizeof line, "%-5d %-12s %-6s %-5s %6d %4d %10.3f %10.3f %10s",
                  c.position.boardCode, c.position.name, playerName(c.player),
                  move.found ? moveName(move.move.cell, c.position.boardCode).c_str() : "none",
                  move.iterations, move.rootChildren, m.medianMs, m.worstMs, rate);
    out << line;
}

// Ends the case's line with the straightforward computation's median and the speed-up.
bool printComparison(const BenchMeasurement& fast, const BenchMeasurement& reference,
                     std::ostream& out) {
    char line[80];
    // A median of zero yields ratio 0 instead of a division by zero. Otherwise 30 ms for the
    // reference against 10 ms for the engine prints 3.0x.
    const double ratio = fast.medianMs > 0 ? reference.medianMs / fast.medianMs : 0;
    std::snprintf(line, sizeof line, " %10.3f %7.1fx\n", reference.medianMs, ratio);
    out << line;
    const ComputedMove& a = fast.first;
    const ComputedMove& b = reference.first;
    // Times are left out of the test, as they are expected to differ; the first run of each side
    // is what gets compared.
    const bool same = a.found == b.found && a.move.cell == b.move.cell &&
                      a.iterations == b.iterations && a.rootChildren == b.rootChildren;
    if (!same) out << "bench: the straightforward computation chose differently here\n";
    return same;
}

} // namespace

int benchCommand(Words words, std::ostream& out) {
    const base::CommandLine args(words, {}, {"quick", "compare", "help"});
    if (args.has("help")) {
        out << kBenchHelp;
        return 0;
    }
    const bool quick = args.has("quick");
    // kBenchHelp spells out these two counts, so they have to be changed together.
    const int runs = quick ? 1 : 5;
    out << "engine object: " << sizeof(CTicTacEngine) << " bytes, " << runs
        << (runs == 1 ? " run" : " runs") << " per case\n";
    const bool compare = args.has("compare");
    out << "board case         player move   iter kids  median ms   worst ms     iter/s"
        << (compare ? "     ref ms  speed-up" : "") << '\n';
    const auto engine = makeEngine();
    // The second engine is allocated just for --compare, and the null pointer otherwise doubles as
    // the test on the next line.
    const auto reference = compare ? makeEngine() : nullptr;
    if (reference) reference->setReferenceComputation(true);
    Signature signature;
    int status = 0;
    for (const BenchCase& c : benchCases(quick)) {
        const auto measured = measureCase(*engine, c, runs);
        if (!measured) {
            out << "bench: position " << c.position.boardCode << " " << c.position.name
                << " cannot be set up\n";
            return 1;
        }
        printLine(c, *measured, out);
        if (compare) {
            const auto straightforward = measureCase(*reference, c, runs);
            if (!straightforward || !printComparison(*measured, *straightforward, out)) status = 1;
        } else {
            out << '\n';
        }
        if (!measured->repeatable) {
            out << "bench: the runs of this case chose different moves\n";
            status = 1;
        }
        // -1 marks a case without a move and lies outside the range of cells. No times enter the
        // signature, so machine speed does not affect it; a --quick run covers fewer cases, so its
        // signature is comparable with other --quick runs alone.
        signature.addInt32(measured->first.found ? measured->first.move.cell : -1);
        signature.addInt32(measured->first.iterations);
    }
    out << "signature: " << signature.hex() << '\n';
    return status;
}

} // namespace cli
