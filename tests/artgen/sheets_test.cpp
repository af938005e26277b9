// The generated sheets hold exactly the manifest's frames, at the manifest's sizes, packed cleanly.
#include "manifest.h"
#include "sheet_index.h"
#include "test_paths.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The sheets start-up loads, in its order; every one must exist at both resolutions.
const std::vector<std::string> kStartupSheets = {
    "background-0", "board-0",    "board-1",    "board-2",    "board-3",   "board-4",
    "board-5",      "board-6",    "board-7",    "board-8",    "ui",        "ui2",
    "common",       "characters", "OX-biro-1",  "OX-biro-2",  "OX-chalk",  "OX-digital",
    "OX-gomoku",    "OX-plain",   "OX-sand",    "OX-zen",     "opponent1", "opponent2",
    "opponent3",    "opponent4",  "opponent5",  "opponent6",  "opponent7", "opponent8",
    "opponent9",    "opponent10", "opponent11", "opponent12", "promo"};

// A content folder and the factor from manifest sizes to its pixels: a 96 x 80 frame is 192 x 160
// at scale 2.
struct Resolution {
    const char* folder;
    int scale;
};

class GeneratedSheets : public ::testing::TestWithParam<Resolution> {
protected:
    // Runs before each test, so each starts from a freshly read manifest and index. A failed
    // ASSERT here keeps the test body from running on incomplete data.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(art::readManifest(kManifest, m_manifest, error)) << error;
        m_index = indexSheets(kContentRoot + "/" + GetParam().folder);
        ASSERT_EQ(m_index.error, "");
    }
    std::vector<art::FrameSpec> m_manifest;
    SheetIndex m_index;
};

TEST_P(GeneratedSheets, EveryManifestFrameIsInItsSheetAtItsSize) {
    const int scale = GetParam().scale;
    for (const auto& spec : m_manifest) {
        const auto it = m_index.frames.find(spec.name);
        // Must stop the test here, since the lines below dereference the iterator.
        ASSERT_NE(it, m_index.frames.end()) << spec.name << " missing";
        EXPECT_EQ(it->second.sheet, spec.sheet) << spec.name;
        EXPECT_EQ(it->second.w, spec.width * scale) << spec.name;
        EXPECT_EQ(it->second.h, spec.height * scale) << spec.name;
        // A rotated frame would occupy its sheet with width and height swapped, which the
        // rectangle checks in this suite do not allow for.
        EXPECT_FALSE(it->second.rotated) << spec.name;
    }
    // The loop only shows that nothing is missing; the equal count also rules out extras.
    EXPECT_EQ(m_index.frames.size(), m_manifest.size())
        << "sheets hold frames the manifest does not list";
}

TEST_P(GeneratedSheets, AreExactlyTheSheetsStartUpLoads) {
    std::set<std::string> generated;
    for (const auto& [name, sheet] : m_index.sheets) generated.insert(name);
    // Comparing sets ignores the load order and fails both on a missing sheet and on an extra one.
    EXPECT_EQ(generated, std::set<std::string>(kStartupSheets.begin(), kStartupSheets.end()));
}

TEST_P(GeneratedSheets, TexturesMatchTheirPlistAndFramesDoNotOverlap) {
    for (const auto& [name, sheet] : m_index.sheets) {
        EXPECT_EQ(sheet.pngWidth, sheet.width) << name;
        EXPECT_EQ(sheet.pngHeight, sheet.height) << name;
        EXPECT_LE(sheet.width, 2048) << name;
        EXPECT_LE(sheet.height, 2048) << name;
    }
    std::vector<std::pair<std::string, IndexedFrame>> frames(m_index.frames.begin(),
                                                             m_index.frames.end());
    for (size_t i = 0; i < frames.size(); ++i) {
        const IndexedFrame& a = frames[i].second;
        // The entry already exists, because the indexer stores a sheet before it adds that sheet's
        // frames; otherwise this lookup would create one of size zero.
        const IndexedSheet& sheet = m_index.sheets[a.sheet];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= sheet.width && a.y + a.h <= sheet.height)
            << frames[i].first << " lies outside its texture";
        for (size_t j = i + 1; j < frames.size(); ++j) {
            const IndexedFrame& b = frames[j].second;
            if (a.sheet != b.sheet) continue;
            // The strict comparison asks for at least one free pixel on some side: with a.x = 0
            // and a.w = 10, b.x = 10 is not apart in x, while 11 is.
            const bool apart =
                a.x + a.w < b.x || b.x + b.w < a.x || a.y + a.h < b.y || b.y + b.h < a.y;
            EXPECT_TRUE(apart) << frames[i].first << " and " << frames[j].first << " overlap";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LowAndHigh, GeneratedSheets,
                         ::testing::Values(Resolution{"low", 1}, Resolution{"high", 2}),
                         [](const auto& test) { return std::string(test.param.folder); });

} // namespace
