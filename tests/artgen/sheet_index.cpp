#include "sheet_index.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tinyxml.h>

namespace {

const TiXmlElement* valueAfterKey(const TiXmlElement* dict, const char* key) {
    for (const TiXmlElement* e = dict ? dict->FirstChildElement() : nullptr; e;
         e = e->NextSiblingElement())
        if (std::strcmp(e->Value(), "key") == 0 && e->GetText() &&
            std::strcmp(e->GetText(), key) == 0)
            return e->NextSiblingElement();
    return nullptr;
}

const char* textOf(const TiXmlElement* e) {
    return e && e->GetText() ? e->GetText() : "";
}

bool pngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        std::memcmp(header + 1, "PNG", 3) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    auto be32 = [&](int at) {
        return static_cast<int>(header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 |
                                header[at + 3]);
    };
    width = be32(16);
    height = be32(20);
    return true;
}

void indexSheet(const std::filesystem::path& folder, SheetIndex& index) {
    const std::string sheetName = folder.filename().string();
    TiXmlDocument doc;
    const std::string plist = (folder / "sheet.plist").string();
    if (!doc.LoadFile(plist.c_str()) || !doc.RootElement()) {
        index.error = "cannot parse " + plist;
        return;
    }
    const TiXmlElement* root = doc.RootElement()->FirstChildElement("dict");
    const TiXmlElement* frames = valueAfterKey(root, "frames");
    const TiXmlElement* meta = valueAfterKey(root, "metadata");
    IndexedSheet sheet;
    if (!frames || !meta ||
        std::sscanf(textOf(valueAfterKey(meta, "size")), "{%d,%d}", &sheet.width, &sheet.height) !=
            2 ||
        !pngSize((folder / textOf(valueAfterKey(meta, "textureFileName"))).string(), sheet.pngWidth,
                 sheet.pngHeight)) {
        index.error = "malformed sheet " + plist;
        return;
    }
    index.sheets[sheetName] = sheet;
    for (const TiXmlElement* key = frames->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        IndexedFrame f;
        f.sheet = sheetName;
        const TiXmlElement* dict = key->NextSiblingElement();
        if (std::sscanf(textOf(valueAfterKey(dict, "frame")), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w,
                        &f.h) != 4) {
            index.error = "malformed frame " + std::string(textOf(key)) + " in " + plist;
            return;
        }
        const TiXmlElement* rotated = valueAfterKey(dict, "rotated");
        f.rotated = !rotated || std::strcmp(rotated->Value(), "false") != 0;
        if (!index.frames.emplace(textOf(key), f).second)
            index.error = "frame " + std::string(textOf(key)) + " is in two sheets";
    }
}

} // namespace

SheetIndex indexSheets(const std::string& resolutionFolder) {
    SheetIndex index;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(resolutionFolder, ec))
        if (entry.is_directory()) indexSheet(entry.path(), index);
    if (ec) index.error = "cannot list " + resolutionFolder;
    return index;
}
