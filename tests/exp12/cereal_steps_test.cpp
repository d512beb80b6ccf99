// The breakfast-cereal experiment played as the child plays it: what each
// placed tool sets going, how the flake falls and floats, and how the
// magnet's strokes over the water lead to the final burst.
#include "CerealFixture.h"
#include "engine/actions.h"
#include "frame/GameGlobals.h"
#include "shell/HintAnimation.h"
#include "shell/PlayArea.h"

using engine::Vec2;

namespace {

// Sounds when a drawer closes, so counting it tells how many closings a step has caused.
constexpr const char* kDrawer = "STONE COME OUT IN FX.mp3";

TEST_F(CerealFixture, TheDrawersOfferTheBowlBoxAndMagnetDimmedAndTheBowlPulsesAfterItsCue) {
  start();
  // Stops between the start of the bowl's cue at 2.2 s and the moment the bowl is offered, which
  // the 0.2 s further down steps over.
  advance(2.4f);
  // -1 means that no tool is on offer yet.
  EXPECT_EQ(scene_->getNextTool(), -1);
  const struct {
    int icon;
    Vec2 at;
  } offered[] = {{Scene12::kBowlIcon, {130, 560}},
                 {Scene12::kBoxIcon, {888, 370}},
                 {Scene12::kMagnetIcon, {133, 190}}};
  for (const auto& o : offered) {
    SCOPED_TRACE(o.icon);
    EXPECT_EQ(scene_->icon(o.icon)->getPosition(), o.at);
    // Icons wait at opacity 150 and go to 255 when their turn comes, as the bowl's does below.
    EXPECT_EQ(scene_->icon(o.icon)->getOpacity(), 150);
    EXPECT_EQ(scene_->icon(o.icon)->getChildren().size(), 1u) << "its shadow";
  }
  // Zero width keeps this icon out of sight until the magnet has been placed.
  EXPECT_EQ(scene_->icon(Scene12::kMagnetAboveBowl)->getScaleX(), 0);
  // Nothing can be taken before the bowl's cue.
  tap(130, 560);
  EXPECT_EQ(count("tap button.mp3"), 0u);
  advance(0.2f);
  EXPECT_EQ(scene_->getNextTool(), 0);
  EXPECT_EQ(scene_->icon(Scene12::kBowlIcon)->getOpacity(), 255);
  EXPECT_GT(scene_->icon(Scene12::kBowlIcon)->getNumberOfRunningActions(), 0u);
  // These are times on the virtual clock itself, not distances from a noted t, so they count from
  // the start of the test.
  EXPECT_NEAR(sfxAt("let's learn a new experiment.mp3"), 0.2, 0.02);
  EXPECT_NEAR(sfxAt("take a bowl filled with water .mp3"), 2.2, 0.02);
}

TEST_F(CerealFixture, EachPlacedToolClosesItsDrawerAndOffersTheNext) {
  playTo(0);
  // Noted again before each placing, so every count covers one step only.
  double t = now();
  placeBowl();
  EXPECT_EQ(scene_->tool(1)->getPosition(), scene_->getBowlPoint());
  EXPECT_TRUE(scene_->getPlacedBowl()->isVisible());
  EXPECT_EQ(scene_->getNextTool(), 1);
  EXPECT_EQ(scene_->icon(Scene12::kBoxIcon)->getOpacity(), 255);
  EXPECT_EQ(count(kDrawer, t), 1u);
  advance(0.6f);
  // sfxAt gives -1 for a sound that never played, so a positive time is proof that it did.
  EXPECT_GT(sfxAt("take a piece of conflake .mp3", t), 0);

  t = now();
  dropFlake();
  EXPECT_EQ(scene_->getCurrentTool(), Scene12::kBusy);
  // The step does not advance on the drop: the next tool stays 1 and the scene busy until the
  // flake has settled.
  EXPECT_EQ(scene_->getNextTool(), 1);
  advance(5.7f);
  EXPECT_EQ(count(kDrawer, t), 0u) << "the box's drawer waits for the flake to settle";
  // The two waits bracket the change: nothing at 5.7 s after the drop, drawer closed and magnet
  // offered by 5.9 s.
  advance(0.2f);
  EXPECT_EQ(count(kDrawer, t), 1u);
  EXPECT_EQ(scene_->getNextTool(), 2);
  EXPECT_EQ(scene_->getCurrentTool(), Scene12::kNothing);
  EXPECT_FALSE(scene_->icon(Scene12::kBoxIcon)->isVisible());

  t = now();
  placeMagnet();
  // Drawer 3 is closed twice: once by the placing, once by the stage.
  EXPECT_EQ(count(kDrawer, t), 2u);
  EXPECT_EQ(scene_->getStage(), 3);
  EXPECT_EQ(scene_->getNextTool(), 3);
  // The dragged magnet vanishes and the icon above the bowl takes over; from there it is picked up
  // as tool 4.
  EXPECT_FALSE(scene_->tool(3)->isVisible());
  EXPECT_GT(scene_->icon(Scene12::kMagnetAboveBowl)->getScaleX(), 0);
  EXPECT_GT(sfxAt("try and move it .mp3", t), 0);
}

TEST_F(CerealFixture, TheFlakeFallsOntoTheWaterAndFloatsThere) {
  playTo(1);
  dropFlake();
  engine::Sprite* flake = scene_->tool(2);
  EXPECT_EQ(flake->getZOrder(), 50);
  // Falls for about 1 s; the splash shows on landing and is gone 0.6 s later.
  advance(1.0f);
  EXPECT_TRUE(scene_->getSplash()->isVisible());
  advance(0.6f);
  EXPECT_FALSE(scene_->getSplash()->isVisible());
  // 250 down and 40 back up: on the water surface, give or take its bob.
  EXPECT_NEAR(flake->getPositionY(), 607 - 210, 6);
  EXPECT_TRUE(scene_->getWaterArea()->getBoundingBox().containsPoint(flake->getPosition()));
  advance(4.0f);
  // Now 5.6 s after the drop, so the floating has not carried the flake off the surface.
  EXPECT_NEAR(flake->getPositionY(), 397, 6);
}

// The flake still bobs and drifts when the magnet comes; it must follow
// the magnet all the same, not be pulled back to where it floated.
TEST_F(CerealFixture, TheFlakeFollowsTheMagnetWhileItStillFloats) {
  playTo(3);
  strokeMagnet(30);
  EXPECT_GT(scene_->tool(2)->getNumberOfRunningActions(), 0u) << "still floating";
  // Frames without a move: a float still pulling the flake to its old place would show here. They
  // must not raise the count either, which stays at 30.
  for (int i = 0; i < 3; ++i) frame();
  const Vec2 magnet = scene_->tool(4)->getPosition();
  EXPECT_NEAR(scene_->tool(2)->getPositionX(), magnet.x, 1.0f);
  // The flake hangs 100 below the magnet; the wider margin in height leaves room for its bob.
  EXPECT_NEAR(scene_->tool(2)->getPositionY(), magnet.y - 100, 6.0f);
  EXPECT_EQ(scene_->getStirCount(), 30);
}

TEST_F(CerealFixture, StrokesSpreadOverTwoDragsCompleteTheExperiment) {
  playTo(3);
  strokeMagnet(100);
  EXPECT_EQ(scene_->getStirCount(), 100);
  double t = now();
  lift();
  // Just past the 0.3 s flight back to the place above the bowl.
  advance(0.35f);
  EXPECT_EQ(count("put.mp3", t), 1u);
  EXPECT_TRUE(scene_->icon(Scene12::kMagnetAboveBowl)->isVisible());
  EXPECT_FALSE(scene_->tool(4)->isVisible());
  EXPECT_EQ(scene_->getStirCount(), 100) << "lifting the finger keeps the count";

  t = now();
  // Brings the count to 149, one short of the end, so the closing words must not have played yet.
  strokeMagnet(49);
  EXPECT_EQ(count("you'll observe that the conflake gets attracted to the magnet .mp3", t), 0u);
  strokeMagnet(1);
  EXPECT_EQ(scene_->getStirCount(), 150);
  const double done =
      sfxAt("you'll observe that the conflake gets attracted to the magnet .mp3", t);
  // Stops the test if the words never played, since the times below are measured from done.
  ASSERT_GT(done, 0);
  EXPECT_EQ(scene_->getCurrentTool(), Scene12::kBusy);
  EXPECT_FALSE(scene_->isTouchEnabled());
  lift();
  advance(0.4f);
  // Lifting after the end does not send the magnet back to its icon: it stays at the drop point
  // and the icon stays hidden.
  EXPECT_EQ(scene_->tool(4)->getPosition(), scene_->getDropPoint());
  EXPECT_FALSE(scene_->icon(Scene12::kMagnetAboveBowl)->isVisible());
  advanceTo(done + 4.05);
  // Stays -1 if no burst is found, which fails the check below; with several, the last one counts.
  double burst = -1;
  for (const auto& e : events_)
    if (e.event.name() == "particle" && e.has("file", "FizzbenchFullPrtcl.plist")) burst = e.t;
  EXPECT_NEAR(burst - done, 4.0, 0.02);
}

TEST_F(CerealFixture, MovesOffTheWaterOrAwayFromTheFlakeDoNotCount) {
  playTo(3);
  touchDown(512, 607);
  // High above the flake: it is out of the magnet's pull.
  for (float x = 512; x < 600; x += 4) {
    frame();
    touchMove(x, 560);
  }
  EXPECT_EQ(scene_->getStirCount(), 0);
  EXPECT_TRUE(scene_->tool(4)->isVisible());
  EXPECT_FALSE(scene_->icon(Scene12::kMagnetAboveBowl)->isVisible());
  touchUp(600, 560);
}

TEST_F(CerealFixture, OnTheWideScreenTheSceneStandsFurtherRightAndPlaysTheSame) {
  // Must come before playTo, because the drags add shift_ to their coordinates and the scene is
  // built for the chosen profile.
  useWideScreen();
  playTo(3);
  // shift_ is this 44 divided by POSX, which turns the layer's offset into the canvas units the
  // touches use.
  EXPECT_EQ(scene_->getPositionX(), 44);
  EXPECT_EQ(scene_->getStage(), 3);
  strokeMagnet(150);
  EXPECT_EQ(scene_->getStirCount(), 150);
  lift();
}

}  // namespace
