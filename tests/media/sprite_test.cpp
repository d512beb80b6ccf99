/*
 * Checks sprites from loading to pixels: size, placement, order, opacity, tint, flips, texture
 * rectangles, placeholders, caching and batching. The setup paints two pictures with halves of
 * different colours, so a shifted, turned or mirrored sprite changes the colour at a chosen point.
 * Most tests add sprites to the scene, capture a frame and compare a few points well away from the
 * edges. Where pixels cannot tell, as with skipped quads or merged batches, the tests read the
 * draw list instead.
 */
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "media_fixture.h"

using namespace engine;

namespace {

class SpriteTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    // 20 x 10: left half red, right half green.
    writePicture("halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
    // 10 x 20: top half red, bottom half blue.
    writePicture("tiers.png", 10, 20, [](int, int y) { return y < 10 ? kRed : kBlue; });
  }
  // Returns the sprite so that calls can be chained. The position is where the sprite's anchor
  // goes, not its lower left corner.
  Sprite* add(const std::string& file, Vec2 pos, int z = 0) {
    Sprite* s = Sprite::create(file);
    s->setPosition(pos);
    scene_->addChild(s, z);
    return s;
  }
};

TEST_F(SpriteTest, ContentSizeComesFromThePicture) {
  Sprite* s = Sprite::create("halves.png");
  EXPECT_EQ(s->getContentSize(), Size(20, 10));
  s->setTexture("tiers.png");
  // A new texture brings its whole size with it; the rectangle set next narrows that again.
  EXPECT_EQ(s->getContentSize(), Size(10, 20));
  s->setTextureRect(Rect(0, 0, 10, 5));
  EXPECT_EQ(s->getContentSize(), Size(10, 5));
  EXPECT_EQ(Sprite::create()->getContentSize(), Size());
}

// One placement of the halves picture: a point expected in the red half, one in the green half and
// one just off the sprite.
struct PoseCase {
  const char* name;
  Vec2 anchor;
  float rotation;
  Vec2 redAt, greenAt, emptyAt;  // design points
};

class SpritePose : public SpriteTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(SpritePose, AnchorAndRotationPlaceTheCorners) {
  const PoseCase& c = GetParam();
  Sprite* s = add("halves.png", Vec2(50, 50));
  // Set after the sprite has joined the scene, which works because the frame is drawn only at
  // shot().
  s->setAnchorPoint(c.anchor);
  s->setRotation(c.rotation);
  Frame f = shot();
  EXPECT_EQ(at(f, c.redAt.x, c.redAt.y), kRed);
  EXPECT_EQ(at(f, c.greenAt.x, c.greenAt.y), kGreen);
  EXPECT_EQ(at(f, c.emptyAt.x, c.emptyAt.y), kBlack);
}

// Halves picture 20 x 10 at (50, 50). Rotation is clockwise: turning 90
// degrees about the bottom-left corner sends the right (green) half below
// the anchor, so the sprite fills x 50..60, y 30..50.
INSTANTIATE_TEST_SUITE_P(
    Poses, SpritePose,
    ::testing::Values(PoseCase{"centre", {0.5f, 0.5f}, 0, {45, 50}, {55, 50}, {50, 57}},
                      PoseCase{"corner", {0, 0}, 0, {55, 55}, {65, 55}, {45, 55}},
                      PoseCase{"top_right", {1, 1}, 0, {35, 45}, {45, 45}, {55, 45}},
                      PoseCase{"corner_cw90", {0, 0}, 90, {55, 45}, {55, 35}, {65, 55}},
                      PoseCase{"centre_180", {0.5f, 0.5f}, 180, {55, 50}, {45, 50}, {50, 57}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, ScaleAndParentChainCompose) {
  Node* parent = Node::create();
  parent->setPosition(Vec2(20, 20));
  parent->setScale(2);
  scene_->addChild(parent);
  Sprite* s = Sprite::create("halves.png");
  s->setAnchorPoint(Vec2(0, 0));
  s->setPosition(Vec2(5, 5));  // world (30, 30), 40 x 20 once doubled
  parent->addChild(s);
  Frame f = shot();
  // The doubled sprite covers x 30..70 and y 30..50 with the colours meeting at x = 50, so 72 is
  // past its right side and 52 above its top.
  EXPECT_EQ(at(f, 35, 40), kRed);
  EXPECT_EQ(at(f, 65, 40), kGreen);
  EXPECT_EQ(at(f, 72, 40), kBlack);
  EXPECT_EQ(at(f, 35, 52), kBlack);
}

TEST_F(SpriteTest, ZeroOpacityDrawsNothingAndCascades) {
  Sprite* own = add("halves.png", Vec2(30, 30));
  own->setOpacity(0);
  Node* panel = Node::create();
  // The child keeps its own full opacity; only the parent's zero hides it.
  panel->setOpacity(0);
  scene_->addChild(panel);
  Sprite* child = Sprite::create("halves.png");
  child->setPosition(Vec2(70, 70));
  panel->addChild(child);
  DrawList list;
  Director::getInstance()->buildDrawList(list);
  // Invisible sprites must be left out of the list altogether, which the black pixels below could
  // not show.
  EXPECT_EQ(list.quadCount(), 0u);
  Frame f = shot();
  EXPECT_EQ(at(f, 28, 30), kBlack);
  EXPECT_EQ(at(f, 68, 70), kBlack);
}

TEST_F(SpriteTest, HalfOpacityBlendsOverWhatIsBelow) {
  writeSolid("white.png", 20, 20, Color4B{255, 255, 255, 255});
  add("white.png", Vec2(50, 50))->setOpacity(128);
  Color4B c = at(shot(), 50, 50);
  // White at 128 / 255 over the black background gives about 128; the tolerance allows for
  // rounding in the blend.
  EXPECT_NEAR(c.r, 128, 3);
  EXPECT_EQ(c.r, c.g);
}

struct OverlapCase {
  const char* name;
  int zFirst, zSecond;
  bool firstOnTop;
};

class SpriteOverlap : public SpriteTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SpriteOverlap, ZOrderThenInsertionOrderDecide) {
  const OverlapCase& c = GetParam();
  writeSolid("r.png", 20, 20, kRed);
  writeSolid("b.png", 20, 20, kBlue);
  add("r.png", Vec2(50, 50), c.zFirst);
  add("b.png", Vec2(55, 55), c.zSecond);
  // Red covers 40..60 and blue 45..65 both ways, so (52, 52) lies under both and shows the one
  // drawn last.
  EXPECT_EQ(at(shot(), 52, 52), c.firstOnTop ? kRed : kBlue);
}

INSTANTIATE_TEST_SUITE_P(Orders, SpriteOverlap,
                         ::testing::Values(OverlapCase{"same_z_later_wins", 0, 0, false},
                                           OverlapCase{"higher_z_wins", 1, 0, true},
                                           OverlapCase{"negative_z_below", 0, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteTest, ReorderingBringsASpriteToTheFront) {
  writeSolid("r.png", 20, 20, kRed);
  writeSolid("b.png", 20, 20, kBlue);
  Sprite* red = add("r.png", Vec2(50, 50));
  add("b.png", Vec2(55, 55));
  // The z order stays 0; the call alone moves red behind blue in the drawing order's queue, which
  // puts it on top.
  scene_->reorderChild(red, 0);  // re-ordered last: drawn last among equals
  EXPECT_EQ(at(shot(), 52, 52), kRed);
}

TEST_F(SpriteTest, FlipMirrorsThePicture) {
  Sprite* h = add("halves.png", Vec2(30, 50));
  h->setFlipX(true);
  Sprite* v = add("tiers.png", Vec2(70, 50));
  v->setFlipY(true);
  Frame f = shot();
  EXPECT_EQ(at(f, 25, 50), kGreen);  // left half now shows the right half
  EXPECT_EQ(at(f, 35, 50), kRed);
  EXPECT_EQ(at(f, 70, 55), kBlue);  // upper half now shows the bottom
  EXPECT_EQ(at(f, 70, 45), kRed);
}

TEST_F(SpriteTest, NegativeScaleMirrorsLikeAFlip) {
  // The anchor is the centre, so the sprite mirrors in place and still covers x 40..60.
  add("halves.png", Vec2(50, 50))->setScaleX(-1);
  Frame f = shot();
  EXPECT_EQ(at(f, 45, 50), kGreen);
  EXPECT_EQ(at(f, 55, 50), kRed);
}

TEST_F(SpriteTest, ColourTintsThePicture) {
  writeSolid("white.png", 20, 20, Color4B{255, 255, 255, 255});
  add("white.png", Vec2(50, 50))->setColor(Color3B{0, 255, 0});
  EXPECT_EQ(at(shot(), 50, 50), kGreen);
}

TEST_F(SpriteTest, TextureRectShowsPartOfThePicture) {
  Sprite* s = add("halves.png", Vec2(50, 50));
  // The sprite shrinks to the rectangle's 10 x 10 and covers x 45..55 about its centre, so 57 is
  // already outside.
  s->setTextureRect(Rect(10, 0, 10, 10));  // the green half only
  Frame f = shot();
  EXPECT_EQ(at(f, 46, 50), kGreen);
  EXPECT_EQ(at(f, 54, 50), kGreen);
  EXPECT_EQ(at(f, 57, 50), kBlack);
}

TEST_F(SpriteTest, BrokenPicturesDrawTheMagentaPlaceholder) {
  // The first eight bytes are a proper PNG signature and the rest is junk, so the file fails only
  // once it is read further.
  writeFile("corrupt.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\x7f'));
  writeFile("empty.png", "");
  for (const char* file : {"missing.png", "corrupt.png", "empty.png"}) {
    SCOPED_TRACE(file);
    Sprite* s = Sprite::create(file);
    ASSERT_NE(s, nullptr);
    // Asserted, since the size check below means something only for a placeholder.
    ASSERT_TRUE(s->getTexture()->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), Size(Texture::kPlaceholderSize, Texture::kPlaceholderSize));
  }
  add("missing.png", Vec2(50, 50));
  EXPECT_EQ(at(shot(), 50, 50), (Color4B{255, 0, 255, 255}));
}

TEST_F(SpriteTest, TruncatedPngIsAPlaceholder) {
  writeSolid("whole.png", 16, 16, kRed);
  auto bytes = FileUtils::getInstance()->readFile("whole.png");
  ASSERT_TRUE(bytes);
  // Unlike the junk above, this file starts with real PNG data and then breaks off halfway.
  writeFile("cut.png", bytes->substr(0, bytes->size() / 2));
  EXPECT_TRUE(Sprite::create("cut.png")->getTexture()->isPlaceholder());
}

TEST_F(SpriteTest, CacheSharesPicturesAndDropsUnusedOnes) {
  auto* cache = TextureCache::getInstance();
  Sprite* a = add("halves.png", Vec2(10, 10));
  Sprite* b = add("halves.png", Vec2(20, 20));
  EXPECT_EQ(a->getTexture(), b->getTexture());
  Sprite::create("tiers.png");                              // nobody keeps it
  // Until the pool is drained, the unused sprite is alive and still holds its texture, which would
  // then not count as unused.
  Director::getInstance()->mainLoop(Director::kFrameStep);  // drains the pool
  // The cache holds a reference of its own, so the second picture outlives its sprite until it is
  // dropped below.
  EXPECT_EQ(cache->count(), 2u);
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->count(), 1u);
  EXPECT_EQ(cache->textureForKey("halves.png"), a->getTexture());
}

TEST_F(SpriteTest, BatchesFollowTextureAndBlendChanges) {
  writeSolid("r.png", 4, 4, kRed);
  add("r.png", Vec2(10, 10));
  add("r.png", Vec2(20, 10));
  add("halves.png", Vec2(30, 10));
  add("halves.png", Vec2(40, 10))->setBlendMode(BlendMode::Additive);
  DrawList list;
  Director::getInstance()->buildDrawList(list);
  // Four sprites make three batches: both "r.png" sprites share one, and the two halves sprites
  // are split by their blend modes.
  ASSERT_EQ(list.batches().size(), 3u);
  // Two quads of two triangles each: 2 * 6 = 12 indices.
  EXPECT_EQ(list.batches()[0].indexCount, 12u);
  EXPECT_EQ(list.batches()[2].blend, BlendMode::Additive);
}

TEST_F(SpriteTest, FullWindowPictureIsDrawnWhole) {
  // Big textured triangles are where software rendering goes wrong; four
  // coloured quarters show each part of the picture lands in its place.
  Director::getInstance()->setFrameSize(1024, 768);
  // Frame and design size are changed together, so one design unit remains one pixel.
  Director::getInstance()->setDesignResolutionSize(1024, 768, ResolutionPolicy::EXACT_FIT);
  writePicture("quarters.png", 1024, 768, [](int x, int y) {
    return x < 512 ? (y < 384 ? kRed : kGreen) : (y < 384 ? kBlue : Color4B{255, 255, 0, 255});
  });
  Sprite* s = Sprite::create("quarters.png");
  s->setAnchorPoint(Vec2(0, 0));
  scene_->addChild(s);
  // Points are read from the frame directly, counting y from the top; the fixture's at() flips y
  // by its own 100-pixel height and would be wrong here.
  Frame f = captureFrame(1024, 768);
  EXPECT_EQ(f.at(100, 100), kRed);
  EXPECT_EQ(f.at(1000, 20), kBlue);
  EXPECT_EQ(f.at(20, 700), kGreen);
  EXPECT_EQ(f.at(1000, 740), (Color4B{255, 255, 0, 255}));
  EXPECT_EQ(f.at(1023, 0), kBlue);
}

TEST_F(SpriteTest, ScreenshotWritesTheFrameAsPng) {
  add("halves.png", Vec2(50, 50));
  const std::string path = (dir_ / "shot.png").string();
  ASSERT_TRUE(writeScreenshot(path, 200, 200));  // twice the window: scaled up
  auto bytes = FileUtils::getInstance()->readFile(path);
  ASSERT_TRUE(bytes);
  auto img = decodeImage(bytes->data(), bytes->size());
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 200);
  // Reads the red channel only, which is enough to tell red (255) from green (0).
  auto px = [&](int x, int y) { return img->rgba[(size_t(y) * 200 + x) * 4 + 0]; };
  EXPECT_EQ(px(90, 100), 255);  // design (45, 50): red half
  EXPECT_EQ(px(110, 100), 0);   // design (55, 50): green half
}

}  // namespace
