#include "data/zanty_text.h"

#include "base/diagnostics.h"
#include "stage/file_utils.h"
#include "stage/xml_document.h"

namespace {

const char* languageFile(LanguageID id) {
    switch (id) {
    case kEnglish:
        return "english.xml";
    case kRussian:
        return "russian.xml";
    default:
        return nullptr;
    }
}

} // namespace

int ZantyText::loadTextFile(LanguageID id) {
    if (id == m_languageId) return 1;
    // Recorded before reading, so that a failing load is not tried again.
    m_languageId = id;
    const char* file = languageFile(id);
    if (!file) halt("illegal language ");
    const auto text = stage::FileUtils::getInstance()->getStringFromFile(file);
    if (!text) halt(format("NOT opened file [%s] ok", file));
    std::string reason;
    if (parse(*text, &reason)) return 1;
    // A damaged file would give a game of blank buttons: English stands in for another
    // language, and a damaged English file stops the game, saying why.
    if (id == kEnglish) halt(format("damaged file [%s]: %s", file, reason.c_str()));
    message(format("damaged file [%s]: %s; English instead", file, reason.c_str()), "text: ");
    return loadTextFile(kEnglish);
}

bool ZantyText::parse(std::string_view text, std::string* reason) {
    m_texts.clear();
    TiXmlDocument doc;
    if (!stage::parseXmlDocument(text, doc, reason)) return false;
    const TiXmlNode* catalogue = doc.FirstChild("text");
    if (!catalogue) return true;
    for (const TiXmlElement* line = catalogue->FirstChildElement("line"); line;
         line = line->NextSiblingElement("line")) {
        const char* lineId = line->Attribute("id");
        const char* display = line->Attribute("ascii");
        if (lineId && display) m_texts.insert_or_assign(lineId, display);
    }
    return true;
}

const std::string& ZantyText::findString(const std::string& id) const {
    static const std::string kNothing;
    const auto it = m_texts.find(id);
    return it == m_texts.end() ? kNothing : it->second;
}
