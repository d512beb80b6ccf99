/*
 * Checks the table on which experiments run: ten slots whose drawers slide out with a tool and
 * back, the draw order of their parts, the overlays on top, the turning ring and the back key. A
 * test may change the screen size first, then calls startPlayArea, hands tools to setTool and
 * samples positions as time passes. A tool must already be a child of the play area when it is
 * given to setTool, which places it, moves it with the drawer and takes over its z-order. Slot
 * numbers wrap modulo ten.
 */
#include <cmath>

#include "ShellFixture.h"
#include "engine/audio.h"
#include "engine/sprite.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/SettingPanal.h"

using engine::Sprite;
using engine::Vec2;

namespace {
const std::string kDrawerSound = "STONE COME OUT IN FX.mp3";
}

class PlayAreaTest : public ShellFixture {
 protected:
  // The z given here is only a starting value, as setTool replaces it with that of the drawer.
  Sprite* addTool(int z = 500) {
    Sprite* tool = Sprite::create("Indication2.png");
    playArea_->addChild(tool, z);
    return tool;
  }
};

TEST_F(PlayAreaTest, SeveralToolsInOneFrameShareOneDrawerSoundAfterThreeTenths) {
  startPlayArea();
  const double t0 = now();
  for (unsigned slot : {0u, 3u, 6u}) playArea_->setTool(addTool(), {500, 400}, {600, 400}, slot);
  // Stops before the 0.3 s delay is over. The next 0.5 s covers the sound and the end of the
  // slide, which takes half a second.
  advance(0.25f);
  EXPECT_EQ(count("sfx", "file", kDrawerSound), 0u);
  advance(0.5f);
  ASSERT_EQ(count("sfx", "file", kDrawerSound), 1u);
  EXPECT_NEAR(timeOf("sfx", "file", kDrawerSound) - t0, 0.3, 0.02);
  // All three drawers opened together.
  for (unsigned slot : {0u, 3u, 6u})
    EXPECT_EQ(playArea_->drawer(slot)->getPosition(), playArea_->openPosition(slot)) << slot;
}

TEST_F(PlayAreaTest, CloseToolSoundsAtOnceAndReturnsTheDrawer) {
  startPlayArea();
  playArea_->setTool(addTool(), {0, 0}, {100, 100}, 2);
  advance(1);
  // Counted once the opening has made its own sound, so the one extra sound has to come from
  // closeTool.
  const size_t before = count("sfx", "file", kDrawerSound);
  playArea_->closeTool(2);
  EXPECT_EQ(count("sfx", "file", kDrawerSound), before + 1);
  advance(0.55f);
  EXPECT_EQ(playArea_->drawer(2)->getPosition(), playArea_->closedPosition(2));
}

TEST_F(PlayAreaTest, DrawersSlideTowardsTheMiddleAndSlotsWrapModuloTen) {
  setDesign(1280, 800);  // POSX 1.25: the travel is in layout units
  startPlayArea();
  struct Case {
    unsigned slot, drawer;
    // Slot 11 means drawer 1 and slot 29 means drawer 9. Drawers 0 to 4 are on the left and move
    // right, 5 to 9 are on the right and move left. At POSX 1.25 the 100 units become 125, so 62.5
    // are expected halfway through.
    float dx;
  } cases[] = {{11, 1, 100}, {5, 5, -100}, {4, 4, 100}, {29, 9, -100}};
  for (const Case& c : cases) {
    Sprite* tool = addTool();
    Sprite* d = playArea_->drawer(c.drawer);
    // Read before setTool, while the drawer is still at its closed place.
    const Vec2 closed = d->getPosition();
    EXPECT_EQ(playArea_->setTool(tool, {10, 20}, {300, 200}, c.slot), tool);
    EXPECT_EQ(tool->getPosition(), Vec2(10, 20)) << c.slot;
    advance(0.25f);
    EXPECT_NEAR(d->getPositionX(), closed.x + c.dx * POSX / 2, 2) << c.slot;  // no easing
    advance(0.3f);
    EXPECT_NEAR(d->getPositionX(), closed.x + c.dx * POSX, 0.01) << c.slot;
    EXPECT_EQ(d->getPositionY(), closed.y) << c.slot;
    EXPECT_EQ(tool->getPosition(), Vec2(300, 200)) << c.slot;
  }
}

TEST_F(PlayAreaTest, SlotPartsFormTheZOrderChainAndToolsTakeTheDrawersZ) {
  startPlayArea();
  // Slot i has its back at 20 - i, its front at 49 - 2i and its drawer at 48 - 2i. Each drawer so
  // lies directly under its own front, and above the front of the next slot.
  const int back[] = {20, 19, 18, 17, 16, 15, 14, 13, 12, 11};
  const int front[] = {49, 47, 45, 43, 41, 39, 37, 35, 33, 31};
  const int drawer[] = {48, 46, 44, 42, 40, 38, 36, 34, 32};
  for (unsigned i = 0; i < 10; ++i) {
    EXPECT_EQ(playArea_->slotBack(i)->getZOrder(), back[i]) << i;
    EXPECT_EQ(playArea_->slotFront(i)->getZOrder(), front[i]) << i;
    // The drawer table has nine entries, so index 9 must not be read from it.
    if (i < 9) {
      EXPECT_EQ(playArea_->drawer(i)->getZOrder(), drawer[i]) << i;
    }
  }
  // One tool starts above its drawer's z and the other below, so setTool has to lower the first to
  // 48 and raise the second to 32.
  Sprite* viaTop = addTool(700);
  Sprite* viaLowRight = addTool(3);
  playArea_->setTool(viaTop, {}, {}, 0);
  playArea_->setTool(viaLowRight, {}, {}, 8);
  EXPECT_EQ(viaTop->getZOrder(), 48);
  EXPECT_EQ(viaLowRight->getZOrder(), 32);
  // Above its drawer in draw order, even at the same z-order.
  EXPECT_GT(viaTop->getOrderOfArrival(), playArea_->drawer(0)->getOrderOfArrival());
}

TEST_F(PlayAreaTest, OverlaysAndFrameSitWhereExperimentsExpectThem) {
  startPlayArea();
  EXPECT_EQ(playArea_->settingPanal->getZOrder(), 1316134913);
  EXPECT_EQ(playArea_->hintAnimation->getZOrder(), 10000);
  EXPECT_EQ(playArea_->particleSetup->getZOrder(), 10000);
  EXPECT_EQ(playArea_->settingPanal->getParent(), playArea_);
  EXPECT_EQ(var_which_class, 10);
  EXPECT_EQ(count("host", "method", "mainScreenFalse"), 1u);
}

TEST_F(PlayAreaTest, WideScreenPushesSlotsOutwardsAndLeavesTablePicturesUnscaled) {
  useWideScreen();
  startPlayArea();
  // 44 / 5 = 8 design units outwards, after scaling the canvas x.
  EXPECT_NEAR(playArea_->closedPosition(0).x, 38 * POSX - 8, 1e-4);
  // The right-hand column is pushed the other way, hence plus 8 here and minus 8 for slot 0.
  EXPECT_NEAR(playArea_->closedPosition(7).x, 990 * POSX + 8, 1e-4);
  EXPECT_NEAR(playArea_->closedPosition(3).y, 170 * POSY, 1e-4);
  EXPECT_FLOAT_EQ(playArea_->drawer(3)->getScaleX(), POSX);
  EXPECT_FLOAT_EQ(playArea_->drawer(3)->getScaleY(), POSY);
  int unscaled = 0;
  for (engine::Node* child : playArea_->getChildren())
    if ((child->getZOrder() == 1 || child->getZOrder() == 1316134912) && child->getScaleX() == 1 &&
        child->getScaleY() == 1)
      ++unscaled;
  EXPECT_EQ(unscaled, 2);

  // Touches are kept in the frame the tools are tested in, not the canvas.
  tap(500, 400);
  EXPECT_NEAR(playArea_->lastTouch().x, 500 * POSX, 0.5);
  EXPECT_NEAR(playArea_->lastTouch().y, 400 * POSY, 0.5);
}

TEST_F(PlayAreaTest, RingsTurnClockwiseOneTurnIn140Seconds) {
  startPlayArea();
  engine::Node* ring = nullptr;
  for (engine::Node* child : playArea_->getChildren())
    if (child->getZOrder() == 3) ring = child;
  ASSERT_NE(ring, nullptr);
  // A quarter of the 140 s turn, so 90 degrees. After 175 s the angle may have grown to 450, which
  // fmod brings back to 90.
  advance(35);
  EXPECT_NEAR(std::fmod(ring->getRotation(), 360.0f), 90, 1);
  advance(140);  // a second turn, not a stop
  EXPECT_NEAR(std::fmod(ring->getRotation(), 360.0f), 90, 1);
}

TEST_F(PlayAreaTest, BackKeyStopsEffectsAndShowsTheLevelScreenWithoutFade) {
  startPlayArea();
  // Music is started so that the check for no music_stop event has something to catch: the back
  // key ends effects but lets the music play on.
  engine::AudioEngine::getInstance()->playBackgroundMusic("Screen 1.mp3", true);
  back();
  EXPECT_EQ(count("sfx_stop_all"), 1u);
  EXPECT_EQ(count("music_stop"), 0u);
  frame();
  EXPECT_FALSE(engine::Director::getInstance()->isFading());
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
}
