#include "sheet_reader.h"

#include <cstdio>
#include <cstring>
#include <tinyxml.h>

namespace gallery {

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

} // namespace

bool readSheet(const std::string& folder, Sheet& sheet, std::string& error) {
    TiXmlDocument doc;
    const std::string path = folder + "/sheet.plist";
    if (!doc.LoadFile(path.c_str())) {
        error = "cannot read " + path;
        return false;
    }
    const TiXmlElement* root =
        doc.RootElement() ? doc.RootElement()->FirstChildElement("dict") : nullptr;
    const TiXmlElement* frames = valueAfterKey(root, "frames");
    const TiXmlElement* meta = valueAfterKey(root, "metadata");
    if (!frames || !meta ||
        std::sscanf(textOf(valueAfterKey(meta, "size")), "{%d,%d}", &sheet.width, &sheet.height) !=
            2) {
        error = "malformed " + path;
        return false;
    }
    sheet.texture = folder + "/" + textOf(valueAfterKey(meta, "textureFileName"));
    for (const TiXmlElement* key = frames->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        SheetFrame f;
        f.name = textOf(key);
        const TiXmlElement* dict = key->NextSiblingElement();
        if (std::sscanf(textOf(valueAfterKey(dict, "frame")), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w,
                        &f.h) != 4) {
            error = "malformed frame " + f.name + " in " + path;
            return false;
        }
        const TiXmlElement* rotated = valueAfterKey(dict, "rotated");
        f.rotated = rotated && std::strcmp(rotated->Value(), "true") == 0;
        sheet.frames.push_back(f);
    }
    return true;
}

} // namespace gallery
