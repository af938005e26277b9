#pragma once
// Parsing the game's XML content files with TinyXML, guarded against hostile input.

#include <string_view>
#include <tinyxml.h>

// Parses text into doc. Text nested far deeper than any content file is refused before TinyXML
// sees it (its parser recurses once per level and would exhaust the stack); the result is then
// an empty document. Returns false for refused or broken text; what TinyXML read before an
// error stays in doc.
bool parseXmlDocument(std::string_view text, TiXmlDocument& doc);

// The attribute's text, or an empty text when it is absent.
std::string_view attributeText(const TiXmlElement& element, const char* name);
