/*
 * Encodes a whole effect in one pass through LAME. A configured encoder takes all samples in one
 * call, is flushed for what it still holds, and only then yields the tag that replaces the first
 * frame. A failure at any step gives nothing, and the encoder is closed on every return path.
 */
#include "mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <memory>

namespace soundgen {
namespace {

constexpr int kBitRateKbps = 96; // ample for short mono effects, and small on the phone

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameCloser>;

Lame openEncoder() {
    Lame lame(lame_init());
    if (!lame) return nullptr;
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), kBitRateKbps);
    lame_set_quality(lame.get(), 2);
    lame_set_bWriteVbrTag(lame.get(), 1);
    // Applies the settings above, so it has to come after them and before any encoding.
    if (lame_init_params(lame.get()) < 0) return nullptr;
    return lame;
}

} // namespace

std::optional<std::vector<unsigned char>> encodeMp3(const Samples& samples) {
    Lame lame = openEncoder();
    if (!lame) return std::nullopt;
    // LAME's worst case for one call is 1.25 * samples + 7200 bytes; the further 8 * 1152 = 9216
    // leave room for the flush. For 1152 samples that is 1440 + 7200 + 9216 = 17856.
    std::vector<unsigned char> out(samples.size() * 5 / 4 + 7200 + 8 * 1152);
    int count = static_cast<int>(samples.size());
    int written = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(), count,
                                                out.data(), static_cast<int>(out.size()));
    if (written < 0) return std::nullopt;
    int flushed =
        lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
    if (flushed < 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + flushed));

    // The encoder reserved the first frame for the tag; it can only be filled in now that the
    // stream's length is known.
    std::vector<unsigned char> tag(out.size());
    std::size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    // LAME returns 0 when there is no tag and the needed size when the buffer is too small, so
    // neither case may reach the copy.
    if (tagSize == 0 || tagSize > out.size()) return std::nullopt;
    std::copy_n(tag.begin(), tagSize, out.begin());
    return out;
}

} // namespace soundgen
