// The sound generator is deterministic: a second run writes exactly the files the build shipped.

#include "content_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Keyed by bare file name, so two folders can be compared whatever order the directory is listed
// in.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

TEST(Soundgen, SecondRunWritesTheSameBytes) {
    fs::path shipped = fs::path(content_paths::kContentRoot) / "audio";
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path again = fs::temp_directory_path() / ("vav-soundgen-" + std::to_string(getpid()));
    fs::remove_all(again);
    std::string command =
        std::string("\"") + content_paths::kSoundgen + "\" \"" + again.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::map<std::string, std::string> expected = filesIn(shipped);
    std::map<std::string, std::string> actual = filesIn(again);
    // Both folders are in memory by now, so the scratch folder can go before the assertions, any
    // of which may leave the test early.
    fs::remove_all(again);
    ASSERT_FALSE(expected.empty());
    // Equal counts, together with finding every shipped name below, also rule out extra files.
    ASSERT_EQ(expected.size(), actual.size());
    for (const auto& [name, bytes] : expected) {
        auto other = actual.find(name);
        ASSERT_NE(other, actual.end()) << name << " not written again";
        // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message.
        EXPECT_TRUE(other->second == bytes) << name << " differs between runs";
    }
}

} // namespace
