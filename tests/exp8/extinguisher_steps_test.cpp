// The extinguisher experiment's steps on the virtual clock: the candles set
// in a row, the lighter tapped and dragged, the jar and its two spoonfuls,
// the vinegar and the foam, the jar of gas over each candle, the final burst.
#include <string>
#include <vector>

#include "ExtinguisherFixture.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher_Tables.h"
#include "shell/HintAnimation.h"

using engine::Vec2;
using extinguisher::moveFor;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kDrawer = "STONE COME OUT IN FX.mp3";
constexpr const char* kSmallBurst = "BlueGray_Explosion_Particle.plist";

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class ExtinguisherSteps : public ExtinguisherFixture {};

// Plays moves 0 to 3 and checks after each one that the candle stands in the row, its panel is
// gone, its drawer is shut and the next panel is lit.
TEST_F(ExtinguisherSteps, CandlesGoIntoTheRowInOrderEachClosingItsDrawer) {
  start();
  advance(1.55f);
  EXPECT_EQ(scene_->panel(0)->getOpacity(), 255);  // the first candle is offered at 1.5 s
  for (int i = 1; i < 4; ++i) EXPECT_EQ(scene_->panel(i)->getOpacity(), 150);
  // At 1.55 s the candle is already lit but touches are still off. They come on with the narration
  // at 1.6 s, so the next 0.1 s crosses that moment.
  EXPECT_FALSE(scene_->isTouchEnabled());
  advance(0.1f);
  EXPECT_NEAR(sfxAt("take some candles.mp3"), 1.6, 0.02);
  EXPECT_TRUE(scene_->isTouchEnabled());

  // The drawer of each candle panel by index: candles 0 and 1 use drawers 1 and 2, candles 2 and 3
  // use drawers 6 and 7.
  const unsigned slots[4] = {1, 2, 6, 7};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Taken before the move, so that the searches below find this candle's sounds and burst and
    // not those of the candle before it.
    const double before = now();
    play(*moveFor(i));
    const double put = sfxAt(kPut, before);
    ASSERT_GT(put, 0);
    EXPECT_EQ(scene_->getStepCounter(), i + 1);
    EXPECT_NEAR(sfxAt(kDrawer, before), put, 0.001);  // its drawer closes at once
    // Long enough for the squash to end and for the latest event checked here, the narration 0.52
    // s after the second candle is put down.
    advance(0.6f);
    engine::Sprite* candle = scene_->tableCandle(i);
    EXPECT_FLOAT_EQ(candle->getScaleX(), 1);  // squashed into view
    // The row starts at x 320 with 130 between candles, so candle 3, the rightmost, stands at x
    // 710.
    EXPECT_EQ(candle->getPosition(), Vec2(320 + 130.0f * i, 215));
    EXPECT_EQ(scene_->panel(i)->getScaleX(), 0);
    EXPECT_EQ(scene_->getPlayArea()->drawer(slots[i])->getPosition(),
              scene_->getPlayArea()->closedPosition(slots[i]));
    EXPECT_NEAR(particleTime(kSmallBurst, before) - put, 0.1, 0.02);
    EXPECT_EQ(particleAt(kSmallBurst, before), candle->getPosition());
    if (i < 3) {
      EXPECT_EQ(scene_->panel(i + 1)->getOpacity(), 255);  // the next candle is offered
    }
    if (i == 1) {
      EXPECT_NEAR(sfxAt("arrange them in a row .mp3", before) - put, 0.52, 0.02);
    }
  }
  EXPECT_EQ(scene_->panel(Phase8_HowtoMakeaFireExtinguisher::kLighterPanel)->getOpacity(), 255);
}

// Starts with all four candles in the row. Move 4 puts the lighter on the table, a tap lights
// candle 3, and moves 6 to 8 light candles 2, 1 and 0.
TEST_F(ExtinguisherSteps, TheLighterLightsCandleThreeByATapAndTheOthersByDragsRightToLeft) {
  playTo(4);
  const double before = now();
  play(*moveFor(4));
  const double put = sfxAt(kPut, before);
  engine::Sprite* lighter = scene_->getLighter();
  EXPECT_EQ(scene_->getStepCounter(), 5);
  EXPECT_EQ(lighter->getTag(), 1);
  EXPECT_EQ(lighter->getPosition(), Vec2(810, 395));
  EXPECT_EQ(particleAt(kSmallBurst, before), Vec2(785, 377));
  advance(0.7f);
  EXPECT_NEAR(sfxAt("with the help of the gas lighter ignite the candles .mp3", before) - put, 0.52,
              0.02);

  // A tap strikes the lighter; candle 3 catches a second later.
  tap(810, 395);
  const double struck = sfxAt("lighter.mp3", before);
  ASSERT_GT(struck, 0);
  // The index stays at -1 during the tap's strike and becomes 1 once candle 3 burns and step 6
  // begins.
  EXPECT_EQ(scene_->getLightingIndex(), -1);
  EXPECT_TRUE(scene_->getLighterFlame()->isVisible());
  // The two waits bracket the one-second delay: still dark about 0.9 s after the strike, lit by
  // about 1.1 s.
  advance(0.9f);
  EXPECT_FALSE(scene_->flame(3)->isVisible());
  advance(0.2f);
  EXPECT_TRUE(scene_->flame(3)->isVisible());
  EXPECT_TRUE(shows(scene_->tableCandle(3), "phase8_movecandle2.png"));
  advance(0.2f);
  EXPECT_EQ(scene_->getStepCounter(), 6);
  EXPECT_EQ(scene_->getLightingIndex(), 1);

  // Dragged, burning, to candles 2, 1 and 0.
  struct Lit {
    int candle;
    // Where the lighter comes to rest after the drop, and where the small burst plays for it; the
    // two points differ.
    Vec2 placed, burst;
  };
  const Lit lit[3] = {
      {2, {680, 395}, {583, 319}}, {1, {550, 395}, {480, 319}}, {0, {430, 395}, {310, 319}}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Lit& l = lit[k];
    const double from = now();
    play(*moveFor(6 + k));
    EXPECT_EQ(lighter->getPosition(), l.placed);
    EXPECT_EQ(particleAt(kSmallBurst, from), l.burst);
    // Looks only at the candles left of the target, since those to the right already burn. For
    // candle 0 the loop has nothing to check.
    for (int c = 0; c < l.candle; ++c) EXPECT_FALSE(scene_->flame(c)->isVisible()) << c;
    // A dragged lighter already burns, so the flame shows within 0.25 s instead of the tap's full
    // second. The candle's own picture is checked later, 1.05 s after the move.
    advance(0.25f);
    EXPECT_TRUE(scene_->flame(l.candle)->isVisible());
    advance(0.8f);
    EXPECT_TRUE(shows(scene_->tableCandle(l.candle), "phase8_movecandle2.png"));
  }
  // All four burn: the lighter goes and the jar, soda and vinegar come out.
  EXPECT_EQ(scene_->getStepCounter(), 9);
  // A horizontal scale of 0 is how these tests recognise a tool that has been put away; the
  // visible flag is not consulted.
  EXPECT_EQ(lighter->getScaleX(), 0);
  using P = Phase8_HowtoMakeaFireExtinguisher;
  EXPECT_EQ(scene_->panel(P::kJarPanel)->getOpacity(), 255);
  EXPECT_EQ(scene_->panel(P::kJarPanel)->getPosition(), Vec2(150, 570));
  // The jar comes out of drawer 1, which candle 0 used earlier, and has to share that drawer's
  // depth.
  EXPECT_EQ(scene_->panel(P::kJarPanel)->getZOrder(),
            scene_->getPlayArea()->drawer(1)->getZOrder());
  // The jar now waits almost exactly where candle 0's panel was, so the old panel must be well out
  // of the way.
  EXPECT_GT(scene_->panel(0)->getPositionX(), 10000);  // the candle panels are parked
  // A sound that was not found gives a negative time, so any positive time means that it played.
  EXPECT_GT(sfxAt("take a jug.mp3", before), 0);
}

// Carries the first spoonful in small moves and checks the state while the finger is still down,
// then takes the spoon again for a second spoonful that needs two stops in one drag.
TEST_F(ExtinguisherSteps, ASuccessfulDropEndsTheDragSoTheSecondSpoonfulCanBeTaken) {
  playTo(10);
  using P = Phase8_HowtoMakeaFireExtinguisher;
  touchDown(160, 380);  // the box of baking soda
  EXPECT_EQ(scene_->getDragMode(), P::kFirstSpoonful);
  EXPECT_TRUE(shows(scene_->panel(P::kBakingSodaPanel), "phase8_panalbaking-soda-2.png"));
  const double before = now();
  // Moves the finger 24 right and 11.5 up per frame, from (160, 380) to at most (640, 610) at step
  // 20. It stops as soon as the put sound shows that a move has met the jar.
  for (int i = 1; i <= 20 && sfxAt(kPut, before) < 0; ++i) {
    frame();
    touchMove(160 + 24.0f * i, 380 + 11.5f * i);
  }
  ASSERT_GT(sfxAt(kPut, before), 0) << "the spoon never reached the jar";
  // The drop itself ends the drag, inside the move. A mode left set until the finger lifts would
  // still name the first spoonful.
  EXPECT_EQ(scene_->getDragMode(), P::kNoDrag);  // while the finger is still down
  EXPECT_EQ(scene_->getStepCounter(), 11);
  EXPECT_FALSE(scene_->isTouchEnabled());  // the spoon tips
  EXPECT_EQ(scene_->getSpoon()->getPosition(), Vec2(600, 650));
  // The finger lifts only after the drop, and this late release must not disturb the tipping spoon
  // or the step.
  touchUp(640, 610);
  advance(0.45f);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_FLOAT_EQ(scene_->getSpoon()->getRotation(), -3);
  EXPECT_NEAR(sfxAt("baking soda scoop.mp3", before) - sfxAt(kPut, before), 0.1, 0.02);
  advance(0.3f);
  EXPECT_EQ(scene_->spoonful(0)->getPosition(), Vec2(495, 415));  // in the jar
  EXPECT_EQ(scene_->getSpoon()->getTag(), 1);

  // The spoon is taken again, filled at the box and tipped over the jar.
  const size_t taps = count("sfx", "file", kTap);
  touchDown(600, 650);
  // One more tap sound shows that the spoon was really picked up anew, not carried on from the
  // first drag.
  EXPECT_EQ(count("sfx", "file", kTap), taps + 1);
  EXPECT_EQ(scene_->getDragMode(), P::kSecondSpoonful);
  frame();
  // This stop at the box only fills the spoon. The step stays at 11 until the next move brings it
  // over the jar.
  touchMove(250, 400);
  EXPECT_TRUE(scene_->spoonful(1)->isVisible());
  EXPECT_GT(sfxAt("baking soda pour.mp3", before), 0);
  EXPECT_TRUE(shows(scene_->panel(P::kBakingSodaPanel), "phase8_panalbaking-soda-3.png"));
  EXPECT_EQ(scene_->getStepCounter(), 11);  // the drag goes on
  frame();
  touchMove(640, 610);
  EXPECT_EQ(scene_->getStepCounter(), 12);
  EXPECT_EQ(scene_->spoonful(1)->getTag(), 2);
  EXPECT_EQ(scene_->getDragMode(), P::kNoDrag);
  EXPECT_FALSE(scene_->isTouchEnabled());
  touchUp(640, 610);
  advance(0.75f);
  // The second spoonful lies 10 units above the first, which rests at y 415.
  EXPECT_EQ(scene_->spoonful(1)->getPosition(), Vec2(495, 425));
  EXPECT_EQ(scene_->getSpoon()->getScaleX(), 0);  // spoon and box have done their work
  EXPECT_EQ(scene_->panel(P::kBakingSodaPanel)->getScaleX(), 0);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_EQ(scene_->panel(P::kVinegarPanel)->getOpacity(), 255);
}

// All times count from the drop of the vinegar, so how long the drag itself took does not matter.
TEST_F(ExtinguisherSteps, VinegarFoamsAndTheFoamSettlesOnTheSecondOfThreeCalls) {
  playTo(12);
  const double before = now();
  // This narration played while the road to step 12 was being played, so the search has to begin a
  // second before the mark.
  EXPECT_GT(sfxAt("take some vinegar and add it to the baking soda .mp3", before - 1), 0);
  play(*moveFor(12));
  const double drop = sfxAt(kPut, before);
  ASSERT_GT(drop, 0);
  EXPECT_EQ(scene_->getStepCounter(), 13);

  // Just before the pour, due at 1.8 s, the jar must still be empty; by 2.85 s the fill and the
  // foam are complete.
  advanceTo(drop + 1.75);
  EXPECT_EQ(scene_->getVinegarFill()->getPercentage(), 0);
  advanceTo(drop + 2.85);
  EXPECT_NEAR(sfxAt("vinegar pour in jar.mp3", before) - drop, 1.8, 0.02);
  EXPECT_FLOAT_EQ(scene_->getVinegarFill()->getPercentage(), 100);
  EXPECT_FLOAT_EQ(scene_->getFoam()->getScaleX(), 1);
  EXPECT_EQ(scene_->spoonful(0)->getScaleX(), 0);  // the soda has dissolved
  advanceTo(drop + 3.05);
  EXPECT_NEAR(particleTime(kSmallBurst, drop) - drop, 2.9, 0.02);
  EXPECT_NEAR(sfxAt("wait for sometime .mp3", before) - drop, 3.0, 0.02);

  advanceTo(drop + 4.05);  // first call: the foam thins
  EXPECT_EQ(scene_->getFoam()->getOpacity(), 225);
  EXPECT_EQ(scene_->getStepCounter(), 13);
  advanceTo(drop + 4.65);  // second call: the foam goes and the jar makes way
  // The step advances before the jar of gas can be used: its tag stays 0 and its scale 0 until the
  // third call, 0.6 s later.
  EXPECT_EQ(scene_->getStepCounter(), 14);
  EXPECT_EQ(scene_->getGasJug()->getTag(), 0);
  EXPECT_EQ(scene_->getGasJug()->getScaleX(), 0);
  advanceTo(drop + 5.25);  // third call: the jar of gas is offered
  EXPECT_NEAR(sfxAt("now take the jug near the candles.mp3", before) - drop, 5.2, 0.02);
  EXPECT_EQ(scene_->getGasJug()->getTag(), 1);
  EXPECT_EQ(scene_->getJarFront()->getScaleX(), 0);
  EXPECT_EQ(scene_->getFoam()->getOpacity(), 0);
  advanceTo(drop + 8);
  EXPECT_EQ(scene_->getStepCounter(), 14);  // and nothing more comes by itself
}

// Each of moves 14 to 17 puts out one candle. The checks follow the same timeline from each drop:
// tilt, flame out, jar upright, next step.
TEST_F(ExtinguisherSteps, TheJarOfGasPutsTheCandlesOutRightToLeftThenTheFinalBurst) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  playTo(14);
  struct Out {
    int candle;
    Vec2 placed, burst;
  };
  const Out outs[4] = {{3, {850, 330}, {707, 302}},
                       {2, {700, 330}, {574, 307}},
                       {1, {560, 330}, {447, 307}},
                       {0, {440, 330}, {315, 307}}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const Out& o = outs[k];
    const double before = now();
    play(*moveFor(14 + k));
    const double drop = sfxAt(kPut, before);
    ASSERT_GT(drop, 0);
    engine::Sprite* jug = scene_->getGasJug();
    EXPECT_EQ(jug->getPosition(), o.placed);
    // The smoke of the candle just put out lasts until the jar reaches the next one. The first
    // drop has no earlier candle, and candle 3 + 1 would be outside the row.
    if (k > 0) {
      EXPECT_FALSE(scene_->smoke(o.candle + 1)->isVisible());  // the last wisp is gone
    }
    advanceTo(drop + 1.1);
    EXPECT_TRUE(shows(jug, "phase8_move_jar-over-candle.png"));
    EXPECT_TRUE(scene_->flame(o.candle)->isVisible());
    advanceTo(drop + 1.55);
    EXPECT_FALSE(scene_->flame(o.candle)->isVisible());
    EXPECT_TRUE(scene_->smoke(o.candle)->isVisible());
    // The search starts 1.4 s after the drop, so a burst from the drop itself is not mistaken for
    // the one that marks the flame going out.
    EXPECT_EQ(particleAt(kSmallBurst, drop + 1.4), o.burst);
    for (int c = 0; c < o.candle; ++c) EXPECT_TRUE(scene_->flame(c)->isVisible()) << c;
    advanceTo(drop + 1.85);
    EXPECT_TRUE(shows(jug, "phase8_jug-strait.png"));
    advanceTo(drop + 2.85);
    EXPECT_EQ(scene_->getStepCounter(), 15 + k);
  }
  const double last = now();
  EXPECT_GT(sfxAt("you'll see all the candles blow of 1 by 1 .mp3", last - 0.2), 0);
  // No further drop follows candle 0, so here the last smoke has to clear by the end of the step
  // itself.
  EXPECT_FALSE(scene_->smoke(0)->isVisible());
  EXPECT_EQ(scene_->getGasJug()->getScaleX(), 0);
  // Stops just short of the ending, due about 5.01 s after the last step, to show that touches and
  // settings stay off while it is pending.
  advance(5.0f);
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_FALSE(settingsShown());
  advance(0.1f);
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - last, 5.01, 0.06);
  EXPECT_EQ(count("particle", "file", "FizzbenchFullPrtcl.plist"), 1u);
  advance(1.2f);
  bool popup = false;
  // The popup is recognised by its depth among the play area's direct children; one match is
  // enough.
  for (engine::Node* c : scene_->getPlayArea()->getChildren())
    popup |= c->getZOrder() == 1874919424;
  EXPECT_TRUE(popup);
}

}  // namespace
