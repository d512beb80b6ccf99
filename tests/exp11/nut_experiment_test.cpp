// The nut and ring experiment on the virtual clock: the tools offered in
// turn, each dropped onto its ring, the flick and the fall, the card between
// the trials and the table set again, the two-nut trial and its end; tools
// touched out of turn or let go off target, the low zone and the shrinking
// drop zone, the touch locks, the back key and the app going to the
// background in the middle of things, and the wide screen.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/director.h"
#include "experiments/phase11_lazy_nut.h"
#include "frame/AppDelegate.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using engine::Sprite;
using engine::Vec2;
using Nut = phase11_lazy_nut;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kSmallBurst = "BlueGray_Explosion_Particle.plist";
constexpr const char* kFinalMusic = "Beakerfair 2_Screen 1.mp3";
constexpr const char* kBeakerCall = "take a beaker filled with water .mp3";
constexpr const char* kObserveOne = "you'll obseve that the nut falls in to the beaker .mp3";
constexpr const char* kObserveTwo =
    "you'll observe that the both the nuts fall in to the beaker .mp3";

const std::set<std::string> kSceneSounds = {kBeakerCall,
                                            "take a ring .mp3",
                                            "place it on the beaker .mp3",
                                            "take a nut .mp3",
                                            "take 2 nuts .mp3",
                                            "place it on the ring .mp3",
                                            "now slide the ring .mp3",
                                            "nut fall in beaker.mp3",
                                            kObserveOne,
                                            kObserveTwo,
                                            "ring drag out.mp3",
                                            "NUT TOUCH.mp3",
                                            kTap,
                                            kPut};

// Where a child takes each tool, and where the finger lets it go on its ring.
const Vec2 kTake[] = {{127, 540}, {132, 350}, {890, 521}, {890, 326}};
const Vec2 kDrop[] = {{517, 190}, {521, 380}, {519, 545}, {519, 560}};

// How far the child has got; each stage ends the moment its last move is
// done.
enum Stage {
  kSetUp,         // 1 s in, nothing offered yet
  kBeakerTurn,    // the beaker is offered
  kRingTurn,      // the beaker stands on the table, the ring is offered
  kNutTurn,       // the ring stands on the beaker, the nut is offered
  kSlideTurn,     // the nut is on the ring and the hand shows the flick
  kFlicked,       // the ring is flicked: the nut is falling
  kSecondTrial,   // the table is set again, the beaker offered at once
  kSecondRing,    // second trial: beaker placed
  kSecondNut,     // ring placed
  kSecondNutTwo,  // first nut placed, the second is offered
  kSecondSlide,   // both nuts on the ring
  kSecondFlick,   // flicked: both fall
};

class NutExperiment : public ExperimentFixture<Nut> {
 protected:
  Sprite* tool(int k) const { return scene_->tool(k); }
  Sprite* hand(int k) const { return scene_->inHand(k); }
  Sprite* item(int k) const { return scene_->tableItem(k); }
  void take(int k) { drag(kTake[k].x, kTake[k].y, kDrop[k].x, kDrop[k].y, 0.5f); }
  void flick(float from = 500, float to = 600) {
    touchDown(from, 483);
    touchMove(from + (to - from) / 2, 483);
    flickedAt_ = now();
    touchUp(to, 483);
  }

  // Starts the scene and plays up to `stage`, each move as soon as its cue
  // has come.
  void playTo(Stage stage) {
    start();
    advance(stage == kSetUp ? 1.0f : 2.3f);
    const std::vector<std::function<void()>> steps = {
        [] {},
        [] {},
        [this] {
          take(Nut::kBeakerTool);
          advance(1.6f);
        },
        [this] {
          take(Nut::kRingTool);
          advance(1.6f);
        },
        [this] {
          take(Nut::kFirstNutTool);
          advance(2.1f);
        },
        [this] { flick(); },
        [this] { advance(10.7f); },  // the beaker is out of its drawer
        [this] {
          take(Nut::kBeakerTool);
          advance(1.6f);
        },
        [this] {
          take(Nut::kRingTool);
          advance(1.6f);
        },
        [this] {
          take(Nut::kFirstNutTool);
          advance(1.6f);
        },
        [this] {
          take(Nut::kSecondNutTool);
          advance(2.1f);
        },
        [this] { flick(); },
    };
    for (int s = 0; s <= stage; ++s) steps[s]();
  }

  double flickedAt_ = -1;
};

TEST_F(NutExperiment, SetUpLaysOutTheToolsDimmedAndOffersTheBeaker) {
  start();
  EXPECT_EQ(var_which_class, 10);
  EXPECT_GE(timeOf("analytics", "arg", "Fizzbench_phase11_lazy_nut"), 0);
  EXPECT_EQ(scene_->getPlayArea()->getZOrder(), 0);
  EXPECT_EQ(scene_->getBurstLayer()->getParent(), scene_);
  EXPECT_EQ(scene_->getBurstLayer()->getZOrder(), 70);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_FALSE(scene_->getOverlay()->isVisible());
  EXPECT_EQ(scene_->getOverlay()->getZOrder(), 55);

  advance(0.6f);  // the drawers have slid out
  struct Expect {
    Vec2 place, anchor;
    int z;
    unsigned slot;
  };
  const Expect tools[] = {{{127, 494}, {0.5f, 0}, 0, 1},
                          {{132, 300}, {0.5f, 0}, 9, 2},
                          {{890, 521}, {0.5f, 0.5f}, 0, 6},
                          {{0, 0}, {0.5f, 0.5f}, 0, 7}};  // the second nut waits
  for (int k = 0; k < Nut::kToolCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(tool(k)->getPosition(), tools[k].place);
    EXPECT_EQ(tool(k)->getAnchorPoint(), tools[k].anchor);
    EXPECT_EQ(tool(k)->getOpacity(), 150);
    EXPECT_EQ(hand(k)->getScaleX(), 0);
    EXPECT_EQ(hand(k)->getZOrder(), 50);
  }
  for (int k : {0, 1, 2})
    EXPECT_EQ(scene_->getPlayArea()->drawer(tools[k].slot)->getPosition(),
              scene_->getPlayArea()->openPosition(tools[k].slot));
  EXPECT_EQ(scene_->getPlayArea()->drawer(7)->getPosition(),
            scene_->getPlayArea()->closedPosition(7));
  for (int k = 0; k < Nut::kTableCount; ++k) EXPECT_EQ(item(k)->getScaleX(), 0) << k;

  advance(1.65f);  // 2.25 s in
  EXPECT_NEAR(timeOf("sfx", "file", kBeakerCall), 1.2, 0.02);
  EXPECT_EQ(tool(Nut::kBeakerTool)->getOpacity(), 250);
  EXPECT_EQ(tool(Nut::kRingTool)->getOpacity(), 150);
  advance(0.5f);
  EXPECT_LT(tool(Nut::kBeakerTool)->getScaleX(), 0.99f);  // pulsing
}

// Each tool dropped on its ring: its drawer shuts, its things stand on the
// table, and the next tool is offered with its instructions.
TEST_F(NutExperiment, EachDropSetsUpTheNextTool) {
  struct Case {
    Stage before;
    int tool;
    std::vector<int> shown;
    Vec2 burst;
    int handZ;              // the carried item's z-order once it is down
    const char* nextSound;  // plays as the next cue comes
    float nextCue;
    int nextTool;  // offered at the cue, -1 for the flick
  };
  const Case cases[] = {
      {kBeakerTurn,
       Nut::kBeakerTool,
       {Nut::kBeakerShadow, Nut::kBeakerBack, Nut::kWater, Nut::kBeakerFront},
       {517, 171},
       50,
       "take a ring .mp3",
       1.5f,
       Nut::kRingTool},
      {kRingTurn,
       Nut::kRingTool,
       {Nut::kRingOnBeaker},
       {526, 409},
       50,
       "take a nut .mp3",
       1.5f,
       Nut::kFirstNutTool},
      {kNutTurn,
       Nut::kFirstNutTool,
       {Nut::kFirstNutOnRing},
       {519, 572},
       55,
       "now slide the ring .mp3",
       2,
       -1},
      {kSecondNut,
       Nut::kFirstNutTool,
       {Nut::kFirstNutOnRing},
       {519, 572},
       55,
       nullptr,
       1.5f,
       Nut::kSecondNutTool},
      {kSecondNutTwo,
       Nut::kSecondNutTool,
       {Nut::kSecondNutOnRing},
       {519, 596},
       55,
       "now slide the ring .mp3",
       2,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    restart();
    playTo(c.before);
    const double t = now();
    take(c.tool);
    EXPECT_EQ(count(kTap, t), 1u);
    EXPECT_EQ(count(kPut, t), 1u);
    const double put = sfxAt(kPut, t);
    EXPECT_EQ(scene_->getHeld(), Nut::kDropped);
    EXPECT_EQ(hand(c.tool)->getScaleX(), 0);
    EXPECT_EQ(hand(c.tool)->getZOrder(), c.handZ);
    EXPECT_TRUE(settingsShown());
    EXPECT_GT(roundHint()->getPositionX(), 5000);  // put away
    for (int k : c.shown) EXPECT_FLOAT_EQ(item(k)->getScaleX(), 1) << k;

    advance(0.25f);
    const auto bursts = eventsOf("particle");
    ASSERT_FALSE(bursts.empty());
    EXPECT_EQ(bursts.back().str("file"), kSmallBurst);
    EXPECT_NEAR(bursts.back().t - put, 0.2, 0.02);
    EXPECT_NEAR(num(bursts.back(), "x"), c.burst.x, 0.01);
    EXPECT_NEAR(num(bursts.back(), "y"), c.burst.y, 0.01);

    advance(c.nextCue);
    if (c.nextSound) {
      EXPECT_NEAR(sfxAt(c.nextSound, t) - put, c.nextCue, 0.02);
    }
    if (c.nextTool >= 0) {
      EXPECT_EQ(tool(c.nextTool)->getOpacity(), 250);
      EXPECT_FALSE(scene_->isSlideReady());
    } else {
      EXPECT_TRUE(scene_->isSlideReady());
    }
  }
}

// The flick goes the way the finger went from where it touched down, only
// once the hand has shown it, and only on the ring.
TEST_F(NutExperiment, TheFlickSendsTheRingTheWayTheFingerWent) {
  struct Case {
    float from, to;
    Vec2 ringOff;
  };
  // Only the way from the touch-down counts, not which half of the ring.
  const Case cases[] = {{500, 600, {715, 483}},
                        {540, 440, {332, 483}},
                        {560, 520, {332, 483}},
                        {470, 510, {715, 483}},
                        {520, 521, {715, 483}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    restart();
    playTo(kSlideTurn);
    flick(c.from, c.to);
    EXPECT_FALSE(scene_->isTouchEnabled());
    EXPECT_EQ(count("ring drag out.mp3", flickedAt_), 1u);
    advance(0.45f);
    EXPECT_EQ(item(Nut::kRingOnBeaker)->getPosition(), c.ringOff);
    advance(0.1f);
    EXPECT_FALSE(item(Nut::kRingOnBeaker)->isVisible());
  }
}

TEST_F(NutExperiment, MovesOnTheRingDoNothingBeforeTheHandShowsTheFlick) {
  playTo(kNutTurn);
  const double t = now();
  take(Nut::kFirstNutTool);
  const double put = sfxAt(kPut, t);
  advance(static_cast<float>(put + 1.9 - now()));  // the hand comes 2 s after the drop
  flick();
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_EQ(count("ring drag out.mp3", t), 0u);
  EXPECT_EQ(item(Nut::kRingOnBeaker)->getPosition(), Vec2(520, 483));
  advance(static_cast<float>(put + 2.05 - now()));
  EXPECT_TRUE(scene_->isSlideReady());
  drag(300, 700, 700, 700, 0.3f);  // a swipe above the ring
  EXPECT_EQ(count("ring drag out.mp3", t), 0u);
  flick();
  EXPECT_EQ(count("ring drag out.mp3", t), 1u);
}

// The nut drops inside the beaker, rocking, lies on its side at the bottom,
// is described, and the card closes the first trial; the table is then set
// again with the beaker ready at once.
TEST_F(NutExperiment, TheFirstNutFallsAndTheTableIsSetAgain) {
  isOpenConlusion = true;
  playTo(kFlicked);
  Sprite* nut = item(Nut::kFirstNutOnRing);
  EXPECT_EQ(nut->getZOrder(), 48);
  advance(0.6f);
  EXPECT_NEAR(nut->getPositionX(), 518, 0.5);
  EXPECT_NEAR(nut->getPositionY(), 486, 8);  // through the ring's place
  EXPECT_NE(nut->getRotation(), 0);
  advance(1.55f);  // 2.15 s: landed
  EXPECT_EQ(nut->getPosition(), Vec2(518, 165));
  EXPECT_EQ(nut->getRotation(), -90);
  EXPECT_EQ(nut->getNumberOfRunningActions(), 0u);
  EXPECT_NEAR(sfxAt("nut fall in beaker.mp3") - flickedAt_, 1.5, 0.02);
  EXPECT_EQ(count("NUT TOUCH.mp3"), 0u);

  advance(5.0f);  // 7.15 s: the card
  EXPECT_NEAR(sfxAt(kObserveOne) - flickedAt_, 2.7, 0.02);
  EXPECT_TRUE(scene_->getOverlay()->isVisible());
  EXPECT_FLOAT_EQ(item(Nut::kWater)->getScaleX(), 1);
  advance(1.0f);  // 8.15 s: the table behind it is cleared
  for (int k :
       {Nut::kBeakerShadow, Nut::kBeakerBack, Nut::kWater, Nut::kBeakerFront, Nut::kFirstNutOnRing})
    EXPECT_EQ(item(k)->getScaleX(), 0) << k;
  EXPECT_EQ(scene_->getOverlay()->getOpacity(), 255);
  EXPECT_FALSE(scene_->isTouchEnabled());

  advance(2.0f);  // 10.15 s: the second trial
  EXPECT_FALSE(scene_->getOverlay()->isVisible());
  EXPECT_TRUE(scene_->isTwoNutTrial());
  EXPECT_FALSE(scene_->isSlideReady());
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_EQ(tool(Nut::kBeakerTool)->getOpacity(), 250);
  EXPECT_EQ(tool(Nut::kRingTool)->getOpacity(), 150);
  EXPECT_EQ(tool(Nut::kFirstNutTool)->getOpacity(), 150);
  Sprite* ring = item(Nut::kRingOnBeaker);
  EXPECT_EQ(ring->getPosition(), Vec2(520, 483));
  EXPECT_TRUE(ring->isVisible());
  EXPECT_EQ(ring->getScaleX(), 0);
  EXPECT_EQ(nut->getPosition(), Vec2(518, 586));
  EXPECT_EQ(nut->getRotation(), 0);
  EXPECT_EQ(nut->getZOrder(), 50);
  EXPECT_EQ(count(kBeakerCall), 1u);

  // The beaker can be taken before its instruction comes, once it is out
  // of its drawer.
  advance(0.5f);
  const double t = now();
  take(Nut::kBeakerTool);
  EXPECT_EQ(count(kPut, t), 1u);
  EXPECT_EQ(count(kBeakerCall), 1u);
  EXPECT_FLOAT_EQ(item(Nut::kWater)->getScaleX(), 1);
  advance(1.6f);
  EXPECT_NEAR(sfxAt(kBeakerCall, t) - flickedAt_, 2.1 + 5 + 1 + 2 + 1.2, 0.02);
  EXPECT_EQ(tool(Nut::kSecondNutTool)->getPosition(), Vec2(890, 326));
  EXPECT_EQ(tool(Nut::kSecondNutTool)->getOpacity(), 150);  // until the first nut is on
  EXPECT_GE(sfxAt("take a ring .mp3", t), 0);
}

// Both nuts fall, the second 0.2 s behind the first, and the end comes 4 s
// after the second lands: touches off, settings row away, the final burst
// on the scene's own layer and the conclusion above the play area.
TEST_F(NutExperiment, BothNutsFallAndTheExperimentEnds) {
  isOpenConlusion = true;
  playTo(kSecondSlide);
  EXPECT_EQ(sfxAt("take 2 nuts .mp3") >= 0, true);
  flick();
  Sprite* second = item(Nut::kSecondNutOnRing);
  EXPECT_EQ(second->getZOrder(), 48);
  advance(2.25f);
  EXPECT_EQ(item(Nut::kFirstNutOnRing)->getPosition(), Vec2(518, 165));
  EXPECT_NE(second->getPosition(), Vec2(514, 178));
  advance(0.1f);
  EXPECT_EQ(second->getPosition(), Vec2(514, 178));
  EXPECT_EQ(second->getRotation(), -90);
  const double landed = sfxAt("NUT TOUCH.mp3");
  EXPECT_NEAR(landed - flickedAt_, 2.3, 0.02);
  EXPECT_EQ(count(kObserveOne), 1u);  // only after the first trial
  advance(1);
  EXPECT_NEAR(sfxAt(kObserveTwo) - landed, 0.6, 0.02);
  EXPECT_FALSE(scene_->getOverlay()->isVisible());

  advance(static_cast<float>(landed + 4.05 - now()));
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_FALSE(settingsShown());
  advance(0.2f);
  EXPECT_NEAR(timeOf("music", "file", kFinalMusic) - landed, 4.2, 0.02);
  EXPECT_EQ(eventsOf("particle").back().str("file"), "FizzbenchFullPrtcl.plist");
  advance(1.1f);
  bool popup = false;
  for (auto* child : scene_->getChildren()) popup |= child->getZOrder() == 1874919424;
  EXPECT_TRUE(popup) << "the conclusion opens in the scene itself";
}

// Dimmed tools and places where nothing is offered ignore touches.
TEST_F(NutExperiment, ToolsOutOfTurnDoNothing) {
  struct Case {
    Stage stage;
    Vec2 at;
    const char* what;
  };
  const Case cases[] = {
      {kSetUp, {127, 540}, "the beaker before it is offered"},
      {kBeakerTurn, {132, 350}, "the dimmed ring"},
      {kBeakerTurn, {890, 521}, "the dimmed nut"},
      {kBeakerTurn, {20, 20}, "the second nut waiting in the corner"},
      {kRingTurn, {890, 521}, "the nut before the ring"},
      {kRingTurn, {127, 540}, "where the placed beaker's tool was"},
      {kNutTurn, {890, 326}, "the second nut's place in the first trial"},
      {kSecondTrial, {132, 350}, "the ring before the beaker, second trial"},
      {kSecondNut, {890, 326}, "the second nut before the first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    advance(0.6f);
    const double t = now();
    drag(c.at.x, c.at.y, 519, 560, 0.4f);
    EXPECT_EQ(count(kTap, t), 0u);
    EXPECT_EQ(count(kPut, t), 0u);
    EXPECT_NE(scene_->getHeld(), Nut::kBeaker);
    EXPECT_FALSE(scene_->getHeld() >= Nut::kBeaker && scene_->getHeld() <= Nut::kSecondNut);
  }
}

// Let go off its ring, the item goes back into its tool at its place, the
// tool pulses again and the ring hint is put away; taken again, it drops as
// before.
TEST_F(NutExperiment, AToolLetGoOffTargetGoesBackToItsPlace) {
  struct Case {
    Stage stage;
    int tool;
    float pulse;
  };
  const Case cases[] = {{kBeakerTurn, Nut::kBeakerTool, 0.9f},
                        {kRingTurn, Nut::kRingTool, 0.9f},
                        {kNutTurn, Nut::kFirstNutTool, 0.95f},
                        {kSecondNutTwo, Nut::kSecondNutTool, 0.95f}};
  const Vec2 places[] = {{127, 494}, {132, 300}, {890, 521}, {890, 326}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    restart();
    playTo(c.stage);
    const Vec2 from = kTake[c.tool];
    touchDown(from.x, from.y);
    touchMove(700, 650);
    EXPECT_FALSE(settingsShown());
    EXPECT_EQ(tool(c.tool)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(hand(c.tool)->getScaleX(), 1);
    advance(0.4f);
    EXPECT_LT(roundHint()->getPositionX(), 5000);  // the hint shows where it goes
    const double t = now();
    touchUp(700, 650);
    EXPECT_EQ(count(kPut, t), 1u);
    EXPECT_TRUE(settingsShown());
    EXPECT_EQ(scene_->getHeld(), Nut::kDropped);
    EXPECT_EQ(hand(c.tool)->getPosition(), places[c.tool]);
    EXPECT_EQ(hand(c.tool)->getScaleX(), 0);
    EXPECT_EQ(tool(c.tool)->getPosition(), places[c.tool]);
    EXPECT_GT(roundHint()->getPositionX(), 5000);
    advance(0.8f);
    EXPECT_NEAR(tool(c.tool)->getScaleX(), c.pulse, 0.01);  // the pulse's low point
    advance(0.8f);

    const double again = now();
    take(c.tool);
    EXPECT_EQ(count(kPut, again), 1u);
    EXPECT_EQ(scene_->getHeld(), Nut::kDropped);
    EXPECT_EQ(hand(c.tool)->getScaleX(), 0);
  }
}

// In the second trial the beaker can be taken while it still slides out of
// its drawer; let go, it goes to its place, not where the finger stopped it.
TEST_F(NutExperiment, ABeakerTakenMidSlideGoesToItsPlaceWhenLetGo) {
  playTo(kFlicked);
  advance(static_cast<float>(flickedAt_ + 10.1 + 0.15 - now()));  // 0.15 s into the slide
  ASSERT_TRUE(scene_->isTwoNutTrial());
  const Vec2 sliding = tool(Nut::kBeakerTool)->getPosition();
  ASSERT_LT(sliding.x, 100);
  touchDown(sliding.x, sliding.y + 40);
  EXPECT_EQ(scene_->getHeld(), Nut::kBeaker);
  touchMove(700, 650);
  touchUp(700, 650);
  EXPECT_EQ(tool(Nut::kBeakerTool)->getPosition(), Vec2(127, 494));
  advance(1);
  take(Nut::kBeakerTool);
  EXPECT_FLOAT_EQ(item(Nut::kWater)->getScaleX(), 1);
}

// Below y 89 the item stays where it was, but the drop test still runs, and
// the zone is the hint ring as it grows and shrinks: while the hint waits,
// only the target point itself.
TEST_F(NutExperiment, TheLowZoneAndTheDropZoneThatFollowsTheHint) {
  playTo(kBeakerTurn);
  const float ringHalf = roundHint()->getContentSize().height / 2;
  // Far enough above the target that only the grown hint reaches it.
  const float y = 171 + 0.6f * ringHalf;
  touchDown(127, 540);
  touchMove(517, y);
  EXPECT_EQ(scene_->getHeld(), Nut::kBeaker);
  double dropped = -1;
  for (int i = 0; i < 90 && dropped < 0; ++i) {
    frame();
    touchMove(517, 60);  // in the low zone
    if (scene_->getHeld() == Nut::kDropped) dropped = now();
    if (dropped < 0) {
      EXPECT_EQ(hand(Nut::kBeakerTool)->getPositionY(), y);
    }
  }
  touchUp(517, 60);
  EXPECT_GT(dropped, 0) << "the grown hint reaches the beaker left above the low zone";
  EXPECT_FLOAT_EQ(item(Nut::kWater)->getScaleX(), 1);

  // The ring: dropped on the very first move when it covers the target.
  restart();
  playTo(kRingTurn);
  touchDown(132, 350);
  touchMove(521, 400);  // the ring spans 410 up: the target at 414 is inside
  EXPECT_EQ(scene_->getHeld(), Nut::kDropped);
  touchUp(521, 400);

  // ... and not when it only comes near it.
  restart();
  playTo(kRingTurn);
  touchDown(132, 350);
  touchMove(521, 410);  // spans 420 up: just clear of the point
  EXPECT_EQ(scene_->getHeld(), Nut::kRing);
  touchUp(521, 410);
}

// Touches while the scene has switched them off do nothing: from the flick
// to the second trial, and from the second flick on.
TEST_F(NutExperiment, TouchesDuringTheLocksDoNothing) {
  struct Case {
    Stage stage;
    float after;
    const char* what;
  };
  const Case cases[] = {
      {kFlicked, 0.3f, "the ring flying off"},
      {kFlicked, 1.5f, "the nut falling"},
      {kFlicked, 7.5f, "the card"},
      {kFlicked, 10.0f, "just before the second trial"},
      {kSecondFlick, 1.0f, "both nuts falling"},
      {kSecondFlick, 6.45f, "the final burst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    advance(c.after);
    ASSERT_FALSE(scene_->isTouchEnabled());
    const int held = scene_->getHeld();
    const double t = now();
    for (const Vec2& p : kTake) drag(p.x, p.y, 519, 560, 0.2f);
    flick();
    EXPECT_EQ(count(kTap, t), 0u);
    EXPECT_EQ(count(kPut, t), 0u);
    EXPECT_EQ(count("ring drag out.mp3", t), 0u);
    EXPECT_EQ(scene_->getHeld(), held);
  }
}

// The back key leaves for the level screen at any step, and nothing the
// scene had scheduled or set running plays afterwards.
TEST_F(NutExperiment, TheBackKeyAtAnyStepLeavesWithNothingFiringAfter) {
  struct Case {
    Stage stage;
    float after;
    const char* what;
  };
  const Case cases[] = {
      {kSetUp, 0, "set-up: the narration and first offer pending"},
      {kRingTurn, -1.5f, "beaker dropped: burst and ring pending"},
      {kNutTurn, -1.2f, "ring named: its instruction pending"},
      {kSlideTurn, -0.5f, "nut on: the hand pending"},
      {kFlicked, 1.0f, "nut falling"},
      {kFlicked, 6.0f, "nut landed: the card pending"},
      {kFlicked, 9.0f, "the card: the second trial pending"},
      {kSecondFlick, 2.35f, "second nut landed: the end pending"},
      {kSecondFlick, 6.35f, "the final burst pending"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    isOpenConlusion = true;
    playTo(c.stage);
    if (c.after < 0)
      advance(-1.6f - c.after);  // back inside the stage's own wait
    else
      advance(c.after);
    expectTheBackKeyLeavesQuietly(kSceneSounds, 15);
  }
}

// In the background the scene's clock stands still: the falling nut and
// everything pending go on from where they were.
TEST_F(NutExperiment, BackgroundAndForegroundInTheMiddleOfThings) {
  AppDelegate app;
  {
    SCOPED_TRACE("the nut falling");
    playTo(kFlicked);
    advance(1.0f);
    const Vec2 at = item(Nut::kFirstNutOnRing)->getPosition();
    app.applicationDidEnterBackground();
    advance(10);
    EXPECT_EQ(item(Nut::kFirstNutOnRing)->getPosition(), at);
    EXPECT_EQ(count(kObserveOne), 0u);
    app.applicationWillEnterForeground();
    advance(1.2f);
    EXPECT_EQ(item(Nut::kFirstNutOnRing)->getPosition(), Vec2(518, 165));
    advance(0.6f);
    EXPECT_NEAR(sfxAt(kObserveOne) - flickedAt_, 12.7, 0.05);
  }
  restart();
  {
    SCOPED_TRACE("the card");
    playTo(kFlicked);
    advance(7.5f);
    app.applicationDidEnterBackground();
    advance(20);
    app.applicationWillEnterForeground();
    advance(2.5f);
    EXPECT_TRUE(scene_->getOverlay()->isVisible());
    advance(0.3f);
    EXPECT_TRUE(scene_->isTwoNutTrial());
    EXPECT_TRUE(scene_->isTouchEnabled());
  }
}

// On the wide screen the layer stands 44 units right, touches are read as
// far left, the tools sit 10 units further out, and a carried nut rides
// higher above the finger.
TEST_F(NutExperiment, OnTheWideScreenTheToolsSitFurtherOut) {
  wideScreen();
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  EXPECT_EQ(scene_->getOverlay()->getScaleX(), 1);  // the wide card, unscaled
  const Vec2 places[] = {{127, 494}, {132, 300}, {890, 521}, {890, 326}};
  for (int k = 0; k < Nut::kToolCount; ++k) {
    const float out = k < 2 ? -10.0f : 10.0f;
    EXPECT_NEAR(scene_->toolPlace(k).x, places[k].x * POSX + out, 0.01) << k;
    EXPECT_NEAR(scene_->toolPlace(k).y, places[k].y * POSY, 0.01) << k;
  }
  advance(2.3f);
  const float shift = 44 / POSX;  // the layer's shift in canvas units
  const float out = 10 / POSX;    // the tool's own shift
  tap(127 - out, 540);            // where the beaker would be without the layer's shift
  EXPECT_EQ(count(kTap), 0u);
  drag(127 - out + shift, 540, 517 + shift, 190, 0.5f);
  EXPECT_FLOAT_EQ(item(Nut::kWater)->getScaleX(), LAYOUT_SCALE);
  advance(1.6f);
  drag(132 - out + shift, 350, 521 + shift, 380, 0.5f);
  advance(1.6f);

  touchDown(890 + out + shift, 521);
  touchMove(700 + shift, 300);
  EXPECT_NEAR(hand(Nut::kFirstNutTool)->getPositionX(), 701 * POSX, 0.01);
  EXPECT_NEAR(hand(Nut::kFirstNutTool)->getPositionY(), 380 * POSY, 0.01);
  touchUp(700 + shift, 300);
}

}  // namespace
