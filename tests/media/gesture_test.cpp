/*
 * Feeds touches to the Director's dispatcher and checks which gestures a layer in the scene
 * reports. The recording layer logs a word or two per callback, and the tests compare that log.
 * Gaps between touches come from advancing the Director, not from sleeping.
 */
#include <gtest/gtest.h>

#include "engine/gesture_layer.h"
#include "media_fixture.h"

using namespace engine;

namespace {

class Recorder : public GestureLayer {
 public:
  ENGINE_CREATE_FUNC(Recorder)
  void xtTouchesBegan(TouchSet* t) override {
    log.push_back("began " + std::to_string(t->count()));
  }
  void xtTouchesMoved(TouchSet*) override { log.push_back("moved"); }
  void xtTouchesEnded(TouchSet*) override { log.push_back("ended"); }
  void xtTapGesture(Vec2) override { log.push_back("tap"); }
  void xtDoubleTapGesture(Vec2 p) override {
    log.push_back("double");
    doubleAt = p;
  }
  void xtLongTapGesture(Vec2) override { log.push_back("long"); }
  void xtSwipeGesture(SwipeDirection d, float distance, float) override {
    log.push_back(d == SwipeDirection::Right ? "swipe right" : "swipe other");
    swipeDistance = distance;
  }
  std::vector<std::string> log;
  Vec2 doubleAt;
  float swipeDistance = 0;
};

class GestureTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    layer_ = Recorder::create();
    scene_->addChild(layer_);
  }
  using Points = std::vector<std::pair<int, Vec2>>;
  // Touches count y down from the window's top, gestures report it up from the bottom, so y is
  // flipped here: a tap at (41, 40) goes in as (41, kH - 40) and is reported as (41, 40).
  static Points at(float x, float y, int id = 1) { return {{id, Vec2(x, kH - y)}}; }
  TouchDispatcher* touches() { return Director::getInstance()->getTouchDispatcher(); }
  void tap(float x, float y) {
    touches()->touchesBegan(at(x, y));
    touches()->touchesEnded(at(x, y));
  }
  void wait(float s) { Director::getInstance()->advance(s); }
  Recorder* layer_ = nullptr;
};

TEST_F(GestureTest, ForwardsTheWholeTouchSet) {
  touches()->touchesBegan({{1, Vec2(10, 10)}, {2, Vec2(20, 20)}});
  touches()->touchesMoved({{1, Vec2(12, 10)}});
  touches()->touchesEnded({{1, Vec2(12, 10)}, {2, Vec2(20, 20)}});
  // The indexing below needs three entries; more may follow, since gestures share the log.
  ASSERT_GE(layer_->log.size(), 3u);
  EXPECT_EQ(layer_->log[0], "began 2");
  EXPECT_EQ(layer_->log[1], "moved");
  EXPECT_EQ(layer_->log[2], "ended");
}

TEST_F(GestureTest, TwoQuickTapsAreADoubleTapAndSlowOnesAreNot) {
  tap(40, 40);
  wait(0.1f);
  tap(41, 40);
  // The second tap is logged as a double in place of another tap, not on top of one.
  EXPECT_EQ(layer_->log,
            (std::vector<std::string>{"began 1", "ended", "tap", "began 1", "ended", "double"}));
  EXPECT_EQ(layer_->doubleAt, Vec2(41, 40));

  layer_->log.clear();
  // Keeps the pair above from counting towards the taps below, so only the 0.5 s gap is judged.
  wait(1);
  tap(40, 40);
  wait(0.5f);
  tap(40, 40);
  EXPECT_EQ(std::count(layer_->log.begin(), layer_->log.end(), "tap"), 2);
  EXPECT_EQ(std::count(layer_->log.begin(), layer_->log.end(), "double"), 0);
}

TEST_F(GestureTest, HoldingIsALongTapAndDraggingFarIsASwipe) {
  touches()->touchesBegan(at(40, 40));
  wait(0.6f);
  touches()->touchesEnded(at(40, 40));
  EXPECT_EQ(std::count(layer_->log.begin(), layer_->log.end(), "long"), 1);
  EXPECT_EQ(std::count(layer_->log.begin(), layer_->log.end(), "tap"), 0);

  layer_->log.clear();
  touches()->touchesBegan(at(10, 50));
  touches()->touchesMoved(at(50, 52));
  wait(0.1f);
  touches()->touchesEnded(at(90, 50));
  EXPECT_EQ(layer_->log.back(), "swipe right");
  // Straight from first to last point, 90 - 10 = 80; the path through (50, 52) is slightly longer.
  EXPECT_FLOAT_EQ(layer_->swipeDistance, 80);
}

}  // namespace
