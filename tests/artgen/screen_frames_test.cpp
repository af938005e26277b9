// Every frame a screen asks for is listed in the manifest and drawn into the generated sheets.
#include "manifest.h"
#include "sheet_index.h"
#include "test_paths.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace {

std::vector<std::string> screenFrames() {
    std::vector<std::string> names;
    std::ifstream in(kScreenFrames);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line);
    return names;
}

TEST(ScreenFrames, AreAllInTheManifestAndTheSheets) {
    const auto names = screenFrames();
    ASSERT_GT(names.size(), 100u) << "cannot read " << kScreenFrames;
    std::vector<art::FrameSpec> manifest;
    std::string error;
    ASSERT_TRUE(art::readManifest(kManifest, manifest, error)) << error;
    std::set<std::string> listed;
    for (const auto& f : manifest) listed.insert(f.name);
    const SheetIndex low = indexSheets(kContentRoot + "/low");
    ASSERT_EQ(low.error, "");
    for (const auto& name : names) {
        EXPECT_TRUE(listed.count(name)) << name << " is not in the manifest";
        EXPECT_TRUE(low.frames.count(name)) << name << " is not in the generated sheets";
    }
}

// The reference piece sets the scale of every piece set; if a set's pieces were drawn at another
// size they would show larger or smaller than their design says.
TEST(ScreenFrames, PiecesOfEverySetShareTheReferencePieceSize) {
    std::vector<art::FrameSpec> manifest;
    std::string error;
    ASSERT_TRUE(art::readManifest(kManifest, manifest, error)) << error;
    const art::FrameSpec* reference = nullptr;
    for (const auto& f : manifest)
        if (f.name == "OX-plain_O-0") reference = &f;
    ASSERT_NE(reference, nullptr);
    for (const auto& f : manifest) {
        const auto mark =
            f.name.find("_X-") != std::string::npos ? f.name.find("_X-") : f.name.find("_O-");
        if (f.name.rfind("OX-", 0) == 0 && mark != std::string::npos) {
            EXPECT_EQ(f.width, reference->width) << f.name;
            EXPECT_EQ(f.height, reference->height) << f.name;
        }
    }
}

} // namespace
