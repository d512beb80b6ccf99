/*
 * Checks how much of a sprite a progress timer shows, as a bar or a radial sweep, and how actions
 * drive its percentage. Each test builds a 40 x 40 red bar in the middle of the stage and changes
 * it from there. Drawing is judged by single points in a captured frame, red where the sprite
 * shows and black where it is cut away.
 */
#include <gtest/gtest.h>

#include "engine/progress_timer.h"
#include "media_fixture.h"

using namespace engine;

namespace {

class ProgressTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    writeSolid("bar.png", 40, 40, kRed);
  }
  ProgressTimer* bar(Vec2 midpoint, Vec2 rate, float percent) {
    ProgressTimer* p = ProgressTimer::create(Sprite::create("bar.png"));
    p->setType(ProgressTimerType::BAR);
    p->setMidpoint(midpoint);
    p->setBarChangeRate(rate);
    p->setPercentage(percent);
    p->setPosition(Vec2(50, 50));  // covers 30..70 both ways
    scene_->addChild(p);
    return p;
  }
};

struct BarCase {
  const char* name;
  Vec2 midpoint, rate;
  Vec2 shown, hidden;  // design points
};

class BarAtHalf : public ProgressTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarAtHalf, ShowsHalfTheSprite) {
  const BarCase& c = GetParam();
  bar(c.midpoint, c.rate, 50);
  Frame f = shot();
  EXPECT_EQ(at(f, c.shown.x, c.shown.y), kRed);
  EXPECT_EQ(at(f, c.hidden.x, c.hidden.y), kBlack);
}

// At 50 percent, 20 of the 40 units show. Growing right they cover x 30..50, so 45 is red and 55
// black; growing from the centre they cover 40..60, so 55 is red and 65 black.
INSTANTIATE_TEST_SUITE_P(
    Bars, BarAtHalf,
    ::testing::Values(BarCase{"grows_right", {0, 0}, {1, 0}, {45, 50}, {55, 50}},
                      BarCase{"grows_left", {1, 0}, {1, 0}, {55, 50}, {45, 50}},
                      BarCase{"fills_upward", {0, 0}, {0, 1}, {50, 45}, {50, 55}},
                      BarCase{"fills_down_from_top", {1, 1}, {0, 1}, {50, 55}, {50, 45}},
                      BarCase{"grows_from_centre", {0.5f, 0.5f}, {1, 0}, {55, 50}, {65, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressTest, EmptyAndFullAndOpacity) {
  ProgressTimer* p = bar({0, 0}, {1, 0}, 0);
  EXPECT_EQ(at(shot(), 35, 50), kBlack);
  p->setPercentage(250);  // clamped to 100
  EXPECT_FLOAT_EQ(p->getPercentage(), 100);
  EXPECT_EQ(at(shot(), 68, 50), kRed);
  p->setOpacity(0);
  EXPECT_EQ(at(shot(), 50, 50), kBlack);
}

TEST_F(ProgressTest, RadialSweepsClockwiseFromTwelve) {
  ProgressTimer* p = bar({0.5f, 0.5f}, {1, 1}, 25);
  // The helper makes a bar, so the type is switched afterwards; midpoint and percentage stay as
  // set.
  p->setType(ProgressTimerType::RADIAL);
  Frame f = shot();
  EXPECT_EQ(at(f, 60, 60), kRed);    // top-right quarter
  EXPECT_EQ(at(f, 40, 60), kBlack);  // top-left
  EXPECT_EQ(at(f, 60, 40), kBlack);  // bottom-right
}

TEST_F(ProgressTest, ActionsMoveThePercentage) {
  ProgressTimer* p = bar({0, 0}, {1, 0}, 0);
  p->runAction(ProgressFromTo::create(1, 20, 80));
  Director::getInstance()->advance(0.5f);
  // Halfway from 20 to 80 is 50; the tolerance allows for the action's timing by frames.
  EXPECT_NEAR(p->getPercentage(), 50, 2);
  // 1.1 s in all, past the action's end, so the value must stop at exactly 80.
  Director::getInstance()->advance(0.6f);
  EXPECT_FLOAT_EQ(p->getPercentage(), 80);
  // Takes no start value: it goes on from the current 80.
  p->runAction(ProgressTo::create(1, 40));
  Director::getInstance()->advance(1.1f);
  EXPECT_FLOAT_EQ(p->getPercentage(), 40);
}

}  // namespace
