/*
 * Checks the manifest parser on short texts held in the code. A table of cases runs through one
 * parameterised test, which compares the verdict and then either the frame count or a part of the
 * error message. Two plain tests look at the parsed fields and at a path that does not exist.
 */
#include "manifest.h"

#include <gtest/gtest.h>

namespace {

struct ManifestCase {
    const char* what;
    const char* text;
    bool ok;
    // Compared for accepted texts only; refused rows hold 0 as a filler.
    size_t frames;
    const char* errorPart; // expected in the message when not ok
};

class ManifestParse : public ::testing::TestWithParam<ManifestCase> {};

TEST_P(ManifestParse, AcceptsGoodLinesAndNamesTheBadOne) {
    const ManifestCase& c = GetParam();
    std::vector<art::FrameSpec> frames;
    std::string error;
    EXPECT_EQ(art::parseManifest(c.text, frames, error), c.ok) << c.what;
    if (c.ok)
        EXPECT_EQ(frames.size(), c.frames) << c.what;
    else
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ManifestParse,
    ::testing::Values(ManifestCase{"comments and blank lines",
                                   "# head\n\na s 1 2\n  b s 3 4 # tail\n", true, 2, ""},
                      ManifestCase{"missing height", "a s 1\n", false, 0, "line 1"},
                      ManifestCase{"width not a number", "a s x 2\n", false, 0, "line 1"},
                      ManifestCase{"extra field", "a s 1 2 3\n", false, 0, "line 1"},
                      ManifestCase{"zero width", "ok s 1 1\nbad s 0 2\n", false, 0, "line 2"},
                      ManifestCase{"negative height", "a s 2 -2\n", false, 0, "line 1"},
                      ManifestCase{"a frame listed twice", "a s 1 1\nb t 1 1\na t 2 2\n", false, 0,
                                   "twice"}));

TEST(Manifest, ReadsNameSheetAndSizeAndListsSheetsInFirstSeenOrder) {
    std::vector<art::FrameSpec> frames;
    std::string error;
    ASSERT_TRUE(art::parseManifest("X-0 OX-plain 96 80\nlogo promo 10 20\nO-0 OX-plain 5 6\n",
                                   frames, error));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].name, "X-0");
    EXPECT_EQ(frames[0].sheet, "OX-plain");
    EXPECT_EQ(frames[0].width, 96);
    EXPECT_EQ(frames[0].height, 80);
    // OX-plain is used by the first and third frames yet appears once, at the place of its first
    // use.
    EXPECT_EQ(art::sheetNames(frames), (std::vector<std::string>{"OX-plain", "promo"}));
}

TEST(Manifest, MissingFileIsAnError) {
    std::vector<art::FrameSpec> frames;
    std::string error;
    EXPECT_FALSE(art::readManifest("/nonexistent/manifest.txt", frames, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

} // namespace
