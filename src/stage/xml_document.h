#pragma once
// Parsing XML content files with TinyXML, guarded against hostile input.

#include <string>
#include <string_view>
#include <tinyxml.h>

namespace stage {

// Content files are a few levels deep; TinyXML recurses once per level, so a hostile file
// nested a hundred thousand deep would exhaust the stack. No document TinyXML is given nests
// deeper than this.
inline constexpr int kXmlDepthLimit = 32;

// Parses text into doc. The text is first read by a streaming parser (expat), which keeps no
// stack of its own; it must be well-formed XML (so valid UTF-8 without a NUL), at most
// `kXmlDepthLimit` elements deep, and hold nothing TinyXML reads differently: no processing
// instruction besides the XML declaration, and no document type declaration with an internal
// subset or with '<' or '>' in its identifiers. Only then does TinyXML build the tree, which
// then has exactly the elements the streaming parser saw. Refused text leaves doc empty.
// Returns false, with `reason` (when given) saying why, for refused or broken text; what
// TinyXML read before an error stays in doc.
bool parseXmlDocument(std::string_view text, TiXmlDocument& doc, std::string* reason = nullptr);

// The attribute's text, or an empty text when it is absent.
std::string_view attributeText(const TiXmlElement& element, const char* name);

} // namespace stage
