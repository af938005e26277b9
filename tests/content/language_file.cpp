/*
 * Reads language files and id lists for the content tests, and takes texts apart into printf
 * conversions, markers and code points. Failures come back as data, in LanguageFile's fields or as
 * an empty result, so the caller has to check them. The two UTF-8 functions share
 * sequenceLength(), and decodeUtf8() relies on input that isValidUtf8() would accept.
 */
#include "language_file.h"

#include <tinyxml.h>

#include <fstream>
#include <sstream>
#include <string_view>

namespace {

bool readWholeFile(const std::string& path, std::string& data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file still counts as read, with empty data; only a failure to open returns false.
    buffer << in.rdbuf();
    data = buffer.str();
    return true;
}

} // namespace

LanguageFile readLanguageFile(const std::string& path) {
    LanguageFile file;
    std::string data;
    if (!readWholeFile(path, data)) {
        file.problem = "cannot read " + path;
        return file;
    }
    TiXmlDocument document;
    document.Parse(data.c_str());
    if (document.Error()) {
        file.problem =
            path + ": " + document.ErrorDesc() + " at line " + std::to_string(document.ErrorRow());
        return file;
    }
    // Set before the "text" node is looked for, so a well-formed document without one ends with
    // read true and hasTextNode false.
    file.read = true;
    TiXmlNode* text = document.FirstChild("text");
    if (!text) return file;
    file.hasTextNode = true;
    for (TiXmlElement* line = text->FirstChildElement("line"); line;
         line = line->NextSiblingElement("line")) {
        const char* id = line->Attribute("id");
        const char* ascii = line->Attribute("ascii");
        if (!id || !ascii) {
            ++file.incompleteLines;
            continue;
        }
        // Must precede the assignment, which would make every id look like a duplicate. An id met
        // three times is listed twice.
        if (file.texts.count(id)) file.duplicateIds.push_back(id);
        file.texts[id] = ascii;
    }
    return file;
}

std::set<std::string> readIdList(const std::string& path) {
    std::set<std::string> ids;
    // A file that cannot be opened yields no lines, hence an empty set.
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') ids.insert(line);
    }
    return ids;
}

std::vector<std::string> formatSpecifiers(const std::string& text) {
    std::vector<std::string> specifiers;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // Flags, width, precision and length, then the conversion; "50% won" holds none.
        const std::size_t end = text.find_first_not_of("-+ #0123456789.hlLqjzt", i + 1);
        if (end == std::string::npos) break;
        if (std::string_view("diouxXeEfgGcspn%").find(text[end]) == std::string_view::npos)
            continue;
        specifiers.push_back(text.substr(i, end - i + 1));
        // Skips the conversion just taken. In "%d%% of %s" the second '%' of "%%" would otherwise
        // start a false "% o".
        i = end;
    }
    return specifiers;
}

std::set<std::string> markers(const std::string& text) {
    std::set<std::string> names;
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        // With no '}' after this brace there is none after a later one either.
        if (close == std::string::npos) break;
        names.insert(text.substr(open, close - open + 1));
    }
    return names;
}

namespace {

// Length of the UTF-8 sequence that starts with `lead`, 0 when it cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong forms, so
    // they all fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

} // namespace

bool isValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        int length = sequenceLength(static_cast<unsigned char>(text[i]));
        // The length is checked first, so the loop below never reads past the end of a truncated
        // sequence.
        if (length == 0 || i + length > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = sequenceLength(lead);
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. D0 94 gives 0x10, then 0x10 << 6 | 0x14 = 0x414. A length of 0 would never advance
        // i, hence the need for valid input.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(code);
        i += length;
    }
    return out;
}
