#include "stage/xml_document.h"

#include <climits>
#include <cstring>
#include <expat.h>

namespace stage {

namespace {

// What the streaming read found; the first refusal wins.
struct Screening {
    XML_Parser parser = nullptr;
    int depth = 0;
    std::string refusal;

    void refuse(std::string why) {
        if (refusal.empty()) refusal = std::move(why);
        XML_StopParser(parser, XML_FALSE);
    }
};

Screening& screeningOf(void* data) {
    return *static_cast<Screening*>(data);
}

void onStart(void* data, const XML_Char*, const XML_Char**) {
    Screening& s = screeningOf(data);
    if (++s.depth > kXmlDepthLimit)
        s.refuse("nested deeper than " + std::to_string(kXmlDepthLimit) + " elements");
}

void onEnd(void* data, const XML_Char*) {
    --screeningOf(data).depth;
}

// TinyXML ends an unknown "<?...>" at its first '>', where a processing instruction may go on
// and hide elements from the streaming parser.
void onProcessingInstruction(void* data, const XML_Char*, const XML_Char*) {
    screeningOf(data).refuse("a processing instruction");
}

bool holdsAngle(const XML_Char* text) {
    return text && std::strpbrk(text, "<>") != nullptr;
}

// TinyXML ends "<!DOCTYPE ...>" at its first '>' too: a sprite sheet's plain declaration is
// fine, an internal subset or an identifier holding '<' or '>' is not.
void onDoctype(void* data, const XML_Char*, const XML_Char* systemId, const XML_Char* publicId,
               int hasInternalSubset) {
    if (hasInternalSubset || holdsAngle(systemId) || holdsAngle(publicId))
        screeningOf(data).refuse("a document type declaration TinyXML would read differently");
}

// The reason the streaming parser refuses the text, or empty when it may go to TinyXML.
std::string screen(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return "too large";
    Screening screening;
    screening.parser = XML_ParserCreate("UTF-8");
    if (!screening.parser) return "out of memory";
    XML_SetUserData(screening.parser, &screening);
    XML_SetElementHandler(screening.parser, onStart, onEnd);
    XML_SetProcessingInstructionHandler(screening.parser, onProcessingInstruction);
    XML_SetStartDoctypeDeclHandler(screening.parser, onDoctype);
    const XML_Status status =
        XML_Parse(screening.parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
    if (status != XML_STATUS_OK && screening.refusal.empty())
        screening.refusal = std::string(XML_ErrorString(XML_GetErrorCode(screening.parser))) +
                            " at line " +
                            std::to_string(XML_GetCurrentLineNumber(screening.parser));
    XML_ParserFree(screening.parser);
    return screening.refusal;
}

} // namespace

bool parseXmlDocument(std::string_view text, TiXmlDocument& doc, std::string* reason) {
    std::string refusal = screen(text);
    if (refusal.empty()) {
        const std::string terminated(text);
        doc.Parse(terminated.c_str(), nullptr, TIXML_ENCODING_UTF8);
        if (!doc.Error()) return true;
        refusal = std::string(doc.ErrorDesc()) + " at line " + std::to_string(doc.ErrorRow());
    }
    if (reason) *reason = std::move(refusal);
    return false;
}

std::string_view attributeText(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace stage
