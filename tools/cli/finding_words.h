#pragma once
// The review's finding in English words, moves in the tools' notation: what `review` prints.
// (The game's own screen words the same finding from its catalogue, in the player's language.)

#include <string>
#include <vector>

#include "engine/game_review.h"

namespace cli {

std::string findingWords(const ReviewFinding& finding, int boardCode,
                         const std::vector<int>& moves);

} // namespace cli
