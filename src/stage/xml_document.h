#pragma once
// Parsing XML content files with TinyXML, guarded against hostile input.

#include <string_view>
#include <tinyxml.h>

namespace stage {

// Parses text into doc. Text that is not well-formed UTF-8, holds a zero byte, or is nested far
// deeper than any content file is refused before TinyXML sees it (its parser would read past the
// end of the first, stop short at the second and exhaust the stack on the third); the result is
// then an empty document. Returns false for refused or broken text; what TinyXML read before an
// error stays in doc.
bool parseXmlDocument(std::string_view text, TiXmlDocument& doc);

// The attribute's text, or an empty text when it is absent.
std::string_view attributeText(const TiXmlElement& element, const char* name);

} // namespace stage
