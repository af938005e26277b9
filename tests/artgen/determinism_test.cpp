// Two runs of the generator give byte-identical sheets, so builds are reproducible.
#include "test_paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Reads the file as raw bytes. One that cannot be opened gives an empty string, not an error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A fresh folder of this run's own, so test runs of several builds never share one.
fs::path freshFolder() {
    // mkdtemp writes the name it chose over the X's, so it needs a string it may change. On
    // failure the path is empty, which the callers check.
    std::string pattern = (fs::path(::testing::TempDir()) / "artgen-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// The paths are relative to the root and sorted, so the lists of two different folders can be
// compared directly. Only the two sheet folders are walked, and anything else beside them is left
// out.
std::vector<fs::path> filesUnder(const fs::path& root) {
    std::vector<fs::path> files;
    for (const char* resolution : {"low", "high"})
        for (const auto& entry : fs::recursive_directory_iterator(root / resolution))
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Artgen, SecondRunIsByteIdentical) {
    const fs::path again = freshFolder();
    ASSERT_FALSE(again.empty());
    const std::string command = "'" + kArtgen + "' --manifest '" + kManifest +
                                "' --rounded-font '" + kRoundedFont + "' --sans-font '" +
                                kSansFont + "' --out '" + again.string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const auto built = filesUnder(kContentRoot), rebuilt = filesUnder(again);
    // The same files must exist on both sides before their contents are compared one by one.
    ASSERT_EQ(built, rebuilt);
    ASSERT_FALSE(built.empty());
    // Comparing inside EXPECT_TRUE keeps the bytes of the pictures out of the failure message,
    // which gives the file's name instead.
    for (const auto& file : built)
        EXPECT_TRUE(slurp(fs::path(kContentRoot) / file) == slurp(again / file))
            << file << " differs";
    fs::remove_all(again);
}

TEST(Artgen, RefusesABrokenManifestWithoutWritingSheets) {
    const fs::path dir = freshFolder();
    ASSERT_FALSE(dir.empty());
    // The stream is a temporary that closes at the end of this statement, so the manifest is
    // complete on disk before the generator reads it.
    std::ofstream(dir / "manifest.txt") << "logo promo 10\n";
    const std::string command = "'" + kArtgen + "' --manifest '" + (dir / "manifest.txt").string() +
                                "' --rounded-font '" + kRoundedFont + "' --sans-font '" +
                                kSansFont + "' --out '" + (dir / "out").string() + "' 2> /dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
    // Not even the output folder may exist, so the manifest has to be refused before anything is
    // created.
    EXPECT_FALSE(fs::exists(dir / "out"));
    fs::remove_all(dir);
}

} // namespace
