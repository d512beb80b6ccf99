// What the extinguisher experiment does with a child who does not follow
// the road: tools touched out of turn, tools let go off target, touches
// while the scene is busy, the back key at any step, the app sent to the
// background in the middle of an animation, and the wide screen.
#include <set>
#include <string>
#include <vector>

#include "ExtinguisherFixture.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher_Tables.h"
#include "frame/AppDelegate.h"

using engine::Vec2;
using extinguisher::moveFor;
using P = Phase8_HowtoMakeaFireExtinguisher;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";

class ExtinguisherEdgeCases : public ExtinguisherFixture {
 protected:
  // A touch down and, a frame later, up at p; true when it picked anything.
  bool touchPicks(Vec2 p) {
    const size_t taps = count("sfx", "file", kTap);
    touchDown(p.x, p.y);
    const bool picked = count("sfx", "file", kTap) > taps || scene_->getDragMode() != P::kNoDrag;
    frame();
    touchUp(p.x, p.y);
    return picked;
  }
  // The road up to `step`, its move too if `playIt`, then `wait` seconds;
  // a negative wait stops that long before the first cue's touches come on.
  void reach(int step, bool playIt, float wait) {
    if (wait < 0) {
      start();
      advance(1.6f + wait);
      return;
    }
    playTo(step);
    if (playIt) play(*moveFor(step));
    advance(wait);
  }
};

TEST_F(ExtinguisherEdgeCases, AToolTouchedOutOfTurnDoesNothing) {
  struct Case {
    int step;
    Vec2 touch;
    const char* what;
  };
  const Case cases[] = {
      {0, {150, 370}, "the second candle before the first"},
      {0, {880, 370}, "the last candle"},
      {0, {870, 130}, "the lighter while candles are wanted"},
      {0, {515, 300}, "the empty table"},
      {4, {150, 560}, "a candle already in the row, where its panel was"},
      {4, {810, 395}, "the lighter's table spot before it lies there"},
      {9, {160, 380}, "the baking soda before the jar"},
      {9, {150, 180}, "the vinegar before the jar"},
      {10, {150, 180}, "the vinegar before the soda"},
      {10, {600, 650}, "the spoon before the first spoonful"},
      {12, {600, 650}, "the spoon once it is put away"},
      {14, {150, 180}, "the vinegar once it is poured"},
      {15, {515, 490}, "where the jar of gas stood"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playTo(c.step);
    ASSERT_EQ(scene_->getStepCounter(), c.step);
    EXPECT_FALSE(touchPicks(c.touch));
    advance(0.6f);
    EXPECT_EQ(scene_->getStepCounter(), c.step);
  }
}

TEST_F(ExtinguisherEdgeCases, AToolLetGoOffTargetGoesBackAndCanBeTakenAgain) {
  struct Case {
    int step;
    Vec2 take, letGo;
    int mode;
    engine::Sprite* (*tool)(P*);  // what shows where the tool waits again
    Vec2 back;
    float putAfter;
  };
  const Case cases[] = {
      {0, {150, 560}, {600, 650}, P::kCandle0, [](P* s) { return s->panel(0); }, {150, 560}, 0.2f},
      {4,
       {870, 130},
       {600, 650},
       P::kLighterToTable,
       [](P* s) { return s->panel(4); },
       {870, 130},
       0.2f},
      {6,
       {810, 395},
       {700, 650},
       P::kLighterToCandle2,
       [](P* s) { return s->getLighter(); },
       {810, 395},
       0.2f},
      {9, {150, 570}, {800, 650}, P::kJar, [](P* s) { return s->panel(5); }, {150, 570}, 0.2f},
      {10,
       {160, 380},
       {300, 200},
       P::kFirstSpoonful,
       [](P* s) { return s->panel(6); },
       {160, 380},
       0.05f},
      {11,
       {600, 650},
       {800, 300},
       P::kSecondSpoonful,
       [](P* s) { return s->getSpoon(); },
       {600, 650},
       0.05f},
      {12,
       {150, 180},
       {850, 600},
       P::kVinegar,
       [](P* s) { return s->panel(7); },
       {150, 180},
       0.05f},
      {14,
       {515, 490},
       {300, 600},
       P::kJugToCandle3,
       [](P* s) { return s->getGasJug(); },
       {515, 490},
       0.01f},
      {15,
       {850, 330},
       {850, 600},
       P::kJugToCandle3 + 1,
       [](P* s) { return s->getGasJug(); },
       {850, 330},
       0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    playTo(c.step);
    touchDown(c.take.x, c.take.y);
    ASSERT_EQ(scene_->getDragMode(), c.mode);
    frame();
    touchMove(c.letGo.x, c.letGo.y);
    EXPECT_FALSE(settingsShown());
    frame();
    touchUp(c.letGo.x, c.letGo.y);
    const double released = now();
    EXPECT_EQ(scene_->getDragMode(), P::kNoDrag);
    EXPECT_EQ(scene_->getStepCounter(), c.step);
    EXPECT_TRUE(settingsShown());
    advance(0.4f);
    EXPECT_NEAR(sfxAt(kPut, released) - released, c.putAfter, 0.02);
    engine::Sprite* waiting = c.tool(scene_);
    EXPECT_TRUE(waiting->isVisible());
    EXPECT_EQ(waiting->getPosition(), c.back);
    EXPECT_GT(waiting->getNumberOfRunningActions(), 0u);  // it pulses again

    // Taken again, it goes where it belongs.
    touchDown(c.take.x, c.take.y);
    EXPECT_EQ(scene_->getDragMode(), c.mode);
    touchUp(c.take.x, c.take.y);
    advance(0.3f);
  }
}

TEST_F(ExtinguisherEdgeCases, TouchesWhileTheSceneIsBusyDoNothing) {
  struct Case {
    const char* what;
    int step;     // the road is played up to here
    bool playIt;  // and the move of that step too
    float wait;   // then this long
    Vec2 touch;
  };
  const Case cases[] = {
      {"the first candle offered, before touches come on", 0, false, -0.05f, {150, 560}},
      {"the lighter while it strikes", 5, true, 0.5f, {810, 395}},
      {"the box while the first spoonful falls", 10, true, 0.2f, {160, 380}},
      {"the spoon while the second spoonful falls", 11, true, 0.3f, {600, 650}},
      {"the jar of gas while it pours", 14, true, 1.0f, {850, 330}},
      {"the last jar spot once the experiment is done", 17, true, 8.0f, {440, 330}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reach(c.step, c.playIt, c.wait);
    const int step = scene_->getStepCounter();
    EXPECT_FALSE(touchPicks(c.touch));
    EXPECT_EQ(scene_->getStepCounter(), step);
  }
}

TEST_F(ExtinguisherEdgeCases, TheBackKeyAtAnyStepLeavesAndNothingOfTheSceneFollows) {
  std::set<std::string> ours = {kTap,
                                kPut,
                                "particle.mp3",
                                "lighter.mp3",
                                "baking soda pour.mp3",
                                "baking soda scoop.mp3",
                                "vinegar pour in jar.mp3",
                                "now take the jug near the candles.mp3",
                                "you'll see all the candles blow of 1 by 1 .mp3"};
  for (const char* n : phase8::kNarrations)
    if (n) ours.insert(n);
  struct Case {
    const char* what;
    int step;
    bool playIt;
    float wait;
  };
  const Case cases[] = {
      {"before the first cue", 0, false, -1.1f},
      {"the lighter striking", 5, true, 0.3f},
      {"the first spoonful falling", 10, true, 0.1f},
      {"the vinegar pouring", 12, true, 1.0f},
      {"the foam settling between its calls", 12, true, 4.3f},
      {"a candle going out", 15, true, 1.2f},
      {"the final burst pending", 17, true, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reach(c.step, c.playIt, c.wait);
    const double left = now();
    back();
    frame();
    EXPECT_EQ(runningSceneName(), "LevelScreen1");
    EXPECT_EQ(count("sfx_stop_all", "", "", left), 1u);
    advance(12);
    for (const auto& e : events_) {
      if (e.t < left + 1e-6) continue;
      if (e.event.name() == "sfx") {
        EXPECT_EQ(ours.count(e.str("file")), 0u) << e.json;
      }
      if (e.event.name() == "particle") {
        EXPECT_NE(e.str("file"), "BlueGray_Explosion_Particle.plist");
      }
      if (e.event.name() == "music") {
        EXPECT_NE(e.str("file"), "Beakerfair 2_Screen 1.mp3");
      }
    }
  }
}

TEST_F(ExtinguisherEdgeCases, BackgroundAndForegroundInTheMiddleOfAnAnimation) {
  struct Case {
    const char* what;
    int step;
    float into;        // how far into the animation the app leaves
    const char* next;  // the sound that still comes, and when after the move
    float at;
  };
  const Case cases[] = {
      {"the first candle catching", 5, 0.5f, nullptr, 0},
      {"the vinegar pouring", 12, 1.0f, "vinegar pour in jar.mp3", 1.8f},
      {"the foam settling", 12, 4.2f, "now take the jug near the candles.mp3", 5.2f},
      {"a candle going out", 14, 1.2f, "particle.mp3", 1.5f},
  };
  AppDelegate app;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playTo(c.step);
    const double before = now();
    play(*moveFor(c.step));
    const double moved = sfxAt(c.step == 5 ? "lighter.mp3" : kPut, before);
    ASSERT_GT(moved, 0);
    advanceTo(moved + c.into);
    app.applicationDidEnterBackground();
    const double away = now();
    advance(3);
    EXPECT_EQ(count("sfx", "", "", away), 0u);  // nothing starts while away
    app.applicationWillEnterForeground();
    advance(5);
    if (c.at > 0) {
      EXPECT_NEAR(sfxAt(c.next, away) - moved, c.at + 3, 0.03);
    }
    if (c.step == 5) {
      EXPECT_TRUE(shows(scene_->tableCandle(3), "phase8_movecandle2.png"));
      EXPECT_EQ(scene_->getStepCounter(), 6);
    }
  }
}

TEST_F(ExtinguisherEdgeCases, OnTheWideScreenTheShiftedLayerReadsItsTouches) {
  useWideScreen();
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  // The jar's lift is in screen units, not scaled with the layout.
  EXPECT_FLOAT_EQ(scene_->getJarFront()->getPositionY(), 450 * POSY + 40);
  advance(1.7f);
  EXPECT_FALSE(touchPicks({150, 560}));  // where the candle would be without the shift
  touchDown(150 + shift_, 560);
  EXPECT_EQ(scene_->getDragMode(), P::kCandle0);
  frame();
  touchMove(320 + shift_, 150);
  EXPECT_EQ(scene_->getStepCounter(), 1);
  touchUp(320 + shift_, 150);
}

// Moves read the window's own x, not the shifted layer's: a carried tool
// is placed from there, by its own offset, which the wide screens change
// for the lighter, the spoon, its spoonful and the vinegar only; the
// candle alone is put back by the whole shift.
TEST_F(ExtinguisherEdgeCases, OnTheWideScreenOnlyTheListedToolsHangOtherwiseFromTheFinger) {
  struct Case {
    const char* what;
    int step;
    Vec2 take, to;
    engine::Sprite* (*tool)(P*);
    Vec2 normal, wide;  // offset from the finger, canvas units
  };
  const Case cases[] = {
      {"candle",
       0,
       {150, 560},
       {400, 400},
       [](P* s) { return s->getMovingCandle(); },
       {0, 70},
       {0, 70}},
      {"lighter",
       4,
       {870, 130},
       {600, 400},
       [](P* s) { return s->getLighter(); },
       {-40, -100},
       {-140, -140}},
      {"jar", 9, {150, 570}, {800, 650}, [](P* s) { return s->getCarriedJar(); }, {0, 70}, {0, 70}},
      {"spoon",
       10,
       {160, 380},
       {300, 250},
       [](P* s) { return s->getSpoon(); },
       {-80, -20},
       {-120, -20}},
      {"spoonful",
       10,
       {160, 380},
       {300, 250},
       [](P* s) { return s->spoonful(0); },
       {-180, -70},
       {-220, -70}},
      {"vinegar", 12, {150, 180}, {850, 600}, [](P* s) { return s->panel(7); }, {0, 70}, {20, 70}},
      {"jar of gas",
       14,
       {515, 490},
       {300, 600},
       [](P* s) { return s->getGasJug(); },
       {0, 70},
       {0, 70}},
  };
  for (bool wide : {false, true}) {
    if (wide) useWideScreen();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (wide ? " on the wide screen" : ""));
      playTo(c.step);
      touchDown(c.take.x + shift_, c.take.y);
      frame();
      touchMove(c.to.x + shift_, c.to.y);
      const Vec2 off = wide ? c.wide : c.normal;
      const float rawX = c.to.x * POSX + static_cast<float>(I5_Width);
      const float back = c.step == 0 ? static_cast<float>(I5_Width) : 0;
      const Vec2 at = c.tool(scene_)->getPosition();
      EXPECT_NEAR(at.x, rawX + off.x * POSX - back, 0.01);
      EXPECT_NEAR(at.y, (c.to.y + off.y) * POSY, 0.01);
      EXPECT_EQ(scene_->getStepCounter(), c.step);  // not dropped
      touchUp(c.to.x + shift_, c.to.y);
    }
  }
}

}  // namespace
