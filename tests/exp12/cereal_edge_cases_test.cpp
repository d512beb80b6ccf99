// The breakfast-cereal experiment when the child does something else: a
// tool out of turn, a tool let go short of its place, touches while the
// scene is busy, the back key at any step, the app sent to the background.
#include <set>
#include <string>

#include "CerealFixture.h"
#include "frame/AppDelegate.h"
#include "shell/PlayArea.h"

using engine::Vec2;

namespace {

using Scene12 = Phase12_MagneticBreakFast;

// ------------------------------------------------------------------ out of turn

struct OutOfTurn {
  const char* name;
  int reached;  // next tool after playTo
  // Where the finger goes down; for every row the drag then ends at (512, 400) after 0.4 s.
  Vec2 touch;
};
// Each row pairs a stage with a touch whose turn has not come. In the last row the three drawer
// tools are already placed, so the touch lands on bare table, away from the magnet waiting at
// (512, 607).
const OutOfTurn kOutOfTurn[] = {
    {"BoxBeforeTheBowl", 0, {888, 370}},     {"MagnetBeforeTheBowl", 0, {133, 190}},
    {"MagnetBeforeTheFlake", 1, {133, 190}}, {"MagnetAboveTheBowlBeforeItIsPlaced", 2, {512, 607}},
    {"EmptyTable", 3, {300, 650}},
};

class OutOfTurnTouch : public CerealFixture, public ::testing::WithParamInterface<OutOfTurn> {};

TEST_P(OutOfTurnTouch, DoesNothing) {
  const OutOfTurn& c = GetParam();
  playTo(c.reached);
  // Taken after playTo, whose own drags also make pick-up sounds; the counts below then see only
  // the drag that follows.
  const double t = now();
  drag(c.touch.x, c.touch.y, 512, 400, 0.4f);
  advance(0.5f);
  EXPECT_EQ(count("tap button.mp3", t), 0u);
  EXPECT_EQ(count("put.mp3", t), 0u);
  // The scene must stay free, not busy, and keep waiting for the same tool, so a wrong touch
  // neither blocks nor skips a step.
  EXPECT_EQ(scene_->getCurrentTool(), Scene12::kNothing);
  EXPECT_EQ(scene_->getNextTool(), c.reached);
}

INSTANTIATE_TEST_SUITE_P(Touches, OutOfTurnTouch, ::testing::ValuesIn(kOutOfTurn),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ let go off target

struct LetGo {
  const char* name;
  int reached;
  Vec2 from, to;
  int icon;  // where the tool flies back to
};
const LetGo kLetGo[] = {
    {"BowlShortOfTheTable", 0, {130, 560}, {250, 600}, Scene12::kBowlIcon},
    {"FlakeShortOfTheBowl", 1, {888, 370}, {760, 300}, Scene12::kBoxIcon},
    {"MagnetShortOfTheRing", 2, {133, 190}, {250, 250}, Scene12::kMagnetIcon},
    {"MagnetAboveTheBowlOffTheWater", 3, {512, 607}, {560, 640}, Scene12::kMagnetAboveBowl},
};

class LetGoOffTarget : public CerealFixture, public ::testing::WithParamInterface<LetGo> {};

TEST_P(LetGoOffTarget, FliesBackToItsIconWithAPutAndCanBeTakenAgain) {
  const LetGo& c = GetParam();
  playTo(c.reached);
  // Tools are numbered one above the next-tool value: at 0 the bowl is tool 1, at 3 the magnet
  // taken from above the bowl is tool 4.
  const int k = c.reached + 1;
  const double t = now();
  drag(c.from.x, c.from.y, c.to.x, c.to.y, 0.3f);
  EXPECT_EQ(scene_->getCurrentTool(), Scene12::kBusy);
  advance(0.2f);
  tap(c.from.x, c.from.y);  // still flying back: not taken
  // The single tap sound belongs to the drag's own pick-up; a second would mean the tool was
  // caught in flight.
  EXPECT_EQ(count("tap button.mp3", t), 1u);
  advance(0.15f);
  EXPECT_EQ(count("put.mp3", t), 1u);
  // The put sounds on landing, after the 0.3 s drag and a 0.3 s flight. The waits of 0.2 and 0.15
  // s above step just past that moment.
  EXPECT_NEAR(sfxAt("put.mp3", t) - t, 0.3 + 0.3, 0.05);
  EXPECT_EQ(scene_->getCurrentTool(), Scene12::kNothing);
  EXPECT_FALSE(scene_->tool(k)->isVisible());
  // The hidden tool rests exactly on its icon, which shows in its stead, so the next pick-up
  // starts from the same spot.
  EXPECT_EQ(scene_->tool(k)->getPosition(), scene_->icon(c.icon)->getPosition());
  EXPECT_TRUE(scene_->icon(c.icon)->isVisible());
  if (k == 2) {
    EXPECT_GT(scene_->icon(c.icon)->getNumberOfRunningActions(), 0u) << "pulses again";
  }
  EXPECT_EQ(scene_->getNextTool(), c.reached);
  // Taken again and put in its place, the experiment goes on.
  touchDown(c.from.x, c.from.y);
  EXPECT_EQ(scene_->getCurrentTool(), k);
  touchUp(c.from.x, c.from.y);
}

INSTANTIATE_TEST_SUITE_P(Tools, LetGoOffTarget, ::testing::ValuesIn(kLetGo),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ touch locks

TEST_F(CerealFixture, TouchesWhileTheFlakeSettlesAndAfterTheStirringDoNothing) {
  playTo(1);
  const double dropped = now();
  dropFlake();
  // A round lasts its wait plus two 0.3 s drags, so touches begin about 0.2, 1.8 and 3.9 s after
  // the drop. The last ends near 4.5 s, while the flake is still settling.
  for (float wait : {0.2f, 1.0f, 1.5f}) {
    advance(wait);
    const double t = now();
    drag(133, 190, 512, 567, 0.3f);
    drag(888, 370, 512, 550, 0.3f);
    EXPECT_EQ(count("tap button.mp3", t), 0u) << "at " << t;
    EXPECT_EQ(scene_->getCurrentTool(), Scene12::kBusy);
  }
  // Counted from before the drop's drag: 0.6 s of dragging and the 5.9 s of settling that playTo
  // also allows, however long the rounds above took.
  advanceTo(dropped + 0.6 + 5.9);
  EXPECT_EQ(scene_->getNextTool(), 2);
  placeMagnet();
  advance(0.4f);
  // The 150th counted move ends the stirring. The drag below repeats the way strokeMagnet picks
  // the magnet up and lowers it, and must now stay silent.
  strokeMagnet(150);
  lift();
  const double t = now();
  drag(512, 607, 512, 497, 0.3f);
  advance(1);
  EXPECT_EQ(count("tap button.mp3", t), 0u);
  EXPECT_EQ(count("put.mp3", t), 0u);
}

// ------------------------------------------------------------------ back key

const std::set<std::string> kOwnSounds = {
    "let's learn a new experiment.mp3",
    "take a bowl filled with water .mp3",
    "take a piece of conflake .mp3",
    "flakes in water splash.mp3",
    "take a magnet .mp3",
    "try and move it .mp3",
    "you'll observe that the conflake gets attracted to the magnet .mp3",
    "put.mp3",
    "tap button.mp3",
    "STONE COME OUT IN FX.mp3",
};

// Back right after the move that brings next tool n (0..3); 4: while the
// flake falls; 5: after the stirring, before the final burst; 6: a tool in
// flight back to its drawer.
class BackKey : public CerealFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BackKey, LeavesForTheLevelScreenAndNothingOfTheExperimentRunsAfter) {
  const int s = GetParam();
  if (s <= 3) {
    playTo(s);
  } else if (s == 4) {
    playTo(1);
    dropFlake();
    advance(0.5f);
  } else if (s == 5) {
    playTo(3);
    strokeMagnet(150);
    lift();
    // The burst follows the last stroke by 4 s, so the back key after 1 s finds it still pending.
    advance(1);
  } else {
    playTo(1);
    // Let go short of the bowl, the flake needs 0.3 s to fly back, so the back key catches it at
    // the start of that flight.
    drag(888, 370, 760, 300, 0.3f);
  }
  // Leaving drops the running scene; the extra reference keeps the object alive for the checks
  // made on it afterwards.
  scene_->retain();
  back();
  frame();
  // Read one frame after the key, so sounds from the key press itself are not held against the
  // experiment.
  const double left = now();
  advance(1);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  using T = Scene12;
  // These are the scene's delayed steps; one left scheduled could still fire after the level
  // screen has taken over.
  for (auto pending : {&T::StartView, &T::SetMove, &T::MagnetStart, &T::ViewComplete})
    EXPECT_FALSE(scene_->isScheduled(pending));
  EXPECT_EQ(scene_->getNumberOfRunningActions(), 0u);
  // Longer than the waits used here, such as 5.9 s for the flake or 4 s for the burst, so a
  // leftover step would have time to show itself in the events.
  advance(12);
  for (const auto& e : events_) {
    if (e.t < left) continue;
    if (e.event.name() == "sfx") {
      EXPECT_FALSE(kOwnSounds.count(e.str("file"))) << e.json;
    }
    if (e.event.name() == "particle") {
      EXPECT_NE(e.str("file"), "BlueGray_Explosion_Particle.plist") << e.json;
      EXPECT_NE(e.str("file"), "FizzbenchFullPrtcl.plist") << e.json;
    }
  }
  // Pairs with the retain above. EXPECT checks do not leave the test when they fail, so this line
  // is still reached.
  scene_->release();
}

// The end of Range is exclusive: this runs steps 0 to 6.
INSTANTIATE_TEST_SUITE_P(Steps, BackKey, ::testing::Range(0, 7));

// ------------------------------------------------------------------ background

TEST_F(CerealFixture, TheFallingFlakeFreezesInTheBackgroundAndLandsAfterwards) {
  AppDelegate app;
  playTo(1);
  const double dropped = now();
  dropFlake();
  advance(0.7f);
  // The splash comes 1 s after the drop, so at 0.7 s the flake is still in the air.
  app.applicationDidEnterBackground();
  const Vec2 before = scene_->tool(2)->getPosition();
  const size_t sounds = eventsOf("sfx").size();
  advance(4);
  EXPECT_EQ(scene_->tool(2)->getPosition(), before) << "the flake fell in the background";
  EXPECT_EQ(eventsOf("sfx").size(), sounds) << "a sound started in the background";
  app.applicationWillEnterForeground();
  // With the 0.7 s before the pause this makes 2.2 s of running time, enough for the fall and the
  // rise back to the surface at 397.
  advance(1.5f);
  EXPECT_NEAR(scene_->tool(2)->getPositionY(), 397, 6);
  // The splash and the drawer come later by the pause.
  EXPECT_NEAR(sfxAt("flakes in water splash.mp3", dropped) - dropped, 0.6 + 1 + 4, 0.05);
  // The 0.6 s drag, 5.8 s until the magnet is offered, the 4 s pause and 0.1 s of margin.
  advanceTo(dropped + 0.6 + 5.8 + 4 + 0.1);
  EXPECT_EQ(scene_->getNextTool(), 2);
}

}  // namespace
