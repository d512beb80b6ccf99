// The desktop window: SDL's renderer with vsync, mouse and finger input as
// touches, Escape / Backspace / the Android back key as the back key, F11
// and Alt+Enter for full screen, where the idle mouse pointer hides.
#include <SDL.h>

#include <algorithm>

#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "image_codec.h"
#include "offscreen_render.h"
#include "platform/platforms.h"
#include "platform/render_sdl.h"

namespace engine {

namespace {

// The mouse is touch 0; fingers get ids from 1 up.
constexpr int kMouseTouchId = 0;
// A long stall (a debugger, a dragged window) must not fast-forward the game.
constexpr float kMaxFrameDelta = 0.1f;
// In full screen the pointer hides once the mouse has rested this long.
constexpr Uint32 kPointerRestMs = 2000;

PlatformEvent event(PlatformEvent::Kind k) {
  PlatformEvent e{};
  e.kind = k;
  return e;
}

class WindowPlatform : public Platform {
 public:
  ~WindowPlatform() override {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool open(const PlatformConfig& c) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      LOG_WARN("cannot start SDL video: " << SDL_GetError());
      return false;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | (c.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               c.width, c.height, flags);
    if (!window_) {
      LOG_WARN("cannot open a window: " << SDL_GetError());
      return false;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      LOG_WARN("cannot make a renderer: " << SDL_GetError());
      return false;
    }
    drawer_ =
        std::make_unique<DrawListRenderer>(renderer_, true, SDL_GetWindowPixelFormat(window_));
    if (!c.icon.empty()) setIcon(c.icon);
    updateFrameSize();
    lastMotion_ = SDL_GetTicks();
    last_ = SDL_GetPerformanceCounter();
    return true;
  }

  bool isHeadless() const override { return false; }
  Size windowSize() const override { return Size(float(width_), float(height_)); }
  bool isFullScreen() const override {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  }
  bool pointerShown() const override { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

  void pollEvents(std::vector<PlatformEvent>& out) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, out);
    const bool rested = SDL_GetTicks() - lastMotion_ >= kPointerRestMs;
    // Told to SDL only when it changes, not every frame.
    const bool show = !(isFullScreen() && rested);
    if (show != pointerShown()) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  }

  float frameDelta() override {
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last_) / double(SDL_GetPerformanceFrequency()));
    last_ = now;
    return std::clamp(dt, 0.0f, kMaxFrameDelta);
  }

  void present() override {
    Director* d = Director::getInstance();
    const Uint64 start = SDL_GetPerformanceCounter();
    list_.clear();
    d->buildDrawList(list_);
    const Uint64 built = SDL_GetPerformanceCounter();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_->render(list_, d->getVisibleArea(), d->getViewRect());
    SDL_RenderPresent(renderer_);
    const double hz = double(SDL_GetPerformanceFrequency());
    cost_.buildSeconds = double(built - start) / hz;
    cost_.submitSeconds = double(SDL_GetPerformanceCounter() - built) / hz;
    cost_.drawCalls = drawer_->drawCalls();
    cost_.coveredArea = drawer_->coveredArea();
  }

  FrameCost lastFrameCost() const override { return cost_; }

  void pace(double seconds) override {
    const double hz = double(SDL_GetPerformanceFrequency());
    const Uint64 due = paced_ + Uint64(seconds * hz);
    const Uint64 now = SDL_GetPerformanceCounter();
    // Far behind (a stall, a slow frame): start counting again from now.
    if (paced_ == 0 || now >= due + Uint64(seconds * hz)) {
      paced_ = now;
      return;
    }
    // Whole milliseconds: the next frame is due from this one's due time,
    // so the rate holds on average without spinning.
    if (now < due) SDL_Delay(Uint32((double(due - now) / hz) * 1000.0));
    paced_ = due;
  }

  void waitForEvents(int ms) override { SDL_WaitEventTimeout(nullptr, ms); }

  bool screenshot(const std::string& pngPath) override {
    return writeScreenshot(pngPath, width_, height_);
  }

 private:
  void setIcon(const std::string& picture) {
    const std::optional<std::string> bytes = FileUtils::getInstance()->readFile(picture);
    std::optional<DecodedImage> img =
        bytes ? decodeImage(bytes->data(), bytes->size()) : std::nullopt;
    if (!img) {
      LOG_WARN("window icon '" << picture << "' cannot be read");
      return;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img->rgba.data(), img->width, img->height,
                                                        32, img->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);  // SDL keeps its own copy
    SDL_FreeSurface(s);
  }

  // The picture re-fits through the size change that follows.
  void toggleFullScreen() {
    if (SDL_SetWindowFullscreen(window_, isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
      LOG_WARN("cannot change full screen: " << SDL_GetError());
  }

  void updateFrameSize() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    Director::getInstance()->setFrameSize(float(width_), float(height_));
  }

  void touch(PlatformEvent::Kind k, int id, float x, float y, std::vector<PlatformEvent>& out) {
    PlatformEvent ev = event(k);
    ev.touchId = id;
    ev.viewPoint = Vec2(x, y);
    out.push_back(ev);
  }

  int fingerId(SDL_FingerID f) {
    auto it = std::find(fingers_.begin(), fingers_.end(), f);
    if (it != fingers_.end()) return int(it - fingers_.begin()) + 1;
    fingers_.push_back(f);
    return int(fingers_.size());
  }

  void translate(const SDL_Event& e, std::vector<PlatformEvent>& out) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back(event(PlatformEvent::Kind::Quit));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
          mouseDown_ = true;
          touch(PlatformEvent::Kind::TouchDown, kMouseTouchId, float(e.button.x), float(e.button.y),
                out);
        }
        break;
      case SDL_MOUSEMOTION:
        lastMotion_ = SDL_GetTicks();
        if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
          touch(PlatformEvent::Kind::TouchMove, kMouseTouchId, float(e.motion.x), float(e.motion.y),
                out);
        break;
      case SDL_MOUSEBUTTONUP:
        if (mouseDown_ && e.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = false;
          touch(PlatformEvent::Kind::TouchUp, kMouseTouchId, float(e.button.x), float(e.button.y),
                out);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const auto kind = e.type == SDL_FINGERDOWN ? PlatformEvent::Kind::TouchDown
                          : e.type == SDL_FINGERUP ? PlatformEvent::Kind::TouchUp
                                                   : PlatformEvent::Kind::TouchMove;
        const int id = fingerId(e.tfinger.fingerId);
        touch(kind, id, e.tfinger.x * float(width_), e.tfinger.y * float(height_), out);
        if (e.type == SDL_FINGERUP) {
          fingers_.erase(fingers_.begin() + (id - 1));
        }
        break;
      }
      case SDL_KEYDOWN: {
        if (e.key.repeat) break;
        const SDL_Keycode k = e.key.keysym.sym;
        const bool altEnter =
            (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0;
        if (k == SDLK_F11 || altEnter)
          toggleFullScreen();
        else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK || k == SDLK_BACKSPACE)
          out.push_back(event(PlatformEvent::Kind::Back));
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            updateFrameSize();
            PlatformEvent ev = event(PlatformEvent::Kind::Resized);
            ev.width = width_;
            ev.height = height_;
            out.push_back(ev);
            break;
          }
          // Minimised or out of focus, the game is in the background, as an
          // app is when another takes the screen; each change is told once.
          case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            setBackground(true, out);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            setBackground(true, out);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            minimized_ = false;
            setBackground(false, out);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!minimized_) setBackground(false, out);
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }

  void setBackground(bool background, std::vector<PlatformEvent>& out) {
    if (background == background_) return;
    background_ = background;
    out.push_back(
        event(background ? PlatformEvent::Kind::Background : PlatformEvent::Kind::Foreground));
  }

  bool background_ = false;
  bool minimized_ = false;
  Uint32 lastMotion_ = 0;
  Uint64 paced_ = 0;
  FrameCost cost_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DrawListRenderer> drawer_;
  DrawList list_;
  Uint64 last_ = 0;
  int width_ = 0, height_ = 0;
  bool mouseDown_ = false;
  std::vector<SDL_FingerID> fingers_;
};

}  // namespace

std::unique_ptr<Platform> makeWindowPlatform(const PlatformConfig& config) {
  auto p = std::make_unique<WindowPlatform>();
  if (!p->open(config)) return nullptr;
  return p;
}

std::unique_ptr<Platform> Platform::create(const PlatformConfig& config) {
  if (!config.headless) {
    if (auto w = makeWindowPlatform(config)) return w;
    LOG_WARN("no window could be opened; running headless");
  }
  return makeHeadlessPlatform(config);
}

}  // namespace engine
