/*
 * Checks how a menu of image items is placed, claims touches and fires callbacks. The setup adds a
 * touch-counting layer to the scene first and the menu after it, so a press that the menu does not
 * claim shows up in the layer's counter. The tests hand touches straight to the director's
 * dispatcher in the order began, moved, ended, then read the item's state, the activation counter
 * or a captured frame.
 */
#include <gtest/gtest.h>

#include "engine/menu.h"
#include "engine/sprite.h"
#include "media_fixture.h"

using namespace engine;

namespace {

// Records the touches that reach a standard layer below the menu.
class Floor : public Layer {
 public:
  ENGINE_CREATE_FUNC(Floor)
  void ccTouchesBegan(TouchSet*, Event*) override { ++began; }
  int began = 0;
};

class MenuTest : public MediaTest {
 protected:
  // The base setup must run first: it makes the folder that writeSolid writes to and the scene
  // that the layer and the menu are added to.
  void SetUp() override {
    MediaTest::SetUp();
    writeSolid("up.png", 20, 20, kRed);
    writeSolid("down.png", 20, 20, kBlue);
    floor_ = Floor::create();
    floor_->setTouchEnabled(true);
    scene_->addChild(floor_);
    item_ = MenuItemImage::create("up.png", "down.png", [this](Ref*) { ++activated_; });
    item_->setPosition(Vec2(-20, 0));  // the menu's origin is the screen centre
    menu_ = Menu::create({item_});
    scene_->addChild(menu_);
  }
  // Design point to window pixels (the window is as big as the design).
  static std::vector<std::pair<int, Vec2>> at(float x, float y) { return {{1, Vec2(x, kH - y)}}; }
  TouchDispatcher* touches() { return Director::getInstance()->getTouchDispatcher(); }

  Floor* floor_ = nullptr;
  MenuItemImage* item_ = nullptr;
  Menu* menu_ = nullptr;
  int activated_ = 0;
};

TEST_F(MenuTest, SitsAtTheScreenCentre) {
  EXPECT_EQ(menu_->getPosition(), Vec2(50, 50));
  EXPECT_EQ(item_->getContentSize(), Size(20, 20));
  // The at() of this class builds a touch and hides the fixture's at(), which reads a colour, so
  // the latter needs its qualified name.
  EXPECT_EQ(MediaTest::at(shot(), 30, 50), kRed);  // item at (-20, 0) from the centre
}

TEST_F(MenuTest, PressShowsSelectedImageAndReleaseActivates) {
  // at() flips y, so design point (32, 52) is sent as window pixel (32, 48).
  touches()->touchesBegan(at(32, 52));
  EXPECT_EQ(floor_->began, 0);  // claimed and swallowed
  EXPECT_TRUE(item_->isSelected());
  EXPECT_EQ(MediaTest::at(shot(), 30, 50), kBlue);
  touches()->touchesEnded(at(33, 51));
  EXPECT_EQ(activated_, 1);
  EXPECT_FALSE(item_->isSelected());
  EXPECT_EQ(MediaTest::at(shot(), 30, 50), kRed);
}

TEST_F(MenuTest, LeavingTheItemUnselectsAndReleaseElsewhereDoesNothing) {
  touches()->touchesBegan(at(30, 50));
  touches()->touchesMoved(at(80, 80));
  EXPECT_FALSE(item_->isSelected());
  touches()->touchesMoved(at(30, 50));  // back over it: selected again
  EXPECT_TRUE(item_->isSelected());
  // Leave once more, so that the release comes while the item is unselected.
  touches()->touchesMoved(at(80, 80));
  touches()->touchesEnded(at(80, 80));
  EXPECT_EQ(activated_, 0);
}

TEST_F(MenuTest, ClaimsOnlyOverAnEnabledVisibleItem) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    Vec2 point;
  };
  const Case cases[] = {
      {"outside every item", [] {}, Vec2(70, 50)},
      {"disabled item", [this] { item_->setEnabled(false); }, Vec2(30, 50)},
      {"hidden item", [this] { item_->setVisible(false); }, Vec2(30, 50)},
      {"hidden menu", [this] { menu_->setVisible(false); }, Vec2(30, 50)},
      {"disabled menu", [this] { menu_->setEnabled(false); }, Vec2(30, 50)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one item, menu and layer, so each round first undoes what the one before
    // switched off.
    item_->setEnabled(true);
    item_->setVisible(true);
    menu_->setVisible(true);
    menu_->setEnabled(true);
    floor_->began = 0;
    c.setup();
    touches()->touchesBegan(at(c.point.x, c.point.y));
    touches()->touchesEnded(at(c.point.x, c.point.y));
    EXPECT_EQ(floor_->began, 1);  // passed on to the layer below
    // This counter is not reset between rounds: it has to stay 0 through all of them.
    EXPECT_EQ(activated_, 0);
  }
}

TEST_F(MenuTest, ACallbackMayRemoveTheMenu) {
  // The menu is taken out of the scene while it is still handling the touch that called this.
  item_->setCallback([this](Ref*) {
    ++activated_;
    menu_->removeFromParent();
  });
  touches()->touchesBegan(at(30, 50));
  touches()->touchesEnded(at(30, 50));
  Director::getInstance()->mainLoop(Director::kFrameStep);
  EXPECT_EQ(activated_, 1);
  // Only the floor layer is left.
  EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

TEST_F(MenuTest, MemberCallbackAndSpriteItems) {
  struct Target : Layer {
    void pressed(Ref* sender) { from = sender; }
    Ref* from = nullptr;
  } target;
  Sprite* n = Sprite::create("up.png");
  Sprite* s = Sprite::create("down.png");
  auto* item = MenuItemSprite::create(n, s, &target, &Target::pressed);
  // The menu's origin is (50, 50), so this item sits at (70, 50), clear of the first one at (30,
  // 50).
  item->setPosition(Vec2(20, 0));
  menu_->addChild(item);
  EXPECT_EQ(item->getNormalImage(), n);
  touches()->touchesBegan(at(70, 50));
  EXPECT_TRUE(s->isVisible());
  EXPECT_FALSE(n->isVisible());
  touches()->touchesEnded(at(70, 50));
  EXPECT_EQ(target.from, item);
}

}  // namespace
