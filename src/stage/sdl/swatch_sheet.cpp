/*
 * Paints a row of coloured swatches into one PNG and writes the property list that gives each
 * one's name and rectangle. The sheet's size is worked out first, then the picture is drawn and
 * saved, and last the list is written from the same swatches and size. Drawing and listing each
 * walk the swatches from x = 2 in steps of width plus 2, so a change to one walk must be made in
 * the other, or the frames will cut out the wrong pixels.
 */
#include "stage/sdl/swatch_sheet.h"

#include "stage/file_utils.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <string>

namespace stage::sdl {

namespace {

std::string plistFor(const std::vector<Swatch>& swatches, int width, int height) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>frames</key>\n  <dict>\n";
    int x = 2;
    for (const Swatch& s : swatches) {
        const std::string w = std::to_string(s.width), h = std::to_string(s.height);
        out += "    <key>" + s.name + "</key>\n    <dict>\n";
        // With widths of 96 and 300, the frames start at x = 2 and x = 100.
        out += "      <key>frame</key><string>{{" + std::to_string(x) + ",2},{" + w + "," + h +
               "}}</string>\n";
        // No offset, no turning and a source size equal to the frame mark the picture as whole and
        // upright, which SlicedSprite needs to slice it.
        out += "      <key>offset</key><string>{0,0}</string>\n";
        out += "      <key>rotated</key><false/>\n";
        out += "      <key>sourceSize</key><string>{" + w + "," + h + "}</string>\n    </dict>\n";
        x += s.width + 2;
    }
    out +=
        "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        "    <key>format</key><integer>2</integer>\n"
        "    <key>size</key><string>{" +
        std::to_string(width) + "," + std::to_string(height) +
        "}</string>\n"
        "    <key>textureFileName</key><string>sheet.png</string>\n  </dict>\n</dict>\n</plist>\n";
    return out;
}

} // namespace

bool writeSwatchSheet(const std::string& folder, const std::vector<Swatch>& swatches) {
    // The initial 2 is the left gap and each swatch brings its right one, so two swatches of 96
    // make 198. The 4 added to the height is the gap above and below.
    int width = 2, height = 1;
    for (const Swatch& s : swatches) {
        width += s.width + 2;
        height = std::max(height, s.height + 4);
    }
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, 0);
    int x = 2;
    for (const Swatch& s : swatches) {
        SDL_Rect body{x, 2, s.width, s.height};
        SDL_FillRect(sheet, &body,
                     SDL_MapRGBA(sheet->format, s.color.r, s.color.g, s.color.b, s.color.a));
        // The quarter is rounded down, so 40 gives 10, and a swatch under 4 high still gets a band
        // of one row.
        SDL_Rect band{x, 2, s.width, std::max(1, s.height / 4)};
        if (s.marked) SDL_FillRect(sheet, &band, SDL_MapRGBA(sheet->format, 255, 255, 255, 255));
        x += s.width + 2;
    }
    const bool png = IMG_SavePNG(sheet, (folder + "/sheet.png").c_str()) == 0;
    SDL_FreeSurface(sheet);
    // IMG_SavePNG returns 0 on success. When it fails, the list is not written.
    return png && FileUtils::getInstance()->writeStringToFile(plistFor(swatches, width, height),
                                                              folder + "/sheet.plist");
}

} // namespace stage::sdl
