// What the scene graph costs on top of drawing. Small (8 x 8) rotated,
// half-transparent sprites in nested nodes are drawn through the director
// (visit, transforms, draw list, conversion to SDL vertices) and, as the
// floor, the very same quads are handed straight to SDL_RenderGeometry.
// Both draw with the software renderer into the same surface; the sprites
// are small so the per-sprite cost, not filling pixels, is measured.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "platform/render_sdl.h"

using namespace engine;

namespace {

constexpr int kW = 1024, kH = 768;

struct Stage {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  DrawListRenderer* drawer = nullptr;
  Scene* scene = nullptr;
  DrawList list;
  // The floor: the scene's quads already in window pixels, and its texture.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  SDL_Texture* texture = nullptr;

  explicit Stage(int sprites) {
    setLogLevel(LogLevel::Warn);
    Director* d = Director::getInstance();
    d->reset();
    d->setFrameSize(kW, kH);
    d->setDesignResolutionSize(kW, kH, ResolutionPolicy::EXACT_FIT);
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    drawer = new DrawListRenderer(renderer, false);

    std::vector<uint8_t> px(8 * 8 * 4, 255);
    Texture* tex = Texture::createWithPixels("dot", 8, 8, std::move(px));
    scene = Scene::create();
    scene->retain();
    d->runWithScene(scene);
    // Groups of 10 sprites under a turned group node under one of 10 turned
    // layers: three levels of transforms above every sprite.
    const int groups = (sprites + 9) / 10;
    std::vector<Node*> layers;
    for (int l = 0; l < 10; ++l) {
      Node* layer = Node::create();
      layer->setPosition(Vec2(kW / 2.0f, kH / 2.0f));
      layer->setRotation(float(l) * 3.0f);
      scene->addChild(layer);
      layers.push_back(layer);
    }
    int made = 0;
    for (int g = 0; g < groups; ++g) {
      Node* group = Node::create();
      group->setPosition(Vec2(float((g * 37) % 900) - 450, float((g * 53) % 640) - 320));
      group->setRotation(float(g % 45));
      layers[size_t(g % 10)]->addChild(group);
      for (int i = 0; i < 10 && made < sprites; ++i, ++made) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setPosition(Vec2(float(i * 9), float((i * 5) % 20)));
        s->setRotation(float(made % 80) + 5);
        s->setOpacity(200);
        s->setColor(Color3B{255, uint8_t(100 + i * 10), 200});
        group->addChild(s);
      }
    }
    d->mainLoop(Director::kFrameStep);

    d->buildDrawList(list);
    // Laid out as the renderer hands them to the software renderer: each
    // quad's second triangle with corners of its own (see render_sdl.cpp).
    auto toSdl = [](const DrawVertex& v) {
      SDL_Vertex o;
      o.position = SDL_FPoint{v.pos.x, float(kH) - v.pos.y};
      o.color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
      o.tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
      return o;
    };
    const auto& in = list.vertices();
    for (size_t q = 0; q + 4 <= in.size(); q += 4) {
      const int a = int(vertices.size());
      for (size_t k : {0, 1, 2, 0, 2, 3}) vertices.push_back(toSdl(in[q + k]));
      for (int k = 0; k < 6; ++k) indices.push_back(a + k);
    }
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8);
    SDL_UpdateTexture(texture, nullptr, tex->pixels().data(), 8 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }

  ~Stage() {
    SDL_DestroyTexture(texture);
    delete drawer;
    Director::getInstance()->reset();
    scene->release();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }

  void drawSceneGraph() {
    Director::getInstance()->buildDrawList(list);
    drawer->render(list, Rect(0, 0, kW, kH), Rect(0, 0, kW, kH));
    SDL_RenderFlush(renderer);
  }
  void drawFloor() {
    SDL_RenderGeometry(renderer, texture, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
    SDL_RenderFlush(renderer);
  }
};

void BM_SceneGraph(benchmark::State& state) {
  Stage stage(int(state.range(0)));
  for (auto _ : state) stage.drawSceneGraph();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Floor(benchmark::State& state) {
  Stage stage(int(state.range(0)));
  for (auto _ : state) stage.drawFloor();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both ways in turn in one loop, so the machine's state is the same for
// both; reports the scene graph's overhead over the floor in percent.
void BM_Overhead(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Stage stage(int(state.range(0)));
  double graph = 0, floor = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    stage.drawFloor();
    auto t1 = Clock::now();
    stage.drawSceneGraph();
    auto t2 = Clock::now();
    floor += std::chrono::duration<double>(t1 - t0).count();
    graph += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = double(state.iterations());
  state.counters["floor_us"] = floor / n * 1e6;
  state.counters["graph_us"] = graph / n * 1e6;
  state.counters["overhead_pct"] = floor > 0 ? (graph - floor) / floor * 100 : 0;
}

}  // namespace

BENCHMARK(BM_SceneGraph)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Overhead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
