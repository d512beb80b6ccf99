/*
 * Checks the scene graph's nodes: the order and lookup of children, removal, geometry, opacity,
 * entering and leaving, and reference counts. Tests build small trees under the fixture's scene
 * and read the results back, moving time only where a pending call has to be proved dead.
 * Positions that come out of a rotation or an inverse conversion are compared with a tolerance,
 * the others exactly.
 */
#include "engine/node.h"

#include <vector>

#include "core_fixture.h"
#include "engine/actions.h"
#include "engine/draw_list.h"

using namespace engine;

class NodeTest : public CoreTest {};

TEST_F(NodeTest, ChildrenOrderByZThenArrivalAndReorderMovesLast) {
  Node* parent = addNode();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  Node* d = Node::create();
  parent->addChild(a, 1);
  parent->addChild(b, 0);
  parent->addChild(c, 1);
  parent->addChild(d, -1);
  // visit sorts; a LayerColor-free check: order of children after a visit
  DrawList list;
  parent->visit(list, AffineTransform::identity(), 255);
  // d has z -1 and b has z 0; a and c share z 1, so the earlier arrival, a, stays ahead of c.
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, a, c}));
  parent->reorderChild(a, 1);  // same z, but now the latest arrival
  parent->visit(list, AffineTransform::identity(), 255);
  EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{d, b, c, a}));
}

TEST_F(NodeTest, TagsAndRemovalWithCleanup) {
  Node* parent = addNode();
  auto* child = Tracked::create();
  parent->addChild(child, 0, 7);
  int calls = 0;
  // Due at 0.1 s, so the 0.5 s step below would run it if removal left it scheduled.
  child->scheduleOnce([&](float) { ++calls; }, "k", 0.1f);
  child->runAction(MoveTo::create(1, {10, 10}));
  EXPECT_EQ(parent->getChildByTag(7), child);
  EXPECT_EQ(parent->getChildByTag(8), nullptr);
  AutoreleasePool::instance().drain();  // only the parent and the action hold it now
  const int alive = Tracked::alive;
  parent->removeChildByTag(7);
  EXPECT_EQ(Tracked::alive, alive - 1);  // its actions no longer hold it
  step(0.5f);
  EXPECT_EQ(calls, 0);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
  Node* n = addNode();
  n->setContentSize({100, 50});
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(200, 100);
  // The anchor lies (50, 25) from the corner: 200 - 50 = 150 and 100 - 25 = 75. At scale 2 that
  // offset doubles, giving the corner (100, 50).
  EXPECT_EQ(n->getBoundingBox(), Rect(150, 75, 100, 50));
  n->setScale(2);
  EXPECT_EQ(n->getBoundingBox(), Rect(100, 50, 200, 100));
  n->setScale(1);
  n->setRotation(90);  // clockwise: the box stands up
  Rect r = n->getBoundingBox();
  // The box, now 50 wide and 100 high, is still centred on (200, 100): 200 - 25 = 175 and 100 - 50
  // = 50.
  EXPECT_NEAR(r.origin.x, 175, 1e-3);
  EXPECT_NEAR(r.origin.y, 50, 1e-3);
  EXPECT_NEAR(r.size.width, 50, 1e-3);
  EXPECT_NEAR(r.size.height, 100, 1e-3);
  // Clockwise: the local +x corner direction points down the screen.
  Vec2 right = n->convertToWorldSpace({100, 25});
  // The local point is 50 to the right of the anchor; a quarter turn clockwise puts it 50 below,
  // at (200, 50).
  EXPECT_NEAR(right.x, 200, 1e-3);
  EXPECT_NEAR(right.y, 50, 1e-3);
}

TEST_F(NodeTest, PointsConvertBetweenNestedSpaces) {
  Node* outer = addNode();
  outer->setPosition(100, 100);
  outer->setScale(2);
  Node* inner = Node::create();
  inner->setPosition(10, 0);
  outer->addChild(inner);
  // From the inside out: (5, 5) + (10, 0) = (15, 5), doubled to (30, 10), then moved by (100,
  // 100).
  EXPECT_EQ(inner->convertToWorldSpace({5, 5}), Vec2(130, 110));
  Vec2 back = inner->convertToNodeSpace({130, 110});
  EXPECT_NEAR(back.x, 5, 1e-4);
  EXPECT_NEAR(back.y, 5, 1e-4);
}

TEST_F(NodeTest, LayersScaleAboutTheirAnchorButSitAtTheirCorner) {
  auto* layer = Layer::create();
  scene->addChild(layer);
  EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 1024, 768));
  layer->setAnchorPoint({0.5f, 1.0f});
  layer->setScaleY(0.5f);  // squeezed toward the top edge
  // The anchor fixes the top edge at 768, so half the height leaves the bottom at 384. The anchor
  // does not shift the layer itself: the left edge stays at 0 although the anchor's x is 0.5.
  EXPECT_EQ(layer->getBoundingBox(), Rect(0, 384, 1024, 384));
}

TEST_F(NodeTest, OpacityCascadesToChildren) {
  Node* panel = addNode();
  Node* text = Node::create();
  panel->addChild(text);
  panel->setOpacity(128);
  text->setOpacity(128);
  // The two values multiply as fractions of 255: 128 * 128 / 255 is about 64. The switch that
  // stops this sits on the parent, not on the child.
  EXPECT_EQ(text->getDisplayedOpacity(), 64);
  panel->setCascadeOpacityEnabled(false);
  EXPECT_EQ(text->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
  struct Probe : Node {
    std::vector<std::string>* log = nullptr;
    void onEnter() override {
      log->push_back("enter");
      Node::onEnter();
    }
    void onExit() override {
      log->push_back("exit");
      Node::onExit();
    }
  };
  std::vector<std::string> log;
  auto* p = createWithInit<Probe>();
  // Must be set before the holder joins the scene, because onEnter writes through this pointer.
  p->log = &log;
  Node* holder = Node::create();
  holder->addChild(p);
  // Joining a holder that is outside the scene does not enter the node; it enters when the holder
  // is added to the scene.
  EXPECT_TRUE(log.empty());
  scene->addChild(holder);
  EXPECT_TRUE(p->isRunning());
  holder->removeChild(p, true);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

TEST(RefTest, CreateHandsBackAnAutoreleasedObject) {
  Node* n = Node::create();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->getReferenceCount(), 1u);
  EXPECT_TRUE(AutoreleasePool::instance().contains(n));
  // The count goes from 1 to 2 here and back to 1 when the pool drops its share, so the release
  // below is the one that frees the node.
  n->retain();
  AutoreleasePool::instance().drain();
  EXPECT_EQ(n->getReferenceCount(), 1u);
  n->release();

  struct Failing : Node {
    bool init() override { return false; }
  };
  // A failed init yields null, not a half-built object.
  EXPECT_EQ(createWithInit<Failing>(), nullptr);
}
