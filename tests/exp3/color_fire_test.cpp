// The flame experiment's step machine on the virtual clock: the touch order,
// the places a let-go item goes back to, the touch locks after every step,
// the lighter's probe, the fires with the copper flame's second colour, the
// final burst, and leaving or pausing at any moment.
#include <set>
#include <string>
#include <vector>

#include "ColorFireRoad.h"
#include "ExperimentFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/Phase3_ColorFire.h"
#include "frame/AppDelegate.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using color_fire_road::Action;
using color_fire_road::kActions;
using engine::Vec2;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";

class ColorFire : public ExperimentFixture<Phase3_ColorFire> {
 protected:
  void TearDown() override {
    GameFixture::TearDown();
    engine::TextureCache::getInstance()->removeAllTextures();
  }
  size_t count(const std::string& file, double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_)
      n += e.t >= from - 1e-6 && e.event.name() == "sfx" && e.has("file", file);
    return n;
  }
  // Runs frames until the scene takes touches again (its next cue).
  void waitForCue() {
    for (int i = 0; i < 600 && !scene_->isTouchEnabled(); ++i) frame();
    frame();
  }
  void act(const Action& a) {
    if (a.tap)
      tap(a.from.x, a.from.y);
    else
      drag(a.from.x, a.from.y, a.to.x, a.to.y, 0.6f);
  }
  // The step an action leads to: the last lighting also ends the steps.
  static int after(int step) { return step == 20 ? Phase3_ColorFire::kFinished : step + 1; }
  // Plays from the start until the step counter reads `step`, each action
  // when its cue has come.
  void playTo(int step) {
    start();
    waitForCue();
    while (scene_->getStepCounter() < step) {
      const int before = scene_->getStepCounter();
      act(kActions[before]);
      ASSERT_EQ(scene_->getStepCounter(), after(before)) << "step " << before << " did not take";
      waitForCue();
    }
  }
};

TEST_F(ColorFire, ItemsOutOfTurnDoNothing) {
  struct Case {
    int step;
    Action touch;
    const char* what;
  };
  const Case cases[] = {
      {0, {{133, 135}, {360, 351}, false}, "bowl 2 before bowl 1"},
      {1, {{888, 520}, {508, 354}, false}, "bowl 3 while bowl 2 is due"},
      {5, {{210, 436}, {400, 600}, false}, "a placed bowl instead of the bottle"},
      {6, {{110, 520}, {421, 628}, false}, "the empty drawer where the lighter will come"},
      {16, {{360, 380}, {}, true}, "a bowl instead of the lighter's tap"},
      {17, {{885, 575}, {}, true}, "the bottle, faded away"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playTo(c.step);
    const double before = now();
    act(c.touch);
    advance(0.6f);
    EXPECT_EQ(count(kTap, before), 0u);
    EXPECT_EQ(scene_->getStepCounter(), c.step);
  }
}

TEST_F(ColorFire, AnItemLetGoOffTargetGoesBackWhereItCameFrom) {
  struct Case {
    int step;
    Vec2 grab, release;
    Vec2 home;          // where it comes to rest
    bool backInDrawer;  // hidden again and its drawer icon shown, 0.4 s later
    const char* what;
  };
  const Case cases[] = {
      {0, {130, 520}, {600, 650}, {121, 618}, true, "bowl 1"},
      {3, {888, 135}, {400, 650}, {903, 229}, true, "bowl 4"},
      {5, {880, 561}, {600, 650}, {898, 616}, true, "the bottle from its drawer"},
      {7, {291, 575}, {600, 700}, {291, 575}, false, "the bottle between bowls"},
      {15, {130, 520}, {600, 300}, {75, 515}, true, "the lighter from its drawer"},
      {17, {381, 565}, {700, 200}, {381, 565}, false, "the lighter between bowls"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playTo(c.step);
    const int s = c.step;
    engine::Sprite* item = s < 5    ? scene_->bowl(s)
                           : s < 15 ? scene_->getBottle()
                                    : scene_->getLighter();
    engine::Sprite* icon = s < 5 ? scene_->tool(s) : s == 5 ? scene_->tool(5) : scene_->tool(6);
    touchDown(c.grab.x, c.grab.y);
    frame();
    touchMove(c.release.x, c.release.y);
    EXPECT_FALSE(settingsShown());
    touchUp(c.release.x, c.release.y);
    const double released = now();
    EXPECT_TRUE(settingsShown());
    touchMove(500, 500);  // the flag is clear: moving on drags nothing
    advance(0.6f);
    EXPECT_EQ(scene_->getStepCounter(), s);
    EXPECT_NEAR(item->getPositionX(), c.home.x, 0.01);
    EXPECT_NEAR(item->getPositionY(), c.home.y, 0.01);
    EXPECT_EQ(count(kPut, released), 1u);
    if (c.backInDrawer) {
      EXPECT_FALSE(item->isVisible());
      EXPECT_TRUE(icon->isVisible());
    } else {
      EXPECT_TRUE(item->isVisible());
      EXPECT_TRUE(scene_->isTouchEnabled());  // its cue came back
    }
    // And it can be taken again and put where it belongs.
    waitForCue();
    act(kActions[s]);
    EXPECT_EQ(scene_->getStepCounter(), s + 1);
  }
}

// Taken again while it still slides home from a miss, the bowl stays with
// the finger instead of being pulled on home.
TEST_F(ColorFire, ABowlTakenAgainWhileSlidingHomeStaysWithTheFinger) {
  playTo(0);
  drag(130, 520, 600, 650, 0.2f);
  advance(0.2f);
  touchDown(130, 520);
  touchMove(450, 620);
  advance(0.4f);
  EXPECT_EQ(scene_->bowl(0)->getPosition(), Vec2(450, 620 + 150));
  EXPECT_EQ(count(kPut), 0u);  // the swap back into the drawer was called off
  touchMove(210, 359);
  EXPECT_EQ(scene_->getStepCounter(), 1);
}

// The bottle fades away after the last pour; a bottle that faint is no
// longer there to take.
TEST_F(ColorFire, TheBottleTakesNoTouchOnceItHasFaded) {
  playTo(6);
  scene_->getBottle()->setOpacity(100);
  act(kActions[6]);
  EXPECT_EQ(scene_->getStepCounter(), 6);
  EXPECT_EQ(count(kTap), 6u);  // the five bowls and the bottle, nothing more
  scene_->getBottle()->setOpacity(101);
  act(kActions[6]);
  EXPECT_EQ(scene_->getStepCounter(), 7);
}

// After every step touches are off until the next cue: the next action,
// tried at once, does nothing; tried after the cue, it works.
TEST_F(ColorFire, TouchesDuringEveryLockDoNothing) {
  start();
  act(kActions[0]);  // before the first cue
  EXPECT_EQ(count(kTap), 0u);
  waitForCue();
  for (int s = 0; s < 21; ++s) {
    SCOPED_TRACE("step " + std::to_string(s));
    act(kActions[s]);
    ASSERT_EQ(scene_->getStepCounter(), after(s));
    EXPECT_FALSE(scene_->isTouchEnabled());
    if (s + 1 < 21) {
      const double locked = now();
      frame();
      act(kActions[s + 1]);
      EXPECT_EQ(scene_->getStepCounter(), s + 1);
      EXPECT_EQ(count(kTap, locked), 0u);
    }
    waitForCue();
  }
  EXPECT_EQ(scene_->getStepCounter(), Phase3_ColorFire::kFinished);
}

TEST_F(ColorFire, TheLighterMeetsABowlWithItsTipNotWithTheFinger) {
  playTo(15);
  const engine::Rect bowl = scene_->bowl(0)->getBoundingBox();
  touchDown(130, 520);
  touchMove(bowl.getMidX(), bowl.getMidY());  // the finger is on the bowl, the tip far below it
  EXPECT_EQ(scene_->getStepCounter(), 15);
  EXPECT_FALSE(scene_->getProbe()->getBoundingBox().intersectsRect(bowl));
  touchMove(bowl.getMidX() + 240, bowl.getMidY() + 240);  // the tip reaches it
  EXPECT_EQ(scene_->getStepCounter(), 16);
}

TEST_F(ColorFire, EachBowlBurnsInTurnAndTheFinalBurstSilencesThem) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  playTo(16);
  engine::Sprite* overlay = scene_->getOverlay();
  EXPECT_EQ(overlay->getOpacity(), 255);  // the table went dark with the lighter at bowl 1
  bool frameUnderDark = false;
  for (engine::Node* c : scene_->getPlayArea()->getChildren())
    frameUnderDark |= c->getZOrder() == 98;
  EXPECT_TRUE(frameUnderDark);
  EXPECT_EQ(scene_->flame(0)->getOpacity(), 0);

  const double lit = now();
  act(kActions[16]);
  EXPECT_EQ(scene_->getLighterFlame()->getOpacity(), 255);
  advance(1.5f);
  EXPECT_GT(scene_->flame(0)->getOpacity(), 200);
  EXPECT_EQ(count("fire crackle.mp3"), 1u);
  const auto* picture = scene_->flame(0)->getTexture();
  advance(0.1f);
  EXPECT_NE(scene_->flame(0)->getTexture(), picture);  // it flickers

  // Seven seconds after the tap the copper flame gives way to the blue one.
  waitForCue();
  for (int s = 17; s <= 18; ++s) {
    act(kActions[s]);
    waitForCue();
  }
  advance(static_cast<float>(lit + 7 + 0.7 + 4.1 - now()));
  EXPECT_EQ(scene_->flame(0)->getOpacity(), 0);
  EXPECT_EQ(scene_->flame(5)->getOpacity(), 255);
  for (int b = 1; b <= 2; ++b) EXPECT_EQ(scene_->flame(b)->getOpacity(), 255) << "bowl " << b + 1;

  for (int s = 19; s <= 20; ++s) {
    act(kActions[s]);
    if (s < 20) waitForCue();
  }
  EXPECT_EQ(scene_->getStepCounter(), Phase3_ColorFire::kFinished);
  advance(1);
  // The fifth bowl caught 0.7 s before its crackle began.
  std::vector<double> fires;
  for (const auto& e : eventsOf("sfx"))
    if (e.has("file", "fire crackle.mp3")) fires.push_back(e.t);
  ASSERT_EQ(fires.size(), 5u);
  const double allLit = fires.back() - 0.7;
  advance(static_cast<float>(allLit + 9.9 - now()));
  EXPECT_EQ(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3"), -1);
  EXPECT_GT(overlay->getRotation(), 0);  // the dark turns slowly at the end
  advance(0.2f);
  const double burst = timeOf("music", "file", "Beakerfair 2_Screen 1.mp3");
  EXPECT_NEAR(burst - allLit, 10, 0.02);
  EXPECT_NEAR(timeOf("sfx_stop_all"), burst, 0.02);
  advance(1.1f);
  bool popup = false;
  for (engine::Node* c : scene_->getPlayArea()->getChildren())
    popup |= c->getZOrder() == 1874919424;
  EXPECT_TRUE(popup);
}

TEST_F(ColorFire, TheBackKeyAtAnyStepLeavesAndNothingOfTheSceneFiresAfterwards) {
  const std::set<std::string> ours = {"lets do a new experiment today.mp3",
                                      "take some copper salphet .mp3",
                                      "take some strauntium cloride .mp3",
                                      "take some sodium tetraborat decahydrate .mp3",
                                      "take some boric acid .mp3",
                                      "take some calcium cloride .mp3",
                                      "add some ethanol to the first powder.mp3",
                                      "repeat the process with all the other powder .mp3",
                                      "with the help of a gas lighter ignite the first powder .mp3",
                                      "repeat the process with the other powders .mp3",
                                      "youll observe that when the powders.mp3",
                                      "spray.mp3",
                                      "fire crackle.mp3",
                                      "lighter.mp3",
                                      kPut,
                                      "particle.mp3"};
  enum Moment { kBeforeTheFirstCue, kInTheHand, kJustDone, kWaitingForTheEnd };
  struct Case {
    int step;
    Moment moment;
  };
  const Case cases[] = {{0, kBeforeTheFirstCue}, {3, kInTheHand}, {6, kJustDone},
                        {16, kJustDone},         {17, kJustDone}, {22, kWaitingForTheEnd}};
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    if (c.moment == kBeforeTheFirstCue) {
      start();
      advance(0.2f);
    } else {
      playTo(c.step);
    }
    if (c.moment == kInTheHand) {
      touchDown(888, 135);
      touchMove(500, 500);
    } else if (c.moment == kJustDone) {
      act(kActions[c.step]);  // its timers are pending
    } else if (c.moment == kWaitingForTheEnd) {
      advance(5);
    }
    back();
    const double left = now();
    if (c.moment == kInTheHand) touchUp(500, 500);
    frame();
    EXPECT_EQ(runningSceneName(), "LevelScreen1");
    advance(15);
    for (const auto& e : events_) {
      if (e.t > left && (e.event.name() == "sfx" || e.event.name() == "particle")) {
        EXPECT_FALSE(ours.count(e.str("file"))) << e.json;
      }
    }
  }
}

TEST_F(ColorFire, BackgroundAndForegroundInTheMiddleOfAnAnimation) {
  AppDelegate app;
  playTo(6);
  act(kActions[6]);  // the bottle leans over bowl 1 for 0.5 s
  advance(0.25f);
  const float angle = scene_->getBottle()->getRotation();
  EXPECT_GT(angle, 1);
  EXPECT_LT(angle, 75);
  app.applicationDidEnterBackground();
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_FLOAT_EQ(scene_->getBottle()->getRotation(), angle);  // held still
  app.applicationWillEnterForeground();
  waitForCue();
  EXPECT_FLOAT_EQ(scene_->getBottle()->getRotation(), 76);
  EXPECT_EQ(scene_->getStepCounter(), 7);
  EXPECT_EQ(count("spray.mp3"), 1u);
  act(kActions[7]);
  EXPECT_EQ(scene_->getStepCounter(), 8);

  // And with the fires burning: they flicker on after the pause.
  for (int s = 8; s <= 16; ++s) {
    waitForCue();
    act(kActions[s]);
  }
  advance(1.5f);
  app.applicationDidEnterBackground();
  for (int i = 0; i < 60; ++i) frame();
  app.applicationWillEnterForeground();
  const auto* picture = scene_->flame(0)->getTexture();
  advance(0.2f);
  EXPECT_NE(scene_->flame(0)->getTexture(), picture);
  waitForCue();
  act(kActions[17]);
  EXPECT_EQ(scene_->getStepCounter(), 18);
}

}  // namespace
