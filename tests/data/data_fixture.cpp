/*
 * Resets the shared FileUtils singleton around each test, so folders and failing file operations
 * do not leak into the next one.
 */
#include "data_fixture.h"

namespace data_test {

void DataTest::SetUp() {
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setResourceRoots({folder.path()});
    files.setSearchPaths({});
    files.setFileOps(nullptr);
}

void DataTest::TearDown() {
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setResourceRoots({});
    files.setFileOps(nullptr);
}

} // namespace data_test
