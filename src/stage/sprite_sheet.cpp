/*
 * Turns the text of a property-list sprite sheet into a description of its frames, all or nothing:
 * the first malformed part makes the whole result empty. parseXmlDocument builds the tree, which
 * is then walked as a plist, where a dictionary is a flat row of key elements, each followed by
 * its value. Pairs and rectangles are read by small functions that eat from the front of a shared
 * string_view, so each goes on where the last one stopped. The metadata comes before the frames,
 * because every frame is checked against the texture size.
 */
#include "stage/sprite_sheet.h"

#include <cmath>
#include <set>
#include <tinyxml.h>

#include "base/decimal_number.h"
#include "stage/xml_document.h"

namespace stage {

namespace {

void skipSpaces(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// On failure only the leading spaces are gone from the text; a character that does not match stays
// there.
bool takeChar(std::string_view& text, char c) {
    skipSpaces(text);
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<float> takeNumber(std::string_view& text) {
    skipSpaces(text);
    float value = 0;
    // The end pointer lies inside the text's own buffer, so its distance from the start is the
    // number of characters to drop.
    const char* end = base::readDecimal(text.data(), text.data() + text.size(), value);
    if (!end || !std::isfinite(value)) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// Reads "{a,b}" (spaces allowed) from the front of `text` and drops it.
std::optional<Vec2> takePair(std::string_view& text) {
    if (!takeChar(text, '{')) return std::nullopt;
    const auto a = takeNumber(text);
    if (!a || !takeChar(text, ',')) return std::nullopt;
    const auto b = takeNumber(text);
    if (!b || !takeChar(text, '}')) return std::nullopt;
    return Vec2{*a, *b};
}

// The text must hold the pair and nothing else but spaces: "{3, -4} " is read, "{3,-4}x" is
// refused.
std::optional<Vec2> parsePair(std::string_view text) {
    auto pair = takePair(text);
    skipSpaces(text);
    if (!pair || !text.empty()) return std::nullopt;
    return pair;
}

// Reads a pair of pairs, origin first: "{{2,3},{10,20}}" is a rectangle at 2,3 that is 10 wide and
// 20 high.
std::optional<Rect> parseRect(std::string_view text) {
    if (!takeChar(text, '{')) return std::nullopt;
    const auto origin = takePair(text);
    if (!origin || !takeChar(text, ',')) return std::nullopt;
    const auto size = takePair(text);
    if (!size || !takeChar(text, '}')) return std::nullopt;
    skipSpaces(text);
    if (!text.empty()) return std::nullopt;
    return Rect{*origin, {size->x, size->y}};
}

// Never returns null, so callers can compare or dereference the result even for a missing or empty
// element.
const char* textOf(const TiXmlElement* e) {
    const char* text = e ? e->GetText() : nullptr;
    return text ? text : "";
}

// The value element that follows <key>name</key> in a <dict>, or null.
const TiXmlElement* lookup(const TiXmlElement* dict, std::string_view name) {
    // Only direct children are visited, so a key inside a nested dictionary is never taken for one
    // of this level. The first match wins, and a key with nothing after it gives null. The
    // dictionary itself must not be null.
    for (const TiXmlElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::string_view(e->Value()) != "key") continue;
        if (textOf(e) == name) return e->NextSiblingElement();
    }
    return nullptr;
}

bool isDict(const TiXmlElement* e) {
    return e && std::string_view(e->Value()) == "dict";
}

std::optional<Size> parseSize(const TiXmlElement* e) {
    if (!e || std::string_view(e->Value()) != "string") return std::nullopt;
    const auto pair = parsePair(textOf(e));
    if (!pair || pair->x <= 0 || pair->y <= 0) return std::nullopt;
    return Size{pair->x, pair->y};
}

std::optional<SheetFrame> parseFrame(std::string name, const TiXmlElement* dict, Size texture) {
    const TiXmlElement* frame = lookup(dict, "frame");
    const TiXmlElement* offset = lookup(dict, "offset");
    const TiXmlElement* rotated = lookup(dict, "rotated");
    const auto sourceSize = parseSize(lookup(dict, "sourceSize"));
    if (!frame || !offset || !rotated || !sourceSize) return std::nullopt;
    SheetFrame out;
    out.name = std::move(name);
    out.sourceSize = *sourceSize;
    // A plist boolean is an element named true or false, so the answer is the element's name and
    // not its text.
    const std::string_view flag = rotated->Value();
    if (flag != "true" && flag != "false") return std::nullopt;
    out.rotated = flag == "true";
    const auto rect = parseRect(textOf(frame));
    const auto shift = parsePair(textOf(offset));
    if (!rect || !shift) return std::nullopt;
    out.rect = *rect;
    out.offset = *shift;
    // Width and height swap for a rotated frame: one of 30 x 10 at x = 90 covers 10 pixels across
    // and just fits a texture 100 wide, while unrotated it would reach 120 and be refused.
    const float storedWidth = out.rotated ? rect->size.height : rect->size.width;
    const float storedHeight = out.rotated ? rect->size.width : rect->size.height;
    if (rect->origin.x < 0 || rect->origin.y < 0 || rect->size.width <= 0 ||
        rect->size.height <= 0 || rect->origin.x + storedWidth > texture.width ||
        rect->origin.y + storedHeight > texture.height)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<SheetDescription> parseSpriteSheet(std::string_view bytes) {
    TiXmlDocument doc;
    if (!parseXmlDocument(bytes, doc)) return std::nullopt;
    const TiXmlElement* plist = doc.RootElement();
    if (!plist || std::string_view(plist->Value()) != "plist") return std::nullopt;
    const TiXmlElement* root = plist->FirstChildElement("dict");
    if (!root) return std::nullopt;
    const TiXmlElement* frames = lookup(root, "frames");
    const TiXmlElement* metadata = lookup(root, "metadata");
    if (!isDict(frames) || !isDict(metadata)) return std::nullopt;

    SheetDescription sheet;
    const auto textureSize = parseSize(lookup(metadata, "size"));
    const TiXmlElement* textureName = lookup(metadata, "textureFileName");
    if (!textureSize || !textureName || std::string_view(textureName->Value()) != "string" ||
        *textOf(textureName) == '\0')
        return std::nullopt;
    sheet.textureSize = *textureSize;
    sheet.textureFileName = textOf(textureName);

    std::set<std::string> names;
    for (const TiXmlElement* e = frames->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // The loop steps over values as well as keys; a value is a dict and is skipped here.
        if (std::string_view(e->Value()) != "key") continue;
        const TiXmlElement* value = e->NextSiblingElement();
        std::string name = textOf(e);
        // The name goes into the set as a copy, before it is moved into parseFrame. An empty
        // frames dictionary is accepted and gives a sheet without frames.
        if (name.empty() || !isDict(value) || !names.insert(name).second) return std::nullopt;
        auto frame = parseFrame(std::move(name), value, sheet.textureSize);
        if (!frame) return std::nullopt;
        sheet.frames.push_back(std::move(*frame));
    }
    return sheet;
}

} // namespace stage
