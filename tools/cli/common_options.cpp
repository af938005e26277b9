/*
 * Reads the board and seed options for the subcommands and makes a seed from the clock when one is
 * wanted. Both board functions end in checkedBoard, which accepts a code if the engine has a board
 * type for it and the caller allows the push variant where that is meant.
 */
#include "common_options.h"

#include <chrono>
#include <unistd.h>

#include "engine/board_tables.h"
#include "engine_driver.h"

namespace cli {

namespace {

int checkedBoard(const base::CommandLine& args, long long code, bool allowPush) {
    const bool known = boardTypeFor(static_cast<int>(code)).has_value();
    if (!known || (isPushBoard(static_cast<int>(code)) && !allowPush))
        throw base::UsageError("--board must be " + listedBoardCodes() +
                               std::string(allowPush ? " (or 42)" : "") + ", not '" +
                               args.text("board").value_or("") + "'");
    return static_cast<int>(code);
}

} // namespace

// The fallback is returned unchecked, so a caller may pass a value that is no board code.
int boardOption(const base::CommandLine& args, bool allowPush, int fallback) {
    if (!args.has("board")) return fallback;
    return checkedBoard(args, args.integer("board", 0, 1000, 0), allowPush);
}

int requiredBoardOption(const base::CommandLine& args, bool allowPush) {
    if (!args.has("board")) throw base::UsageError("--board is required");
    // The option is known to be present, so the fallback of 0 is never returned.
    return boardOption(args, allowPush, 0);
}

std::uint32_t clockSeed() {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // Multiplication binds tighter than the exclusive or, so the process id is mixed into the
    // product.
    const std::uint64_t mixed = static_cast<std::uint64_t>(micros) * 0x9E3779B97F4A7C15ull ^
                                static_cast<std::uint64_t>(::getpid());
    // Folds the upper half into the lower, because the cast drops the upper 32 bits and their
    // variation would be lost.
    return static_cast<std::uint32_t>(mixed ^ (mixed >> 32));
}

std::uint32_t seedOption(const base::CommandLine& args, const char* name, std::uint32_t fallback) {
    // The upper bound makes the cast to 32 bits lossless.
    return static_cast<std::uint32_t>(args.integer(name, 0, 0xFFFFFFFFll, fallback));
}

} // namespace cli
