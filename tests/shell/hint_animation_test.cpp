/*
 * Checks the hand, the ring and the tool pulse that point a player to the next step, by sampling
 * sprite position, scale and opacity at chosen moments. The fixture builds a play area and takes
 * the hints node and its two sprites from it. Hints take positions already multiplied by POSX and
 * POSY, and most take a delay during which the sprite must not be seen. Hand and ring run
 * independently, so starting or hiding one must leave the other as it was.
 */
#include <algorithm>

#include "ShellFixture.h"
#include "engine/sprite.h"
#include "shell/HintAnimation.h"

using engine::Vec2;

class HintAnimationTest : public ShellFixture {
 protected:
  // The design size is set before the play area is built, so the layout is made with the new
  // scales. The sprites belong to the play area and are only looked at here.
  void SetUp() override {
    ShellFixture::SetUp();
    setDesign(1280, 800);  // POSX 1.25, POSY 1.04: layout and per-axis scales differ
    startPlayArea();
    hints_ = playArea_->hintAnimation;
    hand_ = hints_->getHandHint();
    ring_ = hints_->getRoundHint();
  }
  HintAnimation* hints_ = nullptr;
  engine::Sprite* hand_ = nullptr;
  engine::Sprite* ring_ = nullptr;
};

TEST_F(HintAnimationTest, RingAfterHideStaysUnseenForItsDelayThenPulsesBetweenEightAndThreeTenths) {
  // Puts the ring into its hidden state first, so opacity 0 during the delay is checked from a
  // known start.
  hints_->HideRoundHint();
  const Vec2 p(400 * POSX, 300 * POSY);
  hints_->RoundHint(p, 0.3f);
  EXPECT_EQ(ring_->getZOrder(), 100000);
  EXPECT_EQ(ring_->getPosition(), p);
  advance(0.25f);
  EXPECT_EQ(ring_->getOpacity(), 0);

  advance(0.1f);
  EXPECT_EQ(ring_->getOpacity(), 255);
  advance(0.75f);  // the first shrink began unseen during the delay
  // Both start beyond any scale the ring can have, so the first sampled frame replaces them.
  float lo = 10, hi = 0;
  for (int i = 0; i < 180; ++i) {  // three seconds, about three cycles
    frame();
    lo = std::min(lo, ring_->getScaleX());
    hi = std::max(hi, ring_->getScaleX());
    EXPECT_EQ(ring_->getScaleX(), ring_->getScaleY());
  }
  EXPECT_NEAR(hi, 0.8f * LAYOUT_SCALE, 0.01);
  EXPECT_NEAR(lo, 0.3f * LAYOUT_SCALE, 0.01);
}

// The ring appears at 0.8 of the layout scale the moment its delay ends and
// shrinks from there; it does not grow out of a dot.
TEST_F(HintAnimationTest, RingAppearsAtEightTenthsAfterItsDelayAndShrinks) {
  hints_->HideRoundHint();
  hints_->RoundHint({400, 300}, 0.3f);
  const double t0 = now();
  int frames = 0;
  // The cap of 60 frames, about a second, makes a ring that never appears fail the checks below
  // instead of looping for ever.
  while (ring_->getOpacity() == 0 && frames++ < 60) {
    EXPECT_EQ(ring_->getScaleX(), 0) << "unseen and untouchable during the delay";
    frame();
  }
  EXPECT_NEAR(now() - t0, 0.3, 0.02);
  EXPECT_NEAR(ring_->getScaleX(), 0.8f * LAYOUT_SCALE, 0.02);
  float last = ring_->getScaleX();
  // 25 frames are about 0.42 s, still within the shrink. The further 0.1 s after the loop takes
  // the ring to its smallest scale.
  for (int i = 0; i < 25; ++i) {
    frame();
    EXPECT_LT(ring_->getScaleX(), last);
    last = ring_->getScaleX();
  }
  advance(0.1f);
  EXPECT_NEAR(ring_->getScaleX(), 0.3f * LAYOUT_SCALE, 0.02);
}

TEST_F(HintAnimationTest, SecondRingJumpsAndRestartsFromNothing) {
  hints_->RoundHint({100, 100}, 0);
  advance(0.7f);
  // Called in the middle of a pulse with no hide in between, so RoundHint itself has to drop the
  // old animation, move the ring and start again from scale 0.
  hints_->RoundHint({500, 300}, 0);
  EXPECT_EQ(ring_->getScaleX(), 0);
  EXPECT_EQ(ring_->getPosition(), Vec2(500, 300));
  frame();
  EXPECT_NEAR(ring_->getScaleX(), 0.8f * LAYOUT_SCALE, 0.02);
}

TEST_F(HintAnimationTest, OneWayHandSlidesWithFingerOffsetVanishesAndRestarts) {
  const float y = 458 * POSY;
  // The path names where the finger points, and the hand is placed 50 canvas units further right:
  // 468 becomes 518 and 568 becomes 618. The arguments at the ends are the delay of 0.2 s, a count
  // of -1 for endless, and 1 s for the slide.
  hints_->OneWayHintAnimation(0.2f, 468 * POSX, y, 568 * POSX, y, -1, 1);
  const Vec2 start(518 * POSX, y), end(618 * POSX, y);
  EXPECT_EQ(hand_->getPosition(), start);
  advance(0.15f);
  EXPECT_EQ(hand_->getOpacity(), 0);
  advance(0.1f);  // 0.25 s
  EXPECT_EQ(hand_->getOpacity(), 255);
  EXPECT_TRUE(hand_->isVisible());
  advance(0.45f);  // 0.7 s: halfway, no easing
  EXPECT_NEAR(hand_->getPositionX(), (start.x + end.x) / 2, 2);
  advance(0.55f);  // 1.25 s: slid, hidden, back at the start
  EXPECT_FALSE(hand_->isVisible());
  EXPECT_EQ(hand_->getPosition(), start);
  advance(0.2f);  // 1.45 s: shown again and sliding
  EXPECT_TRUE(hand_->isVisible());
  // An endless count keeps going long after.
  advance(30);
  EXPECT_GT(hand_->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, TwoWayHandSwingsUntilHiddenAndHidesLeaveTheOtherSpriteAlone) {
  hints_->RoundHint({300, 300}, 0);
  // Unlike the one-way hint this one adds no offset: the hand itself goes from x 100 to 300 in one
  // second and back in the next.
  hints_->TwoWayHintAnimation(0, 100, 200, 300, 200, -1, 1);
  advance(1.0f);
  EXPECT_NEAR(hand_->getPositionX(), 300, 1);
  advance(1.0f);
  EXPECT_NEAR(hand_->getPositionX(), 100, 1);
  advance(20);
  EXPECT_GT(hand_->getNumberOfRunningActions(), 0u);

  hints_->HideHint();
  EXPECT_EQ(hand_->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(hand_->getPosition(), Vec2(10000, 100000));
  EXPECT_EQ(hand_->getOpacity(), 0);
  EXPECT_EQ(ring_->getOpacity(), 255);
  EXPECT_GT(ring_->getNumberOfRunningActions(), 0u);

  // A count of 1 is one swing there and back, 2 s in all, so the 2.1 s below end with the hand at
  // rest.
  hints_->TwoWayHintAnimation(0, 100, 200, 300, 200, 1, 1);
  hints_->HideRoundHint();
  EXPECT_EQ(ring_->getPosition(), Vec2(10000, 100000));
  EXPECT_GT(hand_->getNumberOfRunningActions(), 0u);
  advance(2.1f);  // a finite count ends at the start of the path
  EXPECT_EQ(hand_->getPosition(), Vec2(100, 200));
}

TEST_F(HintAnimationTest, DelayedBlinkIsInvisibleUntilTheDelayAndThenTakesPerAxisScale) {
  hints_->BlinkHint({200, 200}, 0.5f);
  advance(0.4f);
  EXPECT_EQ(hand_->getScaleX(), 0);
  advance(0.2f);
  // The blink uses POSX and POSY separately, not LAYOUT_SCALE. With 1.25 against about 1.04, one
  // common scale would fail one of the two checks.
  EXPECT_FLOAT_EQ(hand_->getScaleX(), POSX);
  EXPECT_FLOAT_EQ(hand_->getScaleY(), POSY);
  EXPECT_GT(hand_->getOpacity(), 0);  // fading in
}

TEST_F(HintAnimationTest, ScalingEffectPulsesAndStoppingRestoresTheLayoutScale) {
  engine::Sprite* tool = engine::Sprite::create("Indication2.png");
  playArea_->addChild(tool, 200);
  hints_->StopScalingEffect(tool);  // never pulsing: still reset
  EXPECT_FLOAT_EQ(tool->getScaleX(), LAYOUT_SCALE);

  // Shows that the pulse works with fixed targets: if it multiplied the tool's own scale, the peak
  // would be near 3.3 and not 1.1 times the layout scale.
  tool->setScale(3);
  hints_->setScalingEffect(tool);
  advance(0.3f);
  EXPECT_NEAR(tool->getScaleX(), 1.1f * LAYOUT_SCALE, 0.01);
  advance(0.3f);
  EXPECT_NEAR(tool->getScaleX(), LAYOUT_SCALE, 0.01);
  // Stops part of the way through a pulse, where the scale is off its resting value and the reset
  // has something to do.
  advance(0.15f);
  hints_->StopScalingEffect(tool);
  EXPECT_FLOAT_EQ(tool->getScaleX(), LAYOUT_SCALE);
  EXPECT_EQ(tool->getNumberOfRunningActions(), 0u);
}
