#pragma once
// The subcommands of vavirazav-cli. Each reads its own options, prints its help for --help
// and throws base::UsageError for bad arguments; the return value is the exit status.

#include <iosfwd>
#include <span>
#include <string>

namespace cli {

using Words = std::span<const std::string>;

int playCommand(Words args, std::istream& in, std::ostream& out);
int matchCommand(Words args, std::ostream& out, std::ostream& progress);
int benchCommand(Words args, std::ostream& out);
int calcCommand(Words args, std::ostream& out);
int hintCommand(Words args, std::ostream& out);
int plausibleCommand(Words args, std::ostream& out);
int reviewCommand(Words args, std::ostream& out);

} // namespace cli
