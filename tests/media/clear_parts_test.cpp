// A large picture that is mostly clear, such as the frame around the play
// area, is copied as the parts that hold pixels when drawn one texel to a
// pixel: the same picture, without the library reading the clear middle.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "media_fixture.h"
#include "platform/render_sdl.h"

using namespace engine;

namespace {

constexpr int kSide = 300;

struct Drawn {
  std::vector<uint8_t> rgba;
  int drawCalls = 0;
  double coveredArea = 0;
  Color4B at(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * kSide + size_t(x)) * 4];
    return Color4B{p[0], p[1], p[2], p[3]};
  }
};

Drawn draw(const DrawList& list, bool gpuRoads = false);

// The picture drawn over a blue floor, from (x0, y0) to (x1, y1) in
// design units (one to a pixel, origin bottom-left), mirrored if asked.
Drawn draw(Texture* t, float x0, float y0, float x1, float y1, bool mirrored) {
  DrawList list;
  const float uL = mirrored ? 1.f : 0.f, uR = mirrored ? 0.f : 1.f;
  const DrawVertex corners[4] = {{Vec2(x0, y0), Color4B{255, 255, 255, 255}, Vec2(uL, 1)},
                                 {Vec2(x1, y0), Color4B{255, 255, 255, 255}, Vec2(uR, 1)},
                                 {Vec2(x1, y1), Color4B{255, 255, 255, 255}, Vec2(uR, 0)},
                                 {Vec2(x0, y1), Color4B{255, 255, 255, 255}, Vec2(uL, 0)}};
  list.addQuad(t, BlendMode::Alpha, corners);
  return draw(list);
}

Drawn draw(const DrawList& list, bool gpuRoads) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
  SDL_RenderClear(r);
  Drawn out;
  {
    DrawListRenderer drawer(r, false);
    if (gpuRoads) drawer.takeGpuRoads();
    drawer.render(list, Rect(0, 0, kSide, kSide), Rect(0, 0, kSide, kSide));
    out.drawCalls = drawer.drawCalls();
    out.coveredArea = drawer.coveredArea();
  }
  SDL_RenderFlush(r);
  SDL_LockSurface(surface);
  for (int y = 0; y < kSide; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch;
    out.rgba.insert(out.rgba.end(), row, row + kSide * 4);
  }
  SDL_UnlockSurface(surface);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return out;
}

class ClearPartsTest : public MediaTest {
 protected:
  // A frame with a thick left side and a half-seen top, a dot in its
  // middle, clear elsewhere.
  static Color4B frame(int x, int y) {
    if (x < 40) return Color4B{255, 0, 0, 255};
    if (x >= 280 || y >= 285) return Color4B{0, 255, 0, 255};
    if (y < 12) return Color4B{255, 255, 0, 128};
    if (x >= 150 && x < 154 && y >= 150 && y < 154) return Color4B{255, 255, 255, 255};
    return Color4B{0, 0, 0, 0};
  }
  void SetUp() override {
    MediaTest::SetUp();
    writePicture("frame.png", kSide, kSide, frame);
  }
};

TEST_F(ClearPartsTest, OneToOneTheFrameGoesAsItsPartsAndLooksTheSame) {
  Texture* t = TextureCache::getInstance()->addImage("frame.png");
  ASSERT_FALSE(t->shownParts().empty());
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
    const Drawn d = draw(t, 0, 0, kSide, kSide, mirrored);
    EXPECT_GT(d.drawCalls, 1);
    EXPECT_LT(d.coveredArea, 0.5);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const Color4B c = frame(mirrored ? kSide - 1 - x : x, y);
        const Color4B want = c.a == 0     ? Color4B{0, 0, 255, 255}
                             : c.a == 255 ? Color4B{c.r, c.g, c.b, 255}
                                          : Color4B{128, 128, 127, 255};
        const Color4B got = d.at(x, y);
        ASSERT_NEAR(got.r, want.r, 1) << x << "," << y;
        ASSERT_NEAR(got.g, want.g, 1) << x << "," << y;
        ASSERT_NEAR(got.b, want.b, 1) << x << "," << y;
      }
  }
}

TEST_F(ClearPartsTest, ScaledOrSmallPicturesAreCopiedWhole) {
  Texture* t = TextureCache::getInstance()->addImage("frame.png");
  EXPECT_EQ(draw(t, 0, 0, 250, 250, false).drawCalls, 1);
  EXPECT_EQ(draw(t, 0.5f, 0, kSide + 0.5f, kSide, false).drawCalls, 1);
  writePicture("small.png", 100, 100, [](int x, int) {
    return x < 10 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 0, 0};
  });
  EXPECT_TRUE(TextureCache::getInstance()->addImage("small.png")->shownParts().empty());
  // Mostly full: the parts would save little.
  writePicture("full.png", kSide, kSide, [](int x, int) {
    return x < 250 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 0, 0};
  });
  EXPECT_TRUE(TextureCache::getInstance()->addImage("full.png")->shownParts().empty());
}

TEST_F(ClearPartsTest, OnAGpuATurnedFrameGoesAsItsPartsAndLooksTheSame) {
  Texture* t = TextureCache::getInstance()->addImage("frame.png");
  // 240 x 240, turned by 10 degrees about the middle.
  DrawList list;
  const float c = std::cos(0.1745f), s = std::sin(0.1745f);
  const Vec2 offsets[4] = {{-120, -120}, {120, -120}, {120, 120}, {-120, 120}};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  DrawVertex corners[4];
  for (int i = 0; i < 4; ++i)
    corners[i] = DrawVertex{
        Vec2(150 + offsets[i].x * c - offsets[i].y * s, 150 + offsets[i].x * s + offsets[i].y * c),
        Color4B{255, 255, 255, 255}, uvs[i]};
  list.addQuad(t, BlendMode::Alpha, corners);
  const Drawn gpu = draw(list, true), exact = draw(list, false);
  // Parts, not the whole 240 x 240 (which alone would be 0.64 of the stage).
  EXPECT_LT(gpu.coveredArea, 0.45);
  // The library's triangles land half a pixel off the exact picture: every
  // pixel that differs has its colour in the exact picture a pixel away.
  int unexplained = 0;
  for (int y = 1; y + 1 < kSide; ++y)
    for (int x = 1; x + 1 < kSide; ++x) {
      const Color4B got = gpu.at(x, y);
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const Color4B e = exact.at(x + dx, y + dy);
          near = std::abs(e.r - got.r) <= 8 && std::abs(e.g - got.g) <= 8 &&
                 std::abs(e.b - got.b) <= 8;
        }
      unexplained += !near;
    }
  EXPECT_LE(unexplained, 10);
}

}  // namespace
