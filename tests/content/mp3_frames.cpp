/*
 * Checks an MP3 by walking it frame by frame, without decoding any audio. scanMp3 first narrows
 * the data to the part between the optional tags, then reads one four-byte header at a time and
 * uses the length computed from it to find the next. The first header that breaks a rule ends the
 * walk through failed(), with the byte offset in the message.
 */
#include "mp3_frames.h"

#include <cstdint>

namespace {

constexpr int kSamplesPerFrame = 1152;
// Indexed by the header's four-bit field. The zeros at both ends mark values the walk refuses.
constexpr int kBitRatesKbps[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                   112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kSampleRates[4] = {44100, 48000, 32000, 0};

// Returns the offset of the first frame, counting the tag's own 10 bytes, or 0 without a tag. Size
// bytes 0, 0, 2, 1 give 10 + 256 + 1 = 267.
std::size_t id3v2Size(const std::vector<unsigned char>& data) {
    if (data.size() < 10 || data[0] != 'I' || data[1] != 'D' || data[2] != '3') return 0;
    // The size is stored in four 7-bit bytes.
    return 10 + ((std::size_t(data[6]) << 21) | (std::size_t(data[7]) << 14) |
                 (std::size_t(data[8]) << 7) | std::size_t(data[9]));
}

// The stream comes in by value, so the result keeps the frames counted before the failure.
Mp3Stream failed(Mp3Stream stream, std::string problem) {
    stream.valid = false;
    stream.problem = std::move(problem);
    return stream;
}

} // namespace

Mp3Stream scanMp3(const std::vector<unsigned char>& data) {
    Mp3Stream stream;
    std::size_t end = data.size();
    if (end >= 128 && data[end - 128] == 'T' && data[end - 127] == 'A' && data[end - 126] == 'G')
        end -= 128;
    std::size_t at = id3v2Size(data);
    // A tag size pointing past the end skips the loop and ends as "no frames".
    while (at < end) {
        std::string where = " at byte " + std::to_string(at);
        if (end - at < 4) return failed(stream, "truncated header" + where);
        std::uint32_t header = (std::uint32_t(data[at]) << 24) |
                               (std::uint32_t(data[at + 1]) << 16) |
                               (std::uint32_t(data[at + 2]) << 8) | data[at + 3];
        if ((header >> 21) != 0x7FF) return failed(stream, "no frame sync" + where);
        if (((header >> 19) & 3) != 3) return failed(stream, "not MPEG-1" + where);
        if (((header >> 17) & 3) != 1) return failed(stream, "not Layer III" + where);
        int bitRate = kBitRatesKbps[(header >> 12) & 15];
        int sampleRate = kSampleRates[(header >> 10) & 3];
        if (bitRate == 0 || sampleRate == 0) return failed(stream, "bad rate" + where);
        int channels = ((header >> 6) & 3) == 3 ? 1 : 2;
        if (stream.frames > 0 && (sampleRate != stream.sampleRate || channels != stream.channels))
            return failed(stream, "format changes" + where);
        stream.sampleRate = sampleRate;
        stream.channels = channels;
        // 1152 samples are 144 bytes per bit of rate: 128 kbps at 44100 Hz gives 417, or 418 with
        // the padding bit.
        std::size_t length = 144000u * bitRate / sampleRate + ((header >> 9) & 1);
        if (length > end - at) return failed(stream, "truncated frame" + where);
        at += length;
        ++stream.frames;
    }
    // Must come before the division below, as sampleRate is still 0 here.
    if (stream.frames == 0) return failed(stream, "no frames");
    stream.valid = true;
    stream.seconds = double(stream.frames) * kSamplesPerFrame / stream.sampleRate;
    return stream;
}
