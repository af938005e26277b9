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

// The file operations of a save, one of which fails as a full disk or a broken device would.
class FailingStep : public stage::FileOps {
public:
    enum Step { Open, Write, Sync, Close, Rename };
    explicit FailingStep(Step step) : m_step(step) {}
    int openUnique(std::string& path) override {
        return m_step == Open ? -1 : real().openUnique(path);
    }
    int openRead(const std::string& path) override { return real().openRead(path); }
    bool writeAll(int fd, const unsigned char* data, std::size_t size) override {
        // A full disk takes part of the data before it refuses the rest.
        if (m_step == Write) {
            real().writeAll(fd, data, size / 2);
            return false;
        }
        return real().writeAll(fd, data, size);
    }
    bool sync(int fd) override { return m_step != Sync && real().sync(fd); }
    bool close(int fd) override { return real().close(fd) && m_step != Close; }
    bool rename(const std::string& from, const std::string& to) override {
        return m_step != Rename && real().rename(from, to);
    }
    bool syncFolder(const std::string& f) override { return real().syncFolder(f); }
    void remove(const std::string& path) override { real().remove(path); }

private:
    static stage::FileOps& real() { return stage::posixFileOps(); }
    Step m_step;
};

} // namespace data_test
