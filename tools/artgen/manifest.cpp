/*
 * Turns manifest text into frame specs in file order and derives the sheet list from them.
 * readManifest only loads the file; parseManifest does the checking and stops at the first bad
 * line. Frames read before that line stay in the output vector, so its contents count only after a
 * true return.
 */
#include "manifest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace art {

bool parseManifest(const std::string& text, std::vector<FrameSpec>& frames, std::string& error) {
    std::istringstream in(text);
    std::string line;
    std::set<std::string> seen;
    // Blank and comment lines are counted too, so the number matches what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        FrameSpec spec;
        if (!(fields >> spec.name)) continue;
        std::string extra;
        // Reading a fifth field has to fail: "a s 10 20 30" is refused, and so is "a s 10 20x",
        // where x is left over.
        if (!(fields >> spec.sheet >> spec.width >> spec.height) || (fields >> extra) ||
            spec.width <= 0 || spec.height <= 0) {
            error =
                "manifest line " + std::to_string(number) + ": expected <frame> <sheet> <w> <h>";
            return false;
        }
        // Names are unique across the whole manifest, so the same frame on two sheets is refused
        // as well.
        if (!seen.insert(spec.name).second) {
            error = "manifest line " + std::to_string(number) + ": frame " + spec.name + " twice";
            return false;
        }
        frames.push_back(spec);
    }
    return true;
}

bool readManifest(const std::string& path, std::vector<FrameSpec>& frames, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read manifest " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return parseManifest(text.str(), frames, error);
}

std::vector<std::string> sheetNames(const std::vector<FrameSpec>& frames) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& f : frames)
        if (seen.insert(f.sheet).second) names.push_back(f.sheet);
    return names;
}

} // namespace art
