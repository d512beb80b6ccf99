/*
 * Drives the level screen through its opening, level choice, paging and two ways back to the
 * title. The globals isScrollLayerFirstTime, RunningView and Which_Page decide whether it opens
 * with the locked intro or directly on an earlier page, so tests set them before building the
 * scene. Choices are then followed through sounds, particles and the timed change to the equipment
 * screen.
 */
#include "FrontendFixture.h"
#include "frontend/LanguageSelection.h"
#include "frontend/LevelScreen1.h"
#include "frontend/ScrollLayer.h"
#include "frontend/equipmentscreeen.h"

namespace {

class LevelScreen : public FrontendFixture {
 protected:
  LevelScreen1* level() const { return screen<LevelScreen1>(); }
  void tapCentredButton() { tap(512, 400); }
};

TEST_F(LevelScreen, EveryOpeningAsksForTheInterstitialAndSendsItsScreenName) {
  for (int visit = 0; visit < 2; ++visit) {
    // Each visit is counted on its own, so a request made on the first opening only would fail the
    // second pass.
    events_.clear();
    start(LevelScreen1::scene());
    EXPECT_EQ(var_which_class, 2);
    const auto host = hostMethods();
    EXPECT_EQ(count(host, "showInterstitialAd"), 1);
    EXPECT_EQ(count(host, "mainScreenFalse"), 1);
    EXPECT_EQ(count(host, "showMore"), 1);
    ASSERT_EQ(eventsOf("analytics").size(), 1u);
    EXPECT_EQ(eventsOf("analytics")[0].str("arg"), "Fizzbench_LevelScreen1");
  }
}

TEST_F(LevelScreen, FirstVisitLocksTheButtonsForTwoSeconds) {
  start(LevelScreen1::scene());
  advance(1.7f);  // the strip has settled, the screen's lock holds
  tapCentredButton();
  // Brings the clock to 2.3 s, which both ends the lock and leaves the ignored tap more than the
  // 0.5 s a choice needs to change scenes.
  advance(0.6f);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  EXPECT_EQ(count(sfxFiles(), "particle.mp3"), 0);

  const double pressed = now();
  tapCentredButton();
  EXPECT_EQ(isScrollLayerFirstTime, 1);
  EXPECT_EQ(sfxFiles(), (std::vector<std::string>{"particle.mp3", "other button.mp3"}));
  // timeOf gives -1 when no traced event matches, so this only asks that the effect was started.
  EXPECT_NE(timeOf("particle", "file", "levelselect_particle.plist"), -1);
  tapCentredButton();  // locked after a choice
  advance(0.6f);
  EXPECT_EQ(count(sfxFiles(), "particle.mp3"), 1);
  EXPECT_EQ(runningSceneName(), "equipmentscreeen");
  EXPECT_EQ(RunningView, 1);
  EXPECT_NEAR(timeOf("scene", "name", "equipmentscreeen") - pressed, 0.5, 0.05);
}

TEST_F(LevelScreen, OnlyTheCentredButtonStartsItsExperiment) {
  start(LevelScreen1::scene());
  advance(2.1f);
  auto* neighbour = level()->buttons[1];
  // Calls the handler directly, so it is the handler itself that has to refuse a button that is
  // not centred.
  level()->Selection(neighbour);
  advance(0.6f);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  // 300 units to the left is more than a sixth of the 1024 width (about 171), enough to move on
  // one page.
  drag(600, 400, 300, 400, 0.3f);  // to page 2
  advance(0.5f);
  tapCentredButton();
  advance(0.6f);
  EXPECT_EQ(RunningView, 2);
}

TEST_F(LevelScreen, ReturnVisitOpensOnTheLastExperimentUnlocked) {
  isScrollLayerFirstTime = 1;
  RunningView = 7;
  Which_Page = 7;
  start(LevelScreen1::scene());
  EXPECT_EQ(level()->touch_lock, 0);
  EXPECT_EQ(level()->scroll_layer->current_page, 7);
  // Pages lie 512 units apart and page 1 is at 0, so page 7 rests at -3072.
  EXPECT_FLOAT_EQ(level()->scroll_layer->getPositionX(), -512 * 6);
  advance(0.2f);
  tapCentredButton();
  advance(0.6f);
  EXPECT_EQ(runningSceneName(), "equipmentscreeen");
  EXPECT_EQ(RunningView, 7);
}

TEST_F(LevelScreen, BackButtonReturnsToTheTitleOnce) {
  start(LevelScreen1::scene());
  advance(0.6f);
  tap(20, 740);
  // Comes while the first press is still waiting to change scenes; one sound in total shows it was
  // ignored.
  tap(20, 740);
  EXPECT_EQ(count(sfxFiles(), "other button.mp3"), 1);
  advance(0.2f);
  EXPECT_EQ(runningSceneName(), "HelloWorld");
}

TEST_F(LevelScreen, BackKeyClosesTheLanguagePopupFirst) {
  start(LevelScreen1::scene());
  advance(2.1f);
  // One unit off is already a miss, because the hidden button has no extent.
  tap(11, 250);  // near the invisible button, not on its point
  EXPECT_EQ(Multi_LevelScreen, nullptr);
  tap(10, 250);
  ASSERT_NE(Multi_LevelScreen, nullptr);
  EXPECT_TRUE(isMultiLanguagePopupOpen);
  EXPECT_EQ(var_multi_lang, 1);

  // The first press is used up by the popup; only the second, with no popup left, leaves the
  // screen.
  back();
  frame();
  EXPECT_EQ(var_multi_lang, 0);
  EXPECT_FALSE(isMultiLanguagePopupOpen);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  back();
  frame();
  EXPECT_EQ(runningSceneName(), "HelloWorld");
}

}  // namespace
