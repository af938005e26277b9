#pragma once

#include "synth.h"

#include <optional>
#include <vector>

namespace soundgen {

// Encodes mono samples at kSampleRate as a constant-bit-rate MPEG-1 Layer III stream. The first
// frame carries the encoder's gapless tag (delay and padding), so decoders that read it start the
// effect on its first sample instead of after the encoder's lead-in. Nothing when the encoder
// fails.
std::optional<std::vector<unsigned char>> encodeMp3(const Samples& samples);

} // namespace soundgen
