// The light-beam experiment's step machine on the virtual clock: what each
// touch may take and when, the drops that happen while the finger still
// moves, the way things go back when let go, the pour, the laser's beam
// pictures, the end, and leaving at any moment with nothing left behind.
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/Phase5_HowToCurveALightBeam.h"
#include "frame/AppDelegate.h"
#include "shell/HintAnimation.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using engine::Sprite;
using engine::Vec2;
using Scene5 = Phase5_HowToCurveALightBeam;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kSmallBurst = "BlueGray_Explosion_Particle.plist";
const Vec2 kParked(100000, 1000000);

// Where the child starts and ends each drag, on the layout canvas: from the
// tool (or the cap) to a point where the held picture lies on its target.
struct Route {
  Vec2 from, to;
  float seconds;
};
const Route kRoutes[Scene5::kDragFlagCount] = {
    {{140, 520}, {512, 300}, 0.5f},  // bottle onto the table
    {{512, 612}, {312, 545}, 0.5f},  // cap off, beside the bottle
    {{128, 320}, {695, 560}, 2.5f},  // jug over the bottle (held 2 s first)
    {{312, 612}, {512, 560}, 0.5f},  // cap back on
    {{133, 135}, {300, 440}, 0.5f},  // laser beside the bottle
};
const Vec2 kPouringJug(640, 680), kLaserOnTable(335, 496);

// Moments the tests start from: the step counter's values, plus the two
// waits in between.
enum Stage {
  kBottleStage = 1,
  kCapOffStage,
  kJugStage,
  kPourStage,
  kCapOnStage,
  kLaserStage,
  kSwitchStage,
  kRunningStage
};

class LightBeamExperiment : public ExperimentFixture<Scene5> {
 protected:
  size_t count(const std::string& ev, const std::string& key, const std::string& value,
               double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_)
      n += e.t >= from - 1e-6 && e.event.name() == ev && e.has(key, value);
    return n;
  }
  // The first small burst at or after `from`, as a point; (-1, -1) if none.
  Vec2 burstAt(double from) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "particle" && e.has("file", kSmallBurst)) {
        auto num = [&](const char* key) {
          const auto at = e.json.find(std::string("\"") + key + "\":");
          return std::stof(e.json.substr(at + std::strlen(key) + 3));
        };
        return {num("x"), num("y")};
      }
    return {-1, -1};
  }
  // The effect id the first sfx of `file` got, and when that id was stopped.
  long idOf(const std::string& file) const {
    for (const auto& e : events_)
      if (e.event.name() == "sfx" && e.has("file", file)) {
        const auto at = e.json.find("\"id\":");
        return std::stol(e.json.substr(at + 5));
      }
    return -1;
  }
  double stopOf(long id) const {
    for (const auto& e : events_)
      if (e.event.name() == "sfx_stop" &&
          e.json.find("\"id\":" + std::to_string(id) + "}") != std::string::npos)
        return e.t;
    return -1;
  }
  std::vector<std::string> sfxSince(double from) const {
    std::vector<std::string> out;
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "sfx") out.push_back(e.str("file"));
    return out;
  }
  void dragRoute(int flag) {
    const Route& r = kRoutes[flag];
    drag(r.from.x, r.from.y, r.to.x, r.to.y, r.seconds);
  }
  // Plays from the start up to `stage`, each step as soon as touches are on.
  void reach(int stage) {
    start();
    advance(5.05f);
    if (stage <= kBottleStage) return;
    dragRoute(Scene5::kBottle);
    advance(2.55f);
    if (stage <= kCapOffStage) return;
    dragRoute(Scene5::kCapOff);
    advance(3.05f);
    if (stage <= kJugStage) return;
    dragRoute(Scene5::kJug);
    advance(2.55f);
    if (stage <= kPourStage) return;
    tap(kPouringJug.x, kPouringJug.y);
    advance(5.5f + 2.55f);
    if (stage <= kCapOnStage) return;
    dragRoute(Scene5::kCapOn);
    advance(2.55f);
    if (stage <= kLaserStage) return;
    dragRoute(Scene5::kLaser);
    advance(4.05f);
    if (stage <= kSwitchStage) return;
    tap(kLaserOnTable.x, kLaserOnTable.y);
  }
  static std::string image(Sprite* s) { return s->getTexture() ? s->getTexture()->name() : ""; }
};

TEST_F(LightBeamExperiment, SetUpLaysOutTheTableAndHandsInTheTools) {
  start();
  EXPECT_EQ(count("analytics", "arg", "Fizzbench_Phase5_HowToCurveALightBeam"), 1u);
  EXPECT_EQ(sfxFiles().front(), "let's do a new science experiment today.mp3");
  EXPECT_EQ(scene_->getStepCounter(), 1);
  EXPECT_FALSE(scene_->isTouchEnabled());

  // The tools slide out of drawers 1, 2 and 3, dimmed, just above each drawer.
  advance(0.6f);
  const Vec2 toolAt[] = {{140, 520}, {128, 320}, {133, 135}};
  for (int k = 0; k < Scene5::kToolCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(scene_->tool(k)->getPosition(), toolAt[k]);
    EXPECT_EQ(scene_->tool(k)->getOpacity(), 150);
    EXPECT_EQ(scene_->tool(k)->getZOrder(), scene_->getPlayArea()->drawer(k + 1)->getZOrder());
  }
  // The bottle's and the jug's shadows lie behind them, a little to the left.
  for (int k : {Scene5::kBottleTool, Scene5::kJugTool}) {
    Sprite* t = scene_->tool(k);
    ASSERT_EQ(t->getChildren().size(), 1u);
    engine::Node* shadow = t->getChildren().front();
    EXPECT_EQ(shadow->getZOrder(), -1);
    EXPECT_FLOAT_EQ(shadow->getPositionX(), t->getContentSize().width / 2 - 5);
    EXPECT_FLOAT_EQ(shadow->getPositionY(), k == Scene5::kBottleTool ? 84 : 60);
  }

  struct Row {
    Sprite* sprite;
    const char* image;
    Vec2 anchor, at;
    int z, opacity;
  };
  const Row rows[] = {
      {scene_->getBottleInHand(), "Phase5_Bottle_Big_Size.png", {0.5f, -0.1f}, kParked, 505, 255},
      {scene_->getJugInHand(), "Phase5_Water_Jug1.png", {0.5f, -0.1f}, kParked, 505, 255},
      {scene_->getLaser(), "Phase5_Lazer_Off.png", {0.5f, 0.5f}, kParked, 505, 255},
      {scene_->getBottle(), "Phase5_Bottle_BIG.png", {0.5f, 0.5f}, {512, 364}, 500, 0},
      {scene_->getBottleShadow(), "Phase5_Bottle_Sedow_BIG.png", {0.5f, 0.5f}, {512, 364}, 500, 0},
      {scene_->getCap(), "Phase5_Bottle_Cap_BIG.png", {0.5f, 0.5f}, {512, 612.55f}, 500, 0},
      {scene_->getWater(), "", {0.5f, 0.5f}, {512, 364}, 499, 0},
      {scene_->getPouringJug(),
       "Phase5_Water_Jug_Animation_1.png",
       {0.5f, 0.5f},
       {644.84f, 678.45f},
       500,
       0},
      {scene_->getDarkness(), "Phase5_Transtranprant_Image.png", {0.5f, 0.5f}, {512, 384}, 510, 0},
      {scene_->getBeam(), "Phase5_Lazer_Light_Part_8.png", {0.5f, 0.5f}, {512, 364}, 510, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.image);
    EXPECT_EQ(image(r.sprite), r.image);
    EXPECT_EQ(r.sprite->getAnchorPoint(), r.anchor);
    EXPECT_EQ(r.sprite->getPosition(), r.at);
    EXPECT_EQ(r.sprite->getZOrder(), r.z);
    EXPECT_EQ(r.sprite->getOpacity(), r.opacity);
    EXPECT_EQ(r.sprite->getParent(), scene_->getPlayArea());
  }
  EXPECT_FLOAT_EQ(scene_->getJugInHand()->getScaleX(), -1);  // mirrored
  EXPECT_FLOAT_EQ(scene_->getDarkness()->getScaleX(), 10);

  // 3 s in: the first instruction and the bottle lights up; touches 2 s later.
  advance(2.45f);
  EXPECT_NEAR(sfxAt("take an empty bottle .mp3", 0), 3.0, 0.02);
  EXPECT_EQ(scene_->tool(Scene5::kBottleTool)->getOpacity(), 255);
  EXPECT_FALSE(scene_->isTouchEnabled());
  advance(1.85f);
  tap(140, 520);  // the bottle pulses, but touches are still off
  EXPECT_EQ(count("sfx", "file", kTap), 0u);
  EXPECT_FALSE(scene_->isTouchEnabled());
  advance(0.1f);
  EXPECT_TRUE(scene_->isTouchEnabled());
}

// Every drop happens during the move, before the finger lifts, and each
// one schedules its own instruction, burst and wait.
TEST_F(LightBeamExperiment, EachItemDropsOntoItsTargetWhileTheFingerMoves) {
  struct Case {
    int stage, flag;
    int stepAfter;
    const char* narration;
    float touchOnAfter;
    Vec2 burst;
    Vec2 placed;  // where the item is left (kParked: taken away)
    Vec2 next;    // what the child takes next, which the lock keeps out of reach
  };
  const Case cases[] = {
      {kBottleStage,
       Scene5::kBottle,
       2,
       "open the lid of the bottle .mp3",
       2.5f,
       {512, 384},
       kParked,
       {512, 612}},
      {kCapOffStage,
       Scene5::kCapOff,
       3,
       "take a jar full of mildly colored water .mp3",
       3,
       {312, 612.55f},
       {312, 612.55f},
       {128, 320}},
      {kJugStage,
       Scene5::kJug,
       3,
       "pour the mildly colored water in the bottle.mp3",
       2.5f,
       {644.84f, 678.45f},
       kParked,
       kPouringJug},
      {kCapOnStage,
       Scene5::kCapOn,
       5,
       "take a green laser light .mp3",
       2.5f,
       {512, 612.55f},
       {512, 612.55f},
       {133, 135}},
      {kLaserStage,
       Scene5::kLaser,
       6,
       "with the help of the laser light throw some light on the bottle .mp3",
       4,
       {335.28f, 495.71f},
       {335.28f, 495.71f},
       kLaserOnTable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.narration);
    reach(c.stage);
    const Route& r = kRoutes[c.flag];
    touchDown(r.from.x, r.from.y);
    ASSERT_TRUE(scene_->isHeld(c.flag));
    EXPECT_TRUE(scene_->isBusy());
    frame();
    touchMove(r.from.x + 1, r.from.y + 40);  // on the way, the settings row goes away
    EXPECT_FALSE(settingsShown());
    if (c.flag == Scene5::kJug) advance(2.0f);  // held long enough to pour
    touchMove(r.to.x, r.to.y);
    const double dropped = now();
    EXPECT_FALSE(scene_->isHeld(c.flag));
    EXPECT_FALSE(scene_->isBusy());
    EXPECT_TRUE(settingsShown());
    EXPECT_EQ(scene_->getStepCounter(), c.stepAfter);
    EXPECT_NEAR(sfxAt(kPut, dropped), dropped, 1e-6);
    EXPECT_NEAR(sfxAt(c.narration, dropped), dropped, 1e-6);
    Sprite* held = c.flag == Scene5::kBottle  ? scene_->getBottleInHand()
                   : c.flag == Scene5::kJug   ? scene_->getJugInHand()
                   : c.flag == Scene5::kLaser ? scene_->getLaser()
                                              : scene_->getCap();
    EXPECT_EQ(held->getPosition(), c.placed);
    touchUp(r.to.x, r.to.y);  // lifting now does nothing more

    EXPECT_FALSE(scene_->isTouchEnabled());
    advance(0.15f);
    EXPECT_EQ(burstAt(dropped), c.burst);
    advanceTo(dropped + c.touchOnAfter - 0.1);
    tap(c.next.x, c.next.y);
    EXPECT_EQ(count("sfx", "file", kTap, dropped), 0u);
    EXPECT_FALSE(scene_->isTouchEnabled());
    advanceTo(dropped + c.touchOnAfter + 0.05);
    EXPECT_TRUE(scene_->isTouchEnabled());
    EXPECT_EQ(count("sfx", "file", kPut, dropped), 1u);
    TearDown();
    SetUp();
  }
}

TEST_F(LightBeamExperiment, PlacingTheBottleShowsItWithItsCapAndMarksTheCap) {
  reach(kBottleStage);
  dragRoute(Scene5::kBottle);
  for (Sprite* s : {scene_->getBottle(), scene_->getBottleShadow(), scene_->getCap()})
    EXPECT_EQ(s->getOpacity(), 255);
  Sprite* ring = scene_->getPlayArea()->hintAnimation->getRoundHint();
  advance(2.1f);
  EXPECT_EQ(ring->getPosition(), Vec2(512, 612.55f));
  EXPECT_EQ(ring->getOpacity(), 255);
}

// Only the item of the step answers; anything else touched is ignored.
TEST_F(LightBeamExperiment, AThingTouchedOutOfTurnDoesNothing) {
  struct Case {
    int stage;
    std::vector<Vec2> wrong;
  };
  const Case cases[] = {
      {kBottleStage, {{128, 320}, {133, 135}, {512, 612}, {512, 364}}},
      {kCapOffStage, {{140, 520}, {128, 320}, {133, 135}}},
      {kJugStage, {{512, 612}, {312, 612}, {133, 135}, {640, 680}}},
      {kPourStage, {{128, 320}, {312, 612}, {133, 135}}},
      {kCapOnStage, {{512, 612}, {133, 135}, {640, 680}}},
      {kLaserStage, {{312, 612}, {512, 612}, {335, 496}}},
      {kSwitchStage, {{133, 135}, {512, 612}, {512, 364}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    reach(c.stage);
    ASSERT_TRUE(scene_->isTouchEnabled());
    const int step = scene_->getStepCounter();
    const double before = now();
    for (Vec2 p : c.wrong) {
      SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
      drag(p.x, p.y, 512, 364, 0.3f);
      EXPECT_EQ(count("sfx", "file", kTap, before), 0u);
      EXPECT_FALSE(scene_->isBusy());
      EXPECT_EQ(scene_->getStepCounter(), step);
    }
    TearDown();
    SetUp();
  }
}

// Let go off target, each item goes back where it came from, and only then
// (with the put sound) can anything be taken again.
TEST_F(LightBeamExperiment, AThingLetGoOffTargetGoesBack) {
  struct Case {
    int stage, flag;
    Vec2 home;
    int stepAfterRetry;
  };
  const Case cases[] = {
      {kBottleStage, Scene5::kBottle, {140, 520}, 2},
      {kCapOffStage, Scene5::kCapOff, {512, 612.55f}, 3},
      {kJugStage, Scene5::kJug, {128, 320}, 3},
      {kCapOnStage, Scene5::kCapOn, {312, 612.55f}, 5},
      {kLaserStage, Scene5::kLaser, {133, 135}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    reach(c.stage);
    const Route& r = kRoutes[c.flag];
    drag(r.from.x, r.from.y, 800, 250, 0.3f);  // far from every target
    const double released = now();
    EXPECT_FALSE(scene_->isHeld(c.flag));
    EXPECT_TRUE(scene_->isBusy());
    EXPECT_TRUE(settingsShown());
    // While it goes back, touching it (or where it goes) takes nothing.
    advance(0.25f);
    const Vec2 cap = scene_->getCap()->getPosition();
    tap(cap.x, cap.y);
    tap(r.from.x, r.from.y);
    EXPECT_EQ(count("sfx", "file", kTap, released), 0u);
    advanceTo(released + 0.55);
    EXPECT_FALSE(scene_->isBusy());
    EXPECT_NEAR(sfxAt(kPut, released) - released, 0.5, 0.02);
    const bool isCap = c.flag == Scene5::kCapOff || c.flag == Scene5::kCapOn;
    if (isCap) {
      EXPECT_EQ(scene_->getCap()->getPosition(), c.home);
    } else {
      const int k = c.flag == Scene5::kBottle ? 0 : c.flag == Scene5::kJug ? 1 : 2;
      EXPECT_EQ(scene_->tool(k)->getPosition(), c.home);
      Sprite* held = k == 0   ? scene_->getBottleInHand()
                     : k == 1 ? scene_->getJugInHand()
                              : scene_->getLaser();
      EXPECT_EQ(held->getPosition(), kParked);
    }
    // And it can be taken again and dropped as usual.
    dragRoute(c.flag);
    EXPECT_FALSE(scene_->isHeld(c.flag));
    EXPECT_EQ(scene_->getStepCounter(), c.stepAfterRetry);
    if (c.flag == Scene5::kJug) {
      EXPECT_TRUE(scene_->isPourArmed());
    }
    TearDown();
    SetUp();
  }
}

TEST_F(LightBeamExperiment, TheCapLetGoIsMarkedAgainOrPulsesWhereItWaits) {
  reach(kCapOffStage);
  drag(512, 612, 800, 250, 0.3f);
  Sprite* ring = scene_->getPlayArea()->hintAnimation->getRoundHint();
  advance(0.6f);
  EXPECT_EQ(ring->getPosition(), Vec2(512, 612.55f));

  TearDown();
  SetUp();
  reach(kCapOnStage);
  drag(312, 612, 800, 250, 0.3f);
  advance(0.3f);  // back on its way and pulsing: "take me"
  EXPECT_LT(scene_->getCap()->getScaleX(), 1.0f);
}

TEST_F(LightBeamExperiment, MovesBelowTheTableEdgeAreIgnored) {
  reach(kBottleStage);
  touchDown(140, 520);
  touchMove(300, 200);
  const Vec2 held = scene_->getBottleInHand()->getPosition();
  touchMove(480, 90);  // would meet the target, but is too low
  EXPECT_EQ(scene_->getStepCounter(), 1);
  EXPECT_EQ(scene_->getBottleInHand()->getPosition(), held);
  touchMove(480, 96);
  EXPECT_EQ(scene_->getStepCounter(), 2);
}

// The drop rectangle is the picture's own size whatever it is drawn at.
TEST_F(LightBeamExperiment, TheDropRectangleIsThePicturesOwnSize) {
  reach(kLaserStage);
  Sprite* laser = scene_->getLaser();
  touchDown(133, 135);
  laser->setScale(0.1f);  // drawn tiny: it would not reach the target
  // The picture is 150 x 50. With the finger at (380, 413) its rectangle
  // spans x 305..455 and y 433..483 and meets the target square at
  // (298.32, 480.79); drawn at a tenth it would reach neither.
  touchMove(380, 409);  // 2 units short
  EXPECT_EQ(scene_->getStepCounter(), 5);
  touchMove(380, 413);
  EXPECT_EQ(scene_->getStepCounter(), 6);
}

TEST_F(LightBeamExperiment, TheJugPoursOnlyAfterItHasBeenHeldTwoSeconds) {
  reach(kJugStage);
  touchDown(128, 320);
  EXPECT_FALSE(scene_->isReady());
  touchMove(695, 560);  // on target at once: refused, it keeps following
  EXPECT_TRUE(scene_->isHeld(Scene5::kJug));
  EXPECT_EQ(scene_->getJugInHand()->getPosition(), Vec2(695, 590));
  touchUp(695, 560);  // and goes back on release
  advance(0.6f);
  EXPECT_EQ(scene_->tool(Scene5::kJugTool)->getPosition(), Vec2(128, 320));

  // Two seconds after the first pick it can be poured, and a second pick
  // does not wait again.
  advance(1.5f);
  EXPECT_TRUE(scene_->isReady());
  touchDown(128, 320);
  touchMove(695, 560);
  EXPECT_FALSE(scene_->isHeld(Scene5::kJug));
  EXPECT_TRUE(scene_->isPourArmed());
}

TEST_F(LightBeamExperiment, TheTapOnTheWaitingJugPoursAndOnlyItsEndMovesOn) {
  reach(kPourStage);
  EXPECT_EQ(scene_->getStepCounter(), 3);
  EXPECT_TRUE(scene_->isPourArmed());
  EXPECT_EQ(scene_->getPouringJug()->getOpacity(), 255);
  tap(kPouringJug.x, kPouringJug.y);
  const double tapped = now() - engine::Director::kFrameStep;
  EXPECT_FALSE(scene_->isPourArmed());
  EXPECT_TRUE(scene_->isBusy());
  EXPECT_NEAR(sfxAt(kTap, tapped), tapped, 1e-6);

  Sprite* jug = scene_->getPouringJug();
  Sprite* water = scene_->getWater();
  advanceTo(tapped + 1.6);
  EXPECT_EQ(image(jug), "Phase5_Water_Jug_Animation_4.png");
  ASSERT_NE(scene_->getStream(), nullptr);
  EXPECT_EQ(scene_->getStream()->getPosition(), Vec2(525.97f, 634.51f));
  EXPECT_EQ(scene_->getStream()->getParent(), scene_->getPlayArea());
  EXPECT_NEAR(sfxAt("water pour in bottle.mp3", tapped) - tapped, 1.5, 0.02);
  tap(kPouringJug.x, kPouringJug.y);  // touches during the pour take nothing
  EXPECT_EQ(count("sfx", "file", kTap, tapped + 0.5), 0u);

  advanceTo(tapped + 2.6);
  EXPECT_FLOAT_EQ(scene_->getStream()->getScaleX(), 0);
  EXPECT_NEAR(stopOf(idOf("water pour in bottle.mp3")) - tapped, 2.5, 0.02);
  EXPECT_EQ(image(water), "Phase5_water_Animation_6.png");
  EXPECT_EQ(scene_->getStepCounter(), 3);

  advanceTo(tapped + 5.45);
  EXPECT_EQ(scene_->getStepCounter(), 3);
  EXPECT_GT(jug->getPositionY(), 768);  // flown off the top
  advanceTo(tapped + 5.55);
  EXPECT_EQ(jug->getPosition(), kParked);
  EXPECT_EQ(scene_->getStepCounter(), 4);
  EXPECT_FALSE(scene_->isBusy());
  EXPECT_NEAR(sfxAt("close the lid of the bottle.mp3", tapped) - tapped, 5.5, 0.02);
  advance(0.1f);
  EXPECT_EQ(burstAt(tapped + 5.5), Vec2(512, 384));
  tap(312, 612);  // the cap, before touches come back at 8 s
  EXPECT_EQ(count("sfx", "file", kTap, tapped + 0.5), 0u);
  advanceTo(tapped + 8.05);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_LT(scene_->getCap()->getScaleX(), 1.0f);  // the cap pulses: "take me"
}

TEST_F(LightBeamExperiment, SwitchingOnDarkensTheRoomAndLightsTheBeam) {
  reach(kRunningStage);
  const double on = now() - engine::Director::kFrameStep;
  EXPECT_EQ(scene_->getStepCounter(), Scene5::kLaserRunning);
  EXPECT_TRUE(scene_->isBusy());
  EXPECT_NEAR(sfxAt("laser on.mp3", on), on, 1e-6);
  bool looping = false;
  for (const auto& e : eventsOf("sfx"))
    looping |=
        e.has("file", "laser sound.mp3") && e.json.find("\"loop\":true") != std::string::npos;
  EXPECT_TRUE(looping);
  EXPECT_EQ(scene_->getDarkness()->getOpacity(), 255);
  EXPECT_EQ(image(scene_->getBottle()), "Phase5_Bottle_With_Green_Light_Effect_BIG.png");
  EXPECT_EQ(image(scene_->getLaser()), "Phase5_Lazer_On.png");
  EXPECT_EQ(scene_->getBeam()->getOpacity(), 255);

  // Above the dark, drawn water first and laser last.
  const std::vector<engine::Node*> lit = {scene_->getWater(), scene_->getBeam(),
                                          scene_->getBottle(), scene_->getCap(),
                                          scene_->getLaser()};
  for (size_t i = 0; i < lit.size(); ++i) {
    EXPECT_EQ(lit[i]->getZOrder(), 511) << i;
    if (i > 0) {
      EXPECT_GT(lit[i]->getOrderOfArrival(), lit[i - 1]->getOrderOfArrival()) << i;
    }
  }
  advance(0.15f);
  EXPECT_EQ(burstAt(on), Vec2(365.27f, 486.71f));
  tap(kLaserOnTable.x, kLaserOnTable.y);  // a second switch-on does nothing
  EXPECT_EQ(count("sfx", "file", "laser on.mp3"), 1u);
}

// After each move the beam shows the picture for the laser's height: 7 down
// to 1, 1 up to 15, 15 down to 8, and round again from 7; it fades 0.38 s
// low down and 0.18 s from picture 11 up.
TEST_F(LightBeamExperiment, TheBeamPicturesFollowTheLaserUpAndDown) {
  reach(kRunningStage);
  scene_->unschedule(&Scene5::lazerKeepingVocal);  // watch past the end, for the repeat
  Sprite* beam = scene_->getBeam();
  Sprite* laser = scene_->getLaser();
  std::vector<int> shown;
  std::vector<float> laserY;
  std::string last = image(beam);
  int lastIndex = scene_->getBeamIndex();
  bool wasRising = false;
  // Watch a whole turn (9.8 s) and the first move of the next.
  for (int f = 0; f < static_cast<int>(10.3f / engine::Director::kFrameStep); ++f) {
    frame();
    if (scene_->getBeamIndex() == lastIndex && image(beam) == last) continue;
    const std::string name = image(beam);
    shown.push_back(std::stoi(name.substr(std::string("Phase5_Lazer_Light_Part_").size())));
    laserY.push_back(laser->getPositionY());
    // On the way up the beam is dark while the laser moves.
    if (wasRising) {
      EXPECT_EQ(beam->getOpacity(), 0) << shown.size();
    }
    wasRising = scene_->isBeamRising();
    last = name;
    lastIndex = scene_->getBeamIndex();
  }
  std::vector<int> expected;
  for (int i = 7; i >= 1; --i) expected.push_back(i);
  for (int i = 1; i <= 15; ++i) expected.push_back(i);
  for (int i = 15; i >= 8; --i) expected.push_back(i);
  expected.push_back(7);  // and round again
  EXPECT_EQ(shown, expected);
  // The first picture comes when the laser reaches P7, the lowest at P0.
  ASSERT_GE(laserY.size(), 8u);
  EXPECT_NEAR(laserY[0], 475.76f, 0.01);
  EXPECT_NEAR(laserY[7], 197.23f, 0.01);
}

TEST_F(LightBeamExperiment, BeamFadeTimesChangeFromPictureEleven) {
  struct Case {
    int index;
    bool rising;
    float fade;
  };
  for (const Case& c : {Case{10, false, 0.38f}, Case{11, false, 0.18f}, Case{5, true, 0.38f},
                        Case{12, true, 0.18f}}) {
    SCOPED_TRACE(c.index);
    reach(kRunningStage);
    // Stop the laser where it is and call the helper with the wanted state.
    scene_->getLaser()->stopAllActions();
    while (scene_->getBeamIndex() != c.index || scene_->isBeamRising() != c.rising)
      scene_->lazerAnimationHelper();
    Sprite* beam = scene_->getBeam();
    beam->setOpacity(0);
    scene_->lazerAnimationHelper();
    advance(c.fade - 0.03f);
    EXPECT_LT(beam->getOpacity(), 255);
    advance(0.05f);
    EXPECT_EQ(beam->getOpacity(), 255);
    TearDown();
    SetUp();
  }
}

TEST_F(LightBeamExperiment, TenSecondsOfLightEndInTheFinalBurstAndTheConclusion) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  RunningView = 5;
  reach(kRunningStage);
  const double on = now() - engine::Director::kFrameStep;
  advanceTo(on + 9.95);
  EXPECT_TRUE(scene_->isTouchEnabled());
  advanceTo(on + 10.05);
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_FALSE(settingsShown());
  const Vec2 stopped = scene_->getLaser()->getPosition();
  advanceTo(on + 10.2);
  EXPECT_EQ(scene_->getLaser()->getPosition(), stopped);
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - on, 10.1, 0.03);
  double stoppedAll = -1;  // the laser's hum stops with the burst
  for (const auto& e : eventsOf("sfx_stop_all"))
    if (e.t > on) stoppedAll = e.t;
  EXPECT_NEAR(stoppedAll - on, 10.1, 0.03);
  advanceTo(on + 11.2);
  bool popup = false;
  for (engine::Node* c : scene_->getPlayArea()->getChildren())
    popup |= c->getZOrder() == 1874919424;
  EXPECT_TRUE(popup);
  advanceTo(on + 13.1);
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_5.mp3") - on, 10.1 + 1 + 1.8, 0.05);
}

// The back key at any moment leaves for the level screen, and nothing this
// scene scheduled happens afterwards.
TEST_F(LightBeamExperiment, TheBackKeyLeavesAtAnyStepAndNothingOfTheSceneFollows) {
  const std::set<std::string> ours = {
      "take an empty bottle .mp3",
      "open the lid of the bottle .mp3",
      "take a jar full of mildly colored water .mp3",
      "pour the mildly colored water in the bottle.mp3",
      "close the lid of the bottle.mp3",
      "take a green laser light .mp3",
      "with the help of the laser light throw some light on the bottle .mp3",
      "put.mp3",
      "water pour in bottle.mp3",
      "laser on.mp3",
      "laser sound.mp3",
      "STONE COME OUT IN FX.mp3"};
  struct Case {
    const char* when;
    int stage;
    float extra;  // seconds after reaching the stage
  };
  const Case cases[] = {
      {"before the first instruction", 0, 0},
      {"holding the bottle", kBottleStage, -1},
      {"waiting for the cap", kCapOffStage, 0},
      {"right after the cap is off", kCapOffStage, -2},
      {"in the middle of the pour", kPourStage, -3},
      {"laser placed", kSwitchStage, 0},
      {"laser running", kRunningStage, 2},
      {"final burst pending", kRunningStage, 10.05f},
      {"conclusion showing", kRunningStage, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    if (c.stage == 0) {
      start();
      advance(1);
    } else {
      reach(c.stage);
    }
    if (c.extra == -1) touchDown(140, 520);
    if (c.extra == -2) dragRoute(Scene5::kCapOff);
    if (c.extra == -3) {
      tap(kPouringJug.x, kPouringJug.y);
      advance(1.6f);
    }
    if (c.extra > 0) advance(c.extra);
    back();
    const double left = now();
    advance(2);
    EXPECT_EQ(runningSceneName(), "LevelScreen1");
    advance(43);
    EXPECT_EQ(count("particle", "file", kSmallBurst, left), 0u);
    for (const std::string& f : sfxSince(left)) EXPECT_EQ(ours.count(f), 0u) << f;
    EXPECT_EQ(count("music", "file", "ConclusionSound_5.mp3", left), 0u);
    EXPECT_EQ(count("music", "file", "Beakerfair 2_Screen 1.mp3", left), 0u);
    TearDown();
    SetUp();
  }
}

// Sent to the background in the middle of an animation, the game stands
// still and goes on where it was when it comes back.
TEST_F(LightBeamExperiment, BackgroundAndForegroundInTheMiddleOfAnAnimation) {
  AppDelegate app;
  struct Case {
    const char* when;
    int stage;
    float into;
    const char* next;  // the next sound the scene plays
    float nextAt;      // seconds after the animation began
  };
  const Case cases[] = {
      {"the pour", kPourStage, 1.0f, "water pour in bottle.mp3", 1.5f},
      {"the pour, stream running", kPourStage, 2.0f, "close the lid of the bottle.mp3", 5.5f},
      {"the laser", kRunningStage, 4, "Beakerfair 2_Screen 1.mp3", 10.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    reach(c.stage);
    if (c.stage == kPourStage) tap(kPouringJug.x, kPouringJug.y);
    const double began = now() - engine::Director::kFrameStep;
    advance(c.into);
    app.applicationDidEnterBackground();
    const size_t heard = events_.size();
    const Vec2 jug = scene_->getPouringJug()->getPosition();
    const Vec2 laser = scene_->getLaser()->getPosition();
    for (int i = 0; i < 600; ++i) frame();  // ten seconds away
    EXPECT_EQ(scene_->getPouringJug()->getPosition(), jug);
    EXPECT_EQ(scene_->getLaser()->getPosition(), laser);
    for (size_t i = heard; i < events_.size(); ++i)
      EXPECT_NE(events_[i].event.name(), "sfx") << events_[i].json;
    const double away = now() - began - c.into;
    app.applicationWillEnterForeground();
    advanceTo(began + away + c.nextAt + 0.2);
    const double ev = std::string(c.next).find("Beakerfair") == 0 ? timeOf("music", "file", c.next)
                                                                  : sfxAt(c.next, began);
    EXPECT_NEAR(ev - began - away, c.nextAt, 0.05);
    TearDown();
    SetUp();
  }
}

TEST_F(LightBeamExperiment, OnTheWideScreenTouchesAreReadInTheShiftedLayer) {
  wideScreen();
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  advance(5.05f);
  const float shift = 44 / POSX;  // the layer's shift in canvas units
  tap(140, 520);                  // where the bottle would be without the shift: nothing there
  EXPECT_EQ(count("sfx", "file", kTap), 0u);
  drag(140 + shift, 520, 512 + shift, 300, 0.5f);
  EXPECT_EQ(scene_->getStepCounter(), 2);
}

}  // namespace
