/*
 * Plays a three-picture animation on a sprite and checks which texture it shows as game time
 * advances. The fixture writes the pictures, puts the sprite in the scene and builds animations
 * with a chosen delay, loop count and restore setting. Each test runs the action on the sprite and
 * then moves the director's clock by hand.
 */
#include <gtest/gtest.h>

#include "engine/animation.h"
#include "engine/sprite.h"
#include "media_fixture.h"

using namespace engine;

namespace {

class AnimationTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    writeSolid("still.png", 10, 10, kBlack);
    // The widths are 11, 12 and 13, so the sprite's size also tells which frame is showing.
    for (int i = 1; i <= 3; ++i) writeSolid("frame" + std::to_string(i) + ".png", 10 + i, 10, kRed);
    sprite_ = Sprite::create("still.png");
    scene_->addChild(sprite_);
  }
  Animation* frames(float delay, bool restore, unsigned loops = 1) {
    Animation* a = Animation::create();
    for (int i = 1; i <= 3; ++i)
      a->addSpriteFrameWithFileName("frame" + std::to_string(i) + ".png");
    a->setDelayPerUnit(delay);
    a->setRestoreOriginalFrame(restore);
    a->setLoops(loops);
    return a;
  }
  std::string shown() const { return sprite_->getTexture()->name(); }
  Sprite* sprite_ = nullptr;
};

TEST_F(AnimationTest, ShowsEachFrameInTurnAtTheDelay) {
  Animate* anim = Animate::create(frames(0.1f, false));
  EXPECT_FLOAT_EQ(anim->getDuration(), 0.3f);
  sprite_->runAction(anim);
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    Director::getInstance()->advance(0.1f);
    seen.push_back(shown());
  }
  // The first look comes after 0.1 seconds, when frame1 has already had its turn.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"frame2.png", "frame3.png", "frame3.png", "frame3.png"}));
  EXPECT_EQ(sprite_->getContentSize(), Size(13, 10));  // the last frame stays
}

TEST_F(AnimationTest, LoopsAndRestoresTheOriginalPicture) {
  Animate* anim = Animate::create(frames(0.1f, true, 2));
  // Two loops of three frames at 0.1 seconds each.
  EXPECT_FLOAT_EQ(anim->getDuration(), 0.6f);
  sprite_->runAction(anim);
  Director::getInstance()->advance(0.35f);  // into the second loop
  EXPECT_EQ(shown(), "frame1.png");
  // The total is now 0.75 seconds, past the end at 0.6.
  Director::getInstance()->advance(0.4f);
  EXPECT_EQ(shown(), "still.png");
  EXPECT_EQ(sprite_->getContentSize(), Size(10, 10));
}

}  // namespace
