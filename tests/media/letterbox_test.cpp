// The picture keeps its shape in any window: a 4:3 design in a 16:9 window
// is drawn into the largest centred 4:3 rectangle, with dark bars beside it
// that take no touches; stretching is there only when asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprite.h"
#include "engine/touch.h"
#include "media_fixture.h"

using namespace engine;

namespace {

// Records the design point of every touch that reaches it.
struct TouchSpy : Layer {
  std::vector<Vec2> began;
  void ccTouchesBegan(TouchSet* s, Event*) override {
    began.push_back(s->anyObject()->getLocation());
  }
};

class LetterboxTest : public MediaTest {
 protected:
  static constexpr int kWinW = 1920, kWinH = 1080;

  void SetUp() override {
    MediaTest::SetUp();
    auto* d = Director::getInstance();
    d->setFrameSize(kWinW, kWinH);
    d->setDesignResolutionSize(1024, 768, ResolutionPolicy::EXACT_FIT);
    // A red disc 64 pixels across, drawn 4 times its size in the middle.
    writePicture("disc.png", 64, 64, [](int x, int y) {
      const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
      return dx * dx + dy * dy <= 32 * 32 ? kRed : Color4B{0, 0, 0, 0};
    });
    Sprite* disc = Sprite::create("disc.png");
    disc->setPosition(Vec2(512, 384));
    disc->setScale(4);
    scene_->addChild(disc);
  }

  // Width and height in window pixels of everything red in the frame.
  static Size redExtent(const Frame& f) {
    int x0 = f.width, x1 = -1, y0 = f.height, y1 = -1;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        if (f.at(x, y).r > 200 && f.at(x, y).g < 60) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    return x1 < 0 ? Size() : Size(float(x1 - x0 + 1), float(y1 - y0 + 1));
  }
};

TEST_F(LetterboxTest, ACircleStaysRoundAndTheBarsAreDark) {
  auto* d = Director::getInstance();
  d->setFitMode(FitMode::Letterbox);
  EXPECT_EQ(d->getViewRect(), Rect(240, 0, 1440, 1080));
  const Frame f = captureFrame(kWinW, kWinH);
  const Size disc = redExtent(f);
  // 256 design units at 1080 / 768 pixels each, across and up.
  EXPECT_NEAR(disc.width, 360, 2);
  EXPECT_NEAR(disc.height, 360, 2);
  for (const int x : {0, 120, 239, 1680, 1919}) EXPECT_EQ(f.at(x, 540), kBlack) << "bar at x " << x;
}

TEST_F(LetterboxTest, StretchFillsTheWindowAndSquashesTheCircle) {
  Director::getInstance()->setFitMode(FitMode::Stretch);
  const Size disc = redExtent(captureFrame(kWinW, kWinH));
  EXPECT_NEAR(disc.width, 256 * 1920.0 / 1024, 2);
  EXPECT_NEAR(disc.height, 256 * 1080.0 / 768, 2);
}

TEST_F(LetterboxTest, ATouchOnABarReachesNothingAndOneInsideIsMapped) {
  auto* d = Director::getInstance();
  d->setFitMode(FitMode::Letterbox);
  auto* spy = new TouchSpy();
  spy->init();
  spy->autorelease();
  spy->setTouchEnabled(true);
  scene_->addChild(spy);

  TouchDispatcher* touches = d->getTouchDispatcher();
  for (const Vec2 bar : {Vec2(10, 540), Vec2(1900, 100), Vec2(239, 1079)}) {
    touches->touchesBegan({{1, bar}});
    touches->touchesEnded({{1, bar}});
  }
  EXPECT_TRUE(spy->began.empty());

  touches->touchesBegan({{2, {960, 540}}});
  touches->touchesEnded({{2, {960, 540}}});
  touches->touchesBegan({{3, {240, 1080}}});  // the picture's bottom-left corner
  touches->touchesEnded({{3, {240, 1080}}});
  ASSERT_EQ(spy->began.size(), 2u);
  EXPECT_NEAR(spy->began[0].x, 512, 1e-3);
  EXPECT_NEAR(spy->began[0].y, 384, 1e-3);
  EXPECT_NEAR(spy->began[1].x, 0, 1e-3);
  EXPECT_NEAR(spy->began[1].y, 0, 1e-3);
}

// A window resized after launch keeps the design, re-fitted to its shape.
TEST_F(LetterboxTest, AResizedWindowIsFittedAgain) {
  auto* d = Director::getInstance();
  d->setFitMode(FitMode::Letterbox);
  d->setFrameSize(1024, 1024);
  EXPECT_EQ(d->getViewRect(), Rect(0, 128, 1024, 768));
  const Size disc = redExtent(captureFrame(1024, 1024));
  EXPECT_NEAR(disc.width, 256, 2);
  EXPECT_NEAR(disc.height, 256, 2);
}

}  // namespace
