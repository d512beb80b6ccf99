// Turned pictures on the software renderer are drawn on the CPU and copied
// upright. They must look as they did as the library's triangles: the same
// texels in the same places, tinted and blended the same, whatever the
// window's pixel format, leaving out only what cannot show.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "media_fixture.h"
#include "platform/render_sdl.h"

using namespace engine;

namespace {

struct Drawn {
  std::vector<uint8_t> rgb;  // three bytes a pixel, whatever the format
  int turnedCopies = 0;
  double coveredArea = 0;
};

// The list drawn once over a grey floor, as the library's triangles or as
// the renderer ships.
Drawn draw(const DrawList& list, Uint32 format, bool fast) {
  constexpr int kSide = 100;  // the stage's size
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawColor(r, 90, 90, 90, 255);
  SDL_RenderClear(r);
  Drawn out;
  {
    DrawListRenderer drawer(r, false, format);
    drawer.setUprightCopies(fast);
    drawer.render(list, Rect(0, 0, kSide, kSide), Rect(0, 0, kSide, kSide));
    out.turnedCopies = drawer.turnedCopies();
    out.coveredArea = drawer.coveredArea();
  }
  SDL_RenderFlush(r);
  SDL_LockSurface(surface);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      Uint32 p;
      std::memcpy(
          &p,
          static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch + size_t(x) * 4,
          4);
      uint8_t r, g, b;
      SDL_GetRGB(p, surface->format, &r, &g, &b);
      out.rgb.insert(out.rgb.end(), {r, g, b});
    }
  SDL_UnlockSurface(surface);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return out;
}

// Pixels whose colour differs by more than a rounding.
int differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int n = 0;
  for (size_t i = 0; i + 2 < std::min(a.size(), b.size()); i += 3)
    for (size_t k = 0; k < 3; ++k)
      if (std::abs(int(a[i + k]) - int(b[i + k])) > 8) {
        ++n;
        break;
      }
  return n;
}

// A side x side quad centred at (50, 50), turned and tinted.
void addTurned(DrawList& list, Texture* t, float side, float degrees, Color4B tint,
               BlendMode blend) {
  const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
  const float h = side / 2;
  const Vec2 offsets[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
  const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  DrawVertex corners[4];
  for (int i = 0; i < 4; ++i)
    corners[i] = DrawVertex{
        Vec2(50 + offsets[i].x * c - offsets[i].y * s, 50 + offsets[i].x * s + offsets[i].y * c),
        tint, uvs[i]};
  list.addQuad(t, blend, corners);
}

// The exact picture over the grey floor: at each pixel centre the texel
// the turned quad puts there, tinted and blended.
std::vector<uint8_t> exact(const Texture& t, float side, float degrees, Color4B tint,
                           BlendMode blend) {
  constexpr int kSide = 100;
  const double a = -double(degrees) * 3.14159265358979 / 180;  // y grows downwards
  std::vector<uint8_t> out;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // Into the quad's own frame, then across it: 0..1 left to right, top to bottom.
      const double dx = x + 0.5 - 50, dy = y + 0.5 - 50;
      const double qx = dx * std::cos(a) + dy * std::sin(a),
                   qy = -dx * std::sin(a) + dy * std::cos(a);
      const double u = qx / side + 0.5, v = qy / side + 0.5;
      int rgb[3] = {90, 90, 90};
      if (u >= 0 && u < 1 && v >= 0 && v < 1) {
        const uint8_t* p =
            &t.pixels()[(size_t(v * t.height()) * size_t(t.width()) + size_t(u * t.width())) * 4];
        const int alpha = p[3] * tint.a / 255;
        const uint8_t tints[3] = {tint.r, tint.g, tint.b};
        for (int k = 0; k < 3; ++k) {
          const int c = p[k] * tints[k] / 255;
          rgb[k] = blend == BlendMode::Additive ? std::min(255, rgb[k] + c * alpha / 255)
                                                : (c * alpha + rgb[k] * (255 - alpha)) / 255;
        }
      }
      out.insert(out.end(), {uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2])});
    }
  return out;
}

class TurnedPictureTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    // Blocks of four colours, so a mirrored or shifted picture shows.
    writePicture("blocks.png", 64, 64, [](int x, int y) {
      const int k = (x / 8 + 2 * (y / 8)) % 4;
      const Color4B colours[4] = {
          {230, 40, 40, 255}, {40, 200, 60, 255}, {30, 60, 220, 255}, {240, 220, 30, 160}};
      return colours[k];
    });
    // A ring with a hole and clear corners, coloured around.
    writePicture("ring.png", 64, 64, [](int x, int y) {
      const float dx = float(x) + 0.5f - 32, dy = float(y) + 0.5f - 32;
      const float r = std::hypot(dx, dy);
      if (r < 18 || r > 31) return Color4B{0, 0, 0, 0};
      const bool half = dx > 0;
      return Color4B{uint8_t(half ? 250 : 40), uint8_t(r * 6), uint8_t(half ? 30 : 230), 220};
    });
  }
};

struct TurnedCase {
  const char* name;
  const char* file;
  float side, degrees;
  Color4B tint;
  BlendMode blend;
  Uint32 format;
  bool onTheCpu;
};

TEST_F(TurnedPictureTest, LooksAsItDidAsTriangles) {
  const Color4B plain{255, 255, 255, 255};
  const TurnedCase cases[] = {
      {"blocks a little turned", "blocks.png", 80, 7, plain, BlendMode::Alpha,
       SDL_PIXELFORMAT_RGBA32, true},
      {"blocks at 30 degrees", "blocks.png", 80, 30, plain, BlendMode::Alpha,
       SDL_PIXELFORMAT_RGBA32, true},
      {"blocks upside down and a bit", "blocks.png", 80, 190, plain, BlendMode::Alpha,
       SDL_PIXELFORMAT_RGBA32, true},
      {"blocks tinted and half seen",
       "blocks.png",
       80,
       30,
       {200, 120, 255, 128},
       BlendMode::Alpha,
       SDL_PIXELFORMAT_RGBA32,
       true},
      {"blocks as light",
       "blocks.png",
       80,
       30,
       {255, 255, 255, 200},
       BlendMode::Additive,
       SDL_PIXELFORMAT_RGBA32,
       true},
      {"blocks in a window's format",
       "blocks.png",
       80,
       30,
       {255, 200, 100, 255},
       BlendMode::Alpha,
       SDL_PIXELFORMAT_RGB888,
       true},
      {"ring turning", "ring.png", 90, 40, plain, BlendMode::Alpha, SDL_PIXELFORMAT_RGB888, true},
      {"ring past the edges", "ring.png", 160, 20, plain, BlendMode::Alpha, SDL_PIXELFORMAT_RGBA32,
       true},
      {"a speck stays triangles", "blocks.png", 6, 30, plain, BlendMode::Additive,
       SDL_PIXELFORMAT_RGBA32, false},
  };
  for (const TurnedCase& c : cases) {
    SCOPED_TRACE(c.name);
    Texture* picture = TextureCache::getInstance()->addImage(c.file);
    DrawList list;
    addTurned(list, picture, c.side, c.degrees, c.tint, c.blend);
    const Drawn fast = draw(list, c.format, true);
    EXPECT_EQ(fast.turnedCopies, c.onTheCpu ? 1 : 0);
    if (!c.onTheCpu) continue;
    const std::vector<uint8_t> reference = exact(*picture, c.side, c.degrees, c.tint, c.blend);
    // At most a pixel whose centre sits on an edge, within float rounding.
    EXPECT_LE(differing(fast.rgb, reference), 4);
    // The library's triangles (as before) land half a pixel up and left
    // (they sample at pixel corners): the same picture, but for its edges.
    const float shown = std::min(c.side * c.side, float(kW * kH));
    EXPECT_LT(differing(fast.rgb, draw(list, c.format, false).rgb), int(shown * 0.3f));
    EXPECT_GT(differing(reference, draw(DrawList(), c.format, false).rgb), int(shown * 0.2f));
  }
}

TEST_F(TurnedPictureTest, ARingsHoleAndCornersAreNotCopied) {
  DrawList list;
  addTurned(list, TextureCache::getInstance()->addImage("ring.png"), 90, 45,
            Color4B{255, 255, 255, 255}, BlendMode::Alpha);
  const Drawn fast = draw(list, SDL_PIXELFORMAT_RGBA32, true);
  ASSERT_EQ(fast.turnedCopies, 1);
  // The ring is under half of its 100 x 100 box; the copies a little more.
  EXPECT_LT(fast.coveredArea, 0.65);
  EXPECT_GT(fast.coveredArea, 0.4);
}

TEST_F(TurnedPictureTest, AStormOfTurnedPicturesKeepsToItsBuffersAndStillShows) {
  writeSolid("speck.png", 16, 16, kRed);
  Texture* speck = TextureCache::getInstance()->addImage("speck.png");
  DrawList list;
  for (int i = 0; i < 150; ++i)
    addTurned(list, speck, 20, float(i * 7 % 90) + 5, Color4B{255, 255, 255, 255},
              BlendMode::Alpha);
  const Drawn storm = draw(list, SDL_PIXELFORMAT_RGBA32, true);
  EXPECT_EQ(storm.turnedCopies, 96);  // the rest went as triangles
  // The centre, under every one of them, is red.
  const size_t centre = (50u * 100u + 50u) * 3u;
  EXPECT_EQ(storm.rgb[centre], 255);
  EXPECT_EQ(storm.rgb[centre + 1], 0);
}

}  // namespace
