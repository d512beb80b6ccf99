// The copper dish experiment's step machine: which touches take a tool, the
// drops that happen while the finger still moves, tools let go off target,
// the salt, vinegar and water timelines, the counted rubbing and wiping, and
// the final burst.
#include <cmath>
#include <string>
#include <vector>

#include "CopperDishFixture.h"
#include "engine/audio.h"
#include "frame/GameGlobals.h"
#include "shell/ParticleSetup.h"

using engine::Vec2;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kSmallBurst = "BlueGray_Explosion_Particle.plist";

class CopperDish : public CopperDishFixture {};

TEST_F(CopperDish, TouchesWaitForTheWelcomeThenTheDishIsAskedFor) {
  start();
  EXPECT_EQ(count("let's do an interesting science experiment.mp3"), 1u);
  bool screenSent = false;
  for (const auto& e : eventsOf("analytics"))
    screenSent |= e.has("arg", "Fizzbench_Phase6_HowtoCleanaCopperPan");
  EXPECT_TRUE(screenSent);

  advance(2.3f);
  tap(kDishAt.x, kDishAt.y);  // touches are still off
  EXPECT_EQ(count(kTap), 0u);
  EXPECT_EQ(part(Copper::kDishButton)->getOpacity(), 150);

  advance(0.3f);
  EXPECT_NEAR(sfxAt("take a copper dish .mp3", 0), 2.5, 0.02);
  EXPECT_EQ(part(Copper::kDishButton)->getOpacity(), 255);
  for (Copper::Part p : {Copper::kSaltBowl, Copper::kWaterButton, Copper::kVinegarButton,
                         Copper::kSpongeButton, Copper::kPaperBoxButton})
    EXPECT_EQ(part(p)->getOpacity(), 150) << p;
  touchDown(kDishAt.x, kDishAt.y);
  EXPECT_EQ(count(kTap), 1u);
  EXPECT_EQ(scene_->getDragMode(), Copper::kDish);
}

// At every step every tool but the one asked for is dead to the touch.
TEST_F(CopperDish, ToolsTouchedOutOfTurnDoNothing) {
  struct Check {
    Stage after;
    int step;
    std::vector<Vec2> dead;
  };
  const std::vector<Check> checks = {
      {kStart, 1, {kBowlAt, kWaterAt, kVinegarAt, kSpongeAt, kNapkinsAt}},
      {kDishPlaced, 1, {kWaterAt, kVinegarAt, kSpongeAt, kNapkinsAt}},
      {kFirstSalt, 5, {kWaterAt, kVinegarAt, kSpongeAt, kNapkinsAt}},
      {kSecondSalt, 11, {kBowlAt, kWaterAt, kSpongeAt, kNapkinsAt}},
      {kVinegarOnTable, 11, {kBowlAt, kWaterAt, kSpongeAt, kNapkinsAt}},
      {kVinegarPoured, 13, {kBowlAt, kWaterAt, kVinegarAt, kNapkinsAt, kBottleOnTable}},
      {kFirstRub, 15, {kBowlAt, kVinegarAt, kSpongeAt, kNapkinsAt}},
      {kWaterPoured, 21, {kBowlAt, kWaterAt, kVinegarAt, kNapkinsAt}},
      {kSecondRub, 25, {kBowlAt, kWaterAt, kVinegarAt, kSpongeAt}},
      {kFirstWipe, 30, {kBowlAt, kWaterAt, kVinegarAt, kSpongeAt}},
      {kSecondWipe, 40, {kDishAt, kBowlAt, kWaterAt, kVinegarAt, kSpongeAt, kNapkinsAt}},
  };
  start();
  for (const Check& c : checks) {
    SCOPED_TRACE("after stage " + std::to_string(c.after));
    playStage(c.after);
    ASSERT_EQ(scene_->getStepCounter(), c.step);
    const double from = now();
    for (Vec2 p : c.dead) {
      drag(p.x, p.y, 520, 300, 0.2f);
      EXPECT_EQ(count(kTap, from) + count("salt scoop.mp3", from), 0u) << p.x << "," << p.y;
      EXPECT_EQ(scene_->getStepCounter(), c.step);
    }
  }
}

TEST_F(CopperDish, TheDishIsPutDownBeforeTheFingerLiftsAndSquashesIntoPlace) {
  start();
  advance(2.6f);
  touchDown(kDishAt.x, kDishAt.y);
  touchMove(300, 400);  // on the way: the hand follows 70 above the finger
  EXPECT_EQ(part(Copper::kHandWithDish)->getPosition(), Vec2(300, 470));
  EXPECT_FALSE(part(Copper::kDishButton)->isVisible());
  EXPECT_FALSE(settingsShown());
  EXPECT_EQ(scene_->getDragMode(), Copper::kDish);

  touchMove(532, 240);
  const double placed = now();
  EXPECT_EQ(count(kPut), 1u);
  EXPECT_EQ(scene_->getDragMode(), Copper::kNone);
  EXPECT_TRUE(settingsShown());
  EXPECT_FALSE(ringShown());
  EXPECT_GT(part(Copper::kHandWithDish)->getPositionX(), 10000);  // parked
  EXPECT_GT(part(Copper::kDishButton)->getPositionX(), 10000);
  touchUp(532, 240);
  EXPECT_EQ(count(kPut), 1u);  // lifting returns nothing

  // The clean dish, made at scale 0, comes up under the dirty one only
  // through the squash and stretch.
  EXPECT_FLOAT_EQ(part(Copper::kCleanDish)->getScaleX(), 0);
  advance(0.12f);
  EXPECT_GT(part(Copper::kCleanDish)->getScaleX(), 1.0f);
  EXPECT_LT(part(Copper::kCleanDish)->getScaleY(), 1.0f);
  advance(0.3f);
  for (Copper::Part p : {Copper::kCleanDish, Copper::kDirtyDish}) {
    EXPECT_TRUE(part(p)->isVisible());
    EXPECT_FLOAT_EQ(part(p)->getScaleX(), 1);
    EXPECT_FLOAT_EQ(part(p)->getScaleY(), 1);
  }
  double burstAt = 0;
  EXPECT_EQ(particleAt(kSmallBurst, placed, &burstAt), Vec2(521, 285));
  EXPECT_NEAR(burstAt - placed, 0.1, 0.02);
  EXPECT_NEAR(sfxAt("take some salt .mp3", placed) - placed, 0.1, 0.02);
  EXPECT_EQ(scene_->getStepCounter(), 1);
  EXPECT_EQ(part(Copper::kSaltBowl)->getOpacity(), 255);
  advance(0.6f);
  EXPECT_FALSE(drawerOpen(1));
  EXPECT_TRUE(drawerOpen(2));
}

// A tool let go before it met its target goes back where it came from, and
// its drawer button comes back a moment later to be taken again.
TEST_F(CopperDish, ToolsLetGoOffTargetGoBack) {
  struct Miss {
    Stage after;
    Vec2 from;
    Copper::Part carried, button;
    Vec2 home;
    int stepAfter;
  };
  const Miss misses[] = {
      {kStart, kDishAt, Copper::kHandWithDish, Copper::kDishButton, kDishAt, 1},
      {kDishPlaced, kBowlAt, Copper::kSpoon, Copper::kSaltBowl, {205, 400}, 1},
      {kFirstSalt, kBowlAt, Copper::kSpoon, Copper::kSaltBowl, {205, 400}, 5},
      {kSecondSalt, kVinegarAt, Copper::kVinegarBottle, Copper::kVinegarButton, kVinegarAt, 11},
      {kVinegarPoured, kSpongeAt, Copper::kMovingSponge, Copper::kSpongeButton, kSpongeAt, 13},
      {kFirstRub, kWaterAt, Copper::kHandWithWater, Copper::kWaterButton, kWaterAt, 15},
      {kWaterPoured, kSpongeAt, Copper::kMovingSponge, Copper::kSpongeButton, kSpongeAt, 21},
      {kSecondRub, kNapkinsAt, Copper::kPaper, Copper::kPaperBoxButton, kNapkinsAt, 25},
  };
  for (const Miss& m : misses) {
    SCOPED_TRACE("after stage " + std::to_string(m.after));
    TearDown();
    SetUp();
    start();
    playThrough(m.after);
    touchDown(m.from.x, m.from.y);
    ASSERT_NE(scene_->getDragMode(), Copper::kNone);
    touchMove(300, 600);  // far from every target
    const double released = now();
    touchUp(300, 600);
    EXPECT_NEAR(sfxAt(kPut, released), released, 1e-6);
    EXPECT_EQ(scene_->getDragMode(), Copper::kNone);
    EXPECT_FALSE(ringShown());
    EXPECT_TRUE(settingsShown());
    EXPECT_EQ(scene_->getStepCounter(), m.stepAfter);
    advance(0.8f);
    EXPECT_EQ(part(m.carried)->getPosition(), m.home);
    if (m.carried == Copper::kSpoon) {
      EXPECT_FLOAT_EQ(part(m.carried)->getScaleX(), 0);  // back into the bowl
    } else {
      EXPECT_FALSE(part(m.carried)->isVisible());
    }
    EXPECT_TRUE(part(m.button)->isVisible());
    EXPECT_GT(part(m.button)->getNumberOfRunningActions(), 0u);  // pulsing again
    EXPECT_GT(part(m.button)->getScaleX(), 0.5f);
    // And it can be taken again.
    const double before = now();
    touchDown(m.from.x, m.from.y);
    EXPECT_EQ(count(kTap, before) + count("salt scoop.mp3", before), 1u);
    touchUp(m.from.x, m.from.y);
  }
}

// Taken again while it still slides back, a tool belongs to the finger: the
// slide must neither pull it away nor hide it when it ends.
TEST_F(CopperDish, AToolTakenAgainWhileItGoesBackStaysInTheHand) {
  start();
  playThrough(kStart);
  touchDown(kDishAt.x, kDishAt.y);
  touchMove(300, 600);
  touchUp(300, 600);
  advance(0.1f);  // the hand is half way back to its drawer
  touchDown(kDishAt.x, kDishAt.y);
  touchMove(320, 600);
  advance(0.3f);
  EXPECT_EQ(part(Copper::kHandWithDish)->getPosition(), Vec2(320, 670));
  EXPECT_TRUE(part(Copper::kHandWithDish)->isVisible());
  touchMove(532, 240);
  EXPECT_EQ(count(kPut), 2u);  // the miss, and now the dish on the table
  EXPECT_TRUE(part(Copper::kDirtyDish)->isVisible());
  touchUp(532, 240);

  // A button taken and let go without a move pulses once, not twice.
  playStage(kFirstSalt);
  playStage(kSecondSalt);
  ASSERT_EQ(scene_->getStepCounter(), 11);
  tap(kVinegarAt.x, kVinegarAt.y);
  advance(0.5f);
  EXPECT_EQ(part(Copper::kVinegarButton)->getNumberOfRunningActions(), 1u);
}

TEST_F(CopperDish, LettingGoOfTheSpongeStopsItsRubSound) {
  start();
  playThrough(kVinegarPoured);
  rub(3);
  int spongeId = 0;
  for (const auto& e : eventsOf("sfx"))
    if (e.has("file", "sponge.mp3")) spongeId = static_cast<int>(number(e.json, "id"));
  ASSERT_NE(spongeId, 0);
  lift({300, 600});
  bool stopped = false;
  for (const auto& e : eventsOf("sfx_stop"))
    stopped |= static_cast<int>(number(e.json, "id")) == spongeId;
  EXPECT_TRUE(stopped);
}

// Below its lowest point a tool stays where it was, but the drop test
// still runs where it stays.
TEST_F(CopperDish, ToolsStopFollowingBelowTheirLowestPoint) {
  struct Floor {
    Stage after;
    Vec2 from;
    Copper::Part carried;
    float lowestFingerY;  // the finger's lowest y at which the tool follows
  };
  const Floor floors[] = {
      {kStart, kDishAt, Copper::kHandWithDish, 40},  // the hand, 70 above, no lower than 110
      {kDishPlaced, kBowlAt, Copper::kSpoon, 90},
      {kSecondSalt, kVinegarAt, Copper::kVinegarBottle,
       20},  // the bottle, 70 above, no lower than 90
      {kVinegarPoured, kSpongeAt, Copper::kMovingSponge, 100},
      {kFirstRub, kWaterAt, Copper::kHandWithWater, 90},
      {kWaterPoured, kSpongeAt, Copper::kMovingSponge, 90},
      {kSecondRub, kNapkinsAt, Copper::kPaper, 90},
  };
  for (const Floor& f : floors) {
    SCOPED_TRACE("after stage " + std::to_string(f.after));
    TearDown();
    SetUp();
    start();
    playThrough(f.after);
    touchDown(f.from.x, f.from.y);
    touchMove(260, 600);
    const Vec2 held = part(f.carried)->getPosition();
    touchMove(250, f.lowestFingerY - 1);
    EXPECT_EQ(part(f.carried)->getPosition(), held);
    touchMove(250, f.lowestFingerY);
    EXPECT_NE(part(f.carried)->getPosition(), held);
    touchUp(250, f.lowestFingerY);
  }

  // The sponge left on the dish keeps rubbing while the finger slips low.
  TearDown();
  SetUp();
  start();
  playThrough(kVinegarPoured);
  rub(2);
  touchMove(kRubAt.x, 60);
  touchMove(kRubAt.x, 50);
  EXPECT_EQ(part(Copper::kMixLayerA)->getTag(), 4);
}

TEST_F(CopperDish, EachSpoonfulTipsItsSaltIntoTheDishOnTime) {
  struct Spoonful {
    bool first;
    Vec2 over, heap;
    float burstAfter;
    int stepUntilCue, stepAfterCue;
    const char* nextWords;
  };
  const Spoonful spoonfuls[] = {
      {true, {680, 370}, {550, 320}, 1.45f, 2, 5, "repeat the process.mp3"},
      {false, {570, 385}, {450, 320}, 1.4f, 10, 11, "take vinager .mp3"},
  };
  start();
  playThrough(kDishPlaced);
  for (const Spoonful& s : spoonfuls) {
    SCOPED_TRACE(s.first ? "first spoonful" : "second spoonful");
    const Copper::Part salt = s.first ? Copper::kSpoonSalt1 : Copper::kSpoonSalt2;
    const double before = now();
    const double placed = spoonful(s.first);
    ASSERT_GT(placed, 0);
    // The second spoonful is scooped with a sound of its own.
    EXPECT_EQ(count("salt scoop.mp3", before), s.first ? 0u : 1u);
    EXPECT_EQ(part(Copper::kSpoon)->getPosition(), s.over);
    EXPECT_EQ(scene_->getStepCounter(), s.stepUntilCue);
    EXPECT_FLOAT_EQ(part(Copper::kSaltBowl)->getScaleX(), 0);

    // The first spoonful salts the dish 0.55 s after the drop; the second
    // adds its heap to it.
    advanceTo(placed + 0.5);
    EXPECT_EQ(part(Copper::kSaltedDish)->isVisible(), !s.first);
    advanceTo(placed + 0.6);
    EXPECT_TRUE(part(Copper::kSaltedDish)->isVisible());
    EXPECT_FLOAT_EQ(part(Copper::kSpoon)->getRotation(), -30);
    advanceTo(placed + 1.0);
    EXPECT_EQ(part(salt)->getPosition(), s.heap);  // the heap of salt lies in the dish
    EXPECT_FLOAT_EQ(part(Copper::kSpoon)->getScaleX(), 0);
    EXPECT_NEAR(sfxAt("salt pour.mp3", placed) - placed, 0.4, 0.02);

    advanceTo(placed + 1.6);
    double burstAt = 0;
    EXPECT_EQ(particleAt(kSmallBurst, placed, &burstAt), Vec2(521, 285));
    EXPECT_NEAR(burstAt - placed, s.burstAfter, 0.02);
    EXPECT_EQ(scene_->getStepCounter(), s.stepAfterCue);
    EXPECT_NEAR(sfxAt(s.nextWords, placed) - placed, 1.51, 0.02);
    advance(0.5f);
  }
  EXPECT_EQ(part(Copper::kVinegarButton)->getOpacity(), 255);
}

TEST_F(CopperDish, TheVinegarWaitsOnTheTableToBeTappedThenPours) {
  start();
  playThrough(kSecondSalt);
  const double placed = placeVinegar();
  ASSERT_GT(placed, 0);
  EXPECT_EQ(part(Copper::kVinegarBottle)->getPosition(), Vec2(660, 390));
  EXPECT_NEAR(sfxAt("pour some vinegar in the copper dish .mp3", placed), placed, 1e-6);
  EXPECT_EQ(scene_->getStepCounter(), 11);
  advance(0.6f);
  EXPECT_FALSE(drawerOpen(6));

  touchDown(kBottleOnTable.x, kBottleOnTable.y);
  const double tapped = now();
  touchUp(kBottleOnTable.x, kBottleOnTable.y);
  EXPECT_EQ(count(kTap, tapped), 1u);
  EXPECT_EQ(scene_->getStepCounter(), 12);
  tap(kBottleOnTable.x, kBottleOnTable.y);  // a second tap does nothing
  EXPECT_EQ(count(kTap, tapped), 1u);

  advanceTo(tapped + 1.3);
  EXPECT_GT(part(Copper::kVinegarStream)->getScaleX(), 0);
  EXPECT_EQ(part(Copper::kVinegarStream)->getZOrder(), 155);
  EXPECT_FALSE(part(Copper::kVinegarLayer)->isVisible());
  const double pourAt = sfxAt("vinegar pour in plate.mp3", tapped);
  EXPECT_NEAR(pourAt - tapped, 1.2, 0.02);
  advanceTo(tapped + 2.05);
  EXPECT_TRUE(part(Copper::kVinegarLayer)->isVisible());
  advanceTo(tapped + 2.4);
  EXPECT_FLOAT_EQ(part(Copper::kVinegarBottle)->getScaleX(), 0);
  EXPECT_FLOAT_EQ(part(Copper::kVinegarStream)->getScaleX(), 0);
  double burstAt = 0;
  EXPECT_EQ(particleAt(kSmallBurst, tapped, &burstAt), Vec2(521, 285));
  EXPECT_NEAR(burstAt - tapped, 2.15, 0.02);
  // The sponge is asked for, and the pouring sound is cut short for it.
  const double askedAt = sfxAt("take a sponge .mp3", tapped);
  EXPECT_NEAR(askedAt - tapped, 2.1, 0.02);
  bool pourStopped = false;
  for (const auto& e : eventsOf("sfx_stop")) pourStopped |= std::abs(e.t - askedAt) < 1e-6;
  EXPECT_TRUE(pourStopped);
  EXPECT_EQ(scene_->getStepCounter(), 13);
  EXPECT_EQ(part(Copper::kSpongeButton)->getOpacity(), 255);
}

// The mixture soaks in by counted moves of the sponge on the middle of the
// dish: five moves, one increment.
TEST_F(CopperDish, EachSpongeRubTakesExactlyFifteenIncrements) {
  struct Rub {
    Stage after;
    Copper::Part mix;
    int stepAfter;
    const char* nextWords;
  };
  const Rub rubs[] = {
      {kVinegarPoured, Copper::kMixLayerA, 15, "take water .mp3"},
      {kWaterPoured, Copper::kMixLayerB, 25, "take a paper napkin.mp3"},
  };
  for (const Rub& r : rubs) {
    SCOPED_TRACE(r.nextWords);
    TearDown();
    SetUp();
    start();
    playThrough(r.after);
    const int stepBefore = scene_->getStepCounter();
    rub(40);
    advance(0.1f);
    EXPECT_EQ(part(r.mix)->getOpacity(), 15 + 8 * 15);
    lift(kRubAt);  // a break keeps what was rubbed in
    advance(0.5f);
    rub(34);
    advance(0.1f);
    EXPECT_EQ(scene_->getStepCounter(), stepBefore);
    EXPECT_EQ(part(r.mix)->getOpacity(), 15 + 14 * 15);
    const double last = now();
    touchMove(kRubAt.x, kRubAt.y);  // the 75th counted move
    advance(0.1f);
    EXPECT_EQ(part(r.mix)->getOpacity(), 255);
    EXPECT_EQ(scene_->getStepCounter(), r.stepAfter);
    EXPECT_NEAR(sfxAt(r.nextWords, last) - last, 0.05, 0.02);
    EXPECT_EQ(scene_->getDragMode(), Copper::kNone);
    advance(0.5f);  // the sponge shrinks away and its drawer shuts
    EXPECT_FLOAT_EQ(part(Copper::kMovingSponge)->getScaleX(), 0);
    lift(kRubAt);
    EXPECT_EQ(count(kPut, last), 0u);  // nothing left to bring back
    EXPECT_FALSE(drawerOpen(7));
    if (r.mix == Copper::kMixLayerB) {
      EXPECT_EQ(part(Copper::kWetMixLayer)->getOpacity(), 240);
      EXPECT_EQ(part(Copper::kWaterLayer)->getOpacity(), 255 - 15 * 5);
      EXPECT_EQ(part(Copper::kPaperBoxButton)->getOpacity(), 255);
    } else {
      EXPECT_EQ(part(Copper::kWaterButton)->getOpacity(), 255);
    }
  }
}

TEST_F(CopperDish, AFastFingerGainsNothing) {
  start();
  playThrough(kVinegarPoured);
  // One move every frame: the count runs past five before its increment
  // comes, and the increment starts it again from nothing.
  touchDown(kSpongeAt.x, kSpongeAt.y);
  for (int i = 0; i < 7; ++i) {
    touchMove(kRubAt.x + (i % 2), kRubAt.y);
    frame();
  }
  advance(0.1f);
  EXPECT_EQ(part(Copper::kMixLayerA)->getOpacity(), 30);
  EXPECT_EQ(part(Copper::kMixLayerA)->getTag(), 0);
  // However fast it rubs, the sponge is heard at most once every 0.55 s.
  for (int i = 0; i < 60; ++i) {
    touchMove(kRubAt.x + (i % 2), kRubAt.y);
    frame();
  }
  std::vector<double> heard;
  for (const auto& e : eventsOf("sfx"))
    if (e.has("file", "sponge.mp3")) heard.push_back(e.t);
  ASSERT_EQ(heard.size(), 3u);  // 1.3 s of rubbing
  for (size_t i = 1; i < heard.size(); ++i) EXPECT_GE(heard[i] - heard[i - 1], 0.55 - 1e-3);
}

// Three passes of five moves with each napkin. The first thins the mixture;
// the second takes the tarnish off too and leaves only clean copper.
TEST_F(CopperDish, TwoNapkinsWipeTheDishClean) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  start();
  playThrough(kSecondRub);
  wipe(5);
  advance(0.1f);
  EXPECT_EQ(scene_->getWipePasses(), 1);
  EXPECT_EQ(part(Copper::kMixLayerA)->getOpacity(), 225);
  EXPECT_EQ(scene_->getDirt()->getOpacity(), 235);
  EXPECT_EQ(count("tissue rub.mp3"), 2u);  // once every 0.2 s
  moveOver(kWipeAt, 10);
  advance(0.1f);
  const double firstDone = now();
  for (Copper::Part p :
       {Copper::kMixLayerA, Copper::kSaltedDish, Copper::kMixLayerB, Copper::kVinegarLayer})
    EXPECT_EQ(part(p)->getOpacity(), 165) << p;
  EXPECT_EQ(part(Copper::kWetMixLayer)->getOpacity(), 150);
  EXPECT_EQ(part(Copper::kWaterLayer)->getOpacity(), 90);
  EXPECT_EQ(part(Copper::kDirtyDish)->getOpacity(), 255);  // still tarnished under it
  EXPECT_EQ(scene_->getDirt()->getOpacity(), 255);         // the used napkin is dirty
  EXPECT_EQ(scene_->getStepCounter(), 29);
  EXPECT_EQ(scene_->getDragMode(), Copper::kNone);
  lift(kWipeAt);
  advance(0.6f);
  EXPECT_LT(part(Copper::kPaper)->getPositionX(), 0);  // thrown away
  EXPECT_FLOAT_EQ(part(Copper::kSpongeButton)->getScaleX(), 0);
  EXPECT_EQ(scene_->getStepCounter(), 30);
  EXPECT_NEAR(sfxAt("repeat the process.mp3", firstDone) - firstDone, 0.6, 0.1);
  EXPECT_EQ(scene_->getDirt()->getOpacity(), 0);  // a fresh napkin
  advance(0.6f);
  EXPECT_TRUE(drawerOpen(8));

  wipe(5);
  advance(0.1f);
  EXPECT_EQ(part(Copper::kMixLayerA)->getOpacity(), 125);
  EXPECT_EQ(part(Copper::kDirtyDish)->getOpacity(), 75);  // the clean copper shows through
  moveOver(kWipeAt, 10);
  advance(0.05f);
  const double clean = now();
  for (Copper::Part p :
       {Copper::kMixLayerA, Copper::kWaterLayer, Copper::kMixLayerB, Copper::kVinegarLayer,
        Copper::kDirtyDish, Copper::kWetMixLayer, Copper::kSaltedDish})
    EXPECT_EQ(part(p)->getOpacity(), 0) << p;
  EXPECT_TRUE(part(Copper::kCleanDish)->isVisible());
  EXPECT_EQ(part(Copper::kCleanDish)->getOpacity(), 255);
  EXPECT_EQ(scene_->getStepCounter(), 40);
  const double words =
      sfxAt("you'll obseve that the dirty copper dish is completely clean now .mp3", clean - 0.1);
  EXPECT_GT(words, 0);
  lift(kWipeAt);
  advance(0.6f);
  EXPECT_FLOAT_EQ(part(Copper::kPaperBoxButton)->getScaleX(), 0);
  EXPECT_FALSE(drawerOpen(8));

  // 7 s after the last words the final burst ends the experiment.
  advanceTo(words + 7.05);
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_FALSE(settingsShown());
  advanceTo(words + 7.2);
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - words, 7.1, 0.03);
  EXPECT_EQ(eventsOf("particle").back().str("file"), "FizzbenchFullPrtcl.plist");
  advanceTo(words + 8.2);
  bool popup = false;
  for (engine::Node* c : scene_->getPlayArea()->getChildren())
    popup |= c->getZOrder() == ParticleSetup::kConclusionZ;
  EXPECT_TRUE(popup);
}

// The pours and rubs are heard whole: each ends before the instruction that
// stops it, or before it may start again.
TEST_F(CopperDish, EachPourAndRubSoundEndsBeforeItIsCutOrRestarted) {
  struct Fit {
    const char* file;
    float room;
  };
  const Fit fits[] = {
      {"salt pour.mp3", 1.5f - 0.4f + 0.01f},      // until "repeat the process"
      {"vinegar pour in plate.mp3", 2.1f - 1.2f},  // until the sponge is asked for
      {"water pour in plate.mp3", 2.3f - 1.15f},  {"sponge.mp3", 0.55f}, {"tissue rub.mp3", 0.2f},
  };
  for (const Fit& f : fits) {
    const float d = engine::AudioEngine::getInstance()->getDuration(f.file);
    EXPECT_GT(d, 0) << f.file;
    EXPECT_LE(d, f.room) << f.file;
  }
}

TEST_F(CopperDish, OnTheWideScreenTouchesAreReadInTheShiftedLayer) {
  wideScreen();
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  advance(2.6f);
  const float shift = 44 / POSX;   // the layer's shift in canvas units
  tap(kDishAt.x - 30, kDishAt.y);  // left of the shifted icon: nothing there
  EXPECT_EQ(count(kTap), 0u);
  touchDown(kDishAt.x + shift, kDishAt.y);
  EXPECT_EQ(count(kTap), 1u);
  touchMove(532 + shift, 240);
  EXPECT_EQ(count(kPut), 1u);
}

}  // namespace
