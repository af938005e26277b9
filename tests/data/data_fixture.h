#pragma once
// Shared pieces of the data tests: a scratch folder, storage locations answered from fields,
// and a fixture that points the 2D layer's file lookups at the scratch folder.

#include "data/storage_locations.h"
#include "stage/file_utils.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace data_test {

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
