#include "stage/xml_document.h"

#include <string>

namespace stage {

namespace {

// Content files are a few levels deep; TinyXML recurses once per level, so a hostile file
// nested a hundred thousand deep would exhaust the stack.
constexpr int kMaxDepth = 32;

bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

// Just past `terminator` searched from `from`, or the end of the text.
std::size_t skipPast(std::string_view text, std::size_t from, std::string_view terminator) {
    const std::size_t found = text.find(terminator, from);
    return found == std::string_view::npos ? text.size() : found + terminator.size();
}

// The position of the '>' that ends the tag opened at `open`, reading attribute values in
// quotes the way TinyXML does (a quote right after '=' runs to its partner), or the end of the
// text.
std::size_t tagEnd(std::string_view text, std::size_t open) {
    std::size_t i = open + 1;
    while (i < text.size() && text[i] != '>') {
        if (text[i] != '=') {
            ++i;
            continue;
        }
        std::size_t value = i + 1;
        while (value < text.size() && (text[value] == ' ' || text[value] == '\t' ||
                                       text[value] == '\n' || text[value] == '\r'))
            ++value;
        if (value < text.size() && (text[value] == '"' || text[value] == '\''))
            i = skipPast(text, value + 1, std::string_view(&text[value], 1));
        else
            i = value;
    }
    return i;
}

// The deepest element nesting TinyXML could reach in the text, never less: comments, CDATA,
// declarations and quoted attribute values are skipped as TinyXML skips them, an end tag closes
// one level (none at the top) and a tag ending in "/>" opens none.
bool isShallow(std::string_view text) {
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
        } else if (startsWith(text, i, "<!--")) {
            i = skipPast(text, i + 4, "-->");
        } else if (startsWith(text, i, "<![CDATA[")) {
            i = skipPast(text, i + 9, "]]>");
        } else if (startsWith(text, i, "</")) {
            depth = depth > 0 ? depth - 1 : 0;
            i += 2;
        } else if (startsWith(text, i, "<?") || startsWith(text, i, "<!")) {
            i = skipPast(text, i + 2, ">");
        } else {
            const std::size_t end = tagEnd(text, i);
            if (end < text.size() && text[end - 1] != '/' && ++depth > kMaxDepth) return false;
            i = end + 1;
        }
    }
    return true;
}

// TinyXML steps over a multi-byte character by the length its first byte announces, so a cut-off
// sequence before the end of the text would make it read past the end. Only text whose every
// sequence is complete is handed to it.
bool isWellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead == 0) return false; // TinyXML would stop there and read a cut text
        const std::size_t length = lead < 0x80                    ? 1
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

} // namespace

bool parseXmlDocument(std::string_view text, TiXmlDocument& doc) {
    if (!isWellFormedUtf8(text) || !isShallow(text)) return false;
    const std::string terminated(text);
    doc.Parse(terminated.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !doc.Error();
}

std::string_view attributeText(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace stage
