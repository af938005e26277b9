#include "stage/sdl/sdl_host.h"

#include "stage/audio_engine.h"
#include "stage/director.h"
#include "stage/recording_audio.h"
#include "stage/sdl/sdl_audio.h"
#include "stage/sdl/sdl_fonts.h"
#include "stage/sdl/sdl_graphics.h"
#include "stage/wake_up.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

namespace stage::sdl {

namespace {

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// The game's captions use a font without Cyrillic letters: a rounded font with them comes
// first, then the plain font beside it.
const char* const kFallbackFonts[] = {"rounded-cyrillic.ttf", "arial.ttf"};

bool isFullscreenKey(const SDL_Keysym& key) {
    const bool alt = (key.mod & KMOD_ALT) != 0;
    // Enter without Alt is not included and reaches the game through translateKey.
    return key.sym == SDLK_F11 || (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER));
}

// Ctrl with a letter is a key of its own: Ctrl+N is no N.
KeyCode translateControlKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_n:
        return KeyCode::CtrlN;
    case SDLK_q:
        return KeyCode::CtrlQ;
    case SDLK_z:
        return KeyCode::CtrlZ;
    default:
        return KeyCode::None;
    }
}

KeyCode translateKey(const SDL_Keysym& key) {
    if (isBackKey(key.sym)) return KeyCode::Back;
    if ((key.mod & KMOD_CTRL) != 0) return translateControlKey(key.sym);
    switch (key.sym) {
    case SDLK_F1:
        return KeyCode::F1;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_TAB:
        return (key.mod & KMOD_SHIFT) != 0 ? KeyCode::BackTab : KeyCode::Tab;
    case SDLK_LEFT:
        return KeyCode::Left;
    case SDLK_RIGHT:
        return KeyCode::Right;
    case SDLK_UP:
        return KeyCode::Up;
    case SDLK_DOWN:
        return KeyCode::Down;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_a:
    case SDLK_c:
    case SDLK_d:
    case SDLK_h:
    case SDLK_n:
    case SDLK_r:
    case SDLK_s:
    case SDLK_u:
    case SDLK_w:
        return static_cast<KeyCode>(key.sym - SDLK_a + 'A');
    default:
        return KeyCode::None;
    }
}

// Whether the machine has a graphics device a GL driver could draw with (a render node, or the
// proprietary driver's device). Without one, GL would be drawn by the processor, and only
// loading its compiler costs some 30 MB; SDL's own renderer is taken straight away. The
// player's own choice of renderer (SDL_RENDER_DRIVER) is kept, and other systems try GL.
bool mayHaveHardwareGl() {
#ifdef __linux__
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return true;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return std::filesystem::exists("/dev/nvidia0", error);
#else
    return true;
#endif
}

// Whether the renderer draws through GL that the processor rasterises (Mesa's llvmpipe and
// softpipe, a software GL): the player's own choice of renderer (SDL_RENDER_DRIVER) is kept.
bool drawsInSoftwareGl(SDL_Renderer* renderer) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string name = info.name;
    if (name.rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    if (!text) return false;
    const std::string gl = reinterpret_cast<const char*>(text);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"})
        if (gl.find(software) != std::string::npos) return true;
    return false;
}

// The event that wakes a loop waiting for input; registered when a host opens.
std::atomic<Uint32> g_wakeEvent{0};

// The wake event's code when it also asks the window to come to the front.
constexpr Sint32 kRaiseCode = 1;

void pushWakeEvent(Sint32 code) {
    SDL_Event event{};
    event.type = g_wakeEvent.load(std::memory_order_relaxed);
    event.user.code = code;
    if (event.type != 0) SDL_PushEvent(&event);
}

void pushWakeEvent() {
    pushWakeEvent(0);
}

} // namespace

SdlHost::SdlHost(HostOptions options) : m_options(std::move(options)) {}

SdlHost::~SdlHost() {
    if (m_app) SDL_DelEventWatch(&SdlHost::watchEvent, this);
    setHostWaker(nullptr);
    Director* director = Director::getInstance();
    if (director->getGraphics() == m_graphics.get()) {
        director->reset();
        director->setGraphics(nullptr);
        director->setFonts(nullptr);
        director->setFallbackFonts({});
    }
    if (AudioEngine::getInstance()->getBackend() == m_audio.get())
        AudioEngine::getInstance()->setBackend(nullptr);
    m_audio.reset();
    m_fonts.reset();
    m_graphics.reset();
    if (m_canvas) SDL_DestroyTexture(m_canvas);
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    // A window destroyed from outside is left alone: SDL would wait for ever to see it hidden.
    // The rest of SDL shuts down; its video part would do the same wait, and ends with the
    // process instead.
    const bool lost = windowLost();
    if (m_window && !lost) SDL_DestroyWindow(m_window);
    if (m_sdlStarted) {
        TTF_Quit();
        IMG_Quit();
        if (lost)
            SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_TIMER);
        else
            SDL_Quit();
    }
}

bool SdlHost::open(const std::string& title, const GLContextAttrs& attributes) {
    m_title = title;
    if (!(m_options.offscreen ? openOffscreen() : openWindow(title, attributes))) return false;
    m_graphics = std::make_unique<SdlGraphics>(m_renderer);
    m_fonts = std::make_unique<SdlFonts>(*m_graphics);
    Director* director = Director::getInstance();
    director->setGraphics(m_graphics.get());
    director->setFonts(m_fonts.get());
    director->setFallbackFonts({std::begin(kFallbackFonts), std::end(kFallbackFonts)});
    director->setVisibleSize(m_graphics->renderSize());
    AudioEngine::getInstance()->setBackend(m_audio.get());
    if (g_wakeEvent.load() == 0) {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type != static_cast<Uint32>(-1)) g_wakeEvent.store(type);
    }
    setHostWaker(pushWakeEvent);
    return true;
}

bool SdlHost::openOffscreen() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        m_error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    m_sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);
    // The renderer's own surface is never drawn on: the canvas is.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    if (!m_renderer || !makeCanvas(m_options.size)) {
        m_error = std::string("no offscreen renderer: ") + SDL_GetError();
        return false;
    }
    m_audio = std::make_unique<RecordingAudio>();
    return true;
}

bool SdlHost::openWindow(const std::string& title, const GLContextAttrs& attributes) {
    // Named before SDL starts: docks group the window with its desktop entry's icon, and the
    // sound mixer shows the game's name. The player's own setting of these wins.
    if (!m_options.appId.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", m_options.appId.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", m_options.appId.c_str(), 0);
    }
    if (!m_options.appName.empty()) SDL_SetHint(SDL_HINT_APP_NAME, m_options.appName.c_str());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
        m_error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    m_sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    // Touches arrive as finger events only; the mouse is handled on its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const WindowPlacement place = firstPlacement();
    m_window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (place.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!m_window) {
        m_error = std::string("no window: ") + SDL_GetError();
        return false;
    }
    m_windowWatch = std::make_unique<X11WindowWatch>(m_window);
    if (place.x != static_cast<int>(SDL_WINDOWPOS_CENTERED) && !place.fullscreen)
        m_placeToKeep = place;
    if (!m_options.iconFile.empty())
        if (SDL_Surface* icon = IMG_Load(m_options.iconFile.c_str())) {
            SDL_SetWindowIcon(m_window, icon);
            SDL_FreeSurface(icon);
        }
    if (mayHaveHardwareGl())
        m_renderer =
            SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (m_renderer && drawsInSoftwareGl(m_renderer)) {
        // GL drawn by the processor (an X server without a graphics card) costs three times
        // the processor time of SDL's own renderer on the window's shared-memory picture.
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (!m_renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m_renderer) {
        m_error = std::string("no renderer: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<SdlAudio> audio;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) audio = std::make_unique<SdlAudio>();
    if (audio && audio->isOpen())
        m_audio = std::move(audio);
    else
        m_audio = std::make_unique<RecordingAudio>();
    return true;
}

void SdlHost::keepRememberedPlace(int x, int y) {
    // A new window is placed before its frame is known, and a window manager that puts the
    // frame where the window was asked to be moves the window itself down and right by the
    // frame's edges. Once it is placed, SDL knows the edges: asked again, the window stands
    // where it stood when the application last closed.
    if (!m_placeToKeep) return;
    const WindowPlacement wanted = *m_placeToKeep;
    m_placeToKeep.reset();
    if (x != wanted.x || y != wanted.y) SDL_SetWindowPosition(m_window, wanted.x, wanted.y);
}

bool SdlHost::makeCanvas(Size size) {
    SDL_Texture* canvas =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(size.width), static_cast<int>(size.height));
    if (!canvas || SDL_SetRenderTarget(m_renderer, canvas) != 0) {
        if (canvas) SDL_DestroyTexture(canvas);
        if (m_canvas) SDL_SetRenderTarget(m_renderer, m_canvas);
        return false;
    }
    if (m_canvas) SDL_DestroyTexture(m_canvas);
    m_canvas = canvas;
    return true;
}

bool SdlHost::resize(Size size) {
    if (m_window) {
        // The window manager answers with a size-changed event, which lays the scenes out.
        SDL_SetWindowSize(m_window, static_cast<int>(size.width), static_cast<int>(size.height));
        return true;
    }
    if (!makeCanvas(size)) return false;
    Director::getInstance()->setVisibleSize(m_graphics->renderSize());
    return true;
}

WindowPlacement SdlHost::firstPlacement() const {
    std::vector<Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0)
            displays.push_back({{static_cast<float>(bounds.x), static_cast<float>(bounds.y)},
                                {static_cast<float>(bounds.w), static_cast<float>(bounds.h)}});
    }
    if (!m_options.sizeGiven && m_options.placement &&
        onSomeDisplay(*m_options.placement, displays))
        return fitToDisplay(*m_options.placement, displays);
    Size size = m_options.size;
    if (!m_options.sizeGiven && !displays.empty()) size = fitToArea(size, displays.front());
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
            static_cast<int>(size.height), false};
}

std::optional<WindowPlacement> SdlHost::windowPlacement() const {
    if (!m_window) return std::nullopt;
    WindowPlacement place;
    // The desktop fullscreen flag includes the bit of plain fullscreen, so testing for a nonzero
    // result recognises both kinds.
    place.fullscreen = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_GetWindowPosition(m_window, &place.x, &place.y);
    SDL_GetWindowSize(m_window, &place.width, &place.height);
    if (place.fullscreen && m_options.placement) {
        // The place to come back to is the window's, not the whole screen's.
        place.x = m_options.placement->x;
        place.y = m_options.placement->y;
        place.width = m_options.placement->width;
        place.height = m_options.placement->height;
    }
    return place;
}

void SdlHost::toggleFullscreen() {
    if (!m_window) return;
    const bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Read before the switch, because in fullscreen these calls describe the whole screen.
    // windowPlacement reports the kept values for as long as fullscreen lasts.
    if (!full) {
        // Kept to come back to, and to remember.
        WindowPlacement place;
        SDL_GetWindowPosition(m_window, &place.x, &place.y);
        SDL_GetWindowSize(m_window, &place.width, &place.height);
        m_options.placement = place;
    }
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Converts window units to render pixels and turns y upwards. In a 540 x 960 window with a 1080 x
// 1920 renderer, (100, 200) becomes x 200 and y 1920 - 400 = 1520.
Vec2 SdlHost::windowToRender(float x, float y) const {
    const Size render = m_graphics->renderSize();
    float scaleX = 1, scaleY = 1;
    if (m_window) {
        int width = 0, height = 0;
        SDL_GetWindowSize(m_window, &width, &height);
        // A window reported with no size keeps a scale of 1, which avoids a division by zero.
        if (width > 0 && height > 0) {
            scaleX = render.width / static_cast<float>(width);
            scaleY = render.height / static_cast<float>(height);
        }
    }
    return {x * scaleX, render.height - y * scaleY};
}

int SdlHost::watchEvent(void* host, SDL_Event* event) {
    // The page is closing now (or the system ends the program), or it was hidden (a browser
    // gives a hidden page no frames, and a phone may close it unseen): the loop may get no next
    // turn, so the application goes to the background at once, while it can still keep its state.
    const bool hidden =
        event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN;
    if (event->type == SDL_APP_TERMINATING || hidden) {
        auto* self = static_cast<SdlHost*>(host);
        self->enterBackground(self->m_app);
    }
    return 0;
}

void SdlHost::enterBackground(Application* app) {
    // Minimising can bring both a minimise and a focus event. The flag passes on only the first,
    // so the application sees background and foreground strictly in turn.
    if (m_background) return;
    m_background = true;
    if (app) app->applicationDidEnterBackground();
}

void SdlHost::enterForeground(Application* app) {
    if (!m_background) return;
    m_background = false;
    if (app) app->applicationWillEnterForeground();
}

bool SdlHost::windowLost(const SDL_Event& event) {
    if (!m_windowWatch) return false;
    m_windowWatch->see(event);
    return m_windowWatch->windowGone();
}

bool SdlHost::windowLost() const {
    return m_windowWatch && m_windowWatch->windowGone();
}

void SdlHost::requestRaise() {
    pushWakeEvent(kRaiseCode);
}

void SdlHost::raiseWindow() {
    if (!m_window) return;
    if ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(m_window);
    SDL_RaiseWindow(m_window);
}

void SdlHost::handleEvent(const SDL_Event& event, Application* app) {
    ++m_eventsHandled;
    Director* director = Director::getInstance();
    const Size render = m_graphics->renderSize();
    if (event.type == g_wakeEvent.load(std::memory_order_relaxed) && event.type != 0 &&
        event.user.code == kRaiseCode)
        return raiseWindow();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
            break;
        m_mouseDown = true;
        director->touchBegan(0, windowToRender(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (!m_mouseDown || event.motion.which == SDL_TOUCH_MOUSEID) break;
        director->touchMoved(0, windowToRender(static_cast<float>(event.motion.x),
                                               static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (!m_mouseDown || event.button.button != SDL_BUTTON_LEFT) break;
        m_mouseDown = false;
        director->touchEnded(0, windowToRender(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y)));
        break;
    case SDL_FINGERDOWN:
        if (m_fingerDown || m_mouseDown) break;
        m_fingerDown = true;
        m_finger = event.tfinger.fingerId;
        director->touchBegan(
            0, {event.tfinger.x * render.width, (1 - event.tfinger.y) * render.height});
        break;
    case SDL_FINGERMOTION:
        if (!m_fingerDown || event.tfinger.fingerId != m_finger) break;
        director->touchMoved(
            0, {event.tfinger.x * render.width, (1 - event.tfinger.y) * render.height});
        break;
    case SDL_FINGERUP:
        if (!m_fingerDown || event.tfinger.fingerId != m_finger) break;
        m_fingerDown = false;
        director->touchEnded(
            0, {event.tfinger.x * render.width, (1 - event.tfinger.y) * render.height});
        break;
    case SDL_KEYDOWN:
        // A held key repeats its press; the fullscreen keys belong to the window. Keys the game
        // has no use for (Ctrl alone, F5) come as KeyCode::None, which the director drops.
        if (!isFullscreenKey(event.key.keysym))
            director->keyPressed(translateKey(event.key.keysym));
        break;
    case SDL_KEYUP:
        if (isFullscreenKey(event.key.keysym)) {
            toggleFullscreen();
            break;
        }
        director->keyReleased(translateKey(event.key.keysym));
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground(app);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground(app);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            enterBackground(app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            director->setNeedsRedraw();
            enterForeground(app);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            enterForeground(app);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            director->setVisibleSize(render);
            director->setNeedsRedraw();
            break;
        case SDL_WINDOWEVENT_SHOWN:
            director->setNeedsRedraw();
            enterForeground(app);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            director->setNeedsRedraw();
            break;
        case SDL_WINDOWEVENT_MOVED:
            keepRememberedPlace(event.window.data1, event.window.data2);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

bool SdlHost::pumpEvents(Application* app) {
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT || windowLost(event))
            open = false;
        else
            handleEvent(event, app);
    }
    return open && !windowLost();
}

bool SdlHost::saveScreenshot(const std::string& path) {
    const Size size = m_graphics->renderSize();
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                       static_cast<int>(size.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    const bool read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           shot->pixels, shot->pitch) == 0;
    const bool saved = read && IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return saved;
}

void SdlHost::showStats(double frameSeconds, bool drew) {
    if (!m_window || !Director::getInstance()->isDisplayStats()) return;
    m_statsSeconds += frameSeconds;
    ++m_statsFrames;
    if (drew) ++m_statsDrawn;
    if (m_statsSeconds < 1.0) return;
    char title[256];
    std::snprintf(title, sizeof title, "%s - %.1f steps, %.1f drawn a second", m_title.c_str(),
                  m_statsFrames / m_statsSeconds, m_statsDrawn / m_statsSeconds);
    SDL_SetWindowTitle(m_window, title);
    m_statsSeconds = 0;
    m_statsFrames = 0;
    m_statsDrawn = 0;
}

bool SdlHost::waitForInput(Application* app) {
    Director* director = Director::getInstance();
    const double wait = director->isAnimating() ? director->timeUntilNextStep()
                                                : std::numeric_limits<double>::infinity();
    if (wait <= 0) return true;
    SDL_Event event;
    const bool woken =
        std::isinf(wait)
            ? SDL_WaitEvent(&event) != 0
            : SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000))) != 0;
    if (!woken) return !windowLost();
    if (event.type == SDL_QUIT || windowLost(event)) return false;
    handleEvent(event, app);
    return true;
}

void SdlHost::present() {
    const std::vector<Rect>& areas = Director::getInstance()->getRedrawnAreas();
    if (!m_window || !m_graphics->drawsOnWindowPicture() || areas.empty())
        return SDL_RenderPresent(m_renderer);
    // Only what was drawn again goes to the screen.
    SDL_RenderFlush(m_renderer);
    const float height = m_graphics->renderSize().height;
    m_presentRects.clear();
    for (const Rect& area : areas)
        m_presentRects.push_back(
            {static_cast<int>(area.minX()), static_cast<int>(height - area.maxY()),
             static_cast<int>(area.size.width), static_cast<int>(area.size.height)});
    SDL_UpdateWindowSurfaceRects(m_window, m_presentRects.data(),
                                 static_cast<int>(m_presentRects.size()));
}

bool SdlHost::launch(Application& app) {
    if (!app.applicationDidFinishLaunching()) return false;
    m_app = &app;
    SDL_AddEventWatch(&SdlHost::watchEvent, this);
    m_lastTurn = SDL_GetPerformanceCounter();
    m_frames = 0;
    m_shotTaken = false;
    return true;
}

bool SdlHost::runTurn(Application& app, bool ownLoop) {
    Director* director = Director::getInstance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A window waits while nothing moves; offscreen, every frame is stepped on the clock.
    const bool idle = !m_options.offscreen && director->timeUntilNextStep() > 0;
    // Destroyed from outside, the window is left as a close leaves it.
    if (windowLost()) return false;
    if (ownLoop && !m_options.offscreen && !waitForInput(&app)) return false;
    const std::uint64_t eventsBefore = m_eventsHandled;
    if (!pumpEvents(&app)) return false;
    const double interval = director->getAnimationInterval();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - m_lastTurn) / frequency;
    // A loop that is not ours calls every frame: one that brought no input and is not yet due
    // steps nothing, as the host's own loop would have gone on waiting.
    if (!ownLoop && m_eventsHandled == eventsBefore && elapsed < director->timeUntilNextStep())
        return true;
    m_lastTurn = now;
    // The time spent waiting moved nothing: the first frame after it is one frame long.
    const double dt = m_options.offscreen || idle ? interval : std::min(elapsed, 0.25);
    if (director->isAnimating()) {
        director->stepFrame(static_cast<float>(dt));
        if (director->isEnded()) return false;
        bool drew = director->drawSceneIfChanged();
        ++m_frames;
        const bool lastFrame = m_frames == m_options.frames;
        if (lastFrame && !m_options.screenshot.empty()) {
            // A window's picture is gone once presented: the shot is of a frame drawn now.
            if (!drew) {
                director->drawScene();
                drew = true;
            }
            m_shotTaken = saveScreenshot(m_options.screenshot);
        }
        if (drew) present();
        showStats(elapsed, drew);
        if (lastFrame) return false;
    }
    if (ownLoop && !m_options.offscreen) {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000));
    }
    return true;
}

int SdlHost::finish() {
    Director* director = Director::getInstance();
    if (director->isEnded()) director->stepFrame(0);
    if (!m_options.screenshot.empty() && !m_shotTaken) director->drawScene();
    if (!m_options.screenshot.empty() && !m_shotTaken && !saveScreenshot(m_options.screenshot)) {
        std::fprintf(stderr, "could not write %s\n", m_options.screenshot.c_str());
        return 1;
    }
    return 0;
}

void SdlHost::pressBack() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_ESCAPE;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&event);
    }
}

int SdlHost::run(Application& app) {
    if (!launch(app)) return 1;
    while (runTurn(app, true)) {
    }
    return finish();
}

} // namespace stage::sdl
