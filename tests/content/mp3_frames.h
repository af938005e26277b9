#pragma once

#include <string>
#include <vector>

// What a walk over the frames of an MPEG audio stream found. The walk starts after an optional
// ID3v2 tag, reads every frame header, steps by the frame length it gives and must land exactly on
// the end of the data (or on a trailing ID3v1 tag).
struct Mp3Stream {
    bool valid = false;
    std::string problem;
    int frames = 0;
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0; // frames × 1152 samples, including the encoder's lead-in and padding
};

// Accepts MPEG-1 Layer III only, the format the game's sounds are encoded in.
Mp3Stream scanMp3(const std::vector<unsigned char>& data);
