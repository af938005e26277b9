#pragma once

#include <string>
#include <vector>

namespace art {

// One line of the frame manifest: a frame the game asks for by name, the sheet it lives in and its
// size in low-resolution pixels.
struct FrameSpec {
    std::string name;
    std::string sheet;
    int width = 0;
    int height = 0;
};

// Reads "<frame> <sheet> <width> <height>" lines; '#' starts a comment, blank lines are skipped.
// Returns false with a message naming the line for a malformed line, a duplicate frame or an
// unreadable file.
bool readManifest(const std::string& path, std::vector<FrameSpec>& frames, std::string& error);
bool parseManifest(const std::string& text, std::vector<FrameSpec>& frames, std::string& error);

// The sheet names in order of first appearance.
std::vector<std::string> sheetNames(const std::vector<FrameSpec>& frames);

} // namespace art
