/*
 * Walks the subfolders of a resolution folder and gathers their sheets and frames into one index.
 * For each subfolder the plist is parsed first, because it names the texture whose PNG header then
 * gives the real size. A malformed sheet does not stop the walk; the problem is left as text in
 * the index for the caller to test.
 */
#include "sheet_index.h"

#include "stage/sprite_sheet.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Reads just the first 24 bytes, without decoding the picture: the type IHDR stands at 12, the
// width at 16 and the height at 20. A shorter file is refused.
bool pngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        std::memcmp(header + 1, "PNG", 3) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    // PNG stores these numbers with the high byte first: 00 00 08 00 gives 8 << 8 = 2048.
    auto be32 = [&](int at) {
        return static_cast<int>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 |
                                header[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return true;
}

// One sheet, read by the game's own sheet reader.
void indexSheet(const std::filesystem::path& folder, SheetIndex& index) {
    const std::string sheetName = folder.filename().string();
    const std::string plist = (folder / "sheet.plist").string();
    std::ifstream in(plist, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    const auto description = stage::parseSpriteSheet(text.str());
    IndexedSheet sheet;
    if (!description || !pngSize((folder / description->textureFileName).string(), sheet.pngWidth,
                                 sheet.pngHeight)) {
        index.error = "malformed sheet " + plist;
        return;
    }
    sheet.width = static_cast<int>(description->textureSize.width);
    sheet.height = static_cast<int>(description->textureSize.height);
    index.sheets[sheetName] = sheet;
    for (const stage::SheetFrame& frame : description->frames) {
        const IndexedFrame f{sheetName,
                             static_cast<int>(frame.rect.origin.x),
                             static_cast<int>(frame.rect.origin.y),
                             static_cast<int>(frame.rect.size.width),
                             static_cast<int>(frame.rect.size.height),
                             frame.rotated};
        // Names are unique across the whole index: emplace keeps the entry already there, and the
        // clash is reported.
        if (!index.frames.emplace(frame.name, f).second)
            index.error = "frame " + frame.name + " is in two sheets";
    }
}

} // namespace

SheetIndex indexSheets(const std::string& resolutionFolder) {
    SheetIndex index;
    std::error_code ec;
    // With ec given, a folder that cannot be opened yields an empty loop instead of an exception,
    // and ec becomes the error below.
    for (const auto& entry : std::filesystem::directory_iterator(resolutionFolder, ec))
        if (entry.is_directory()) indexSheet(entry.path(), index);
    if (ec) index.error = "cannot list " + resolutionFolder;
    return index;
}
