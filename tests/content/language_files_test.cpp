// The language files as the game loads them from the content root: well formed, complete, and the
// two languages in step with each other.

#include "content_paths.h"
#include "language_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// These names serve both as the test parameters and as the keys language() compares.
const char* const kLanguages[] = {"english.xml", "russian.xml"};

std::string globalsPath(const std::string& name) {
    return std::string(content_paths::kContentRoot) + "/globals/" + name;
}

// Each file is parsed once, on the first call, and shared by the tests through a const reference.
// Any name other than "english.xml" gets the Russian file, so a third language needs its own
// branch here.
const LanguageFile& language(const std::string& name) {
    static const LanguageFile english = readLanguageFile(globalsPath("english.xml"));
    static const LanguageFile russian = readLanguageFile(globalsPath("russian.xml"));
    return name == "english.xml" ? english : russian;
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

class EachLanguage : public testing::TestWithParam<const char*> {};

TEST_P(EachLanguage, ParsesIntoACleanCatalogue) {
    const LanguageFile& file = language(GetParam());
    // These two checks stop the test, because an unread file has an empty map and the loop below
    // would pass without looking at anything.
    ASSERT_TRUE(file.read) << file.problem;
    ASSERT_TRUE(file.hasTextNode) << "no \"text\" node: the game would load no texts at all";
    EXPECT_TRUE(file.duplicateIds.empty()) << "ids defined twice: " << joined(file.duplicateIds);
    EXPECT_EQ(file.incompleteLines, 0) << "\"line\" elements without \"id\" or \"ascii\"";
    for (const auto& [id, text] : file.texts) {
        EXPECT_FALSE(text.empty()) << id << " shows nothing";
        EXPECT_TRUE(isValidUtf8(text)) << id << " is not valid UTF-8";
        EXPECT_EQ(text.find_first_of("\n\t"), std::string::npos) << id;
    }
}

TEST_P(EachLanguage, DefinesEveryIdTheScreensLookUp) {
    const LanguageFile& file = language(GetParam());
    std::set<std::string> wanted = readIdList(content_paths::kTextIds);
    // readIdList() gives an empty set for an unreadable file, and with nothing wanted nothing
    // could be missing.
    ASSERT_FALSE(wanted.empty()) << "cannot read " << content_paths::kTextIds;
    // Gathered first so that one failure names all the missing ids.
    std::vector<std::string> missing;
    for (const std::string& id : wanted) {
        if (!file.texts.count(id)) missing.push_back(id);
    }
    EXPECT_TRUE(missing.empty()) << GetParam() << " lacks: " << joined(missing);
}

std::string languageName(const testing::TestParamInfo<const char*>& language) {
    std::string file = language.param;
    // GoogleTest allows only letters, digits and underscores in these names, so "english.xml" is
    // cut to "english" at the dot.
    return file.substr(0, file.find('.'));
}

INSTANTIATE_TEST_SUITE_P(LanguageFiles, EachLanguage, testing::ValuesIn(kLanguages), languageName);

TEST(LanguageFiles, BothLanguagesDefineTheSameIds) {
    const auto& english = language("english.xml").texts;
    const auto& russian = language("russian.xml").texts;
    std::vector<std::string> onlyEnglish, onlyRussian;
    // Each loop finds only the ids its own side has in excess, so both directions are needed.
    for (const auto& entry : english) {
        if (!russian.count(entry.first)) onlyEnglish.push_back(entry.first);
    }
    for (const auto& entry : russian) {
        if (!english.count(entry.first)) onlyRussian.push_back(entry.first);
    }
    EXPECT_TRUE(onlyEnglish.empty()) << "only in English: " << joined(onlyEnglish);
    EXPECT_TRUE(onlyRussian.empty()) << "only in Russian: " << joined(onlyRussian);
}

TEST(LanguageFiles, TranslationsKeepTheFormatSpecifiers) {
    const auto& russian = language("russian.xml").texts;
    for (const auto& [id, text] : language("english.xml").texts) {
        auto translation = russian.find(id);
        // An id without a translation is skipped here, as BothLanguagesDefineTheSameIds already
        // reports it.
        if (translation == russian.end()) continue;
        // The lists are compared in order, because printf arguments are matched by position: "%s
        // %d" for "%d %s" fails although both hold the same conversions.
        EXPECT_EQ(formatSpecifiers(text), formatSpecifiers(translation->second)) << id;
        // A translation may leave out a value it has no use for ("he" in a language that says
        // it otherwise), never ask for one the game does not give.
        const std::set<std::string> given = markers(text);
        // Checked one way only: a translation with {a} passes against a text with {a} and {b},
        // while the reverse fails.
        for (const std::string& marker : markers(translation->second))
            EXPECT_TRUE(given.contains(marker)) << id << " asks for " << marker;
    }
}

bool isLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool isCyrillic(char32_t c) {
    // The bounds of the Unicode Cyrillic block, U+0400 to U+04FF.
    return c >= 0x400 && c <= 0x4FF;
}

// Catches texts copied from one file into the other and never translated.
TEST(LanguageFiles, EachLanguageIsWrittenInItsOwnAlphabet) {
    for (const auto& [id, text] : language("english.xml").texts) {
        std::u32string letters = decodeUtf8(text);
        // Stricter than the Russian check below: a single Cyrillic letter fails an English text.
        EXPECT_TRUE(std::none_of(letters.begin(), letters.end(), isCyrillic)) << id;
    }
    for (const auto& [id, text] : language("russian.xml").texts) {
        // The keys' names in the list of keys are what their caps show, in every language.
        const bool keyCaps = id.rfind("keys_", 0) == 0 && !id.ends_with("_does");
        // An id such as "keys_x" is passed over, while "keys_x_does" is still checked.
        if (keyCaps) continue;
        std::u32string letters = decodeUtf8(text);
        bool hasLatin = std::any_of(letters.begin(), letters.end(), isLatinLetter);
        bool hasCyrillic = std::any_of(letters.begin(), letters.end(), isCyrillic);
        // Latin letters are accepted beside Cyrillic ones, and a text with no letters, such as
        // "100%", passes too. Only Latin without any Cyrillic, such as "Draw", fails.
        EXPECT_TRUE(hasCyrillic || !hasLatin) << id << " is not translated: " << text;
    }
}

} // namespace
