#pragma once
// Shared pieces of the data tests: a scratch folder, storage locations answered from fields,
// and a fixture that points the 2D layer's file lookups at the scratch folder.

#include "data/storage_locations.h"
#include "stage/file_utils.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace data_test {

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    // Under `parent`, which must exist.
    explicit TempFolder(const std::string& parent = "/tmp");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Ends with '/'.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }
    void write(const std::string& name, const std::string& text) const;
    std::optional<std::string> read(const std::string& name) const;

private:
    std::string m_path;
};

struct FakeStorage : StorageLocations {
    std::string internal;
    std::string external;
    bool permission = false;
    std::string internalSavePath() const override { return internal; }
    bool hasExternalPermission() override { return permission; }
    std::string externalSavePathPrefix() override { return external; }
};

// Content lookups resolve in `folder` (no search paths); the file layer is restored afterwards.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempFolder folder;
};

} // namespace data_test
