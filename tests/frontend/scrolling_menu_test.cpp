#include "FrontendFixture.h"
#include "engine/sprite.h"
#include "frontend/VexScrollingMenuNew.h"

namespace {

// One item covering the whole screen, in a menu of its own, counting how
// often it is activated.
class TapOrSwipe : public FrontendFixture {
 protected:
  void SetUp() override {
    FrontendFixture::SetUp();
    auto* picture = engine::Sprite::create();
    picture->setContentSize(engine::Size(1024, 768));
    auto* item = engine::MenuItemSprite::create(picture, nullptr, [this](engine::Ref*) { ++taps; });
    menu = VexScrollingMenuNew::create({item});
    auto* scene = engine::Scene::create();
    scene->addChild(menu);
    start(scene);
  }
  struct Touch {
    float downX;
    std::vector<float> movesX;
    float upX, y;
  };
  bool activates(const Touch& t) {
    const int before = taps;
    touchDown(t.downX, t.y);
    for (float x : t.movesX) touchMove(x, t.y);
    touchUp(t.upX, t.y);
    frame();
    return taps > before;
  }
  VexScrollingMenuNew* menu = nullptr;
  int taps = 0;
};

TEST_F(TapOrSwipe, JudgesEachTouchByItsMovesAndWhereItEnds) {
  struct Case {
    const char* what;
    Touch touch;
    bool tap;
  };
  const Case cases[] = {
      {"short move right in the centre", {512, {520}, 520, 400}, true},
      {"long move right", {512, {540}, 540, 400}, false},
      {"short move left in the centre", {512, {500}, 500, 400}, true},
      {"long move left", {512, {470}, 470, 400}, false},
      {"back to where it began, moving right last", {512, {600, 513}, 512, 400}, true},
      {"short move right, ending outside the centre", {750, {760}, 760, 400}, false},
      {"short move left, ending below the centre", {512, {505}, 505, 150}, false},
      {"moves that end where they began", {300, {400, 300}, 300, 700}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(activates(c.touch), c.tap);
  }
}

TEST_F(TapOrSwipe, TapWithoutMovesIsJudgedByThePreviousTouchsMove) {
  // No touch has moved yet: the moved x starts at 0, left of any tap.
  EXPECT_TRUE(activates({512, {}, 512, 400}));
  EXPECT_FALSE(activates({512, {}, 512, 700}));  // outside the centre

  // A drag that last moved at x 300, then taps: at 300 it counts anywhere...
  EXPECT_FALSE(activates({500, {300}, 300, 400}));
  EXPECT_TRUE(activates({300, {}, 300, 700}));
  // ...elsewhere the old move decides: right of it, a tap in the centre only.
  EXPECT_TRUE(activates({600, {}, 600, 400}));
  EXPECT_FALSE(activates({600, {}, 600, 700}));
  // Left of it, the moved x is greater: a still tap passes only in the centre.
  EXPECT_FALSE(activates({100, {}, 100, 400}));
  EXPECT_TRUE(activates({290, {}, 290, 400}));
}

TEST_F(TapOrSwipe, CentralAreaBoundsAreExcluded) {
  EXPECT_FALSE(activates({276, {}, 276, 400}));
  EXPECT_TRUE(activates({277, {}, 277, 400}));
  EXPECT_FALSE(activates({500, {}, 500, 570}));
  EXPECT_TRUE(activates({500, {}, 500, 569}));
}

TEST_F(TapOrSwipe, CancelledTouchActivatesNothing) {
  touchDown(512, 400);
  engine::Director::getInstance()->getTouchDispatcher()->touchesCancelled({{0, toView(512, 400)}});
  frame();
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(activates({512, {}, 512, 400}));  // waiting again
}

}  // namespace
