#pragma once

namespace stage {

// The drawing surface the game asks for; the SDL host applies it to the window it creates.
struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8;
    int depth = 24, stencil = 8;
};

// The game's application delegate: the host calls it when launching has finished and when the
// application goes to the background or comes back. Constructing one makes it the current
// application; there is at most one at a time.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual GLContextAttrs glContextAttrs() const { return {}; }
    // False stops the host.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace stage
