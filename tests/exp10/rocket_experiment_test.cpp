// The chips-can rocket's steps on the virtual clock: the panels in their
// turn, the can, the balloon on its pump, the pump pressed once, the lighter
// sliding to the hole and tapped, the flight out of the picture, the tumble
// back and the chips settling; tools let go off target, the low zones, the
// touch locks, the back key and the app going to the background mid-way.
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/phase10_pringles_can_rockets.h"
#include "frame/AppDelegate.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using engine::Sprite;
using engine::Vec2;
using Rocket = phase10_pringles_can_rockets;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kAir = "air release.mp3";
constexpr const char* kPress = "press the pump attach to the balloon .mp3";
constexpr const char* kIgnite = "lighter ignite.mp3";
constexpr const char* kSmallBurst = "BlueGray_Explosion_Particle.plist";
constexpr const char* kFinalBurst = "FizzbenchFullPrtcl.plist";

// Every sound only this scene plays.
const std::set<std::string> kSceneSounds = {
    "take a chips can with a hole.mp3",
    "take a balloon filled with hydrogen gas .mp3",
    kPress,
    kAir,
    "take a gas lighter .mp3",
    kIgnite,
    "wait for a while .mp3",
    "pringles Rockets Up blast.mp3",
    "you'll obseve that the can flies over like a rocket .mp3",
    "pringles Rockets down fall.mp3",
    kTap,
    kPut,
};

// Where a child's finger takes each panel, and the touches that play.
const Vec2 kCanGrip(145, 400), kBalloonGrip(890, 580), kLighterGrip(891, 327);
const Vec2 kPumpPress(620, 290), kLighterAtHole(374, 377);

// How far the child has got; each stage ends the moment its act is done.
enum Stage {
  kSetUp,        // 1 s in: the can panel still dimmed
  kCanTurn,      // the can panel lit
  kBalloonTurn,  // the can stands on the table, the balloon panel lit
  kPumpTurn,     // the balloon is on its pump beside the can
  kEmptying,     // the pump has just been pressed
  kLighterTurn,  // the lighter panel lit
  kSliding,      // the lighter has just been put down and slides to the hole
  kAtHole,       // it is at the hole and can be tapped
  kIgnited,      // it has just been tapped
};

class RocketExperiment : public ExperimentFixture<Rocket> {
 protected:
  // Played at or after `from`, a hair's breadth before it included.
  size_t count(const std::string& file, double from = 0) const {
    return ExperimentFixture::count(file, from - 1e-6);
  }
  Sprite* panel(int k) const { return scene_->panel(k); }
  Sprite* sprite(int k) const { return scene_->sprite(k); }
  std::string picture(Sprite* s) const { return s->getTexture()->name(); }
  Sprite* ring() const { return roundHint(); }
  void expectAt(Sprite* s, Vec2 p) const {
    EXPECT_NEAR(s->getPositionX(), p.x, 0.01);
    EXPECT_NEAR(s->getPositionY(), p.y, 0.01);
  }

  void dragFrom(Vec2 from, Vec2 to) { drag(from.x, from.y, to.x, to.y, 0.5f); }
  void tapAt(Vec2 p) { tap(p.x, p.y); }

  // Starts the scene and plays up to `stage`, each act as soon as its cue
  // has come.
  void playTo(Stage stage) {
    start();
    advance(1);
    const std::vector<std::function<void()>> acts = {
        [] {},
        [this] { advance(1.3f); },
        [this] {
          dragFrom(kCanGrip, {507, 180});
        },
        [this] {
          advance(1.2f);
          dragFrom(kBalloonGrip, {623, 450});
        },
        [this] {
          advance(1.1f);
          tapAt(kPumpPress);
          pressedAt_ = now();
        },
        [this] { advance(4.6f); },
        [this] {
          dragFrom(kLighterGrip, {263, 345});
        },
        [this] { advance(3.1f); },
        [this] {
          tapAt(kLighterAtHole);
          tappedAt_ = now();
        },
    };
    for (int s = 0; s <= stage; ++s) acts[s]();
  }

  double pressedAt_ = -1, tappedAt_ = -1;
};

TEST_F(RocketExperiment, SetUpOffersThreeDimmedPanelsAndLightsTheCanAt2_2s) {
  start();
  EXPECT_EQ(var_which_class, 10);
  EXPECT_GE(timeOf("analytics", "arg", "Fizzbench_phase10_pringles_can_rockets"), 0);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_EQ(scene_->getPlayArea()->getZOrder(), 0);
  EXPECT_EQ(scene_->getParticleLayer()->getParent(), scene_);
  EXPECT_EQ(scene_->getParticleLayer()->getZOrder(), 70);
  advance(0.6f);
  struct Expected {
    Vec2 at;
    unsigned slot;
    float rotation;
  };
  const Expected panels[] = {{{145, 310}, 2, -10}, {{890, 493}, 6, 0}, {{891, 327}, 7, 0}};
  for (int k = 0; k < Rocket::kPanelCount; ++k) {
    SCOPED_TRACE(k);
    expectAt(panel(k), panels[k].at);
    EXPECT_EQ(panel(k)->getOpacity(), 150);
    EXPECT_FLOAT_EQ(panel(k)->getRotation(), panels[k].rotation);
    EXPECT_EQ(panel(k)->getZOrder(), scene_->getPlayArea()->drawer(panels[k].slot)->getZOrder());
  }
  // Nothing of the experiment shows on the table yet but the refresh sign.
  for (int k : {Rocket::kCan, Rocket::kCarriedBalloon, Rocket::kPumpBalloon, Rocket::kPumpOff,
                Rocket::kPumpOn, Rocket::kPumpPipe, Rocket::kBalloonLabel, Rocket::kPumpButton})
    EXPECT_FLOAT_EQ(sprite(k)->getScaleX(), 0) << k;
  EXPECT_FLOAT_EQ(sprite(Rocket::kRefreshSign)->getScaleX(), 1);
  EXPECT_FALSE(sprite(Rocket::kLighterFlame)->isVisible());
  EXPECT_FALSE(sprite(Rocket::kCanFlame)->isVisible());
  for (int k = 0; k < Rocket::kChipCount; ++k) EXPECT_FLOAT_EQ(scene_->chip(k)->getScaleX(), 0);

  advance(1.65f);  // 2.25 s in
  EXPECT_NEAR(timeOf("sfx", "file", "take a chips can with a hole.mp3"), 1.2, 0.02);
  EXPECT_EQ(panel(Rocket::kCanPanel)->getOpacity(), 250);
  EXPECT_EQ(panel(Rocket::kBalloonPanel)->getOpacity(), 150);
  advance(0.6f);
  EXPECT_LT(panel(Rocket::kCanPanel)->getScaleX(), 0.97f);  // the slow pulse
}

TEST_F(RocketExperiment, TheCanAndTheBalloonEachSetUpTheNextStep) {
  playTo(kBalloonTurn);
  const double put = sfxAt(kPut);
  Sprite* can = sprite(Rocket::kCan);
  expectAt(can, {504, 160});
  EXPECT_FLOAT_EQ(can->getScaleX(), 1);
  EXPECT_TRUE(scene_->canShadow()->isVisible());
  EXPECT_FLOAT_EQ(panel(Rocket::kCanPanel)->getScaleX(), 0);
  EXPECT_EQ(scene_->getDragMode(), Rocket::kReleased);
  EXPECT_TRUE(settingsShown());
  EXPECT_EQ(count("STONE COME OUT IN FX.mp3", put), 1u);  // the drawer closes
  const auto burst = eventsOf("particle").back();
  EXPECT_EQ(burst.str("file"), kSmallBurst);
  EXPECT_NEAR(burst.t - put, 0, 0.02);
  EXPECT_NE(burst.json.find("\"x\":507,\"y\":176"), std::string::npos) << burst.json;
  advance(1.2f);
  EXPECT_NEAR(sfxAt("take a balloon filled with hydrogen gas .mp3") - put, 1.1, 0.02);
  EXPECT_EQ(panel(Rocket::kBalloonPanel)->getOpacity(), 250);

  touchDown(kBalloonGrip.x, kBalloonGrip.y);
  touchMove(623, 450);  // beside the can: put down
  touchUp(623, 450);
  const double placed = now();
  EXPECT_NEAR(sfxAt(kPut, placed), placed, 0.001);
  EXPECT_FLOAT_EQ(sprite(Rocket::kCarriedBalloon)->getScaleX(), 0);
  for (int k : {Rocket::kPumpBalloon, Rocket::kPumpOff, Rocket::kPumpPipe, Rocket::kBalloonLabel,
                Rocket::kBalloonShadow1})
    EXPECT_FLOAT_EQ(sprite(k)->getScaleX(), 1) << k;
  EXPECT_FLOAT_EQ(sprite(Rocket::kPumpOn)->getScaleX(), 0);
  EXPECT_FLOAT_EQ(sprite(Rocket::kPumpButton)->getScaleX(), 0.9f);
  expectAt(ring(), {620, 298});
  advance(0.45f);
  EXPECT_EQ(ring()->getOpacity(), 0);  // the ring on the pump shows after 0.5 s
  advance(0.1f);
  EXPECT_EQ(ring()->getOpacity(), 255);
  advance(0.5f);
  EXPECT_NEAR(sfxAt(kPress, placed) - placed, 1, 0.02);
}

TEST_F(RocketExperiment, ThePumpWorksOnceAndTheBalloonEmptiesIntoTheCan) {
  playTo(kEmptying);
  EXPECT_NEAR(sfxAt(kAir) - pressedAt_, 0, 0.02);
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_GT(sprite(Rocket::kPumpButton)->getPositionX(), 10000);  // its touch area is gone
  EXPECT_FLOAT_EQ(sprite(Rocket::kPumpOn)->getScaleX(), 1);
  EXPECT_FLOAT_EQ(sprite(Rocket::kPumpOff)->getScaleX(), 0);
  EXPECT_FLOAT_EQ(sprite(Rocket::kBalloonShadow1)->getScaleX(), 0);

  // Ten pictures, 0.3 s each, from 0.05 s after the press.
  const char* frames[] = {"p10_move_0005_2.png", "p10_move_0004_3.png", "p10_move_0003_4.png",
                          "p10_move_0002_5.png", "p10_move_0001_6.png", "p10_anim_1.png",
                          "p10_anim_2.png",      "p10_anim_3.png",      "p10_anim_4.png",
                          "p10_anim_5.png"};
  for (int i = 0; i < 10; ++i) {
    advance(static_cast<float>(pressedAt_ + 0.05 + 0.3 * i + 0.15 - now()));
    EXPECT_EQ(picture(sprite(Rocket::kPumpBalloon)), frames[i]) << i;
  }

  // The air is stopped 1.5 s after the balloon starts to empty.
  std::vector<double> stops;
  for (const auto& e : eventsOf("sfx_stop")) stops.push_back(e.t);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0] - pressedAt_, 1.55, 0.02);
  advance(static_cast<float>(pressedAt_ + 2.95 - now()));
  EXPECT_FLOAT_EQ(sprite(Rocket::kBalloonShadow2)->getScaleX(), 0);
  advance(0.1f);  // 3 s after the press
  EXPECT_FLOAT_EQ(sprite(Rocket::kBalloonShadow2)->getScaleX(), 1);

  advance(static_cast<float>(pressedAt_ + 4.6 - now()));
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_NEAR(sfxAt("take a gas lighter .mp3") - pressedAt_, 4.55, 0.02);
  EXPECT_EQ(panel(Rocket::kLighterPanel)->getOpacity(), 250);
  const double t = now();
  tapAt(kPumpPress);  // the pump again: nothing
  advance(1);
  EXPECT_EQ(count(kAir, t), 0u);
  EXPECT_EQ(count(kTap, t), 0u);
}

// A quick child presses before "press the pump" is due: the instruction is
// not said after the deed, and the air is still stopped on time.
TEST_F(RocketExperiment, APressBeforeItsInstructionSkipsItAndStillStopsTheAir) {
  playTo(kPumpTurn);
  advance(0.6f);
  tapAt(kPumpPress);
  const double pressed = now();
  advance(3);
  EXPECT_EQ(count(kPress), 0u);
  const auto stops = eventsOf("sfx_stop");
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0].t - pressed, 1.55, 0.02);
}

TEST_F(RocketExperiment, TheLighterSlidesToTheHoleAndATapLightsIt) {
  playTo(kLighterTurn);
  touchDown(kLighterGrip.x, kLighterGrip.y);
  touchMove(263, 345);  // held at the ring by the hole's side: put down
  const double put = now();
  EXPECT_NEAR(sfxAt(kPut, put), put, 0.001);
  touchUp(263, 345);
  Sprite* lighter = sprite(Rocket::kCarriedLighter);
  expectAt(lighter, {329, 400});
  EXPECT_TRUE(scene_->isLighterPlaced());
  EXPECT_FALSE(scene_->isFlameReady());
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_FLOAT_EQ(lighter->getRotation(), 15);
  advance(0.25f);
  EXPECT_NEAR(eventsOf("particle").back().t - put, 0.2, 0.02);
  advance(1.3f);  // half-way: still sliding, and a tap does nothing
  EXPECT_FALSE(scene_->isFlameReady());
  tapAt(kLighterAtHole);
  EXPECT_EQ(count(kIgnite), 0u);
  advance(static_cast<float>(put + 3.05 - now()));
  expectAt(lighter, {374, 377});
  EXPECT_TRUE(scene_->isFlameReady());
  EXPECT_TRUE(scene_->isTouchEnabled());
  advance(0.2f);  // the ring at the hole 3.2 s after the put
  expectAt(ring(), {348, 375});
  EXPECT_GT(ring()->getScaleX(), 0);

  tapAt(kLighterAtHole);
  const double tapped = now();
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_NEAR(sfxAt(kIgnite) - tapped, 0, 0.02);
  EXPECT_GE(ring()->getPositionX(), 10000);  // hidden
  Sprite* flame = sprite(Rocket::kLighterFlame);
  advance(0.75f);
  EXPECT_FALSE(flame->isVisible());
  advance(0.1f);
  EXPECT_TRUE(flame->isVisible());
  EXPECT_EQ(picture(flame), "p10_move_p5_lighter_flame-(7)1.png");
  advance(0.3f);
  EXPECT_EQ(picture(flame), "p10_move_p5_lighter_flame-(7)2.png");
  advance(static_cast<float>(tapped + 2.05 - now()));  // the can catches
  EXPECT_FALSE(flame->isVisible());
  EXPECT_TRUE(sprite(Rocket::kCanFlame)->isVisible());
  EXPECT_FLOAT_EQ(lighter->getScaleX(), 0);
  EXPECT_NEAR(sfxAt("wait for a while .mp3") - tapped, 2, 0.02);
}

// Up out of the picture, back down turning, landing on its side among the
// chips; group D stays where the blast threw it, the rest fall further.
TEST_F(RocketExperiment, TheCanFliesOutAndTumblesBackAmongTheChips) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  RunningView = 10;
  playTo(kIgnited);
  Sprite* can = sprite(Rocket::kCan);
  advance(static_cast<float>(tappedAt_ + 5.55 - now()));  // the flight is over
  EXPECT_NEAR(sfxAt("pringles Rockets Up blast.mp3") - tappedAt_, 5, 0.02);
  expectAt(can, {456, 1000});
  EXPECT_FALSE(sprite(Rocket::kCanFlame)->isVisible());
  EXPECT_FALSE(scene_->canShadow()->isVisible());

  // Each stretch's end is passed through, turned as the stretch says.
  struct Leg {
    Vec2 at;
    float angle;
  };
  const Leg legs[] = {{{636, 500}, -20}, {{449, 390}, 20}, {{460, 272}, 40}, {{395, 217}, 90}};
  std::vector<std::pair<Vec2, float>> path;
  while (now() < tappedAt_ + 8.7) {
    frame();
    path.push_back({can->getPosition(), can->getRotation()});
  }
  for (const Leg& l : legs) {
    SCOPED_TRACE(l.angle);
    auto nearest = path.front();
    for (const auto& p : path)
      if (p.first.distance(l.at) < nearest.first.distance(l.at)) nearest = p;
    EXPECT_LT(nearest.first.distance(l.at), 10);
    EXPECT_NEAR(nearest.second, l.angle, 4);
  }
  expectAt(can, {395, 217});
  EXPECT_FLOAT_EQ(can->getRotation(), 90);

  advance(static_cast<float>(tappedAt_ + 8.6 + 1.05 - now()));  // the chips have fallen
  EXPECT_NEAR(sfxAt("pringles Rockets down fall.mp3") - tappedAt_, 8.6, 0.02);
  EXPECT_FLOAT_EQ(scene_->getFallShift(), 50);
  struct Rest {
    int chip;
    Vec2 at;
  };
  const Rest rests[] = {
      {0, {431 + 40, 159 + 50}},   // A1
      {1, {300 + 40, 84 + 50}},    // A2: its longer move wins
      {2, {431 + 40, 85 + 50}},    // A3
      {5, {455 + 40, 159 + 50}},   // B1
      {14, {388 + 40, 148 + 50}},  // C5
      {15, {428, 146}},            // D1 stays
      {19, {590, 173}},            // D5 stays
  };
  for (const Rest& r : rests) {
    SCOPED_TRACE(r.chip);
    expectAt(scene_->chip(r.chip), r.at);
    EXPECT_FLOAT_EQ(scene_->chip(r.chip)->getScaleX(), 1);
  }

  advance(static_cast<float>(tappedAt_ + 10.65 - now()));
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_FALSE(settingsShown());
  EXPECT_EQ(eventsOf("particle").back().str("file"), kFinalBurst);
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - tappedAt_, 10.6, 0.02);
  advance(3);
  EXPECT_NEAR(timeOf("music", "file", "ConclusionSound_10.mp3") - tappedAt_, 10.6 + 1 + 1.8, 0.05);
}

// A touch on anything but what the step offers does nothing.
TEST_F(RocketExperiment, ToolsOutOfTurnDoNothing) {
  struct Case {
    Stage stage;
    Vec2 at;
    const char* what;
  };
  const Case cases[] = {
      {kSetUp, kCanGrip, "the can panel before it is lit"},
      {kCanTurn, kBalloonGrip, "the dimmed balloon panel"},
      {kCanTurn, kLighterGrip, "the dimmed lighter panel"},
      {kCanTurn, kPumpPress, "the pump before the balloon is there"},
      {kBalloonTurn, kLighterGrip, "the lighter before the balloon"},
      {kBalloonTurn, kCanGrip, "where the can panel was"},
      {kBalloonTurn, {504, 250}, "the can on the table"},
      {kPumpTurn, kLighterGrip, "the lighter before the pump"},
      {kLighterTurn, kPumpPress, "the pump once used"},
      {kLighterTurn, kBalloonGrip, "where the balloon panel was"},
      {kLighterTurn, kLighterAtHole, "the hole before the lighter is there"},
      {kAtHole, kLighterGrip, "where the lighter panel was"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    const int mode = scene_->getDragMode();
    const double t = now();
    drag(c.at.x, c.at.y, 700, 650, 0.3f);
    advance(1);
    EXPECT_EQ(count(kTap, t), 0u);
    EXPECT_EQ(count(kPut, t), 0u);
    EXPECT_EQ(count(kAir, t), 0u);
    EXPECT_EQ(count(kIgnite, t), 0u);
    EXPECT_EQ(scene_->getDragMode(), mode);
  }
}

// Let go before its ring, a tool vanishes back to where it came from, its
// panel shows again at full size and pulses; it can then be taken again.
TEST_F(RocketExperiment, AToolLetGoOffTargetGoesBackToItsPanel) {
  struct Case {
    Stage stage;
    int panel;
    int carried;
    Vec2 grip, home, drop;
    float pulse;  // how far the panel's slow pulse goes
  };
  const Case cases[] = {
      {kCanTurn, Rocket::kCanPanel, Rocket::kCan, kCanGrip, {137, 310}, {507, 180}, 0.9f},
      {kBalloonTurn,
       Rocket::kBalloonPanel,
       Rocket::kCarriedBalloon,
       kBalloonGrip,
       {890, 493},
       {623, 450},
       0.95f},
      {kLighterTurn,
       Rocket::kLighterPanel,
       Rocket::kCarriedLighter,
       kLighterGrip,
       {891, 327},
       {263, 345},
       1.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    restart();
    playTo(c.stage);
    advance(1.2f);
    touchDown(c.grip.x, c.grip.y);
    touchMove(800, 700);
    EXPECT_FALSE(settingsShown());
    EXPECT_FLOAT_EQ(panel(c.panel)->getScaleX(), 0);
    const double t = now();
    touchUp(800, 700);
    EXPECT_EQ(count(kPut, t), 1u);
    EXPECT_TRUE(settingsShown());
    EXPECT_GE(ring()->getPositionX(), 10000);
    expectAt(sprite(c.carried), c.home);
    EXPECT_FLOAT_EQ(sprite(c.carried)->getScaleX(), 0);
    EXPECT_FLOAT_EQ(panel(c.panel)->getScaleX(), 1);
    EXPECT_EQ(scene_->getDragMode(), Rocket::kReleased);
    advance(0.8f);  // the slow pulse, half-way
    EXPECT_NEAR(panel(c.panel)->getScaleX(), c.pulse, 0.01);

    const double again = now();
    dragFrom(c.grip, c.drop);
    EXPECT_EQ(count(kPut, again), 1u);
    EXPECT_EQ(count("STONE COME OUT IN FX.mp3", again), 1u)
        << "taken again, it still lands and its drawer closes";
  }
}

// Below its lowest height a tool stays where it was, and the drop test
// still runs.
TEST_F(RocketExperiment, MovesBelowTheLowZoneLeaveTheToolWhereItIs) {
  struct Case {
    Stage stage;
    Vec2 grip;
    int carried;
    float lowest;
  };
  const Case cases[] = {
      {kCanTurn, kCanGrip, Rocket::kCan, 89},
      {kBalloonTurn, kBalloonGrip, Rocket::kCarriedBalloon, 109},
      {kLighterTurn, kLighterGrip, Rocket::kCarriedLighter, 109},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carried);
    restart();
    playTo(c.stage);
    advance(1.2f);
    touchDown(c.grip.x, c.grip.y);
    touchMove(850, 600);
    const Vec2 held = sprite(c.carried)->getPosition();
    touchMove(850, c.lowest - 1);
    EXPECT_EQ(sprite(c.carried)->getPosition(), held);
    touchMove(850, c.lowest);
    EXPECT_NE(sprite(c.carried)->getPosition(), held);
    touchUp(850, c.lowest);
  }
  // The can held just above the ring, the finger low: the can does not
  // follow, but once the pulsing ring grows into it the drop still holds.
  restart();
  playTo(kCanTurn);
  touchDown(kCanGrip.x, kCanGrip.y);
  touchMove(507, 215);  // the can's foot 39 above the ring's middle
  EXPECT_EQ(scene_->getDragMode(), Rocket::kCanDrag);
  for (int i = 0; i < 72 && scene_->getDragMode() == Rocket::kCanDrag; ++i) {
    frame();
    touchMove(507, 60);
  }
  EXPECT_EQ(scene_->getDragMode(), Rocket::kReleased);
  expectAt(sprite(Rocket::kCan), {504, 160});
  touchUp(507, 60);
}

// Touches do nothing while the balloon empties, while the lighter slides,
// and from the tap on the lighter to the end.
TEST_F(RocketExperiment, TouchesDuringTheLocksDoNothing) {
  struct Case {
    Stage stage;
    float after;
    const char* what;
  };
  const Case cases[] = {
      {kEmptying, 0.5f, "the balloon emptying"},
      {kEmptying, 4.3f, "just before the lighter is offered"},
      {kSliding, 1.5f, "the lighter sliding"},
      {kIgnited, 1, "the lighter lit"},
      {kIgnited, 5.5f, "the flight"},
      {kIgnited, 10.8f, "after the final burst"},
  };
  const Vec2 spots[] = {kCanGrip,   kBalloonGrip,   kLighterGrip,
                        kPumpPress, kLighterAtHole, {504, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    advance(c.after);
    EXPECT_FALSE(scene_->isTouchEnabled());
    const double t = now();
    for (const Vec2& s : spots) tapAt(s);
    EXPECT_EQ(count(kTap, t), 0u);
    EXPECT_EQ(count(kPut, t), 0u);
    EXPECT_EQ(count(kIgnite, t), 0u);
    EXPECT_EQ(count(kAir, t), 0u);
  }
}

// The back key leaves for the level screen at any step, and nothing the
// scene had scheduled or set running plays afterwards.
TEST_F(RocketExperiment, TheBackKeyAtAnyStepLeavesWithNothingFiringAfter) {
  struct Case {
    Stage stage;
    float after;
    const char* what;
  };
  const Case cases[] = {
      {kSetUp, 0, "set-up: narration and first panel pending"},
      {kBalloonTurn, 0, "can down: the balloon's call pending"},
      {kPumpTurn, 0.2f, "balloon down: ring and instruction pending"},
      {kEmptying, 0.5f, "emptying: air stop, shadow and lighter pending"},
      {kSliding, 0.1f, "lighter sliding: burst, ring and readiness pending"},
      {kIgnited, 0.5f, "lit: the flame and the flight pending"},
      {kIgnited, 5.2f, "flying: narration and tumble pending"},
      {kIgnited, 9, "falling: the final burst pending"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    advance(c.after);
    expectTheBackKeyLeavesQuietly(kSceneSounds, 15);
  }
}

// In the background the scene's clock stands still: what was pending comes
// as long after the foreground as it was due after the background.
TEST_F(RocketExperiment, BackgroundAndForegroundInTheMiddleOfAnAnimation) {
  AppDelegate app;
  {
    SCOPED_TRACE("while the balloon empties");
    playTo(kEmptying);
    advance(1);
    app.applicationDidEnterBackground();
    advance(10);
    EXPECT_TRUE(eventsOf("sfx_stop").empty());
    const std::string frameBefore = picture(sprite(Rocket::kPumpBalloon));
    app.applicationWillEnterForeground();
    EXPECT_EQ(picture(sprite(Rocket::kPumpBalloon)), frameBefore);
    advance(0.6f);
    ASSERT_EQ(eventsOf("sfx_stop").size(), 1u);
    EXPECT_NEAR(eventsOf("sfx_stop")[0].t - pressedAt_, 11.55, 0.05);
    advance(3);
    EXPECT_NEAR(sfxAt("take a gas lighter .mp3") - pressedAt_, 14.55, 0.05);
  }
  restart();
  {
    SCOPED_TRACE("while the can flies");
    playTo(kIgnited);
    advance(5.2f);
    const Vec2 mid = sprite(Rocket::kCan)->getPosition();
    app.applicationDidEnterBackground();
    advance(20);
    EXPECT_EQ(sprite(Rocket::kCan)->getPosition(), mid);
    app.applicationWillEnterForeground();
    advance(6);
    EXPECT_NEAR(sfxAt("pringles Rockets down fall.mp3") - tappedAt_, 28.6, 0.05);
    expectAt(sprite(Rocket::kCan), {395, 217});
  }
}

// On the wide screen the layer stands 44 units right, the panels 10 units
// further out, the lighter ends a little higher and the chips fall less far.
TEST_F(RocketExperiment, OnTheWideScreenThePanelsSitFurtherOutAndTheChipsFallLess) {
  wideScreen();
  I5_Height = 44;  // as the language popup leaves it
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  advance(0.6f);
  EXPECT_NEAR(panel(Rocket::kCanPanel)->getPositionX(), 150 * POSX - 10, 0.01);
  EXPECT_NEAR(panel(Rocket::kBalloonPanel)->getPositionX(), 885 * POSX + 10, 0.01);
  EXPECT_NEAR(panel(Rocket::kLighterPanel)->getPositionX(), 886 * POSX + 10, 0.01);
  expectAt(sprite(Rocket::kLighterFlame), {501 * POSX, 368 * POSY});

  // Touches are read 44 units left: play it through in canvas points moved
  // by the layer's shift.
  const float shift = 44 / POSX;
  auto moved = [&](Vec2 p) { return Vec2(p.x + shift, p.y); };
  advance(2);
  // The pulse keeps the can's shape on the wide canvas too.
  EXPECT_LT(panel(Rocket::kCanPanel)->getScaleX(), LAYOUT_SCALE);
  EXPECT_FLOAT_EQ(panel(Rocket::kCanPanel)->getScaleX(), panel(Rocket::kCanPanel)->getScaleY());
  dragFrom(moved(kCanGrip), moved({507, 180}));
  advance(1.2f);
  dragFrom(moved(kBalloonGrip), moved({623, 450}));
  advance(1.1f);
  tapAt(moved(kPumpPress));
  advance(4.6f);
  dragFrom(moved(kLighterGrip), moved({263, 345}));
  advance(3.1f);
  expectAt(sprite(Rocket::kCarriedLighter), {377 * POSX, 395 * POSY});
  advance(0.2f);
  expectAt(ring(), {348 * POSX, 390 * POSY});
  tapAt(moved({377, 395}));
  const double tapped = now();
  EXPECT_NEAR(sfxAt(kIgnite) - tapped, 0, 0.02);
  advance(10);
  EXPECT_FLOAT_EQ(scene_->getFallShift(), 20);
  expectAt(scene_->chip(0), {431 * POSX + 40, 159 * POSY + 20});
}

}  // namespace
