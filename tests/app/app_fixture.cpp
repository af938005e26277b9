/*
 * Lets the application tests run without drawing: textures carry only a size, and messages are
 * caught in a temporary file. AppTest clears the shared singletons both before and after a test,
 * so neither leftovers from earlier tests nor its own can leak through.
 */
#include "app_fixture.h"

#include "base/diagnostics.h"

#include "stage/audio_engine.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/picture_header.h"
#include "stage/sprite_frame_cache.h"

#include <filesystem>

namespace app_test {

namespace {

class SizedTexture : public stage::Texture {
public:
    explicit SizedTexture(stage::Size size) : m_size(size) {}
    stage::Size size() const override { return m_size; }

private:
    stage::Size m_size;
};

} // namespace

std::shared_ptr<stage::Texture> PngSizeGraphics::loadTexture(const std::string& fullPath) {
    const auto size = stage::pngSize(fullPath);
    // A file whose size cannot be read gives a null texture, not one of size zero.
    if (!size) return nullptr;
    return std::make_shared<SizedTexture>(
        stage::Size{static_cast<float>(size->width), static_cast<float>(size->height)});
}

// Points g_output at a temporary file while the work runs, then puts the old one back before
// reading the text from the start.
std::string messagesDuring(const std::function<void()>& work) {
    std::FILE* log = std::tmpfile();
    std::FILE* before = g_output;
    g_output = log;
    work();
    g_output = before;
    std::rewind(log);
    std::string written;
    // The character stays an int until after the comparison, so that a byte of 0xFF is not taken
    // for EOF.
    for (int c; (c = std::fgetc(log)) != EOF;) written += static_cast<char>(c);
    std::fclose(log);
    return written;
}

void AppTest::SetUp() {
    stage::Director::getInstance()->reset();
    // Resetting the director keeps the visible size; every test starts from the same screen.
    stage::Director::getInstance()->setVisibleSize({540, 960});
    stage::Director::getInstance()->setGraphics(&graphics);
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
}

void AppTest::TearDown() {
    stage::Director::getInstance()->reset();
    // The director was given a pointer to a member of this fixture, so it must let go of it before
    // the fixture is destroyed.
    stage::Director::getInstance()->setGraphics(nullptr);
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    stage::AudioEngine::getInstance()->setBackend(nullptr);
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setResourceRoots({});
    files.setSearchPaths({});
    files.setWritablePath("");
}

} // namespace app_test
