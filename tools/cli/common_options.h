#pragma once
// Options that several subcommands share.

#include <cstdint>

#include "base/command_line.h"

namespace cli {

// --board: 3, 4, 5, 6 or 15, and 42 (the push variant) where allowed.
int boardOption(const base::CommandLine& args, bool allowPush, int fallback);
int requiredBoardOption(const base::CommandLine& args, bool allowPush);

// A seed for a session given none: the wall clock in microseconds and the process, so that two
// sessions started in the same second differ.
std::uint32_t clockSeed();

// A 32-bit seed option, decimal or hexadecimal.
std::uint32_t seedOption(const base::CommandLine& args, const char* name, std::uint32_t fallback);

} // namespace cli
