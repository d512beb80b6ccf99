// The renderer saves work that cannot change the picture: nothing is sent
// for a quad that shows no pixel, and an opaque picture at full strength
// is copied without blending. These count what reached SDL and look at the
// pixels drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstring>

#include "engine/sprite.h"
#include "media_fixture.h"
#include "platform/render_sdl.h"

using namespace engine;

namespace {

class DrawSavingTest : public MediaTest {
 protected:
  struct Drawn {
    int drawCalls = 0, unblendedCopies = 0, hiddenQuads = 0;
    double coveredArea = 0;
    Frame frame;
  };

  void SetUp() override {
    MediaTest::SetUp();
    writeSolid("red.png", 40, 40, kRed);
    writeSolid("clear.png", 40, 40, Color4B{0, 0, 0, 0});
    // Opaque but for one corner pixel.
    writePicture("almost.png", 40, 40, [](int x, int y) {
      return x == 0 && y == 0 ? Color4B{255, 0, 0, 0} : kRed;
    });
    // A blue floor under everything, so blending has something to mix with.
    writeSolid("floor.png", kW, kH, kBlue);
  }

  Sprite* add(const std::string& file) {
    Sprite* s = Sprite::create(file);
    s->setPosition(Vec2(50, 50));
    scene_->addChild(s);
    return s;
  }

  // The scene drawn once by one renderer; the blue floor is not counted.
  Drawn draw(bool withFloor = false) {
    if (withFloor) {
      Sprite* floor = Sprite::create("floor.png");
      floor->setPosition(Vec2(50, 50));
      scene_->addChild(floor, -1);
    }
    DrawList list;
    Director::getInstance()->buildDrawList(list);
    Drawn out = draw(list);
    out.drawCalls -= withFloor ? 1 : 0;
    out.unblendedCopies -= withFloor ? 1 : 0;
    return out;
  }

  // The list drawn once, over black, one design unit to a pixel.
  static Drawn draw(const DrawList& list) {
    Drawn out;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    {
      DrawListRenderer drawer(r, false);
      drawer.render(list, Rect(0, 0, kW, kH), Rect(0, 0, kW, kH));
      out.drawCalls = drawer.drawCalls();
      out.unblendedCopies = drawer.unblendedCopies();
      out.coveredArea = drawer.coveredArea();
      out.hiddenQuads = drawer.hiddenQuads();
    }
    SDL_RenderFlush(r);
    out.frame.width = kW, out.frame.height = kH;
    out.frame.rgba.resize(size_t(kW) * kH * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < kH; ++y)
      std::memcpy(out.frame.rgba.data() + size_t(y) * kW * 4,
                  static_cast<const uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                  size_t(kW) * 4);
    SDL_UnlockSurface(surface);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return out;
  }

  // A 40 x 40 quad centred on (50, 50), turned by `degrees`, its corners'
  // alphas as given (bottom-left first).
  static void addSquare(DrawList& list, Texture* t, float degrees, Color3B tint,
                        std::array<uint8_t, 4> alpha) {
    const float c = std::cos(degrees * 3.14159265f / 180),
                s = std::sin(degrees * 3.14159265f / 180);
    const Vec2 offsets[4] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    DrawVertex corners[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 o = offsets[i];
      corners[i] = DrawVertex{Vec2(50 + o.x * c - o.y * s, 50 + o.x * s + o.y * c),
                              Color4B{tint.r, tint.g, tint.b, alpha[size_t(i)]}, uvs[i]};
    }
    list.addQuad(t, BlendMode::Alpha, corners);
  }
};

struct HiddenCase {
  const char* name;
  const char* file;  // null: a flat colour
  float rotation;
  std::array<uint8_t, 4> alpha;
  bool sent;
};

TEST_F(DrawSavingTest, NothingIsSentForAQuadThatShowsNoPixel) {
  constexpr std::array<uint8_t, 4> full{255, 255, 255, 255}, none{0, 0, 0, 0};
  const HiddenCase cases[] = {
      {"a visible picture is sent", "red.png", 0, full, true},
      {"a visible turned picture is sent", "red.png", 30, full, true},
      {"a fully transparent picture", "clear.png", 0, full, false},
      {"a fully transparent picture, turned", "clear.png", 30, full, false},
      {"a picture at alpha 0", "red.png", 0, none, false},
      {"a turned picture at alpha 0", "red.png", 30, none, false},
      {"a flat colour at alpha 0", nullptr, 30, none, false},
      {"one corner above 0 still shows", "red.png", 30, {0, 0, 1, 0}, true},
  };
  for (const HiddenCase& c : cases) {
    SCOPED_TRACE(c.name);
    Texture* t = c.file ? TextureCache::getInstance()->addImage(c.file) : nullptr;
    DrawList list;
    addSquare(list, t, c.rotation, Color3B{255, 255, 255}, c.alpha);
    EXPECT_EQ(draw(list).drawCalls > 0, c.sent);
  }
}

TEST_F(DrawSavingTest, AHiddenQuadBetweenTwoVisibleOnesKeepsTheirOrder) {
  writeSolid("white.png", 40, 40, Color4B{255, 255, 255, 255});
  Texture* white = TextureCache::getInstance()->addImage("white.png");
  DrawList list, withoutHidden;
  for (DrawList* l : {&list, &withoutHidden}) {
    addSquare(*l, white, 30, Color3B{255, 0, 0}, {255, 255, 255, 255});
    if (l == &list) addSquare(*l, white, 10, Color3B{0, 0, 255}, {0, 0, 0, 0});
    addSquare(*l, white, 30, Color3B{0, 255, 0}, {255, 255, 255, 255});
  }
  ASSERT_EQ(list.batches().size(), 1u);
  const Drawn d = draw(list);
  EXPECT_EQ(d.drawCalls, draw(withoutHidden).drawCalls);
  EXPECT_EQ(d.frame.at(50, 50), kGreen);
}

struct BlendCase {
  const char* name;
  const char* file;
  uint8_t opacity;
  BlendMode blend;
  bool unblended;
  Color4B middle;  // the centre pixel, over the blue floor
};

TEST_F(DrawSavingTest, OnlyOpaquePicturesAtFullStrengthSkipBlending) {
  const BlendCase cases[] = {
      {"opaque at full strength", "red.png", 255, BlendMode::Alpha, true, kRed},
      {"opaque at half strength", "red.png", 128, BlendMode::Alpha, false, {128, 0, 127, 255}},
      {"one pixel see-through", "almost.png", 255, BlendMode::Alpha, false, kRed},
      {"added light", "red.png", 255, BlendMode::Additive, false, {255, 0, 255, 255}},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->removeAllChildren();
    Sprite* s = add(c.file);
    s->setOpacity(c.opacity);
    s->setBlendMode(c.blend);
    const Drawn d = draw(true);
    EXPECT_EQ(d.unblendedCopies, c.unblended ? 1 : 0);
    const Color4B px = d.frame.at(50, 50);
    EXPECT_NEAR(px.r, c.middle.r, 1);
    EXPECT_NEAR(px.g, c.middle.g, 1);
    EXPECT_NEAR(px.b, c.middle.b, 1);
  }
}

TEST_F(DrawSavingTest, ATintedCopyKeepsItsTintAndItsEdges) {
  Sprite* s = add("red.png");
  s->setColor(Color3B{128, 128, 128});
  const Drawn d = draw(true);
  EXPECT_NEAR(d.frame.at(50, 50).r, 128, 1);
  EXPECT_EQ(d.frame.at(50, 50).b, 0);
  // The 40 x 40 picture centred at (50, 50): the floor shows just outside it.
  EXPECT_EQ(d.frame.at(29, 50), kBlue);
  EXPECT_EQ(d.frame.at(70, 50), kBlue);
  EXPECT_NEAR(d.frame.at(30, 50).r, 128, 1);
  EXPECT_NEAR(d.frame.at(69, 50).r, 128, 1);
}

TEST_F(DrawSavingTest, AScaledCopyReachingPastTheEdgesIsCutToWhatShows) {
  // Stripes four texels wide, scaled four times across and one and a half
  // down: 160 x 60 pixels centred on the 100 x 100 stage.
  writePicture("stripes.png", 40, 40, [](int x, int) {
    return (x / 4) % 2 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
  });
  Texture* t = TextureCache::getInstance()->addImage("stripes.png");
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
    const float uL = mirrored ? 1.f : 0.f, uR = mirrored ? 0.f : 1.f;
    const Color4B white{255, 255, 255, 255};
    const DrawVertex corners[4] = {{Vec2(-30, 20), white, Vec2(uL, 1)},
                                   {Vec2(130, 20), white, Vec2(uR, 1)},
                                   {Vec2(130, 80), white, Vec2(uR, 0)},
                                   {Vec2(-30, 80), white, Vec2(uL, 0)}};
    DrawList list;
    list.addQuad(t, BlendMode::Alpha, corners);
    const Drawn d = draw(list);
    EXPECT_NEAR(d.coveredArea, 0.6, 0.01);  // only the 100 x 60 that shows
    int wrong = 0;
    for (int x = 0; x < kW; ++x) {
      // Texel under the pixel's centre: 16 pixels a stripe, from x = -30.
      const int texel = int((float(x) + 0.5f + 30) / 4);
      const bool red = ((mirrored ? 39 - texel : texel) / 4) % 2 == 1;
      wrong += d.frame.at(x, 50) != (red ? kRed : kGreen);
    }
    // A pixel at a stripe's edge may round the other way.
    EXPECT_LE(wrong, 3);
    EXPECT_EQ(d.frame.at(50, 19), kBlack);
    EXPECT_EQ(d.frame.at(50, 81), kBlack);
  }
}

struct CoverCase {
  const char* name;
  const char* cover;  // drawn over a 20 x 20 red square at the centre
  uint8_t coverOpacity;
  float coverX;     // the 60 x 60 cover's centre
  bool coverFirst;  // drawn before the square instead
  bool hidden;
};

TEST_F(DrawSavingTest, WhatLiesWhollyUnderAnOpaquePictureDrawnLaterIsNotSent) {
  writeSolid("cover.png", 60, 60, kGreen);
  writePicture("cover_with_a_hole.png", 60, 60, [](int x, int y) {
    return x == 30 && y == 30 ? Color4B{0, 0, 0, 0} : kGreen;
  });
  writeSolid("square.png", 20, 20, kRed);
  const CoverCase cases[] = {
      {"wholly under", "cover.png", 255, 50, false, true},
      {"under a see-through cover", "cover.png", 200, 50, false, false},
      {"under a cover with a clear pixel", "cover_with_a_hole.png", 255, 50, false, false},
      {"reaching past the cover's edge", "cover.png", 255, 29, false, false},
      {"drawn after the cover", "cover.png", 255, 50, true, false},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->removeAllChildren();
    add("square.png");
    Sprite* cover = add(c.cover);
    cover->setPosition(Vec2(c.coverX, 50));
    cover->setOpacity(c.coverOpacity);
    if (c.coverFirst) cover->setLocalZOrder(-1);
    const Drawn d = draw();
    EXPECT_EQ(d.hiddenQuads, c.hidden ? 1 : 0);
    EXPECT_EQ(d.drawCalls == 1, c.hidden);  // the cover alone
    // Either way the picture is the one the scene makes.
    const Color4B middle = d.frame.at(50, 50);
    if (c.coverFirst) {
      EXPECT_EQ(middle, kRed);
    } else if (c.hidden) {
      EXPECT_EQ(middle, kGreen);
    }
  }
}

}  // namespace
