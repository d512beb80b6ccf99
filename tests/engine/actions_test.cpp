/*
 * Checks the easing curves and the actions by stepping a live director and reading node state
 * between frames. A case gives an action to a node, usually one already in the running scene, then
 * calls step, which runs one main loop of the given length; times add up within a case, so an
 * expected value depends on the steps before it. Most cases use a few long, uneven frames, so one
 * step can cross the end of an action and show how the leftover time is handled.
 */
#include "engine/actions.h"

#include <cmath>
#include <vector>

#include "core_fixture.h"

using namespace engine;

struct EaseCase {
  const char* name;
  float (*fn)(float);
  float t, expected;
};

// The curves are sampled where their formula changes or leaves the 0 to 1 range. For bounceInOut
// at 0.25 the first half is a mirrored, halved bounceOut: bounceOut(0.5) is 0.765625, and (1 -
// 0.765625) / 2 gives 0.1171875.
TEST(Easing, CurvesAtTheirKeyPoints) {
  const EaseCase cases[] = {
      {"backOut start", ease::backOut, 0, 0},
      {"backOut end", ease::backOut, 1, 1},
      {"backOut overshoots", ease::backOut, 0.6f, 1.0994f},
      {"backIn undershoots", ease::backIn, 0.3f, -0.0802f},
      {"backInOut middle", ease::backInOut, 0.5f, 0.5f},
      {"bounceOut end", ease::bounceOut, 1, 1},
      {"bounceOut first floor", ease::bounceOut, 1 / 2.75f, 1},
      {"bounceOut third bounce", ease::bounceOut, 0.8f, 0.94f},
      {"bounceIn start", ease::bounceIn, 0, 0},
      {"bounceInOut middle", ease::bounceInOut, 0.5f, 0.5f},
      {"bounceInOut quarter", ease::bounceInOut, 0.25f, 0.1171875f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.fn(c.t), c.expected, 1e-3) << c.name;
  // elasticOut takes a period as well, so it does not fit the table's function pointer.
  EXPECT_FLOAT_EQ(ease::elasticOut(0, 0.3f), 0);
  EXPECT_FLOAT_EQ(ease::elasticOut(1, 0.3f), 1);
  EXPECT_GT(ease::elasticOut(0.1f, 0.3f), 1.0f);  // springs past the end early on
}

class ActionTest : public CoreTest {};

TEST_F(ActionTest, MoveScaleFadeInterpolateLinearly) {
  Node* n = addNode();
  n->setOpacity(0);
  n->runAction(
      Spawn::create({MoveTo::create(1, {100, 50}), ScaleTo::create(1, 3, 5), FadeIn::create(1)}));
  step(0.25f);
  EXPECT_FLOAT_EQ(n->getPositionX(), 25);
  EXPECT_FLOAT_EQ(n->getPositionY(), 12.5f);
  EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(n->getScaleY(), 2.0f);
  // A quarter of 255 is 63.75, so the fade has to round, not truncate.
  EXPECT_EQ(n->getOpacity(), 64);
  // Total time is now 1.25 s for 1 s actions: the values must stop at their targets and the
  // finished action must be gone in the same frame.
  step(1.0f);
  EXPECT_EQ(n->getPosition(), Vec2(100, 50));
  EXPECT_EQ(n->getOpacity(), 255);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// Whole turns are dropped from the start angle, and a difference beyond 180 either way is turned
// round by 360. From 350 to 10 the difference is -340, which becomes +20, so halfway reads 360.
TEST_F(ActionTest, RotateToTurnsTheShorterWay) {
  struct Case {
    float from, to, halfway;
  };
  const Case cases[] = {
      {350, 10, 360},     // across zero, forwards
      {10, 350, 0},       // across zero, backwards
      {810, 0, 45},       // from 810 (= 90): back by 90
      {-190, 170, -190},  // -190 and 170 are the same angle: no turn
      {0, 270, -45},      // 270 is 90 the other way
  };
  for (const auto& c : cases) {
    Node* n = addNode();
    n->setRotation(c.from);
    n->runAction(RotateTo::create(1, c.to));
    step(0.5f);
    EXPECT_NEAR(n->getRotation(), c.halfway, 1e-3) << c.from << " -> " << c.to;
  }
}

TEST_F(ActionTest, JumpAndBlink) {
  Node* n = addNode();
  n->runAction(JumpBy::create(1, {0, 0}, 7, 2));
  step(0.125f);  // a quarter of the first hop: 4 * 0.25 * 0.75 * 7
  EXPECT_NEAR(n->getPositionY(), 5.25f, 1e-3);
  step(0.125f);  // top of the hop
  EXPECT_NEAR(n->getPositionY(), 7, 1e-3);
  step(0.75f);
  EXPECT_NEAR(n->getPositionY(), 0, 1e-3);

  Node* b = addNode();
  // Two blinks in 1 s take 0.5 s each; the node is hidden at 0.1 s and shown again by 0.3 s.
  b->runAction(Blink::create(1, 2));
  step(0.1f);
  EXPECT_FALSE(b->isVisible());
  step(0.2f);
  EXPECT_TRUE(b->isVisible());
  step(1.0f);
  EXPECT_TRUE(b->isVisible());  // restored when it ends
}

TEST_F(ActionTest, SequenceCarriesOvershootIntoTheNextStep) {
  Node* n = addNode();
  int calls = 0;
  n->runAction(Sequence::create({MoveTo::create(0.5f, {100, 0}), CallFunc::create([&] { ++calls; }),
                                 MoveTo::create(0.5f, {200, 0})}));
  step(0.3f);
  EXPECT_FLOAT_EQ(n->getPositionX(), 60);
  EXPECT_EQ(calls, 0);
  step(0.3f);  // 0.1 s into the second move
  EXPECT_EQ(calls, 1);
  // The second move starts from 100, so the first must be brought to its end before it begins: 100
  // + 100 * 0.1 / 0.5 = 120.
  EXPECT_NEAR(n->getPositionX(), 120, 1e-3);
  step(1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(n->getPositionX(), 200);
}

TEST_F(ActionTest, RepeatAndRepeatForeverCountWholeRounds) {
  Node* n = addNode();
  int rounds = 0, forever = 0;
  n->runAction(Repeat::create(
      Sequence::create({DelayTime::create(0.2f), CallFunc::create([&] { ++rounds; })}), 3));
  // 0.25 is exact in binary, so rounds end exactly at 0.5 s and 1.5 s and the counts of 2 and 6 do
  // not hang on rounding.
  n->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++forever; })})));
  step(0.5f);
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(forever, 2);
  step(1.0f);  // one long frame: the forever loop catches up four rounds
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(forever, 6);
}

TEST_F(ActionTest, ActionsTimeExactlyOnTheVirtualClock) {
  Node* n = addNode();
  double firedAt = -1;
  n->runAction(Sequence::create(
      {DelayTime::create(8.5f), CallFunc::create([&] { firedAt = dir()->getTotalTime(); })}));
  const double start = dir()->getTotalTime();
  dir()->advance(9);
  // The call-back can only run on a frame, hence a tolerance of one 1/60 s frame; if it never ran,
  // firedAt would stay -1 and fail here.
  EXPECT_NEAR(firedAt - start, 8.5, 1.0 / 60 + 1e-6);
}

TEST_F(ActionTest, StoppingFromInsideACallBackIsSafe) {
  auto* n = Tracked::create();
  scene->addChild(n);
  int after = 0;
  n->runAction(Sequence::create(
      {CallFunc::create([n] { n->stopAllActions(); }), CallFunc::create([&] { ++after; })}));
  auto* m = Tracked::create();
  scene->addChild(m);
  m->runAction(
      Sequence::create({DelayTime::create(0.1f), CallFunc::create([m] { m->removeFromParent(); }),
                        CallFunc::create([&] { ++after; })}));
  // Counted after both nodes exist and before any frame, so the drop of one can only be m; n stays
  // in the scene.
  const int alive = Tracked::alive;
  step(0.2f);
  step(0.2f);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(Tracked::alive, alive - 1);  // m freed itself, mid-sequence
}

TEST_F(ActionTest, ActionsWaitUntilTheNodeRuns) {
  RefPtr<Node> n(Node::create());
  n->runAction(MoveTo::create(1, {100, 0}));
  step(0.5f);
  // The half second before the node joins the scene must not count, or the next step would finish
  // the move at 100 instead of 50.
  EXPECT_FLOAT_EQ(n->getPositionX(), 0);
  scene->addChild(n.get());
  step(0.5f);
  EXPECT_FLOAT_EQ(n->getPositionX(), 50);
}

TEST_F(ActionTest, MemberCallBackKeepsItsObjectAlive) {
  struct Counter : Node {
    int hits = 0;
    void hit() { ++hits; }
  };
  auto* target = createWithInit<Counter>();
  target->retain();
  Node* runner = addNode();
  runner->runAction(
      Sequence::create({DelayTime::create(0.1f), CallFunc::create(target, &Counter::hit)}));
  EXPECT_EQ(target->getReferenceCount(), 3u);  // ours, the pool's, the call-back's
  step(0.2f);
  EXPECT_EQ(target->hits, 1);
  AutoreleasePool::instance().drain();
  // The target has no parent, so once the sequence has ended and the pool is drained only the
  // test's own reference may remain; 2 would mean the finished call-back still held it.
  EXPECT_EQ(target->getReferenceCount(), 1u);
  target->release();
}
