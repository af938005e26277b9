/*
 * Tests how the text catalogue is read from XML, how languages are loaded and replaced, and what
 * happens when a language file is damaged or absent. The parsing cases are a table run through one
 * parameterised test, with no files involved. The loading tests write small English and Russian
 * files into a scratch folder and let `loadTextFile` find them, and the last fixture reads the
 * real content folder instead. Failures that end the program are checked as death tests, which run
 * the call in a child process.
 */
#include "data/zanty_text.h"
#include "data_fixture.h"

#include "base/diagnostics.h"

#include <cstdio>
#include <set>

namespace data_test {
namespace {

// Builds the deeply nested documents below, where writing the tags out would be impractical.
std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

struct CatalogueCase {
    const char* name;
    std::string xml;
    std::map<std::string, std::string> expected;
    // When false, `parse` must return false, give a reason and leave no entries behind.
    bool intact = true;
};

// Named in test lists by what it is, so a test keeps its name from run to run.
void PrintTo(const CatalogueCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueParsing : public ::testing::TestWithParam<CatalogueCase> {};

// Looks up just the expected ids, so surplus entries do not show here; the size check in the test
// catches those.
std::map<std::string, std::string> entriesOf(const ZantyText& text,
                                             const std::map<std::string, std::string>& expected) {
    std::map<std::string, std::string> found;
    for (const auto& entry : expected) found[entry.first] = text.findString(entry.first);
    return found;
}

TEST_P(CatalogueParsing, KeepsTheLinesOfTheTextNode) {
    ZantyText text;
    std::string reason;
    EXPECT_EQ(text.parse(GetParam().xml, &reason), GetParam().intact) << reason;
    // A reason is given exactly when the document is refused.
    EXPECT_EQ(reason.empty(), GetParam().intact) << reason;
    EXPECT_EQ(text.size(), GetParam().expected.size());
    EXPECT_EQ(entriesOf(text, GetParam().expected), GetParam().expected);
}

// A document without a top-level text node is intact but yields nothing, whereas malformed XML,
// bad UTF-8 and extreme nesting are refused. Twenty nested levels still load. The refused cases
// disguise their depth: each of the 3000 rounds in `declaration_hiding_end_tags` opens 30 elements
// and puts 32 end tags inside a quoted declaration value. A counter that believed those would fall
// by 2 a round, while the real depth climbs to 90000. Names serve as test names, so they must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    LanguageFile, CatalogueParsing,
    ::testing::Values(
        CatalogueCase{"lines",
                      R"(<?xml version="1.0"?><text><line id="play" ascii="Play"/>)"
                      R"(<line id="back" ascii="Back"/></text>)",
                      {{"play", "Play"}, {"back", "Back"}}},
        CatalogueCase{"last_of_equal_ids_wins",
                      R"(<text><line id="menu" ascii="One"/><line id="menu" ascii="Two"/></text>)",
                      {{"menu", "Two"}}},
        CatalogueCase{"entities_decoded",
                      R"(<text><line id="q" ascii="&quot;A&quot; &amp; &lt;B&gt;"/></text>)",
                      {{"q", "\"A\" & <B>"}}},
        CatalogueCase{"utf8_kept_as_stored",
                      "<text><line id=\"play\" ascii=\"\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\"/></text>",
                      {{"play", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0"}}},
        CatalogueCase{"other_elements_and_incomplete_lines_ignored",
                      R"(<text><!-- c --><item id="x" ascii="X"/><line id="a"/>)"
                      R"(<line ascii="B"/><line id="c" ascii="C"/></text>)",
                      {{"c", "C"}}},
        CatalogueCase{"first_child_named_text",
                      R"(<!-- a comment first --><text><line id="a" ascii="1"/></text>)",
                      {{"a", "1"}}},
        CatalogueCase{
            "second_document_element_refused",
            R"(<text><line id="a" ascii="1"/></text><text><line id="b" ascii="2"/></text>)",
            {},
            false},
        CatalogueCase{"text_node_inside_another_is_not_seen",
                      R"(<root><text><line id="a" ascii="1"/></text></root>)",
                      {}},
        CatalogueCase{"no_text_node", R"(<graphics/>)", {}},
        CatalogueCase{"not_xml", "just words", {}, false},
        CatalogueCase{"nesting_within_limits_loads",
                      R"(<text><line id="a" ascii="1"/>)" + repeat("<b>", 20) + repeat("</b>", 20) +
                          R"(<!-- <x><x><x> --><line id="b" ascii="/>"/></text>)",
                      {{"a", "1"}, {"b", "/>"}}},
        CatalogueCase{"self_closing_mark_inside_quotes_still_nests",
                      "<text>" + repeat(R"(<b x="/>">)", 200000) +
                          R"(<line id="a" ascii="1"/></text>)",
                      {},
                      false},
        CatalogueCase{
            "cut_off_utf8_refused", "<text><line id=\"a\" ascii=\"1\"/></text>\n<\xD0", {}, false},
        CatalogueCase{"stray_continuation_byte_refused",
                      "<text><line id=\"a\" ascii=\"\x80\"/></text>",
                      {},
                      false},
        // Ways past a guard that does not read the text as TinyXML does.
        CatalogueCase{
            "declaration_hiding_end_tags",
            "<text>" +
                repeat(repeat("<a>", 30) + "<?xml version=\"" + repeat("</a>", 32) + "\"?>", 3000) +
                "</text>",
            {},
            false},
        CatalogueCase{"unknown_node_then_quote",
                      "<text><=\"" + repeat("<b>", 100000) + "\"></text>",
                      {},
                      false},
        CatalogueCase{"end_tag_then_endless_comment",
                      "<text></<!--" + repeat("<b>", 100000) + "</text>",
                      {},
                      false},
        CatalogueCase{"nested_absurdly_deep",
                      "<text>" + repeat("<b>", 200000) + "<line id=\"a\" ascii=\"1\"/></text>",
                      {},
                      false}),
    [](const auto& param) { return std::string(param.param.name); });

// An empty result therefore cannot tell a missing id from a line whose text is empty.
TEST(Catalogue, MissingIdGivesEmptyText) {
    ZantyText text;
    text.parse(R"(<text><line id="a" ascii="A"/></text>)");
    EXPECT_EQ(text.findString("a"), "A");
    EXPECT_EQ(text.findString("b"), "");
}

class LanguageLoading : public DataTest {
protected:
    // The two files share no id, so a lookup shows which of them is loaded.
    void SetUp() override {
        DataTest::SetUp();
        folder.write("english.xml", R"(<text><line id="play" ascii="Play"/></text>)");
        folder.write("russian.xml", R"(<text><line id="yes" ascii="Da"/></text>)");
    }
};

TEST_F(LanguageLoading, LoadingTheLoadedLanguageAgainReadsNothing) {
    ZantyText text;
    EXPECT_EQ(text.languageId(), -1);
    EXPECT_EQ(text.loadTextFile(kEnglish), 1);
    // Changing the file between the two loads makes a second read visible: "Changed" would turn up
    // in place of "Play".
    folder.write("english.xml", R"(<text><line id="play" ascii="Changed"/></text>)");
    EXPECT_EQ(text.loadTextFile(kEnglish), 1);
    EXPECT_EQ(text.findString("play"), "Play");
}

TEST_F(LanguageLoading, RussianReplacesEnglish) {
    ZantyText text;
    text.loadTextFile(kEnglish);
    text.loadTextFile(kRussian);
    EXPECT_EQ(text.languageId(), kRussian);
    EXPECT_EQ(text.findString("yes"), "Da");
    // Loading replaces the whole catalogue; English lines do not remain as a fallback for ids the
    // Russian file lacks.
    EXPECT_EQ(text.findString("play"), "");
}

using LanguageDeathTest = LanguageLoading;

TEST_F(LanguageDeathTest, UnknownLanguageStopsTheProgram) {
    // None of these ids is English or Russian. The pattern is anchored at both ends, so the
    // message must be all that the child writes to stderr.
    for (const LanguageID id : {1, 3, 4, 6, -2}) {
        EXPECT_EXIT(ZantyText().loadTextFile(id), ::testing::ExitedWithCode(1),
                    "^ERROR: illegal language \n$")
            << id;
    }
}

TEST_F(LanguageLoading, DamagedLanguageFileFallsBackToEnglishSayingSo) {
    // The byte FF can never occur in UTF-8, which makes this file damaged although its tags are
    // well formed.
    folder.write("russian.xml", "<text><line id=\"yes\" ascii=\"D\xFF\"/></text>");
    std::FILE* log = std::tmpfile();
    g_output = log;
    ZantyText text;
    text.loadTextFile(kRussian);
    // Output goes back to stdout before the checks, so a failing assertion cannot leave later
    // tests writing to the temporary file.
    g_output = stdout;
    // The catalogue reports the language it really holds, not the one that was asked for.
    EXPECT_EQ(text.languageId(), kEnglish);
    EXPECT_EQ(text.findString("play"), "Play");
    std::rewind(log);
    char line[512] = {};
    ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
    std::fclose(log);
    EXPECT_EQ(std::string(line).rfind("text: damaged file [russian.xml]: ", 0), 0u) << line;
    EXPECT_NE(std::string(line).find("; English instead"), std::string::npos) << line;
}

TEST_F(LanguageDeathTest, DamagedEnglishFileStopsTheProgramSayingWhy) {
    // The first text needs its explicit length of 41, since it holds a zero byte at which a plain
    // C string would end. In the last one, C3 starts a two-byte character but a quote follows.
    const std::string damaged[] = {
        std::string("<text><line id=\"play\" ascii=\"P\0\"/></text>", 41),
        "<text><line id=\"play\" ascii=\"Play\"/>", // cut off
        "<text><line id=\"play\" ascii=\"Pl\xC3\"/></text>",
    };
    for (const std::string& file : damaged) {
        folder.write("english.xml", file);
        EXPECT_EXIT(ZantyText().loadTextFile(kEnglish), ::testing::ExitedWithCode(1),
                    "^ERROR: damaged file \\[english.xml\\]: .+ at line 1\n$")
            << file;
    }
}

// A file that cannot be read stops the program even for Russian; only a damaged one falls back to
// English.
TEST_F(LanguageDeathTest, UnreadableFileStopsTheProgram) {
    std::filesystem::remove(folder.file("russian.xml"));
    EXPECT_EXIT(ZantyText().loadTextFile(kRussian), ::testing::ExitedWithCode(1),
                "^ERROR: NOT opened file \\[russian.xml\\] ok\n$");
}

// The language files the game ships.
class ShippedLanguages : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FileUtils::getInstance()->setResourceRoots({VAV_CONTENT_ROOT});
        stage::FileUtils::getInstance()->setSearchPaths({"globals"});
    }
    // `FileUtils` is one shared instance, so the roots set above would otherwise carry over into
    // later tests.
    void TearDown() override { stage::FileUtils::getInstance()->setResourceRoots({}); }
};

TEST_F(ShippedLanguages, BothLanguagesNameEveryOpponent) {
    for (const LanguageID id : {kEnglish, kRussian}) {
        ZantyText text;
        text.loadTextFile(id);
        EXPECT_GT(text.size(), 50u) << id;
        // Missing ids read as empty text, so comparing with "" is enough to find an opponent
        // without a name.
        for (int opponent = 1; opponent <= 12; ++opponent)
            EXPECT_NE(text.findString("opponent" + std::to_string(opponent)), "")
                << "language " << id << " opponent " << opponent;
    }
}

} // namespace
} // namespace data_test
