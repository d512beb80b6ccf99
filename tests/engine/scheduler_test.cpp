/*
 * Checks one-off, repeating and per-frame calls that nodes schedule, all on virtual time. A step
 * is one frame of the given length, however long, while advance splits its time into frames of a
 * sixtieth of a second. Tests use long steps to make several calls fall due together, and advance
 * where the number of frames matters. Callbacks count into locals, which have to outlive the
 * stepping.
 */
#include "engine/scheduler.h"

#include <string>
#include <vector>

#include "core_fixture.h"

using namespace engine;

class SchedulerTest : public CoreTest {};

TEST_F(SchedulerTest, CallsDueInOneFrameRunInSchedulingOrder) {
  Node* n = addNode();
  std::vector<std::string> order;
  n->scheduleOnce([&](float) { order.push_back("c"); }, "c", 0.30f);
  n->scheduleOnce([&](float) { order.push_back("a"); }, "a", 0.10f);
  n->scheduleOnce([&](float) { order.push_back("b"); }, "b", 0.20f);
  step(0.5f);
  // By delay the order would be a, b, c; within one frame the order of scheduling wins.
  EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(SchedulerTest, OnceAfterADelayAndAtTheNextTick) {
  Node* n = addNode();
  int once = 0, next = 0;
  n->scheduleOnce([&](float) { ++once; }, "once", 2.0f);
  n->scheduleOnce([&](float) { ++next; }, "next", 0);
  step(1.0f / 60);
  EXPECT_EQ(next, 1);
  dir()->advance(1.95f);
  // About 1.967 s have passed, just short of 2; the next 0.1 s crosses it.
  EXPECT_EQ(once, 0);
  dir()->advance(0.1f);
  EXPECT_EQ(once, 1);
  dir()->advance(5);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(next, 1);
}

TEST_F(SchedulerTest, RepeatingCallCatchesUpAfterALongFrame) {
  Node* n = addNode();
  int calls = 0;
  n->schedule([&](float) { ++calls; }, "tick", 0.1f);
  step(0.35f);
  // One frame covers three whole intervals, and the call is made for each of them.
  EXPECT_EQ(calls, 3);
  step(0.06f);  // the 0.05 s left over counts towards the next call
  EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, ReschedulingAKeyReplacesThePendingCall) {
  Node* n = addNode();
  int calls = 0;
  n->scheduleOnce([&](float) { ++calls; }, "sfx", 0.3f);
  step(0.2f);
  n->unschedule("sfx");
  n->scheduleOnce([&](float) { ++calls; }, "sfx", 0.3f);
  step(0.2f);
  // The first call would have come at 0.3 s, and 0.4 s have passed. The new one has waited only
  // 0.2 s, and 0.31 s after the next step.
  EXPECT_EQ(calls, 0);
  step(0.11f);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, CancellingAndSchedulingFromInsideACallback) {
  Node* n = addNode();
  int selfCancel = 0, chained = 0;
  n->schedule(
      [&, n](float) {
        ++selfCancel;
        // Without this the 0.1 s call would repeat through the whole second. The scheduler must
        // cope with its running entry being cancelled and another added.
        n->unschedule("self");
        n->scheduleOnce([&](float) { ++chained; }, "chained", 0.1f);
      },
      "self", 0.1f);
  dir()->advance(1);
  EXPECT_EQ(selfCancel, 1);
  EXPECT_EQ(chained, 1);
}

TEST_F(SchedulerTest, ANodeRemovedByItsOwnCallbackDiesSafely) {
  auto* n = Tracked::create();
  scene->addChild(n);
  int later = 0;
  // Removal happens while the scheduler is still inside this node's callback, with a second call
  // of the same node due in the same frame.
  n->scheduleOnce([n](float) { n->removeFromParent(); }, "remove", 0.1f);
  n->scheduleOnce([&](float) { ++later; }, "later", 0.1f);
  const int before = Tracked::alive;
  step(0.2f);
  EXPECT_EQ(Tracked::alive, before - 1);
  EXPECT_EQ(later, 0);  // its other call, due in the same frame, died with it
  step(0.2f);
  EXPECT_EQ(dir()->getScheduler()->timerCount(), 0u);
}

TEST_F(SchedulerTest, MemberFunctionsAreTheirOwnKeys) {
  struct Screen : Layer {
    int sfx = 0, audio = 0;
    void setSfx() { ++sfx; }
    void setAudio(float) { ++audio; }
  };
  auto* s = createWithInit<Screen>();
  scene->addChild(s);
  // The member function itself serves as the key, with or without a float parameter.
  s->scheduleOnce(&Screen::setSfx, 0.3f);
  s->scheduleOnce(&Screen::setSfx, 0.3f);  // replaces, never doubles
  s->scheduleOnce(&Screen::setAudio, 0.1f);
  EXPECT_TRUE(s->isScheduled(&Screen::setSfx));
  s->unschedule(&Screen::setAudio);
  step(0.5f);
  EXPECT_EQ(s->sfx, 1);
  EXPECT_EQ(s->audio, 0);
}

TEST_F(SchedulerTest, CallsOfANodeOutsideTheSceneWaitAndPauseStopsTime) {
  // The node has no parent yet, so this reference keeps it alive until it joins the scene.
  RefPtr<Node> n(Node::create());
  int calls = 0;
  n->scheduleOnce([&](float) { ++calls; }, "k", 0.5f);
  step(1);
  // The 1 s step exceeds the 0.5 s delay, yet nothing runs outside the scene. The paused second
  // does not count either; the final 0.6 s is enough alone.
  EXPECT_EQ(calls, 0);
  scene->addChild(n.get());
  dir()->pause();
  step(1);
  EXPECT_EQ(calls, 0);
  dir()->resume();
  step(0.6f);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, PerFrameUpdateRunsEveryFrame) {
  struct Ticker : Node {
    float total = 0;
    int frames = 0;
    void update(float dt) override {
      total += dt;
      ++frames;
    }
  };
  auto* t = createWithInit<Ticker>();
  scene->addChild(t);
  t->scheduleUpdate();
  dir()->advance(1);
  EXPECT_EQ(t->frames, 60);
  // Sixty float additions of a sixtieth need a tolerance.
  EXPECT_NEAR(t->total, 1, 1e-4);
  t->unscheduleUpdate();
  dir()->advance(1);
  EXPECT_EQ(t->frames, 60);
}
