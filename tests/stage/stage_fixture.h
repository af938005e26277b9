#pragma once

#include "fakes.h"
#include "stage/stage.h"

#include <gtest/gtest.h>

namespace stage::test {

// A fresh director on fake back ends, a 540x960 visible area and a temporary resource root.
class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director* director = Director::getInstance();
        director->reset();
        director->setGraphics(&graphics);
        director->setFonts(&fonts);
        director->setFallbackFonts({});
        director->setVisibleSize({540, 960});
        FileUtils* files = FileUtils::getInstance();
        files->setResourceRoots({folder.path()});
        files->setSearchPaths({});
        files->setFileOps(nullptr);
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    }
    void TearDown() override {
        Director* director = Director::getInstance();
        director->reset();
        director->setGraphics(nullptr);
        director->setFonts(nullptr);
        director->setFallbackFonts({});
        FileUtils::getInstance()->setResourceRoots({});
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    }

    // Runs `scene` as the only scene and steps one frame so it is running.
    void run(const std::shared_ptr<Scene>& scene) {
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame(0);
    }

    TempFolder folder;
    FakeGraphics graphics;
    FakeFonts fonts;
};

} // namespace stage::test
