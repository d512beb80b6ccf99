// Whatever the scene's transform (a host's absurd view scale, a broken
// action), the renderer draws what is on screen exactly and hands the
// graphics library nothing it cannot handle.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/sprite.h"
#include "media_fixture.h"

using namespace engine;

namespace {

class HugeTransform : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    // 8 x 8: red on the left half, green on the right.
    writePicture("halves.png", 8, 8, [](int x, int) { return x < 4 ? kRed : kGreen; });
  }
  Sprite* add(Vec2 pos, float scale, float rotation = 0) {
    Sprite* s = Sprite::create("halves.png");
    s->setPosition(pos);
    s->setScale(scale);
    s->setRotation(rotation);
    scene_->addChild(s);
    return s;
  }
  static int countOf(const Frame& f, Color4B c) {
    int n = 0;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) n += f.at(x, y) == c;
    return n;
  }
};

constexpr Color4B kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255};

struct Case {
  const char* name;
  Vec2 pos;
  float scale, rotation;
  Color4B left, right;  // what the frame's left and right halves must show
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class HugeTransformCases : public HugeTransform, public ::testing::WithParamInterface<Case> {};

// A sprite blown up far past the window still shows the right part of
// itself: its middle line runs through the window's middle. (Much larger
// still, the software sampler's own precision decides which texel a pixel
// near the line gets.)
TEST_P(HugeTransformCases, OnlyTheVisiblePartIsDrawnAndItIsExact) {
  const Case c = GetParam();
  add(c.pos, c.scale, c.rotation);
  const Frame f = shot();
  EXPECT_EQ(at(f, 10, 50), c.left);
  EXPECT_EQ(at(f, 90, 50), c.right);
  EXPECT_EQ(at(f, 10, 5), c.left);
  EXPECT_EQ(at(f, 90, 95), c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, HugeTransformCases,
    ::testing::Values(
        Case{"Scale1e3", {50, 50}, 1e3f, 0, kRedPixel, kGreenPixel},
        Case{"Scale1e3HalfTurn", {50, 50}, 1e3f, 180, kGreenPixel, kRedPixel},
        Case{"Scale1e3Tilted", {50, 50}, 1e3f, 1, kRedPixel, kGreenPixel},
        Case{"FarCentreStillCovering", {-5e3f, 50}, 2e3f, 0, kGreenPixel, kGreenPixel}),
    [](const auto& info) { return std::string(info.param.name); });

// Past what a float can place to the pixel (the host's largest view
// scales), the window is still covered by the sprite's colours, but for a
// pixel at an edge where corners round, and nothing crashes.
TEST_F(HugeTransform, AbsurdScalesStillCoverTheWindow) {
  for (const float scale : {2147483648.0f, 999999999999.0f}) {
    for (const float turn : {0.0f, 33.0f, 90.0f}) {
      SetUp();
      add({50, 50}, scale, turn);
      const Frame f = shot();
      EXPECT_GE(countOf(f, kRed) + countOf(f, kGreen), f.width * f.height - f.width)
          << scale << " " << turn;
      TearDown();
    }
  }
}

TEST_F(HugeTransform, CornersThatAreNotNumbersDrawNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  add({50, 50}, std::nanf(""));
  add({inf, 50}, 4);
  add({50, 50}, inf);
  add({50, 50}, 1e38f)->setScaleY(1e38f);
  const Frame f = shot();
  // Overflowing corners are not numbers either: nothing at all is drawn.
  EXPECT_EQ(countOf(f, kBlack), f.width * f.height);
}

TEST_F(HugeTransform, ATameSceneIsUntouched) {
  add({50, 50}, 4);  // 32 x 32 around the middle
  const Frame f = shot();
  // 32 x 32 pixels, red then green (where the halves meet is the sampler's).
  EXPECT_EQ(countOf(f, kRed) + countOf(f, kGreen), 32 * 32);
  EXPECT_EQ(at(f, 36, 50), kRed);
  EXPECT_EQ(at(f, 63, 50), kGreen);
}

}  // namespace
