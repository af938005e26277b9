#pragma once
// Shared pieces of the application-shell tests: a scratch folder, a graphics back end that
// knows a PNG's size from its header (enough for the frame cache to check every frame), and a
// fixture that restores the 2D layer's singletons after each test.

#include "app/desktop/desktop_options.h"
#include "stage/backend.h"
#include "temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

inline constexpr const char* kContentRoot = VAV_CONTENT_ROOT;

using data_test::TempFolder;

// Pictures are PNG files whose size is read from their header; nothing is drawn.
class PngSizeGraphics : public stage::GraphicsBackend {
public:
    std::shared_ptr<stage::Texture> loadTexture(const std::string& fullPath) override;
    stage::Size renderSize() const override { return {540, 960}; }
    void beginFrame(stage::Color4B) override {}
    void drawQuad(const stage::Quad&) override {}
    void endFrame() override {}
};

// What `work` wrote through `message`.
std::string messagesDuring(const std::function<void()>& work);

class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    PngSizeGraphics graphics;
};

// The desktop host's switches read from words alone, as the game reads them from its command line.
inline DesktopOptions parseDesktopOptions(const std::vector<std::string>& words) {
    return readDesktopOptions(base::CommandLine(words, base::joinOptions({kDesktopValueOptions}),
                                                base::joinOptions({kDesktopFlags})));
}

} // namespace app_test
