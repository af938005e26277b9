// Whatever text the guard lets through, the tree TinyXML builds from it is no deeper than the
// guard's limit: the guard reads the text exactly as deep as TinyXML does, never less. A text
// that fooled it would also make TinyXML recurse, and a deep enough one crash here.
#include "stage/xml_document.h"
#include "xml_depth.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TiXmlDocument doc;
    stage::parseXmlDocument(std::string_view(reinterpret_cast<const char*>(data), size), doc);
    if (stage::test::elementDepth(doc) > stage::kXmlDepthLimit) std::abort();
    return 0;
}
