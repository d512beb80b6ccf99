/*
 * Checks how the touch dispatcher shares touches out among layers. Targeted handlers are asked
 * first, touch by touch, and may claim a touch or swallow it; standard handlers then receive what
 * is left as a set. Each Recorder writes its name and the event to one shared log, so comparing
 * that log after a press and a lift shows both who was told and in which order.
 */
#include "engine/touch.h"

#include <string>
#include <vector>

#include "core_fixture.h"

using namespace engine;

// A layer that records what it is told and can claim, swallow, or remove
// itself from inside a callback.
struct Recorder : Layer {
  std::vector<std::string>* log = nullptr;
  std::string name;
  bool targeted = false, claims = false, swallows = false, removeSelf = false;
  int priority = 0;
  // Chooses the kind of handler from the fields, so these have to be filled in before the layer
  // registers.
  void registerWithTouchDispatcher() override {
    auto* d = Director::getInstance()->getTouchDispatcher();
    if (targeted)
      d->addTargetedDelegate(this, this, priority, swallows);
    else
      Layer::registerWithTouchDispatcher();
  }
  bool ccTouchBegan(Touch*, Event*) override {
    log->push_back(name + ":began");
    // The answer decides whether this layer hears of the touch again: without a claim no ended
    // call follows.
    return claims;
  }
  void ccTouchEnded(Touch*, Event*) override { log->push_back(name + ":ended"); }
  void ccTouchesBegan(TouchSet* s, Event*) override {
    log->push_back(name + ":touches" + std::to_string(s->count()));
    // Comes last, since leaving the parent may drop the last reference to this layer.
    if (removeSelf) removeFromParent();
  }
  void ccTouchesEnded(TouchSet*, Event*) override { log->push_back(name + ":touchesEnded"); }
};

class TouchTest : public CoreTest {
 protected:
  Recorder* add(const char* name, bool targeted, int priority, bool claims, bool swallows) {
    auto* r = createWithInit<Recorder>();
    // The fields are filled in before touches are enabled and the layer joins the scene, as
    // registration reads them.
    r->log = &log;
    r->name = name;
    r->targeted = targeted;
    r->priority = priority;
    r->claims = claims;
    r->swallows = swallows;
    r->setTouchEnabled(true);
    scene->addChild(r);
    return r;
  }
  void down() { dir()->getTouchDispatcher()->touchesBegan({{1, {100, 100}}}); }
  // Lifts the same id, 1, that down() pressed, which ties the two events together.
  void up() { dir()->getTouchDispatcher()->touchesEnded({{1, {100, 100}}}); }
  std::vector<std::string> log;
};

TEST_F(TouchTest, TargetedHandlersGoFirstByPriorityAndSwallowingStopsTheRest) {
  add("layer", false, 0, false, false);
  add("menu", true, -128, true, true);
  add("strip", true, -150, true, false);
  down();
  up();
  // The lower number goes first, -150 before -128. The strip claims without swallowing, so the
  // menu is still asked; the menu swallows, so the layer hears nothing. Both claimants get the
  // lift.
  EXPECT_EQ(log,
            (std::vector<std::string>{"strip:began", "menu:began", "strip:ended", "menu:ended"}));
}

TEST_F(TouchTest, AnUnclaimedTouchReachesStandardLayers) {
  add("menu", true, -128, false, true);
  add("layer", false, 0, false, false);
  down();
  up();
  // The menu is set to swallow but does not claim, so the touch passes on and the menu gets no
  // lift.
  EXPECT_EQ(log, (std::vector<std::string>{"menu:began", "layer:touches1", "layer:touchesEnded"}));
}

TEST_F(TouchTest, HandlersRemovedDuringDispatchAreSafe) {
  add("below", false, 0, false, false);
  Recorder* above = add("above", false, 0, false, false);
  above->removeSelf = true;  // the newest is asked first, and leaves at once
  down();
  up();
  // The layer that left is not told of the lift, and its removal does not cost the other one its
  // turn.
  EXPECT_EQ(log,
            (std::vector<std::string>{"above:touches1", "below:touches1", "below:touchesEnded"}));
}

TEST_F(TouchTest, AmongEqualPrioritiesTheNewestIsAskedFirst) {
  add("screen menu", true, -128, true, true);
  add("popup menu", true, -128, true, true);  // opened over the screen
  down();
  up();
  // The popup claims and swallows, so the menu beneath is not even asked.
  EXPECT_EQ(log, (std::vector<std::string>{"popup menu:began", "popup menu:ended"}));
}

TEST_F(TouchTest, DisabledLayersAndStrayEventsGetNothing) {
  Recorder* r = add("layer", false, 0, false, false);
  r->setTouchEnabled(false);
  down();
  up();
  dir()->getTouchDispatcher()->touchesEnded({{9, {1, 1}}});  // never went down
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(dir()->getTouchDispatcher()->activeTouchCount(), 0u);
}

TEST_F(TouchTest, TouchLocationsAreLayoutPoints) {
  struct Where : Layer {
    Vec2 at, prev;
    void ccTouchesMoved(TouchSet* s, Event*) override {
      at = s->anyObject()->getLocation();
      prev = s->anyObject()->getPreviousLocation();
    }
  };
  auto* w = createWithInit<Where>();
  w->setTouchEnabled(true);
  scene->addChild(w);
  auto* d = dir()->getTouchDispatcher();
  // Input counts y down from the top: 768 is the bottom edge and becomes layout y 0. The centre,
  // (512, 384), maps to itself.
  d->touchesBegan({{0, {0, 768}}});
  d->touchesMoved({{0, {512, 384}}});
  EXPECT_EQ(w->prev, Vec2(0, 0));
  EXPECT_EQ(w->at, Vec2(512, 384));
  // Lifts the finger so that the dispatcher is not left with an active touch.
  d->touchesEnded({{0, {512, 384}}});
}
