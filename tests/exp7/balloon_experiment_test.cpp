// The balloon experiment's steps on the virtual clock: the tools in their
// turn, the five pump strokes, the needle dipped, set on the neck and pushed
// through, the pierced balloon that starts the ending, tools let go off
// target, the low zones, the touch locks, the back key and the app going to
// the background in the middle of things.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/Phase7_Nonpoppingballoonexperiment.h"
#include "frame/AppDelegate.h"
#include "shell/HintAnimation.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using engine::Sprite;
using engine::Vec2;
using Balloon = Phase7_Nonpoppingballoonexperiment;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kStroke = "air pump tap.mp3";
constexpr const char* kObserve =
    "you'll observe that the niddle gets completely pearsed without the balloon popping out .mp3";

// Every sound only this scene plays.
const std::set<std::string> kSceneSounds = {
    "let's do an amazing scoence experiment.mp3",
    "take a balloon .mp3",
    "take an air pump .mp3",
    "take some oil .mp3",
    "take a niddle .mp3",
    "now try and move the balloon .mp3",
    kObserve,
    "now try and pass the niddle threw the neck of the balloon .mp3",
    "with the help of the air pump inflate the balloon .mp3",
    kStroke,
    "niddle put in oil.mp3",
    kTap,
    kPut,
};

// How far the child has got: each stage is reached by the drags a child
// makes, ending the moment the last one is done.
enum Stage {
  kSetUp,        // 1 s in, touches still off
  kBalloonTurn,  // the balloon button pulses
  kPumpTurn,     // the balloon is on the table, the pump button pulses
  kStrokes,      // the pump is on the balloon
  kOilTurn,      // five strokes: the balloon is full
  kNeedleTurn,   // the bowl of oil is down
  kNeedleInOil,  // the needle stands in the oil
  kOnNeck,       // the needle is set over the balloon's neck
  kThrough,      // the needle has gone through
  kEnding,       // the pierced balloon has been moved once
};

class BalloonExperiment : public ExperimentFixture<Balloon> {
 protected:
  Sprite* piece(int k) const { return scene_->piece(k); }
  Sprite* button(int k) const { return scene_->button(k); }
  std::string picture(int k) const { return piece(k)->getTexture()->name(); }

  void strokePump() { tap(530, 570); }
  void pushThrough() {
    touchDown(555, 600);
    for (float y = 590; y >= 340; y -= 10) touchMove(555, y);
    touchUp(555, 340);
  }

  // Starts the scene and plays up to `stage`, each step as soon as its cue
  // has come.
  void playTo(Stage stage) {
    start();
    advance(stage == kSetUp ? 1.0f : 2.8f);
    const std::vector<std::function<void()>> steps = {
        [] {},
        [] {},
        [this] { drag(130, 517, 535, 426, 0.5f); },
        [this] {
          advance(0.4f);
          drag(900, 550, 539, 572, 0.5f);
        },
        [this] {
          for (int i = 0; i < 5; ++i) {
            advance(0.1f);
            strokePump();
            advance(0.9f);
          }
        },
        [this] { drag(140, 330, 300, 180, 0.5f); },
        [this] { drag(885, 370, 307, 275, 0.5f); },
        [this] { drag(307, 410, 555, 700, 0.6f); },
        [this] {
          advance(0.2f);
          pushThrough();
        },
        [this] {
          advance(0.1f);
          touchDown(535, 366);
          touchMove(560, 420);
          firstMove_ = now();
          touchUp(560, 420);
        },
    };
    for (int s = 0; s <= stage; ++s) steps[s]();
  }

  double firstMove_ = -1;
};

TEST_F(BalloonExperiment, SetUpHandsOutFourDimmedButtonsAndOffersTheBalloon) {
  start();
  EXPECT_EQ(var_which_class, 10);
  EXPECT_EQ(scene_->getPlayArea()->getZOrder(), 50);
  EXPECT_GE(timeOf("analytics", "arg", "Fizzbench_Phase7_Nonpoppingballoonexperiment"), 0);
  EXPECT_NEAR(timeOf("sfx", "file", "let's do an amazing scoence experiment.mp3"), 0, 0.02);
  EXPECT_FALSE(scene_->isTouchEnabled());
  advance(0.6f);
  const Vec2 home[] = {{130, 517}, {140, 330}, {900, 550}, {885, 370}};
  const unsigned slots[] = {1, 2, 6, 7};
  for (int k = 0; k < Balloon::kButtonCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(button(k)->getPosition(), home[k]);
    EXPECT_EQ(button(k)->getOpacity(), 150);
    EXPECT_EQ(button(k)->getZOrder(), scene_->getPlayArea()->drawer(slots[k])->getZOrder());
  }

  advance(2.15f);  // 2.75 s in
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_NEAR(timeOf("sfx", "file", "take a balloon .mp3"), 2.75, 0.02);
  EXPECT_EQ(button(Balloon::kBalloonButton)->getOpacity(), 255);
  advance(0.5f);  // pulsing
  EXPECT_LT(button(Balloon::kBalloonButton)->getScaleX(), 0.95f);
  EXPECT_EQ(button(Balloon::kPumpButton)->getOpacity(), 150);
}

TEST_F(BalloonExperiment, EachPlacementSetsUpTheNextStep) {
  playTo(kPumpTurn);
  const double placed = timeOf("sfx", "file", kPut);
  EXPECT_EQ(scene_->getStepCounter(), 1);
  EXPECT_FLOAT_EQ(piece(Balloon::kBalloonInHand)->getScaleX(), 0);
  advance(0.35f);
  EXPECT_FLOAT_EQ(piece(Balloon::kBalloon)->getScaleX(), 1);  // grown with a wobble
  EXPECT_EQ(picture(Balloon::kBalloon), "phase7_balloon_animation1.png");
  EXPECT_NEAR(sfxAt("take an air pump .mp3", placed) - placed, 0.3, 0.02);
  EXPECT_EQ(button(Balloon::kPumpButton)->getOpacity(), 255);

  drag(900, 550, 539, 572, 0.5f);  // the pump onto the neck
  EXPECT_EQ(piece(Balloon::kPump)->getPosition(), Vec2(518, 563));
  EXPECT_EQ(piece(Balloon::kPumpHose)->getPosition(), Vec2(518, 843));
  EXPECT_EQ(picture(Balloon::kBalloon), "phase7_balloon_animation2.png");
  EXPECT_EQ(piece(Balloon::kBalloon)->getZOrder(), 155);
  EXPECT_TRUE(scene_->isReady());
  EXPECT_EQ(scene_->getPlayArea()->hintAnimation->getRoundHint()->getPosition(), Vec2(530, 570));

  for (int i = 0; i < 5; ++i) {
    strokePump();
    advance(1);
  }
  double t = now();
  drag(140, 330, 300, 180, 0.5f);                                 // the bowl of oil
  EXPECT_GT(button(Balloon::kOilButton)->getPositionX(), 10000);  // parked
  EXPECT_GE(sfxAt("take a niddle .mp3", t), 0);
  EXPECT_EQ(button(Balloon::kNeedleButton)->getOpacity(), 255);
  advance(0.35f);
  for (int k : {Balloon::kOilBowl, Balloon::kOilBowlTop, Balloon::kOilBowlShadow})
    EXPECT_FLOAT_EQ(piece(k)->getScaleY(), 1);

  drag(885, 370, 307, 275, 0.5f);  // the needle into the oil
  Sprite* needle = piece(Balloon::kNeedle);
  EXPECT_EQ(needle->getPosition(), Vec2(307, 410));
  EXPECT_EQ(needle->getZOrder(), 150);  // its point behind the bowl's front
  EXPECT_LT(needle->getZOrder(), piece(Balloon::kOilBowlTop)->getZOrder());
  EXPECT_GT(button(Balloon::kNeedleButton)->getPositionX(), 10000);
  EXPECT_TRUE(scene_->isReady());

  t = now();
  drag(307, 410, 555, 700, 0.6f);  // out of the oil, over the neck
  EXPECT_EQ(needle->getPosition(), Vec2(555, 600));
  EXPECT_EQ(scene_->getStepCounter(), 2);
  EXPECT_FALSE(scene_->isReady());
  EXPECT_LT(needle->getZOrder(), piece(Balloon::kBalloon)->getZOrder());  // goes in behind it
  advance(1.2f);
  EXPECT_EQ(scene_->getPlayArea()->hintAnimation->getHandHint()->getOpacity(), 255);
}

TEST_F(BalloonExperiment, FiveStrokesFillTheBalloonAndASixthDoesNothing) {
  playTo(kStrokes);
  Sprite* pump = piece(Balloon::kPump);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const double t = now();
    strokePump();
    strokePump();  // while the stroke is counted: refused
    EXPECT_EQ(count(kStroke, t), 1u);
    advance(0.25f);
    EXPECT_EQ(pump->getTexture()->name(), "phase7_move_on.png");
    EXPECT_EQ(picture(Balloon::kBalloon),
              "phase7_balloon_animation" + std::to_string(3 + i) + ".png");
    advance(0.3f);
    EXPECT_EQ(pump->getTexture()->name(), "phase7_move_off.png");
    advance(0.35f);
    EXPECT_EQ(scene_->getBlowCount(), 4 + i);
  }
  EXPECT_EQ(picture(Balloon::kBalloon), "phase7_balloon_animation8.png");
  EXPECT_FLOAT_EQ(pump->getScaleX(), 0);
  EXPECT_FLOAT_EQ(piece(Balloon::kPumpHose)->getScaleX(), 0);
  EXPECT_EQ(button(Balloon::kOilButton)->getOpacity(), 255);
  EXPECT_EQ(count("take some oil .mp3"), 1u);

  const double t = now();
  strokePump();
  advance(1);
  EXPECT_EQ(count(kStroke, t), 0u);
  EXPECT_EQ(scene_->getBlowCount(), 8);
}

// A touch on anything but what the step offers does nothing, including
// buttons put away at scale 0 right under the finger.
TEST_F(BalloonExperiment, ToolsOutOfTurnDoNothing) {
  struct Case {
    Stage stage;
    Vec2 at;
    const char* what;
  };
  const Case cases[] = {
      {kSetUp, {130, 517}, "the balloon before touches are on"},
      {kBalloonTurn, {900, 550}, "the dimmed pump"},
      {kBalloonTurn, {140, 330}, "the dimmed oil"},
      {kBalloonTurn, {885, 370}, "the dimmed needle"},
      {kPumpTurn, {140, 330}, "the oil before the balloon is full"},
      {kPumpTurn, {535, 366}, "the balloon on the table"},
      {kStrokes, {130, 517}, "the put-away balloon button"},
      {kStrokes, {900, 550}, "the put-away pump button"},
      {kStrokes, {885, 370}, "the needle before the oil"},
      {kNeedleTurn, {140, 330}, "where the oil button was"},
      {kNeedleTurn, {307, 410}, "the bowl before the needle is in it"},
      {kOnNeck, {535, 300}, "the balloon while the needle waits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    advance(0.6f);
    const int step = scene_->getStepCounter();
    const int blows = scene_->getBlowCount();
    const double t = now();
    drag(c.at.x, c.at.y, 700, 650, 0.3f);
    advance(1);
    EXPECT_EQ(count(kTap, t), 0u);
    EXPECT_EQ(count(kStroke, t), 0u);
    EXPECT_EQ(scene_->getDragMode(), Balloon::kNoDrag);
    EXPECT_EQ(scene_->getStepCounter(), step);
    EXPECT_EQ(scene_->getBlowCount(), blows);
  }
}

// Let go before its ring, a tool shrinks back into its button, which shows
// again and pulses; it can then be taken and placed as before.
TEST_F(BalloonExperiment, AToolLetGoOffTargetGoesBackToItsButton) {
  struct Case {
    Stage stage;
    int button;
    int tool;
    Vec2 drop;  // finger point that places it
  };
  const Case cases[] = {
      {kBalloonTurn, Balloon::kBalloonButton, Balloon::kBalloonInHand, {535, 426}},
      {kPumpTurn, Balloon::kPumpButton, Balloon::kPump, {539, 572}},
      {kOilTurn, Balloon::kOilButton, Balloon::kOilInHand, {300, 180}},
      {kNeedleTurn, Balloon::kNeedleButton, Balloon::kNeedle, {307, 275}},
  };
  const Vec2 home[] = {{130, 517}, {140, 330}, {900, 550}, {885, 370}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    restart();
    playTo(c.stage);
    advance(0.6f);
    const int step = scene_->getStepCounter();
    const Vec2 from = home[c.button];
    drag(from.x, from.y, 700, 650, 0.3f);
    const double t = now();
    EXPECT_TRUE(settingsShown());
    EXPECT_EQ(count(kPut, t), 1u);
    EXPECT_FALSE(button(c.button)->isVisible());
    advance(0.25f);
    EXPECT_EQ(piece(c.tool)->getPosition(), home[c.button]);
    EXPECT_FLOAT_EQ(piece(c.tool)->getScaleX(), 0);
    EXPECT_TRUE(button(c.button)->isVisible());
    EXPECT_EQ(scene_->getStepCounter(), step);
    EXPECT_EQ(scene_->getDragMode(), Balloon::kNoDrag);
    advance(0.3f);
    EXPECT_LT(button(c.button)->getScaleX(), 0.97f);  // pulsing again

    const double again = now();
    drag(from.x, from.y, c.drop.x, c.drop.y, 0.5f);
    EXPECT_EQ(count("STONE COME OUT IN FX.mp3", again), 1u)
        << "taken again, it still goes onto its place and its drawer closes";
  }
}

TEST_F(BalloonExperiment, TheNeedleLetGoOutOfTheOilGoesBackIntoIt) {
  playTo(kNeedleInOil);
  Sprite* needle = piece(Balloon::kNeedle);
  const double t = now();
  drag(307, 410, 200, 600, 0.3f);  // away from the balloon
  EXPECT_EQ(needle->getPosition(), Vec2(307, 410));
  EXPECT_EQ(needle->getZOrder(), 150);
  EXPECT_EQ(count("niddle put in oil.mp3", t), 1u);
  EXPECT_EQ(scene_->getStepCounter(), 1);
  drag(307, 410, 555, 700, 0.6f);  // and it can be taken again
  EXPECT_EQ(scene_->getStepCounter(), 2);
}

// A tool stops following the finger in its low zone.
TEST_F(BalloonExperiment, MovesInTheLowZonesAreIgnored) {
  struct Case {
    Stage stage;
    Vec2 grab, ok, low;
    int tool;
  };
  const Case cases[] = {
      {kBalloonTurn, {130, 517}, {300, 300}, {300, 179}, Balloon::kBalloonInHand},
      {kPumpTurn, {900, 550}, {800, 300}, {800, 209}, Balloon::kPump},
      {kOilTurn, {140, 330}, {600, 600}, {600, 49}, Balloon::kOilInHand},
      {kNeedleTurn, {885, 370}, {700, 600}, {700, 90}, Balloon::kNeedle},
      {kNeedleInOil, {307, 410}, {700, 600}, {700, 249}, Balloon::kNeedle},
      {kThrough, {535, 366}, {700, 500}, {700, 269}, Balloon::kPiercedBalloon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    restart();
    playTo(c.stage);
    advance(0.6f);
    touchDown(c.grab.x, c.grab.y);
    touchMove(c.ok.x, c.ok.y);
    const Vec2 held = piece(c.tool)->getPosition();
    EXPECT_NE(held, Vec2(c.grab.x, c.grab.y));
    touchMove(c.low.x, c.low.y);
    EXPECT_EQ(piece(c.tool)->getPosition(), held);
    touchMove(c.low.x, c.low.y + 2);  // just above the zone it follows again
    EXPECT_NE(piece(c.tool)->getPosition(), held);
    touchUp(c.low.x, c.low.y + 2);
  }
}

// Only downward travel moves the needle; the pop pictures change at 375 and
// 370 and the needle is through at 350.
TEST_F(BalloonExperiment, TheNeedleGoesDownThroughTheBalloonAndNeverUp) {
  playTo(kOnNeck);
  advance(0.2f);
  Sprite* needle = piece(Balloon::kNeedle);
  Sprite* pop = piece(Balloon::kPop);
  touchDown(555, 600);
  EXPECT_EQ(scene_->getStepCounter(), 3);
  EXPECT_EQ(scene_->getPlayArea()->hintAnimation->getHandHint()->getOpacity(), 0);
  struct Move {
    float finger, needle;
    bool pop;
    const char* popPicture;
  };
  const Move moves[] = {
      {650, 600, false, "phase7_pop1.png"},  // up: nothing
      {600, 550, false, "phase7_pop1.png"},  // down 50 since the last move
      {430, 380, false, "phase7_pop1.png"},
      {425, 375, true, "phase7_pop1.png"},  // in: the first pop picture
      {424, 374, true, "phase7_pop1.png"},
      {420, 370, true, "phase7_pop2.png"},  // deeper: the second
      {419, 369, true, "phase7_pop2.png"},  // not yet through
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.finger);
    touchMove(555, m.finger);
    EXPECT_FLOAT_EQ(needle->getPositionY(), m.needle);
    EXPECT_EQ(pop->isVisible(), m.pop);
    EXPECT_EQ(pop->getTexture()->name(), m.popPicture);
  }
  EXPECT_EQ(piece(Balloon::kPiercedBalloon)->getScaleX(), 0);
  touchMove(555, 400);  // needle at 350: through
  const double through = now();
  EXPECT_EQ(needle->getTag(), 5);
  EXPECT_FLOAT_EQ(needle->getScaleX(), 0);
  EXPECT_FLOAT_EQ(pop->getScaleX(), 0);
  EXPECT_FLOAT_EQ(piece(Balloon::kBalloon)->getScaleX(), 0);
  EXPECT_FLOAT_EQ(piece(Balloon::kPiercedBalloon)->getScaleX(), 1);
  EXPECT_EQ(piece(Balloon::kPiercedBalloon)->getZOrder(), 155);
  EXPECT_EQ(scene_->getStepCounter(), -1);
  EXPECT_EQ(scene_->getDragMode(), Balloon::kNoDrag);
  touchMove(555, 300);  // the finger goes on: nothing more
  touchUp(555, 300);
  advance(0.2f);
  EXPECT_NEAR(sfxAt("now try and move the balloon .mp3", through) - through, 0.05, 0.02);
  EXPECT_EQ(scene_->getStepCounter(), 5);
  EXPECT_NEAR(eventsOf("particle").back().t - through, 0.1, 0.02);
}

TEST_F(BalloonExperiment, LiftingDuringThePushShowsTheHintAgainAndThePushGoesOn) {
  playTo(kOnNeck);
  advance(0.2f);
  Sprite* needle = piece(Balloon::kNeedle);
  touchDown(555, 600);
  for (float y = 590; y >= 450; y -= 10) touchMove(555, y);
  touchUp(555, 450);
  EXPECT_FLOAT_EQ(needle->getPositionY(), 450);
  EXPECT_EQ(scene_->getStepCounter(), 2);
  Sprite* hand = scene_->getPlayArea()->hintAnimation->getHandHint();
  EXPECT_FLOAT_EQ(hand->getPositionY(), 600);  // from the needle's height + 150
  advance(1.1f);
  EXPECT_EQ(hand->getOpacity(), 255);

  touchDown(555, 450);
  EXPECT_EQ(scene_->getStepCounter(), 3);
  for (float y = 440; y >= 330; y -= 10) touchMove(555, y);
  EXPECT_EQ(needle->getTag(), 5);
}

// Only the first move of the pierced balloon starts the ending: the
// observation 1.5 s later, input off at 7 s, the final burst at 8 s,
// whatever the child does in between.
TEST_F(BalloonExperiment, OnlyTheFirstMoveOfThePiercedBalloonStartsTheEnding) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  playTo(kEnding);
  Sprite* balloon = piece(Balloon::kPiercedBalloon);
  EXPECT_EQ(balloon->getPosition(), Vec2(535, 366));  // let go: back in its place
  EXPECT_EQ(scene_->getStepCounter(), 5);
  advance(1);
  drag(535, 366, 650, 500, 0.5f);  // moved again
  drag(535, 366, 400, 450, 0.5f);
  touchDown(535, 366);
  touchMove(600, 420);  // held when input goes off
  advance(5.2f - static_cast<float>(now() - firstMove_));
  EXPECT_TRUE(scene_->isTouchEnabled());
  advance(7.05f - static_cast<float>(now() - firstMove_));
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_EQ(balloon->getPosition(), Vec2(535, 366));
  EXPECT_FALSE(settingsShown());
  const double off = now();
  tap(535, 366);
  advance(1.1f);
  EXPECT_EQ(count(kTap, off), 0u);

  EXPECT_EQ(count(kObserve), 1u);
  EXPECT_NEAR(sfxAt(kObserve, firstMove_) - firstMove_, 1.5, 0.02);
  EXPECT_EQ(eventsOf("particle").back().str("file"), "FizzbenchFullPrtcl.plist");
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - firstMove_, 8, 0.02);
  EXPECT_EQ(eventsOf("music").size(), 1u);
}

// The back key leaves for the level screen at any step, and nothing the
// scene had scheduled or set running plays afterwards.
TEST_F(BalloonExperiment, TheBackKeyAtAnyStepLeavesWithNothingFiringAfter) {
  struct Case {
    Stage stage;
    float after;  // seconds past the stage, inside its pending timers
    const char* what;
  };
  const Case cases[] = {
      {kSetUp, 0, "set-up: first cue pending"},
      {kPumpTurn, 0.05f, "balloon placed: next cue and burst pending"},
      {kStrokes, 0, "pump fitted"},
      {kOilTurn, 0, "balloon full: burst pending"},
      {kNeedleInOil, 0, "needle in the oil"},
      {kOnNeck, 0.05f, "needle on the neck: instruction and hand pending"},
      {kThrough, 0.02f, "needle through: instruction pending"},
      {kEnding, 0.5f, "ending: observation, input off and burst pending"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    if (c.stage == kStrokes) strokePump();  // mid-stroke: the count pending
    advance(c.after);
    expectTheBackKeyLeavesQuietly(kSceneSounds, 12);
  }
}

// In the background the scene's clock stands still: what was pending comes
// as long after the foreground as it was due after the background.
TEST_F(BalloonExperiment, BackgroundAndForegroundInTheMiddleOfThings) {
  AppDelegate app;
  {
    SCOPED_TRACE("during a pump stroke");
    playTo(kStrokes);
    const double t = now();
    strokePump();
    advance(0.3f);
    app.applicationDidEnterBackground();
    advance(5);
    EXPECT_EQ(scene_->getBlowCount(), 3);
    app.applicationWillEnterForeground();
    advance(0.45f);
    EXPECT_EQ(scene_->getBlowCount(), 3);
    advance(0.1f);
    EXPECT_EQ(scene_->getBlowCount(), 4);
    EXPECT_EQ(count(kStroke, t), 1u);
  }
  restart();
  {
    SCOPED_TRACE("during the ending");
    isOpenConlusion = true;
    playTo(kEnding);
    advance(1);
    app.applicationDidEnterBackground();
    advance(20);
    EXPECT_EQ(count(kObserve), 0u);
    app.applicationWillEnterForeground();
    advance(8);
    EXPECT_NEAR(sfxAt(kObserve, firstMove_) - firstMove_, 21.5, 0.05);
    EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - firstMove_, 28, 0.05);
  }
}

// On the wide screen the layer stands 44 units right, touches are read as
// far left, and the pump and its hose sit and follow the finger a little
// differently.
TEST_F(BalloonExperiment, OnTheWideScreenThePumpSitsLowerAndItsHoseHigher) {
  wideScreen();
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  advance(2.8f);
  const float shift = 44 / POSX;  // the layer's shift in canvas units
  tap(130, 517);                  // where the button would be without the shift
  EXPECT_EQ(count(kTap), 0u);
  drag(130 + shift, 517, 535 + shift, 426, 0.5f);
  EXPECT_EQ(scene_->getStepCounter(), 1);
  advance(0.4f);

  touchDown(900 + shift, 550);
  touchMove(800 + shift, 400);
  EXPECT_NEAR(piece(Balloon::kPump)->getPositionY(), (400 - 60) * POSY, 0.01);
  EXPECT_NEAR(piece(Balloon::kPumpHose)->getPositionY(), (400 + 250) * POSY, 0.01);
  touchMove(539 + shift, 572);
  EXPECT_NEAR(piece(Balloon::kPump)->getPositionX(), 518 * POSX, 0.01);
  EXPECT_NEAR(piece(Balloon::kPump)->getPositionY(), 553 * POSY, 0.01);
  EXPECT_NEAR(piece(Balloon::kPumpHose)->getPositionY(), 863 * POSY, 0.01);
  EXPECT_TRUE(scene_->isReady());
}

}  // namespace
