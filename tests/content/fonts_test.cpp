// The two fonts the screens ask for by name are the intended families, and each travels with its
// licence.

#include "content_paths.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// One expected font: both files lie in the fonts folder, family is the name stored in the font
// itself, and licencePhrase must occur in the licence text.
struct ShippedFont {
    const char* file;
    const char* family;
    const char* licence;
    const char* licencePhrase;
};

const ShippedFont kFonts[] = {
    {"comic.ttf", "Comic Neue", "comic.LICENSE.txt", "SIL OPEN FONT LICENSE Version 1.1"},
    {"arial.ttf", "Liberation Sans", "arial.LICENSE.txt", "LIBERATION font software"},
};

std::string fontsPath(const std::string& name) {
    return std::string(content_paths::kContentRoot) + "/fonts/" + name;
}

TEST(Fonts, EachFontIsItsFamilyWithItsLicenceBesideIt) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const ShippedFont& font : kFonts) {
        SCOPED_TRACE(font.file);
        TTF_Font* opened = TTF_OpenFont(fontsPath(font.file).c_str(), 20);
        ASSERT_NE(opened, nullptr) << TTF_GetError();
        // The name comes from the font's own data, so another family saved under this file name is
        // caught. A null name becomes an empty string and fails the comparison.
        const char* family = TTF_FontFaceFamilyName(opened);
        EXPECT_STREQ(family ? family : "", font.family);
        TTF_CloseFont(opened);

        std::ifstream in(fontsPath(font.licence));
        // A licence file that cannot be opened reads as an empty string, so the search below fails
        // for it too.
        std::string licence{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(licence.find(font.licencePhrase), std::string::npos) << font.licence;
    }
    TTF_Quit();
}

} // namespace
