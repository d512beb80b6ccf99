// What a frame of each screen costs to draw on SDL's software renderer at
// 1024 x 768, in one run: through the engine's renderer as it ships
// (upright pictures as texture copies), through triangles alone (how it
// drew before), and the floor: the same pictures handed straight to SDL's
// texture copy, one call each, with no engine in between. Read the
// counters: copies_vs_floor (goal: at most 1.15) and copies_vs_triangles.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/message_box.h"
#include "engine/texture.h"
#include "engine/user_default.h"
#include "frame/AppDelegate.h"
#include "frame/GameGlobals.h"
#include "platform/render_sdl.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;

// One frame of the game: its update, then (on the whole road) its drawing.
std::function<void()> drawEachFrame;
void frame() {
  Director::getInstance()->mainLoop(Director::kFrameStep);
  if (drawEachFrame) drawEachFrame();
}

void tap(float x, float y) {
  TouchDispatcher* t = Director::getInstance()->getTouchDispatcher();
  const Vec2 at(x, float(kH) - y);
  t->touchesBegan({{0, at}});
  frame();
  t->touchesEnded({{0, at}});
}

// A finger from one point to another over `seconds`, a frame per step.
void drag(float x0, float y0, float x1, float y1, float seconds) {
  TouchDispatcher* t = Director::getInstance()->getTouchDispatcher();
  auto at = [](float x, float y) { return Vec2(x, float(kH) - y); };
  t->touchesBegan({{0, at(x0, y0)}});
  const int steps = std::max(1, int(std::lround(seconds / Director::kFrameStep)));
  for (int i = 1; i <= steps; ++i) {
    frame();
    const float k = float(i) / float(steps);
    t->touchesMoved({{0, at(x0 + (x1 - x0) * k, y0 + (y1 - y0) * k)}});
  }
  frame();
  t->touchesEnded({{0, at(x1, y1)}});
}

void wait(float seconds) {
  const long frames = std::lround(double(seconds) / Director::kFrameStep);
  for (long i = 0; i < frames; ++i) frame();
}

// The road to each screen, from launch.
struct Screen {
  const char* name;
  std::function<void()> road;
};

// Experiment 1 with every pipe and bowl in place, the first magnet just
// let go into the plastic pipe.
void experiment1Ready() {
  wait(5.5f), tap(514, 204), wait(9.5f), tap(512, 400), wait(1.5f), tap(998, 685);
  wait(14);
  drag(138, 515, 322, 390, 0.8f), wait(2);
  drag(138, 320, 505, 390, 0.8f), wait(2);
  drag(138, 130, 690, 390, 0.8f), wait(2);
  drag(880, 525, 320, 150, 0.8f), wait(1);
  drag(880, 330, 505, 150, 0.8f), wait(1);
  drag(880, 140, 688, 150, 0.8f), wait(3.5f);
  drag(138, 528, 322, 535, 0.6f);
}

// The second and third magnets let go after the first; the last just now.
void experiment1Done() {
  experiment1Ready(), wait(13);
  drag(138, 334, 502, 535, 0.6f), wait(16.5f);
  drag(138, 144, 681, 535, 0.6f);
}

const std::vector<Screen>& screens() {
  static const std::vector<Screen> all = {
      {"splash", [] { wait(1); }},
      {"title", [] { wait(5.5f); }},
      {"level_strip", [] { wait(5.5f), tap(514, 204), wait(9.5f); }},
      {"equipment", [] { wait(5.5f), tap(514, 204), wait(9.5f), tap(512, 400), wait(1.5f); }},
      {"instruction_popup",
       [] {
         wait(5.5f), tap(514, 204), wait(9.5f), tap(512, 400), wait(1.5f), tap(998, 685);
         wait(3);
       }},
      {"experiment1_drawers",
       [] {
         wait(5.5f), tap(514, 204), wait(9.5f), tap(512, 400), wait(1.5f), tap(998, 685);
         wait(14);
       }},
      {"experiment1_fall", [] { experiment1Ready(), wait(1); }},
      {"experiment1_message", [] { experiment1Ready(), wait(5.5f); }},
      {"experiment1_burst", [] { experiment1Done(), wait(23.2f); }},
      {"conclusion", [] { experiment1Done(), wait(27.2f); }},
  };
  return all;
}

struct Stage {
  // The format of a desktop window's surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  DrawListRenderer drawer{renderer, true, SDL_PIXELFORMAT_RGB888};
  std::unique_ptr<AppDelegate> app;
  DrawList list;
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("fizz_bench_screens_" + std::to_string(::getpid()));

  explicit Stage(const Screen& screen, const std::function<void(Stage&)>& onEachFrame = {}) {
    setLogLevel(LogLevel::Warn);
    setMessageBoxHeadless(true);
    Director* d = Director::getInstance();
    d->reset();
    resetGameGlobals();
    std::filesystem::create_directories(dir);
    UserDefault::resetInstance();
    UserDefault::setFilePath((dir / "settings.xml").string());
    FileUtils::getInstance()->setAssetsRoot(FIZZ_ASSETS_DIR);
    AudioEngine::getInstance()->reset();
    AudioEngine::getInstance()->setBackend(makeHeadlessAudioBackend());
    d->setFrameSize(kW, kH);
    app = std::make_unique<AppDelegate>();
    app->applicationDidFinishLaunching();
    if (onEachFrame) drawEachFrame = [this, onEachFrame] { onEachFrame(*this); };
    screen.road();
    drawEachFrame = nullptr;
    d->buildDrawList(list);
  }
  ~Stage() {
    Director::getInstance()->reset();
    TextureCache::getInstance()->removeAllTextures();
    AudioEngine::getInstance()->reset();
    UserDefault::resetInstance();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(dir);
  }

  void engineFrame(bool copies) {
    drawer.setUprightCopies(copies);
    list.clear();
    Director::getInstance()->buildDrawList(list);
    drawer.render(list, Rect(0, 0, kW, kH), Rect(0, 0, kW, kH));
    SDL_RenderFlush(renderer);
  }

  // Every quad as one texture copy of its bounding box with its tint, no
  // engine at all. A turned picture is copied upright into its bounding
  // box: cheaper than any way of drawing it turned, so a floor no renderer
  // can reach on the screens with the play area's turning rings.
  struct FloorCopy {
    SDL_Texture* texture;
    SDL_FRect to;
    Color4B tint;
    void draw(SDL_Renderer* r) const {
      SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(texture, tint.a);
      SDL_RenderCopyF(r, texture, nullptr, &to);
    }
  };
  std::vector<FloorCopy> floorCopies;
  std::vector<SDL_Texture*> owned;
  std::map<uint32_t, FloorCopy> floorOfQuad;  // by first index
  void prepareFloor() {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (const DrawBatch& b : list.batches()) {
      if (!b.texture) continue;
      // In the window's channel order, the library's fastest copy.
      const int w = b.texture->width(), h = b.texture->height();
      SDL_Texture* t =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
      std::vector<uint8_t> argb(size_t(w) * h * 4);
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, b.texture->pixels().data(), w * 4,
                        SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
      SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
      owned.push_back(t);
      for (uint32_t q = b.firstIndex; q + 6 <= b.firstIndex + b.indexCount; q += 6) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int k : {0, 1, 2, 5}) {
          const Vec2 p = v[size_t(idx[q + k])].pos;
          x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
          y0 = std::min(y0, float(kH) - p.y), y1 = std::max(y1, float(kH) - p.y);
        }
        if (x1 < 0 || y1 < 0 || x0 > kW || y0 > kH) continue;
        floorCopies.push_back({t, SDL_FRect{x0, y0, x1 - x0, y1 - y0}, v[size_t(idx[q])].color});
        floorOfQuad[q] = floorCopies.back();
      }
    }
  }
  // With FIZZ_BENCH_QUADS set: every quad once, its picture, its size on
  // screen, whether it is upright, and what drawing it alone costs, to find
  // where a frame's time goes.
  void printQuads(const char* screen) {
    if (!std::getenv("FIZZ_BENCH_QUADS")) return;
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    for (const DrawBatch& b : list.batches())
      for (uint32_t q = b.firstIndex; q + 6 <= b.firstIndex + b.indexCount; q += 6) {
        const DrawVertex c[4] = {v[size_t(idx[q])], v[size_t(idx[q + 1])], v[size_t(idx[q + 2])],
                                 v[size_t(idx[q + 5])]};
        const bool upright = c[0].pos.y == c[1].pos.y && c[0].pos.x == c[3].pos.x;
        const float w = std::hypot(c[1].pos.x - c[0].pos.x, c[1].pos.y - c[0].pos.y),
                    h = std::hypot(c[3].pos.x - c[0].pos.x, c[3].pos.y - c[0].pos.y);
        DrawList one;
        one.addQuad(b.texture, b.blend, c);
        constexpr int kTimes = 20;
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kTimes; ++i) {
          drawer.render(one, Rect(0, 0, kW, kH), Rect(0, 0, kW, kH));
          SDL_RenderFlush(renderer);
        }
        const auto t1 = std::chrono::steady_clock::now();
        const auto floorCopy = floorOfQuad.find(q);
        for (int i = 0; floorCopy != floorOfQuad.end() && i < kTimes; ++i) {
          floorCopy->second.draw(renderer);
          SDL_RenderFlush(renderer);
        }
        const auto t2 = std::chrono::steady_clock::now();
        auto ms = [](auto from, auto to) {
          return std::chrono::duration<double>(to - from).count() * 1e3 / kTimes;
        };
        std::fprintf(stderr, "%s quad %s %.0fx%.0f %s alpha %d %s %.3f ms, floor %.3f ms\n", screen,
                     b.texture ? b.texture->name().c_str() : "(flat)", w, h,
                     upright ? "upright" : "turned", int(c[0].color.a),
                     b.blend == BlendMode::Additive ? "additive" : "", ms(t0, t1), ms(t1, t2));
      }
  }
  void floorFrame() {
    for (const FloorCopy& c : floorCopies) c.draw(renderer);
    SDL_RenderFlush(renderer);
  }
};

void BM_Screen(benchmark::State& state, const Screen* screen) {
  using Clock = std::chrono::steady_clock;
  Stage stage(*screen);
  stage.prepareFloor();
  stage.printQuads(screen->name);
  double copies = 0, triangles = 0, floor = 0;
  // Each way draws a few frames in a row and the first is not counted, so
  // none is timed straight after another way's work (the floor scales the
  // message panel's clear veil, five screens wide, through a scratch
  // picture of 78 MB, which the next frame would otherwise pay for).
  constexpr int kRun = 4;
  auto timeRun = [](const std::function<void()>& frame) {
    frame();
    const auto t0 = Clock::now();
    for (int i = 1; i < kRun; ++i) frame();
    return std::chrono::duration<double>(Clock::now() - t0).count() / (kRun - 1);
  };
  for (auto _ : state) {
    copies += timeRun([&] { stage.engineFrame(true); });
    triangles += timeRun([&] { stage.engineFrame(false); });
    floor += timeRun([&] { stage.floorFrame(); });
  }
  const double n = double(state.iterations());
  state.counters["copies_ms"] = copies / n * 1e3;
  state.counters["triangles_ms"] = triangles / n * 1e3;
  state.counters["floor_ms"] = floor / n * 1e3;
  state.counters["copies_vs_floor"] = floor > 0 ? copies / floor : 0;
  state.counters["copies_vs_triangles"] = triangles > 0 ? copies / triangles : 0;
  state.counters["fps_one_core"] = copies > 0 ? n / copies : 0;
  stage.engineFrame(true);
  state.counters["hidden_quads"] = stage.drawer.hiddenQuads();
}

// The road from launch through experiment 1's first message, every frame
// updated and drawn as the game ships it: frames a second on one core. One
// frame in eight is drawn again as triangles alone, the baseline.
void BM_Road(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const Screen road{"road", [] { experiment1Ready(), wait(5.5f); }};
  for (auto _ : state) {
    double drawn = 0, triangles = 0, sampled = 0;
    long frames = 0;
    const auto start = Clock::now();
    Stage stage(road, [&](Stage& st) {
      const auto t0 = Clock::now();
      st.engineFrame(true);
      const auto t1 = Clock::now();
      drawn += std::chrono::duration<double>(t1 - t0).count();
      if (frames++ % 8 == 0) {
        sampled += std::chrono::duration<double>(t1 - t0).count();
        st.engineFrame(false);
        triangles += std::chrono::duration<double>(Clock::now() - t1).count();
      }
    });
    const double total = std::chrono::duration<double>(Clock::now() - start).count() - triangles;
    state.counters["frames"] = double(frames);
    state.counters["fps_one_core"] = total > 0 ? double(frames) / total : 0;
    state.counters["draw_ms"] = drawn / double(frames) * 1e3;
    state.counters["copies_vs_triangles"] = triangles > 0 ? sampled / triangles : 0;
  }
}
BENCHMARK(BM_Road)->Unit(benchmark::kSecond)->Iterations(1);

const bool registered = [] {
  for (const Screen& s : screens())
    benchmark::RegisterBenchmark((std::string("BM_Screen/") + s.name).c_str(), BM_Screen, &s)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
  return true;
}();

}  // namespace
