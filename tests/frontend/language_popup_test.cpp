/*
 * Opens the language popup over the title and over the level screen, then picks a language, closes
 * it or taps through it. Both openings depend on waiting out the host screen's touch lock and
 * hitting the exact point of a hidden button. Results are read from the popup globals, the user
 * store and the traced host requests, because closing has different effects depending on the
 * screen beneath.
 */
#include "FrontendFixture.h"
#include "engine/user_default.h"
#include "frontend/HelloWorld.h"
#include "frontend/LanguageSelection.h"
#include "frontend/LevelScreen1.h"

namespace {

class LanguagePopup : public FrontendFixture {
 protected:
  // A failed ASSERT leaves only this helper, not the calling test, and it compiles only in a
  // function returning void.
  void openOverTitle() {
    start(HelloWorld::scene());
    advance(3.2f);  // the title takes touches once it has been spoken
    tap(0, 768);
    ASSERT_NE(lang, nullptr);
  }
  void openOverLevelScreen() {
    start(LevelScreen1::scene());
    // Outlasts the two-second lock the level screen holds on a first visit; an earlier tap would
    // be ignored.
    advance(2.1f);
    tap(10, 250);
    ASSERT_NE(Multi_LevelScreen, nullptr);
  }
  // Landscape grid cell of language 3 and the close button.
  void pickLanguage3() { tap(765, 594); }
  void close() { tap(880, 691); }
};

TEST_F(LanguagePopup, PickIsStoredAndTheTitleIsRebuiltReadingItBack) {
  openOverTitle();
  events_.clear();
  pickLanguage3();
  frame();
  auto* store = engine::UserDefault::getInstance();
  EXPECT_TRUE(store->getBoolForKey("IsLocalAppLanguage"));
  EXPECT_EQ(store->getIntegerForKey("MyMultiLanguageID"), 3);
  EXPECT_EQ(eventsOf("flush").size(), 2u);
  EXPECT_EQ(count(sceneNames(), "HelloWorld"), 1);
  EXPECT_FALSE(isMultiLanguagePopupOpen);
  EXPECT_EQ(var_multi_lang, 0);
  for (const auto& e : eventsOf("host")) {
    if (e.str("method") == "call_multilang") {
      // Checks the argument of whichever such requests were made; it does not demand that there is
      // one.
      EXPECT_EQ(e.str("arg"), "10");
    }
  }

  // Overwrites the global with another value, so the 3 seen after the restart can only have been
  // read back from the store.
  LanguageID = 10;
  start(HelloWorld::scene());
  EXPECT_EQ(LanguageID, 3);
}

TEST_F(LanguagePopup, PickOverTheLevelScreenLandsOnTheTitle) {
  openOverLevelScreen();
  pickLanguage3();
  frame();
  EXPECT_EQ(runningSceneName(), "HelloWorld");
}

TEST_F(LanguagePopup, CloseOverTheLevelScreenLeavesTheHomePopupAlone) {
  openOverLevelScreen();
  // Removes the requests made while the level screen opened, so the single showMore counted below
  // comes from the close.
  events_.clear();
  close();
  frame();
  const auto host = hostMethods();
  EXPECT_EQ(count(host, "showMore"), 1);
  EXPECT_EQ(count(host, "mainScreenTrue"), 0);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  EXPECT_FALSE(isMultiLanguagePopupOpen);
}

TEST_F(LanguagePopup, CloseOverTheTitleShowsTheHomePopupAgain) {
  openOverTitle();
  events_.clear();
  close();
  frame();
  // The counterpart of the level screen case: only over the title does closing request the home
  // popup.
  EXPECT_EQ(count(hostMethods(), "mainScreenTrue"), 1);
  EXPECT_EQ(var_multi_lang, 0);
}

TEST_F(LanguagePopup, BlocksTheScreenBeneath) {
  openOverLevelScreen();
  tap(522, 400);  // the centred level button, between two language buttons
  // Longer than the half second between a level choice and its scene change, so a tap that got
  // through would show.
  advance(0.6f);
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  EXPECT_EQ(count(sfxFiles(), "particle.mp3"), 0);
}

TEST_F(LanguagePopup, WideScreenCloseButtonMovesLeft) {
  useWideScreen();
  start(engine::Scene::create());
  // Creating the popup is enough, without adding it to the scene, because its positions are
  // already set by then.
  auto* popup = LanguageSelection::create();
  EXPECT_EQ(I5_Height, 44);
  const auto at = popup->close_item->getParent()->getPosition();
  // 20 units left of the 880 that close() taps on the default screen; the height of 691 is
  // unchanged.
  EXPECT_FLOAT_EQ(at.x, 860 * POSX);
  EXPECT_FLOAT_EQ(at.y, 691 * POSY);
}

}  // namespace

namespace {
// The hidden language button of either screen stays a single point after
// its press pulse: unseen, and still opened only on that exact point.
TEST_F(LanguagePopup, HiddenButtonStaysAPointAfterItsPress) {
  struct Case {
    const char* screen;
    bool overTitle;
    engine::Vec2 point;
    bool globeOnScreen;  // a grown globe would stand inside the screen
  } cases[] = {{"title", true, {0, 768}, false}, {"level screen", false, {10, 250}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    SetUp();
    c.overTitle ? openOverTitle() : openOverLevelScreen();
    close();
    // Lets the press pulse finish, since the scale is only meaningful once the button is at rest.
    advance(0.6f);
    engine::Sprite* button = c.overTitle ? screen<HelloWorld>()->language_button
                                         : screen<LevelScreen1>()->language_button;
    EXPECT_EQ(button->getScaleX(), 0);
    EXPECT_EQ(button->getScaleY(), 0);
    if (c.globeOnScreen) {
      // At zero scale nothing lies under this tap; a button left at a visible size would catch it
      // and reopen the popup.
      tap(c.point.x + 50, c.point.y + 50);  // the middle of a grown globe
      EXPECT_FALSE(isMultiLanguagePopupOpen);
      advance(0.6f);
    }
    tap(c.point.x, c.point.y);
    EXPECT_TRUE(isMultiLanguagePopupOpen);
    TearDown();
  }
}
}  // namespace
