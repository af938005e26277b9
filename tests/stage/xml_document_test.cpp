// The XML guard: hostile text never reaches TinyXML deeper than the limit, and every content
// file the game ships passes unchanged.
#include "stage/sprite_sheet.h"
#include "stage/xml_document.h"
#include "stage_fixture.h"
#include "xml_depth.h"

#include <fstream>
#include <sstream>

namespace stage::test {
namespace {

std::string repeat(const std::string& piece, int times) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// The ways found to walk past a guard that did not read the text as TinyXML does. Each hides
// elements from a reader that skips quotes or comments, while TinyXML parses them.
struct Attack {
    const char* name;
    std::string body;
};

const Attack kAttacks[] = {
    // A declaration inside element content: TinyXML reads its quoted value whole, across '>'.
    {"declaration_hiding_end_tags",
     repeat(repeat("<a>", 30) + "<?xml version=\"" + repeat("</a>", 32) + "\"?>", 3000)},
    // A '<' not followed by a name, then a quote: TinyXML ends the unknown node at the first '>'.
    {"unknown_then_double_quote", "<=\"" + repeat("<b>", 100000) + "\">"},
    {"unknown_then_single_quote", "<<b='" + repeat("<b>", 100000) + "'>"},
    // An end tag and then a comment that never ends, at the document's level.
    {"end_tag_then_endless_comment", "</<!--" + repeat("<b>", 100000)},
    // A processing instruction goes on to "?>"; TinyXML stops at its first '>'.
    {"processing_instruction_hiding_elements", "<?p >" + repeat("<b>", 100000) + "?>"},
    {"self_closing_mark_inside_quotes", repeat("<b x=\"/>\">", 100000)},
    {"plainly_deep", repeat("<b>", 100000) + repeat("</b>", 100000)},
    {"one_level_too_deep", repeat("<b>", kXmlDepthLimit) + repeat("</b>", kXmlDepthLimit)},
};

// The three kinds of content file, each with its own document element.
struct Container {
    const char* kind;
    std::string before, after;
};

const Container kContainers[] = {
    {"language", "<?xml version=\"1.0\"?>\n<text>", "</text>"},
    {"designs", "<graphics>", "</graphics>"},
    {"sheet",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
     "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">",
     "</plist>"},
};

TEST(XmlGuard, CraftedTextIsRefusedBeforeTinyXmlSeesIt) {
    for (const Container& container : kContainers) {
        for (const Attack& attack : kAttacks) {
            SCOPED_TRACE(std::string(container.kind) + " " + attack.name);
            const std::string text = container.before + attack.body + container.after;
            TiXmlDocument doc;
            std::string reason;
            EXPECT_FALSE(parseXmlDocument(text, doc, &reason));
            EXPECT_NE(reason, "");
            EXPECT_EQ(doc.FirstChild(), nullptr);
            if (std::string_view(container.kind) == "sheet") {
                EXPECT_FALSE(parseSpriteSheet(text).has_value());
            }
        }
    }
}

TEST(XmlGuard, DocumentTypesTinyXmlWouldReadDifferentlyAreRefused) {
    const char* refused[] = {
        // An internal subset, with the entity expansion it allows.
        "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;\">]><a>&y;</a>",
        "<!DOCTYPE a SYSTEM \"><b><b><b>\"><a/>",
        "<!DOCTYPE a PUBLIC \"-//x\" \"x>y\"><a/>",
        "<a>&undefined;</a>",
        "<a/><b/>",
        "text outside<a/>",
        "<a></b>",
        "",
    };
    for (const char* text : refused) {
        TiXmlDocument doc;
        std::string reason;
        EXPECT_FALSE(parseXmlDocument(text, doc, &reason)) << text;
        EXPECT_NE(reason, "") << text;
    }
}

TEST(XmlGuard, WhatItAcceptsTinyXmlReadsAsDeepAsTheStreamingParserSaw) {
    struct Case {
        std::string text;
        int depth;
    };
    const Case cases[] = {
        {"<a/>", 1},
        {"<?xml version=\"1.0\"?><!-- c --><a x='&lt;&gt;' y=\"/>\">text &amp; more</a>", 1},
        {repeat("<b>", kXmlDepthLimit) + repeat("</b>", kXmlDepthLimit), kXmlDepthLimit},
        {"<a><![CDATA[<b><b><b>]]><!-- <c><c> --></a>", 1},
        {"<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://x/y.dtd\"><plist/>", 1},
    };
    for (const Case& c : cases) {
        TiXmlDocument doc;
        std::string reason;
        EXPECT_TRUE(parseXmlDocument(c.text, doc, &reason)) << c.text << ": " << reason;
        EXPECT_EQ(elementDepth(doc), c.depth) << c.text;
    }
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(XmlGuard, EveryShippedContentFilePasses) {
    const std::string root = VAV_CONTENT_ROOT;
    const std::string files[] = {
        root + "/globals/english.xml",  root + "/globals/russian.xml",
        root + "/globals/graphics.xml", root + "/globals/graphics-gomoku.xml",
        root + "/low/ui/sheet.plist",   root + "/high/characters/sheet.plist"};
    for (const std::string& file : files) {
        const std::string text = fileText(file);
        ASSERT_FALSE(text.empty()) << file;
        TiXmlDocument doc;
        std::string reason;
        EXPECT_TRUE(parseXmlDocument(text, doc, &reason)) << file << ": " << reason;
    }
    EXPECT_TRUE(parseSpriteSheet(fileText(root + "/low/ui/sheet.plist")).has_value());
}

} // namespace
} // namespace stage::test
