// stage-frame-bench: offscreen frame time of a 540x960 scene with 500 sprites and 50 labels.
// Each frame advances the actions (every sprite turns) and draws through the software renderer.
// Prints the median, 10th and 90th percentile over 200 frames, first with labels whose text
// stays put (their pictures are cached), then with every label's text changing every frame,
// and last the layer's own share: the same frames with quads handed to a back end that drops
// them instead of rasterising. With each, how many allocations a frame makes once it runs
// steadily (the layer's and the game's, through operator new; SDL's own are not counted).
#include "counting_new.h"
#include "stage/sdl/sdl_graphics.h"
#include "stage/sdl/sdl_host.h"
#include "stage/sdl/swatch_sheet.h"
#include "stage/stage.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace stage;

constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr int kFrames = 200;
constexpr int kWarmUp = 10;

std::vector<std::shared_ptr<Label>> buildScene(Scene& scene, std::mt19937& random) {
    std::uniform_real_distribution<float> x(0, 540), y(0, 960), turn(0, 360), scale(0.5f, 1.5f);
    const char* frames[] = {"red", "green", "blue", "gold"};
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = Sprite::createWithSpriteFrameName(frames[i % 4]);
        sprite->setPosition(x(random), y(random));
        sprite->setRotation(turn(random));
        sprite->setScale(scale(random));
        sprite->setOpacity(static_cast<std::uint8_t>(128 + i % 128));
        sprite->setGlobalZOrder(static_cast<float>(i % 7));
        sprite->runAction(RotateTo::create(100, sprite->getRotation() + 170));
        scene.addChild(sprite);
    }
    std::vector<std::shared_ptr<Label>> labels;
    for (int i = 0; i < kLabels; ++i) {
        auto label =
            Label::createWithTTF("Label number " + std::to_string(i), "LiberationSans-Bold.ttf",
                                 18 + static_cast<float>(i % 5) * 4);
        if (!label) continue;
        label->enableOutline({0, 0, 100, 255}, 2);
        label->setTextColor({255, 168, 0, 255});
        label->setPosition(x(random), y(random));
        label->setGlobalZOrder(10);
        scene.addChild(label);
        labels.push_back(label);
    }
    return labels;
}

// Takes the quads of a frame and throws them away.
class DiscardingGraphics : public GraphicsBackend {
public:
    explicit DiscardingGraphics(GraphicsBackend& real) : m_real(real) {}
    std::shared_ptr<Texture> loadTexture(const std::string& path) override {
        return m_real.loadTexture(path);
    }
    Size renderSize() const override { return m_real.renderSize(); }
    void beginFrame(Color4B) override {}
    void drawQuad(const Quad&) override { ++quads; }
    void endFrame() override {}
    long quads = 0;

private:
    GraphicsBackend& m_real;
};

struct Figures {
    double median, low, high;
    double allocations; // a frame, over the measured frames
};

// Reading one pixel back waits until the renderer has really drawn the frame (a GL renderer
// otherwise only queues the work).
void finishDrawing() {
    auto* graphics = dynamic_cast<sdl::SdlGraphics*>(Director::getInstance()->getGraphics());
    if (!graphics) return;
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(graphics->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

Figures measure(const std::vector<std::shared_ptr<Label>>& labels, bool changingText) {
    Director* director = Director::getInstance();
    const float dt = static_cast<float>(director->getAnimationInterval());
    std::vector<double> times;
    times.reserve(kFrames);
    long allocationsBefore = 0;
    for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
        if (frame == kWarmUp) allocationsBefore = allocationsSoFar();
        const auto start = std::chrono::steady_clock::now();
        if (changingText)
            for (std::size_t i = 0; i < labels.size(); ++i)
                labels[i]->setString("Frame " + std::to_string(frame) + " label " +
                                     std::to_string(i));
        director->stepFrame(dt);
        director->drawScene();
        finishDrawing();
        const auto end = std::chrono::steady_clock::now();
        if (frame >= kWarmUp)
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const double allocations =
        static_cast<double>(allocationsSoFar() - allocationsBefore) / kFrames;
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() / 10], times[times.size() * 9 / 10],
            allocations};
}

} // namespace

int main(int argc, char** argv) {
    // --window measures the window renderer instead (with SDL_VIDEODRIVER=offscreen it needs no
    // display: SDL renders through EGL into memory).
    const bool window = argc > 1 && std::string(argv[1]) == "--window";
    sdl::HostOptions options;
    options.offscreen = !window;
    sdl::SdlHost host(options);
    if (!host.open("bench")) {
        std::fprintf(stderr, "stage-frame-bench: %s\n", host.error().c_str());
        return 1;
    }
    char folder[] = "/tmp/stage-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    FileUtils::getInstance()->setResourceRoots({folder, "/usr/share/fonts/truetype/liberation"});
    if (!sdl::writeSwatchSheet(folder, {{"red", 48, 48, {220, 40, 40, 255}},
                                        {"green", 64, 32, {40, 180, 60, 255}},
                                        {"blue", 32, 64, {40, 80, 220, 255}},
                                        {"gold", 40, 40, {240, 200, 40, 255}}}) ||
        !SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist")) {
        std::fprintf(stderr, "stage-frame-bench: cannot make the sprite sheet in %s\n", folder);
        return 1;
    }
    std::mt19937 random(20240601);
    auto scene = Scene::create();
    const auto labels = buildScene(*scene, random);
    Director::getInstance()->runWithScene(scene);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(host.graphics().renderer(), &info);
    std::printf("scene: %d sprites, %zu labels, 540x960, %s renderer (%s), %d frames\n", kSprites,
                labels.size(), info.name, window ? "window" : "offscreen", kFrames);
    const Figures still = measure(labels, false);
    std::printf("cached labels:   median %.2f ms (p10 %.2f, p90 %.2f), %.1f allocations a frame\n",
                still.median, still.low, still.high, still.allocations);
    const Figures changing = measure(labels, true);
    std::printf("changing labels: median %.2f ms (p10 %.2f, p90 %.2f), %.1f allocations a frame\n",
                changing.median, changing.low, changing.high, changing.allocations);
    Director* director = Director::getInstance();
    DiscardingGraphics discard(*director->getGraphics());
    director->setGraphics(&discard);
    const Figures layer = measure(labels, false);
    director->setGraphics(&host.graphics());
    std::printf("layer only:      median %.3f ms (p10 %.3f, p90 %.3f), %ld quads and %.1f "
                "allocations a frame\n",
                layer.median, layer.low, layer.high, discard.quads / (kWarmUp + kFrames),
                layer.allocations);
    return 0;
}
