/*
 * Builds a sheet's property list as one string: a frames dictionary keyed by frame name, then
 * metadata about the whole sheet. buildSheet passes in the packer's rectangles, in sheet pixels.
 */
#include "plist_writer.h"

#include <sstream>

namespace art {

std::string sheetPlist(const std::vector<PlacedFrame>& frames, int sheetWidth, int sheetHeight) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const auto& f : frames) {
        const Rect& r = f.rect;
        // Offset zero and a sourceSize equal to the frame's size say that nothing was trimmed:
        // Rect {2, 2, 64, 32} gives frame {{2,2},{64,32}} and sourceSize {64,32}.
        out << "        <key>" << f.name << "</key>\n        <dict>\n"
            << "            <key>frame</key><string>{{" << r.x << ',' << r.y << "},{" << r.w << ','
            << r.h << "}}</string>\n"
            << "            <key>offset</key><string>{0,0}</string>\n"
            << "            <key>rotated</key><false/>\n"
            << "            <key>sourceSize</key><string>{" << r.w << ',' << r.h << "}</string>\n"
            << "        </dict>\n";
    }
    // The texture name has to match the image file that buildSheet writes into the same directory.
    out << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
        << "        <key>format</key><integer>2</integer>\n"
        << "        <key>size</key><string>{" << sheetWidth << ',' << sheetHeight << "}</string>\n"
        << "        <key>textureFileName</key><string>sheet.png</string>\n"
        << "    </dict>\n</dict>\n</plist>\n";
    return out.str();
}

} // namespace art
