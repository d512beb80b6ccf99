// What every launch does to the store, the language and the first scenes.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/host_bridge.h"
#include "frame/AppDelegate.h"
#include "frame/ViewManagement.h"

namespace {

class LaunchTest : public GameFixture {
 protected:
  // The delegate is destroyed on return, so tests examine what the launch left in the globals, the
  // store and the director. A failed ASSERT here leaves only this helper, not the calling test.
  void launch(const std::string& deviceLanguage = "en") {
    AppDelegate app("UA-test", deviceLanguage);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
  }
  // Simulates a new process over the same settings file.
  void restartProcess() {
    // Values meant to survive are flushed before this is called, since the store instance is
    // dropped and read again from its file. Callers fetch getInstance anew afterwards.
    engine::Director::getInstance()->reset();
    resetGameGlobals();
    engine::UserDefault::resetInstance();
    events_.clear();
  }
  // Puts flushes into the same list as the written keys, so one comparison checks both the order
  // of the writes and that each is followed by its own flush.
  std::vector<std::string> storeWrites() const {
    std::vector<std::string> keys;
    for (const auto& e : events_)
      if (e.event.name() == "store")
        keys.push_back(e.str("key"));
      else if (e.event.name() == "flush")
        keys.push_back("flush");
    return keys;
  }
  // Picks the language reports out of the host events, in the order they were sent, and returns
  // their arguments.
  std::vector<std::string> languageReports() const {
    std::vector<std::string> args;
    for (const auto& e : eventsOf("host"))
      if (e.has("method", "call_multilang")) args.push_back(e.str("arg"));
    return args;
  }
};

TEST_F(LaunchTest, WritesEachValueWithItsFlushInLaunchOrder) {
  launch();
  std::vector<std::string> expected = {"Scale_Ratio", "flush", "Ad_Gravity_Bottom", "flush"};
  // Twelve levels add a key and a flush each, which with the four entries above makes 28. Level 1
  // is absent because launch does not write it.
  for (int level = 2; level <= 13; ++level) {
    expected.push_back("View" + std::to_string(level) + "isLocked");
    expected.push_back("flush");
  }
  EXPECT_EQ(storeWrites(), expected);
  // The tracker comes first, the profile is reported before the first write.
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.front().event.name(), "analytics");
  EXPECT_EQ(events_.front().str("arg"), "UA-test");
  EXPECT_LT(timeOf("launch"), 0.001);
  EXPECT_EQ(languageReports(), (std::vector<std::string>{"10", "10"}));
}

TEST_F(LaunchTest, EveryLaunchRewritesScaleGravityAndLevelFlags) {
  auto* store = engine::UserDefault::getInstance();
  // These values are the opposite of what launch writes, so any that was left alone would show up
  // below. Level 1 is set to false too, and it has to stay false.
  store->setFloatForKey("Scale_Ratio", 0.89f);
  store->setBoolForKey("Ad_Gravity_Bottom", false);
  for (int level = 1; level <= 13; ++level)
    store->setBoolForKey(ViewManagement::keyFor(level), false);
  store->flush();
  restartProcess();

  launch();
  store = engine::UserDefault::getInstance();
  EXPECT_FLOAT_EQ(store->getFloatForKey("Scale_Ratio"), 1.0f);
  EXPECT_TRUE(store->getBoolForKey("Ad_Gravity_Bottom"));
  EXPECT_FALSE(ViewManagement::checkView(1));  // only resetAllView writes level 1
  for (int level = 2; level <= 13; ++level) EXPECT_TRUE(ViewManagement::checkView(level)) << level;
}

TEST_F(LaunchTest, FreshInstallTakesTheDeviceLanguageButStillReportsEnglish) {
  launch("fr");
  // The two numbers differ on purpose: LanguageID takes 19 from "fr", while both reports to the
  // host carry "10".
  EXPECT_EQ(LanguageID, 19);
  EXPECT_EQ(languageReports(), (std::vector<std::string>{"10", "10"}));
}

TEST_F(LaunchTest, StoredPickWinsOverTheDeviceLanguageOnLaterLaunches) {
  auto* store = engine::UserDefault::getInstance();
  // The flag makes the stored number count. The pick is 0, which must be accepted as a real choice
  // and not taken for a missing value; "de" would otherwise give 10.
  store->setBoolForKey("IsLocalAppLanguage", true);
  store->setIntegerForKey("MyMultiLanguageID", 0);
  store->flush();
  restartProcess();
  launch("de");
  EXPECT_EQ(LanguageID, 0);
}

TEST_F(LaunchTest, StoredLanguageIsIgnoredUntilAPickWasMade) {
  auto* store = engine::UserDefault::getInstance();
  // With the flag false the stored 3 has no effect, and "zh" gives 54.
  store->setBoolForKey("IsLocalAppLanguage", false);
  store->setIntegerForKey("MyMultiLanguageID", 3);
  store->flush();
  restartProcess();
  launch("zh");
  EXPECT_EQ(LanguageID, 54);
}

TEST_F(LaunchTest, SplashHidesPromotionThenGivesWayToTheTitleAfterTwoSeconds) {
  launch();
  // One frame has to pass before the splash is the running scene.
  frame();
  EXPECT_EQ(runningSceneName(), "SplashScreen");
  std::vector<std::string> splashRequests;
  // Keeps only requests from the first millisecond and leaves out the language and tracker calls,
  // so what remains is what the splash asked for, in order.
  for (const auto& e : eventsOf("host"))
    if (e.t < 0.001 && e.str("method") != "call_multilang" &&
        e.str("method") != "setTrackerWithTrackingId")
      splashRequests.push_back(e.str("method"));
  EXPECT_EQ(splashRequests, (std::vector<std::string>{"mainScreenFalse", "hideMore"}));

  // Stops just short of the two seconds; the next 0.2 carries the clock past them.
  advance(1.9f);
  EXPECT_EQ(runningSceneName(), "SplashScreen");
  advance(0.2f);
  EXPECT_EQ(runningSceneName(), "HelloWorld");
  EXPECT_EQ(sceneNames(), (std::vector<std::string>{"SplashScreen", "HelloWorld"}));
  // Scenes change on frame steps, so the switch can miss 2.0 slightly; one and a half steps are
  // allowed.
  EXPECT_NEAR(timeOf("scene", "name", "HelloWorld"), 2.0, 1.5 * engine::Director::kFrameStep);
}

}  // namespace
