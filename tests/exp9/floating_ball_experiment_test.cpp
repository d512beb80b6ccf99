// The floating-ball experiment's steps on the virtual clock: the panels in
// their turn, the pour, the dish and the ball sinking, the two spoonfuls
// poured and stirred, the ball rising; tools out of turn, tools let go off
// target, the touch locks, the low zone, the back key and the app going to
// the background in the middle of things.
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/phase9_how_to_make_dead_sea.h"
#include "frame/AppDelegate.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using engine::Sprite;
using engine::Vec2;
using Ball = phase9_how_to_make_dead_sea;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kStir = "STIR.mp3";

// Every sound only this scene plays.
const std::set<std::string> kSceneSounds = {
    "you'll observe that the golf ball will rest on the dish .mp3",
    "take an empty glass.mp3",
    "take some water .mp3",
    "now pour it in to the glass.mp3",
    "with the help of a spoon put some salt in the water .mp3",
    "stir it well with the spoon .mp3",
    kStir,
    "you'll see that the golf ball floats .mp3",
    "salt scoop.mp3",
    "salt pour.mp3",
    "water pour in glass.mp3",
    "dish splash.mp3",
    "ball in water splash.mp3",
    "take a small dish and put it in the glass.mp3",
    "take a golf ball .mp3",
    "take salt .mp3",
    kTap,
    kPut,
};

// How far the child has got; each stage is reached by what a child does,
// a moment after it is done.
enum Stage {
  kSetUp,            // 0.5 s in: nothing lit yet
  kGlassTurn,        // the glass panel is lit
  kJugTurn,          // the glass stands on the table
  kJugOnTable,       // the jug stands beside it, waiting for a tap
  kPouring,          // 1 s after the tap
  kDishTurn,         // the glass is full and the dish is lit
  kDishSinking,      // 1 s after the dish went in
  kBallTurn,         // the dish lies on the bottom, the ball is lit
  kBallSinking,      // 1 s after the ball went in
  kSaltTurn,         // the ball rests on the dish, the salt is lit
  kSpoonTurn,        // the salt bowl and spoon are on the table
  kFirstSpoonful,    // 0.5 s after the first spoonful is over the glass
  kSecondSpoonTurn,  // the spoon is back in the bowl
  kSecondSpoonful,   // 0.5 s after the second spoonful is over the glass
  kFloating,         // the ball has risen and the final burst has come
};

class FloatingBall : public ExperimentFixture<Ball> {
 protected:
  Sprite* piece(int k) const { return scene_->piece(k); }
  Sprite* panel(int k) const { return scene_->panel(k); }
  Sprite* ring() const { return roundHint(); }

  void takeSpoon() { drag(800, 450, 700, 560, 0.4f); }

  void playTo(Stage stage) {
    start();
    const std::vector<std::function<void()>> steps = {
        [this] { advance(0.5f); },
        [this] { advance(1.8f); },
        [this] { drag(137, 560, 513, 130, 0.5f); },
        [this] {
          advance(0.5f);
          drag(137, 360, 738, 460, 0.5f);
        },
        [this] {
          advance(0.5f);
          tap(760, 640);
          tapped_ = now();
          advance(1);
        },
        [this] { advance(6); },
        [this] {
          drag(121, 131, 513, 545, 0.5f);
          advance(1);
        },
        [this] { advance(9.2f); },
        [this] {
          drag(886, 530, 513, 540, 0.5f);
          advance(1);
        },
        [this] { advance(4.6f); },
        [this] { drag(897, 353, 699, 316, 0.5f); },
        [this] {
          advance(0.5f);
          takeSpoon();
          spoonful_ = sfxAt(kPut, sfxAt("salt scoop.mp3"));
          advance(0.5f);
        },
        [this] { advance(8); },
        [this] {
          takeSpoon();
          spoonful_ = sfxAt(kPut, sfxAt("salt scoop.mp3", spoonful_ + 1));
          advance(0.5f);
        },
        [this] { advance(11); },
    };
    for (int s = 0; s <= stage; ++s) steps[s]();
  }

  double tapped_ = -1, spoonful_ = -1;
};

TEST_F(FloatingBall, SetUpHandsOutFiveDimmedPanelsAndLightsTheGlassAfter2_2s) {
  start();
  EXPECT_EQ(var_which_class, 10);
  EXPECT_GE(timeOf("analytics", "arg", "Fizzbench_phase9_how_to_make_dead_sea"), 0);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_EQ(scene_->getPlayArea()->getZOrder(), 0);
  EXPECT_EQ(scene_->getOwnHints()->getZOrder(), 70);
  EXPECT_EQ(scene_->getOwnBursts()->getZOrder(), 70);
  advance(0.6f);
  struct Home {
    Vec2 point, anchor;
    unsigned slot;
  };
  const Home homes[] = {{{137, 497}, {0.5f, 0}, 1},
                        {{137, 300}, {0.5f, 0}, 2},
                        {{121, 131}, {0.5f, 0.5f}, 3},
                        {{886, 498}, {0.5f, 0}, 6},
                        {{897, 353}, {0.5f, 0.5f}, 7}};
  for (int k = 0; k < Ball::kPanelCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(panel(k)->getPosition(), homes[k].point);
    EXPECT_EQ(panel(k)->getAnchorPoint(), homes[k].anchor);
    EXPECT_EQ(panel(k)->getOpacity(), 150);
    EXPECT_EQ(scene_->shadow(k)->getZOrder(), -1);
    EXPECT_EQ(scene_->getPlayArea()->drawer(homes[k].slot)->getPosition(),
              scene_->getPlayArea()->openPosition(homes[k].slot));
  }
  EXPECT_EQ(scene_->saltTag()->getOpacity(), 150);
  for (int k = 0; k < Ball::kPieceCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(piece(k)->getScaleX() == 0 || !piece(k)->isVisible());
  }

  advance(1.65f);  // 2.25 s in
  EXPECT_NEAR(timeOf("sfx", "file", "take an empty glass.mp3"), 1.2, 0.02);
  EXPECT_EQ(panel(Ball::kGlassPanel)->getOpacity(), 250);
  EXPECT_EQ(panel(Ball::kJugPanel)->getOpacity(), 150);
  advance(0.5f);
  EXPECT_LT(panel(Ball::kGlassPanel)->getScaleX(), 0.99f);  // pulsing
}

TEST_F(FloatingBall, TheGlassTheJugAndThePour) {
  playTo(kJugTurn);
  const double glassPlaced = sfxAt(kPut);
  EXPECT_FLOAT_EQ(piece(Ball::kGlassBack)->getScaleX(), 1);
  EXPECT_FLOAT_EQ(piece(Ball::kGlassFront)->getScaleX(), 1);
  EXPECT_FLOAT_EQ(panel(Ball::kGlassPanel)->getScaleX(), 0);
  EXPECT_EQ(panel(Ball::kJugPanel)->getOpacity(), 250);
  EXPECT_EQ(scene_->getDragMode(), Ball::kDragDone);
  advance(1.6f);
  EXPECT_NEAR(sfxAt("take some water .mp3") - glassPlaced, 1.5, 0.02);

  drag(137, 360, 738, 460, 0.5f);
  const double jugPlaced = sfxAt(kPut, glassPlaced + 0.1);
  EXPECT_TRUE(scene_->isJugReady());
  EXPECT_FLOAT_EQ(panel(Ball::kJugPanel)->getScaleX(), 0);
  advance(1.1f);
  EXPECT_NEAR(sfxAt("now pour it in to the glass.mp3") - jugPlaced, 1, 0.02);
  EXPECT_LT(piece(Ball::kWaterJug)->getScaleX(), 1);  // pulsing between 1 and 0.9

  tap(760, 640);
  const double tapped = now();
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_FALSE(settingsShown());
  advance(2.35f);
  EXPECT_NEAR(sfxAt("water pour in glass.mp3") - tapped, 2.3, 0.02);
  EXPECT_FLOAT_EQ(piece(Ball::kWaterStream)->getScaleX(), 1);
  advance(2);  // the glass fills in 15 pictures
  EXPECT_FLOAT_EQ(piece(Ball::kWaterInGlass)->getScaleX(), 1);
  EXPECT_EQ(piece(Ball::kWaterInGlass)->getTexture()->name(), "p9_Water_Animation_16.png");
  advance(1.5f);  // the jug spins away 5 s after the tap
  EXPECT_FLOAT_EQ(piece(Ball::kWaterJug)->getScaleX(), 0);
  advance(1);
  EXPECT_NEAR(sfxAt("take a small dish and put it in the glass.mp3") - tapped, 6.7, 0.02);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_EQ(panel(Ball::kDishPanel)->getOpacity(), 250);
  EXPECT_TRUE(settingsShown());
}

TEST_F(FloatingBall, TheDishSinksToTheBottomAndTheBallSinksOntoIt) {
  playTo(kDishTurn);
  drag(121, 131, 513, 545, 0.5f);
  const double dishIn = sfxAt("dish splash.mp3");
  Sprite* dish = panel(Ball::kDishPanel);
  EXPECT_EQ(scene_->getPlaced(), 1);
  EXPECT_FALSE(scene_->isTouchEnabled());
  EXPECT_EQ(dish->getZOrder(), 11);
  advance(9.95f);
  EXPECT_EQ(dish->getPosition(), Vec2(513, 300));
  EXPECT_FLOAT_EQ(dish->getScaleX(), 0.5f);
  EXPECT_FLOAT_EQ(dish->getRotation(), 0);
  advance(0.1f);
  EXPECT_NEAR(sfxAt("take a golf ball .mp3") - dishIn, 10, 0.02);
  EXPECT_TRUE(scene_->isTouchEnabled());

  drag(886, 530, 513, 540, 0.5f);
  const double ballIn = sfxAt("ball in water splash.mp3");
  Sprite* ball = panel(Ball::kBallPanel);
  EXPECT_EQ(scene_->getPlaced(), 2);
  EXPECT_FLOAT_EQ(ball->getScaleX(), 0.95f);
  EXPECT_EQ(ball->getZOrder(), 11);
  advance(5.5f);
  EXPECT_EQ(ball->getPosition(), Vec2(513, 289));
  EXPECT_NEAR(sfxAt("you'll observe that the golf ball will rest on the dish .mp3") - ballIn, 1.1,
              0.02);
  EXPECT_NEAR(sfxAt("take salt .mp3") - ballIn, 5.4, 0.02);
  EXPECT_EQ(panel(Ball::kSaltPanel)->getOpacity(), 250);
  EXPECT_EQ(scene_->saltTag()->getOpacity(), 250);
}

// Two spoonfuls: the first ends with the spoon back in the bowl and touches
// on, the second with the ball floating. A second after each pour starts
// the narration is "STIR" (the stirring runs first and changes the
// selector), and again as the first stroke ends.
TEST_F(FloatingBall, ExactlyTwoSpoonfulsMakeTheBallFloat) {
  playTo(kSpoonTurn);
  for (int k : {Ball::kBowlBack, Ball::kBowlFront, Ball::kSaltBack, Ball::kSaltTop, Ball::kSpoon})
    EXPECT_GT(piece(k)->getScaleX(), 0.9f);
  EXPECT_FLOAT_EQ(panel(Ball::kSaltPanel)->getScaleX(), 0);
  Sprite* spoon = piece(Ball::kSpoon);
  advance(0.5f);

  for (int spoonful = 0; spoonful < 2; ++spoonful) {
    SCOPED_TRACE(spoonful);
    takeSpoon();
    const double over = sfxAt(kPut, now() - 0.5);
    EXPECT_EQ(spoon->getPosition(), Vec2(744, 628));
    EXPECT_EQ(spoon->getZOrder(), 11);
    EXPECT_TRUE(scene_->saltOnSpoon()->isVisible());
    EXPECT_FALSE(scene_->isTouchEnabled());
    advance(1.5f);
    EXPECT_FALSE(scene_->saltOnSpoon()->isVisible());
    EXPECT_TRUE(piece(Ball::kSaltStream1)->isVisible());
    EXPECT_NEAR(sfxAt("salt pour.mp3", over) - over, 1, 0.02);
    advance(1.6f);  // stirring
    EXPECT_FLOAT_EQ(spoon->getRotation(), -80);
    EXPECT_EQ(scene_->getStirCount(), 1);
    EXPECT_NEAR(sfxAt(kStir, over) - over, 2, 0.02);
    EXPECT_NEAR(sfxAt(kStir, over + 2.5) - over, 3, 0.02);
    EXPECT_EQ(count("stir it well with the spoon .mp3"), 0u);
    advance(1.8f);  // 4.9 s: the salt dissolves
    EXPECT_FALSE(piece(Ball::kSaltStream3)->isVisible());
    EXPECT_EQ(piece(Ball::kDissolvedSalt2)->isVisible(), true);
    EXPECT_EQ(piece(Ball::kDissolvedSalt1)->isVisible(), spoonful == 1);
    advance(3.3f);  // 8.2 s
    if (spoonful == 0) {
      EXPECT_EQ(scene_->getSpoonfulNumber(), 1);
      EXPECT_EQ(spoon->getPosition(), Vec2(871, 374));
      EXPECT_FLOAT_EQ(spoon->getRotation(), -20);
      EXPECT_TRUE(scene_->isTouchEnabled());
      EXPECT_EQ(panel(Ball::kBallPanel)->getPosition(), Vec2(513, 289));
    }
  }
  // The second spoonful: the spoon is stirred away and the ball comes up.
  EXPECT_FLOAT_EQ(spoon->getScaleX(), 0);
  EXPECT_FALSE(scene_->isTouchEnabled());
  for (int k :
       {Ball::kBowlShadow, Ball::kBowlBack, Ball::kBowlFront, Ball::kSaltBack, Ball::kSaltTop})
    EXPECT_FLOAT_EQ(piece(k)->getScaleX(), 0);
  const double floats = sfxAt("you'll see that the golf ball floats .mp3");
  EXPECT_GT(floats, 0);
  advance(2.7f);  // 10.9 s after the second spoonful was set over the glass
  EXPECT_EQ(panel(Ball::kBallPanel)->getPosition(), Vec2(513, 480));
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - floats, 2.5, 0.03);
  EXPECT_EQ(eventsOf("particle").back().str("file"), "FizzbenchFullPrtcl.plist");
  EXPECT_FALSE(settingsShown());
}

// A panel that is dim, not yet in turn or already used does nothing when
// touched and dragged.
TEST_F(FloatingBall, ToolsTouchedOutOfTurnDoNothing) {
  struct Case {
    Stage stage;
    Vec2 from;
    const char* what;
  };
  const Case cases[] = {
      {kSetUp, {137, 560}, "the glass before it is lit"},
      {kGlassTurn, {137, 360}, "the jug before the glass"},
      {kGlassTurn, {121, 131}, "the dish"},
      {kGlassTurn, {886, 530}, "the ball"},
      {kGlassTurn, {897, 353}, "the salt"},
      {kGlassTurn, {871, 374}, "the spoon, not yet on the table"},
      {kJugTurn, {760, 640}, "the table jug before the jug is down"},
      {kDishTurn, {886, 530}, "the ball before the dish"},
      {kBallTurn, {513, 300}, "the dish lying in the glass"},
      {kBallTurn, {897, 353}, "the salt before the ball"},
      {kSaltTurn, {513, 320}, "the ball resting on the dish"},
      {kSaltTurn, {800, 450}, "the spoon before the bowl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    const double t = now();
    const int mode = scene_->getDragMode();
    std::vector<Vec2> before;
    for (int k = 0; k < Ball::kPanelCount; ++k) before.push_back(panel(k)->getPosition());
    drag(c.from.x, c.from.y, 513, 560, 0.4f);
    EXPECT_EQ(count(kTap, t) + count("salt scoop.mp3", t), 0u);
    EXPECT_EQ(scene_->getDragMode(), mode);
    for (int k = 0; k < Ball::kPanelCount; ++k) EXPECT_EQ(panel(k)->getPosition(), before[k]);
  }
}

// Let go before it met its ring, each tool goes straight back to where it
// waited, with its shadow, its size and its pulse, and can be taken again.
TEST_F(FloatingBall, AToolLetGoOffTargetGoesBackAndCanBeTakenAgain) {
  struct Case {
    Stage stage;
    Vec2 from, to;
    int k;  // panel, or -1 for the spoon
    Vec2 home;
    int z;
  };
  const Case cases[] = {
      {kGlassTurn, {137, 560}, {300, 650}, Ball::kGlassPanel, {137, 497}, 50},
      {kJugTurn, {137, 360}, {300, 250}, Ball::kJugPanel, {137, 300}, 50},
      {kDishTurn, {121, 131}, {300, 300}, Ball::kDishPanel, {121, 131}, 50},
      {kBallTurn, {886, 530}, {750, 250}, Ball::kBallPanel, {886, 498}, 50},
      {kSaltTurn, {897, 353}, {880, 600}, Ball::kSaltPanel, {897, 353}, 50},
      {kSpoonTurn, {800, 450}, {800, 300}, -1, {871, 374}, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    restart();
    playTo(c.stage);
    advance(0.2f);
    Sprite* tool = c.k < 0 ? piece(Ball::kSpoon) : panel(c.k);
    drag(c.from.x, c.from.y, c.to.x, c.to.y, 0.4f);
    const double t = now();
    EXPECT_EQ(scene_->getDragMode(), Ball::kDragDone);
    EXPECT_FALSE(scene_->isHintShown());
    EXPECT_EQ(tool->getPosition(), c.home);
    EXPECT_EQ(tool->getZOrder(), c.z);
    EXPECT_TRUE(settingsShown());
    EXPECT_EQ(ring()->getOpacity(), 0);
    EXPECT_EQ(count(kPut, t), 1u);
    if (c.k >= 0) {
      EXPECT_TRUE(scene_->shadow(c.k)->isVisible());
    } else {
      EXPECT_FALSE(scene_->saltOnSpoon()->isVisible());
    }
    if (c.k == Ball::kSaltPanel) {
      EXPECT_FLOAT_EQ(scene_->saltTag()->getScaleX(), 1);
    }
    advance(0.6f);
    EXPECT_LT(tool->getScaleX(), 0.99f);  // pulsing again

    touchDown(c.home.x + (c.k < 0 ? -70 : 0), c.home.y + (c.k < 0 ? 60 : 20));
    EXPECT_EQ(count(kTap, t) + count("salt scoop.mp3", t), 1u) << "taken again";
    touchUp(c.home.x, c.home.y);
  }
}

// Whenever the scene has switched touches off, nothing the child does
// counts, not even the tool that comes next.
TEST_F(FloatingBall, TouchesDuringEveryLockDoNothing) {
  struct Case {
    Stage stage;
    Vec2 touch;
    const char* what;
  };
  const Case cases[] = {
      {kPouring, {760, 640}, "the jug pouring: tapped again"},
      {kDishSinking, {886, 530}, "the dish sinking: the ball"},
      {kBallSinking, {897, 353}, "the ball sinking: the salt"},
      {kFirstSpoonful, {744, 628}, "a spoonful poured and stirred: the spoon"},
      {kSecondSpoonful, {744, 628}, "the second spoonful: the spoon"},
      {kFloating, {513, 480}, "the ball floating"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restart();
    playTo(c.stage);
    EXPECT_FALSE(scene_->isTouchEnabled());
    const double t = now();
    drag(c.touch.x, c.touch.y, 513, 560, 0.3f);
    tap(c.touch.x, c.touch.y);
    EXPECT_EQ(count(kTap, t) + count("salt scoop.mp3", t) + count(kPut, t), 0u);
    EXPECT_EQ(count("water pour in glass.mp3"), c.stage == kPouring ? 0u : 1u);
  }
}

// The ring of a drag comes once, 0.3 s after the first move, however many
// moves follow; a move below y 109 leaves the tool where it was, but the
// drop test still runs.
TEST_F(FloatingBall, TheRingComesOnceAndTheLowZoneKeepsTheToolWhereItWas) {
  playTo(kGlassTurn);
  Sprite* glass = panel(Ball::kGlassPanel);
  touchDown(137, 560);
  touchMove(640, 150);
  EXPECT_TRUE(scene_->isHintShown());
  EXPECT_EQ(ring()->getPosition(), Vec2(513, 150));
  // Below the placement column, before the ring shows, the glass stays
  // where it was however often the finger moves, and the ring is not
  // started again: it still shows when its first delay ends.
  for (int i = 0; i < 20; ++i) touchMove(700 + i, 100);
  EXPECT_EQ(glass->getPosition(), Vec2(640, 150));
  EXPECT_EQ(scene_->getDragMode(), Ball::kGlassDrag);
  advance(0.25f);
  EXPECT_EQ(ring()->getOpacity(), 0);
  advance(0.1f);
  EXPECT_EQ(ring()->getOpacity(), 255);
  // The ring appears at its drop size, reaching the glass, and the drop
  // test of the next low move places it.
  touchMove(700, 100);
  EXPECT_EQ(scene_->getDragMode(), Ball::kDragDone);
  EXPECT_FLOAT_EQ(piece(Ball::kGlassFront)->getScaleX(), 1);
}

// The back key leaves for the level screen at any step, and nothing the
// scene had scheduled or set running plays afterwards.
TEST_F(FloatingBall, TheBackKeyAtAnyStepLeavesWithNothingFiringAfter) {
  struct Case {
    Stage stage;
    float after;
    const char* what;
  };
  const Case cases[] = {
      {kSetUp, 0, "set-up: narration and first cue pending"},
      {kJugTurn, 0.5f, "glass placed: narration pending"},
      {kPouring, 0, "pouring: the chain of the pour pending"},
      {kDishSinking, 0, "dish sinking: the ball's cue pending"},
      {kBallSinking, 0, "ball sinking: narration and salt's cue pending"},
      {kFirstSpoonful, 0.6f, "spoonful: pour, stir and narration pending"},
      {kSecondSpoonful, 6.5f, "the ball about to rise: the ending pending"},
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
TEST_F(FloatingBall, BackgroundAndForegroundInTheMiddleOfAnAnimation) {
  AppDelegate app;
  {
    SCOPED_TRACE("during the pour");
    playTo(kPouring);  // 1 s after the tap
    app.applicationDidEnterBackground();
    advance(10);
    EXPECT_EQ(count("water pour in glass.mp3"), 0u);
    app.applicationWillEnterForeground();
    advance(6);
    EXPECT_NEAR(sfxAt("water pour in glass.mp3") - tapped_, 2.3 + 10, 0.05);
    EXPECT_NEAR(sfxAt("take a small dish and put it in the glass.mp3") - tapped_, 6.7 + 10, 0.05);
    EXPECT_EQ(piece(Ball::kWaterInGlass)->getTexture()->name(), "p9_Water_Animation_16.png");
  }
  restart();
  {
    SCOPED_TRACE("while stirring");
    playTo(kFirstSpoonful);
    advance(2);  // 2.5 s: the spoon is stirring
    const Vec2 stirring = piece(Ball::kSpoon)->getPosition();
    app.applicationDidEnterBackground();
    advance(20);
    EXPECT_EQ(piece(Ball::kSpoon)->getPosition(), stirring);
    app.applicationWillEnterForeground();
    advance(6);
    EXPECT_EQ(piece(Ball::kSpoon)->getPosition(), Vec2(871, 374));
    EXPECT_TRUE(scene_->isTouchEnabled());
    EXPECT_EQ(count(kStir), 2u);
  }
}

// On the wide screen the layer stands 44 units right, the left panels wait
// 10 units further left and the right ones 10 further right, the glass
// slides in from a further 44 to the left, the stream falls a little
// further right and the spoon stirs a shorter stroke.
TEST_F(FloatingBall, OnTheWideScreenThePointsMoveOutwards) {
  wideScreen();
  I5_Height = 44;
  engine::Scene* s = Ball::scene();
  scene_ = static_cast<Ball*>(s->getChildren().front());
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  EXPECT_NEAR(panel(Ball::kGlassPanel)->getPositionX(), (137 - 100) * POSX - 10 - 44, 0.01);
  EXPECT_NEAR(panel(Ball::kJugPanel)->getPositionX(), (137 - 100) * POSX - 10, 0.01);
  EXPECT_NEAR(panel(Ball::kBallPanel)->getPositionX(), (886 + 100) * POSX + 10, 0.01);
  const float left[] = {137, 137, 121}, right[] = {886, 897};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(scene_->panelPoint(k).x, left[k] * POSX - 10, 0.01);
  for (int k = 0; k < 2; ++k) EXPECT_NEAR(scene_->panelPoint(3 + k).x, right[k] * POSX + 10, 0.01);
  EXPECT_EQ(piece(Ball::kWaterStream)->getPosition(), Vec2(525 * POSX, 350 * POSY));
  engine::Director::getInstance()->runWithScene(s);
  frame();

  // The stir goes from 565 to 630 instead of 655.
  scene_->saltanim2();
  float furthest = 0;
  for (int i = 0; i < 80; ++i) {
    frame();
    furthest = std::max(furthest, piece(Ball::kSpoon)->getPositionX());
  }
  EXPECT_NEAR(furthest, 630 * POSX, 0.01);
}

}  // namespace
