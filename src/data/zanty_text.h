#pragma once
// ZantyText: the catalogue of every text the player sees on buttons and labels, by id, in the
// chosen language. Screens pass ids such as "replay" or "opponent7" and show what comes back.
//
// Language file: the document's first child named "text" holds one <line id="..." ascii="..."/>
// per entry (the last of equal ids wins); everything else is ignored.

#include <map>
#include <string>
#include <string_view>

using LanguageID = int;
inline constexpr LanguageID kEnglish = 0;
inline constexpr LanguageID kRussian = 5;

class ZantyText {
public:
    // Loads the language's file through the search paths unless it is the one loaded. An
    // unknown language stops the program with "illegal language ", an unreadable file with
    // "NOT opened file [<name>] ok". A damaged file (not well-formed, or refused as hostile) is
    // named with the reason: English is loaded in place of another language, and a damaged
    // English file stops the program with "damaged file [english.xml]: <reason>". Returns 1.
    int loadTextFile(LanguageID id);
    // The text for id, or an empty text. Valid until the next load.
    const std::string& findString(const std::string& id) const;

    LanguageID languageId() const { return m_languageId; }
    std::size_t size() const { return m_texts.size(); }

    // Replaces the catalogue with the entries of a language file's text; false, with the
    // catalogue empty and `reason` saying why, for a damaged text.
    bool parse(std::string_view text, std::string* reason = nullptr);

private:
    std::map<std::string, std::string, std::less<>> m_texts;
    LanguageID m_languageId = -1;
};
