// The host's callbacks into the game: rewarded-video news and view scaling.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/layer.h"
#include "frame/AndroidJNI.h"

namespace {

class HostCallbacksTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scene_ = engine::Scene::create();
    scene_->addChild(engine::Layer::create());
    engine::Director::getInstance()->runWithScene(scene_);
    // Lets a frame pass so that scene_ is in place as the running scene, which is the one
    // ScaleMyView changes.
    frame();
  }
  // Call this before ScaleMyView. It clears the events after its own write, so later store and
  // flush counts belong to the call under test.
  void setGravityBottom(bool bottom) {
    engine::UserDefault::getInstance()->setBoolForKey("Ad_Gravity_Bottom", bottom);
    events_.clear();
  }
  float storedRatio() { return engine::UserDefault::getInstance()->getFloatForKey("Scale_Ratio"); }
  engine::Scene* scene_ = nullptr;
};

// The stored ratio is one percent more than the text says: "100" becomes (100 + 1) / 100 = 1.01,
// and "88" becomes 0.89.
TEST_F(HostCallbacksTest, HundredPercentKeepsTheTopEdgeAndScalesOverHalfASecond) {
  setGravityBottom(true);
  AndroidJNI::ScaleMyView("100");
  EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
  EXPECT_EQ(scene_->getAnchorPoint().x, 0.5f);
  EXPECT_EQ(scene_->getAnchorPoint().y, 1.0f);
  EXPECT_FLOAT_EQ(storedRatio(), 1.01f);
  EXPECT_EQ(eventsOf("flush").size(), 1u);
  // Halfway through the half second the height must lie strictly between 1 and 1.01, which shows a
  // gradual change and not a jump.
  advance(0.25f);
  EXPECT_GT(scene_->getScaleY(), 1.0f);
  EXPECT_LT(scene_->getScaleY(), 1.01f);
  // 0.25 + 0.3 passes the half second, so the scaling has ended. Width stays at 1 throughout, as
  // only the height is scaled.
  advance(0.3f);
  EXPECT_FLOAT_EQ(scene_->getScaleY(), 1.01f);
  EXPECT_FLOAT_EQ(scene_->getScaleX(), 1.0f);

  // Same value again: the scene is already there, nothing is written.
  events_.clear();
  AndroidJNI::ScaleMyView("100");
  EXPECT_TRUE(eventsOf("store").empty());
  EXPECT_TRUE(eventsOf("flush").empty());
}

// An anchorY of 1 keeps the top edge in place and 0 keeps the bottom edge; gravityBottom chooses
// between them. The scale is expected both on the scene and in the store.
struct ScaleCase {
  const char* text;
  bool gravityBottom;
  float anchorY;
  float scale;
};

class ViewScaling : public HostCallbacksTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ViewScaling, SqueezesTheRunningSceneTowardTheKeptEdge) {
  const ScaleCase c = GetParam();
  setGravityBottom(c.gravityBottom);
  AndroidJNI::ScaleMyView(c.text);
  EXPECT_EQ(scene_->getAnchorPoint().y, c.anchorY);
  advance(0.6f);
  EXPECT_NEAR(scene_->getScaleY(), c.scale, 1e-5);
  EXPECT_NEAR(storedRatio(), c.scale, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(HostValues, ViewScaling,
                         ::testing::Values(ScaleCase{"88", true, 1.0f, 0.89f},
                                           ScaleCase{"88", false, 0.0f, 0.89f},
                                           ScaleCase{"88px", true, 1.0f, 0.89f},
                                           // No digits reads as 0: squeezed to a sliver.
                                           ScaleCase{"tall", true, 1.0f, 0.01f},
                                           ScaleCase{"", false, 0.0f, 0.01f}));

TEST_F(HostCallbacksTest, OverlongNumberDoesNotOverflow) {
  setGravityBottom(true);
  // This number is too large for a 64-bit integer but fits a float. The check asks only for a
  // large positive result, not an exact one.
  AndroidJNI::ScaleMyView("99999999999999999999999");
  EXPECT_GT(ScalePixels, 1e9f);
}

TEST_F(HostCallbacksTest, RewardedVideoNewsShowsBoxesAndLeavesTheFlagAsLastSaid) {
  // The two callbacks write the same flag, so it has to be read after each one: true once an ad is
  // available, false once the video was shown.
  AndroidJNI::isAdColonyAdAvailable();
  EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable"));
  AndroidJNI::AdColonyVideoShown();
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable"));

  const auto boxes = eventsOf("msgbox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].str("title"), "AdColony ad Available");
  EXPECT_EQ(boxes[0].str("text"), "AdColony ad Available");
  EXPECT_EQ(boxes[1].str("title"), "AdColony Video Compelte");
  EXPECT_EQ(boxes[1].str("text"), "AdColony Video Compelte");
  EXPECT_EQ(eventsOf("flush").size(), 2u);
  // The flag survives into the next process.
  engine::UserDefault::resetInstance();
  // The default of true matters here: a missing key would read as true, so false proves that the
  // value was really stored and loaded again.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("isAdColonyAdAvailable", true));
}

}  // namespace
