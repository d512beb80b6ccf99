#include <cmath>
#include <functional>
#include <limits>

#include "FrontendFixture.h"
#include "frontend/LevelScreen1.h"
#include "frontend/ScrollLayer.h"

namespace {

// The strip as the level screen builds it, after its intro has settled.
class Strip : public FrontendFixture {
 protected:
  void open() {
    start(LevelScreen1::scene());
    advance(2.1f);
  }
  ScrollLayer* strip() const { return screen<LevelScreen1>()->scroll_layer; }
  // A horizontal drag across the strip's touch area, `dx` canvas units.
  void swipe(float dx) {
    drag(600, 400, 600 + dx, 400, 0.3f);
    advance(0.5f);
  }
};

TEST_F(Strip, IntroRewindsToPageOneAndIgnoresDragsUntilItEnds) {
  start(LevelScreen1::scene());
  EXPECT_LT(strip()->getPositionX(), -5000);
  drag(600, 400, 300, 400, 0.3f);
  advance(1.5f);
  EXPECT_EQ(strip()->current_page, 1);
  EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);
  EXPECT_EQ(strip()->touch_state, 2);
}

TEST_F(Strip, SwipeThresholdIsASixthOfTheWidth) {
  struct Case {
    float dx;
    int page;
    float x;
    bool sound;
  };
  for (const Case c : {Case{-171, 2, -512, true}, Case{-170, 1, 0, false}, Case{170, 1, 0, false},
                       Case{171, 1, 0, false}}) {
    SCOPED_TRACE(c.dx);
    SetUp();
    open();
    swipe(c.dx);
    EXPECT_EQ(strip()->current_page, c.page);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), c.x);
    EXPECT_EQ(count(sfxFiles(), "play button.mp3"), c.sound ? 1 : 0);
    TearDown();
  }
}

TEST_F(Strip, MovesBothWaysAndSnapsBackAtTheEnds) {
  open();
  swipe(400);  // nothing before page 1
  EXPECT_EQ(strip()->current_page, 1);
  EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);
  for (int page = 2; page <= 12; ++page) swipe(-400);
  EXPECT_EQ(strip()->current_page, 12);
  EXPECT_FLOAT_EQ(strip()->getPositionX(), -512 * 11);
  swipe(-400);  // nothing after page 12
  EXPECT_EQ(strip()->current_page, 12);
  EXPECT_FLOAT_EQ(strip()->getPositionX(), -512 * 11);
  swipe(300);
  EXPECT_EQ(strip()->current_page, 11);
  EXPECT_FLOAT_EQ(strip()->getPositionX(), -512 * 10);
}

TEST_F(Strip, FollowsTheFingerWhileDragging) {
  open();
  touchDown(600, 400);
  touchMove(500, 400);
  EXPECT_FLOAT_EQ(strip()->getPositionX(), -100);
  touchUp(500, 400);
}

TEST_F(Strip, DragStartingOutsideTheTouchRectDoesNotMove) {
  open();
  drag(600, 60, 200, 60, 0.3f);
  advance(0.5f);
  EXPECT_EQ(strip()->current_page, 1);
  EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);
}

TEST_F(Strip, DragsDoNothingWhileALanguagePopupIsOpen) {
  open();
  isMultiLanguagePopupOpen = true;
  swipe(-400);
  EXPECT_EQ(strip()->current_page, 1);
  EXPECT_FLOAT_EQ(strip()->getPositionX(), 0);
}

// The tap that opens the language popup begins a drag whose end the strip
// never hears; a touch whose end was lost is forgotten, so the next drag is
// measured from its own start.
TEST_F(Strip, ForgetsADragWhoseEndItNeverHeard) {
  struct Case {
    const char* how;
    std::function<void()> lose;
  } cases[] = {
      {"popup closed by the back key",
       [this] {
         tap(10, 250);
         EXPECT_EQ(strip()->touch_state, 2);
         back();
       }},
      {"popup closed by its close button",
       [this] {
         tap(10, 250);
         EXPECT_EQ(strip()->touch_state, 2);
         frame();
         tap(880, 691);
       }},
      {"a touch that never went up", [this] { touchDown(300, 400, 7); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    SetUp();
    open();
    c.lose();
    advance(0.5f);
    ASSERT_FALSE(isMultiLanguagePopupOpen);
    touchDown(600, 400);
    touchMove(500, 400);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), -100);
    touchMove(100, 400, 7);  // a forgotten touch moves it no more
    touchUp(100, 400, 7);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), -100);
    touchMove(300, 400);
    touchUp(300, 400);
    advance(0.5f);
    EXPECT_EQ(strip()->current_page, 2);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), -512);
    TearDown();
  }
}

TEST_F(Strip, CentredButtonIsDrawnLarge) {
  open();
  const auto& items = strip()->items;
  EXPECT_FLOAT_EQ(items[0]->getScaleX(), 0.9f);
  EXPECT_FLOAT_EQ(items[1]->getScaleX(), 0.45f);
  EXPECT_FLOAT_EQ(items[1]->getScaleY(), 0.6f);
  touchDown(600, 400);
  touchMove(590, 400);
  frame();
  EXPECT_FLOAT_EQ(items[0]->getScaleX(), 0.45f);  // every button small while dragged
  touchMove(560, 400);
  touchUp(560, 400);  // too short for a page move, too long for a tap
  advance(0.5f);
  EXPECT_FLOAT_EQ(items[0]->getScaleY(), 0.9f);
}

TEST_F(Strip, RecordsTheSettledPageInBothDesignSizes) {
  struct Case {
    bool wide;
    float x;
  };
  for (const Case c : {Case{false, -512}, Case{true, -240}}) {
    SCOPED_TRACE(c.wide);
    SetUp();
    if (c.wide) useWideScreen();
    open();
    swipe(-400);
    EXPECT_FLOAT_EQ(strip()->getPositionX(), c.x);
    EXPECT_EQ(Which_Page, 2);
    TearDown();
  }
}

TEST_F(Strip, ReturnVisitStartsOnTheRecordedPage) {
  isScrollLayerFirstTime = 1;
  Which_Page = 2;
  start(engine::Scene::create());
  auto* item = engine::MenuItemImage::create("level1.png", "level1.png");
  auto* other = engine::MenuItemImage::create("level2.png", "level2.png");
  auto* layer = ScrollLayer::create({item, other}, engine::Rect(0, 90, 1024, 600));
  EXPECT_EQ(layer->current_page, 2);
  EXPECT_FLOAT_EQ(layer->getPositionX(), -512);
  EXPECT_EQ(layer->touch_state, 0);
  engine::Director::getInstance()->getRunningScene()->addChild(layer);
  advance(0.2f);
  EXPECT_EQ(layer->touch_state, 2);
}

}  // namespace

namespace {

// A finger lifted impossibly far away (a broken driver, a hostile script)
// counts as lifted at the edge of reach on that side, and one lifted at no
// number at all where it last was: never a number the strip's arithmetic
// cannot hold. Far right is a swipe back from page 1 (no move), far left a
// swipe on to page 2.
TEST_F(Strip, ATouchLiftedFarAwayCountsAsLiftedAtTheEdgeOfReach) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x;
    int page;
  };
  for (const Case c : {Case{2147483648.0f, 1}, Case{-2147483649.0f, 2}, Case{1e38f, 1},
                       Case{-1e38f, 2}, Case{inf, 1}, Case{-inf, 1}, Case{std::nanf(""), 1}}) {
    SCOPED_TRACE(c.x);
    SetUp();
    open();
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    touchDown(600, 400);
    frame();
    touchMove(560, 400);
    frame();
    touches->touchesEnded({{0, {c.x, 384}}});
    advance(0.5f);
    ASSERT_NE(screen<LevelScreen1>(), nullptr);
    EXPECT_EQ(strip()->current_page, c.page);
    EXPECT_EQ(strip()->touch_state, 2);
    TearDown();
  }
}

}  // namespace
