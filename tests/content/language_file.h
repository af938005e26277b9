#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// A language file read the way the game's text catalogue reads it: the first "text" node of the
// document, every "line" element under it mapping its "id" to its "ascii" text, later ids
// replacing earlier ones. It also keeps what the catalogue silently forgives, so tests can refuse
// it: duplicate ids and lines lacking an attribute.
struct LanguageFile {
    bool read = false;   // the file could be read and parsed
    std::string problem; // why not
    bool hasTextNode = false;
    std::map<std::string, std::string> texts;
    std::vector<std::string> duplicateIds;
    int incompleteLines = 0;
};

LanguageFile readLanguageFile(const std::string& path);

// The text ids of a fixture file: one per line, "#" starts a comment line.
std::set<std::string> readIdList(const std::string& path);

// The printf conversions of a text in order, e.g. "%d%% of %s" gives {"%d", "%%", "%s"}.
std::vector<std::string> formatSpecifiers(const std::string& text);
// The "{name}" markers a text holds, braces included.
std::set<std::string> markers(const std::string& text);

bool isValidUtf8(const std::string& text);
std::u32string decodeUtf8(const std::string& text); // only for valid UTF-8
