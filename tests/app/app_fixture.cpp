#include "app_fixture.h"

#include "stage/audio_engine.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/sprite_frame_cache.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace app_test {

namespace {

class SizedTexture : public stage::Texture {
public:
    explicit SizedTexture(stage::Size size) : m_size(size) {}
    stage::Size size() const override { return m_size; }

private:
    stage::Size m_size;
};

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

} // namespace

std::shared_ptr<stage::Texture> PngSizeGraphics::loadTexture(const std::string& fullPath) {
    // Signature (8 bytes), IHDR length and type (8), then width and height.
    std::array<unsigned char, 24> header{};
    std::ifstream in(fullPath, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return nullptr;
    constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                         '\r', '\n', 0x1A, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return nullptr;
    return std::make_shared<SizedTexture>(stage::Size{static_cast<float>(bigEndian(&header[16])),
                                                      static_cast<float>(bigEndian(&header[20]))});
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
    stage::Director::getInstance()->setGraphics(nullptr);
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    stage::AudioEngine::getInstance()->setBackend(nullptr);
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setResourceRoots({});
    files.setSearchPaths({});
    files.setWritablePath("");
}

} // namespace app_test
