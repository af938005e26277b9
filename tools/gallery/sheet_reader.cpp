/*
 * Turns a folder's sheet.plist into a Sheet, using the stage library's parser and then copying the
 * result into the gallery's own plain types. The sheet is filled only after the description was
 * parsed, so a failure leaves it untouched and sets error.
 */
#include "sheet_reader.h"

#include "stage/sprite_sheet.h"

#include <fstream>
#include <sstream>

namespace gallery {

bool readSheet(const std::string& folder, Sheet& sheet, std::string& error) {
    const std::string path = folder + "/sheet.plist";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Read as the game's frame cache reads it.
    const auto description = stage::parseSpriteSheet(text.str());
    if (!description) {
        error = "malformed " + path;
        return false;
    }
    // The description names the texture relative to its own folder.
    sheet.texture = folder + "/" + description->textureFileName;
    sheet.width = static_cast<int>(description->textureSize.width);
    sheet.height = static_cast<int>(description->textureSize.height);
    // Frames are appended, so callers pass a fresh Sheet. Coordinates lose any fraction in the
    // conversion to int.
    for (const stage::SheetFrame& frame : description->frames)
        sheet.frames.push_back({frame.name, static_cast<int>(frame.rect.origin.x),
                                static_cast<int>(frame.rect.origin.y),
                                static_cast<int>(frame.rect.size.width),
                                static_cast<int>(frame.rect.size.height), frame.rotated});
    return true;
}

} // namespace gallery
