// The magnet experiment's step machine on the virtual clock: which touches
// grab a tool, the drop that happens while the finger still moves, the slide
// back after a miss, the three falls with their noises, bursts and messages,
// and the final burst.
#include <cmath>
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/Phase1_LazyMagnet.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using engine::Vec2;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kLanding = "MAGNET FALL IN BOWL CHAnGES.mp3";
constexpr const char* kSmallBurst = "BlueGray_Explosion_Particle.plist";

// Where each tool's icon waits in its open drawer, and a point inside its
// drop rectangle, on the layout canvas.
struct Route {
  Vec2 icon, drop;
};
const Route kRoutes[9] = {
    {{138, 515}, {322, 390}}, {{138, 320}, {505, 390}}, {{138, 130}, {690, 390}},
    {{880, 525}, {320, 150}}, {{880, 330}, {505, 150}}, {{880, 140}, {688, 150}},
    {{138, 528}, {322, 535}}, {{138, 334}, {502, 535}}, {{138, 144}, {681, 535}},
};

class MagnetExperiment : public ExperimentFixture<Phase1_LazyMagnet> {
 protected:
  void TearDown() override {
    GameFixture::TearDown();
    engine::TextureCache::getInstance()->removeAllTextures();
  }
  size_t count(const std::string& ev, const std::string& key, const std::string& value,
               double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_) n += e.t >= from && e.event.name() == ev && e.has(key, value);
    return n;
  }
  // Drags tool k from its drawer onto its place, frame by frame, and lets
  // go; returns when it was placed (the put sound, heard mid-drag).
  double placeTool(int k) {
    const double before = now();
    drag(kRoutes[k].icon.x, kRoutes[k].icon.y, kRoutes[k].drop.x, kRoutes[k].drop.y, 0.5f);
    return sfxAt(kPut, before);
  }
  // Plays from the start through tool `last`, each when its cue has come.
  void playThrough(int last) {
    static const float kCueAfter[9] = {1.5f, 1.5f, 1.5f, 0.5f, 0.5f, 3, 13, 16, 0};
    advance(3.6f);
    for (int k = 0; k <= last; ++k) advanceTo(placeTool(k) + kCueAfter[k] + 0.1);
  }
  // x of the first particle system of `file` made at or after `from`; -1 if none.
  double particleX(const std::string& file, double from) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "particle" && e.has("file", file)) {
        const auto at = e.json.find("\"x\":");
        return at == std::string::npos ? -1 : std::stod(e.json.substr(at + 4));
      }
    return -1;
  }
};

TEST_F(MagnetExperiment, OnlyTheToolOfTheCurrentStepCanBeTaken) {
  start();
  tap(138, 515);  // the PVC pipe, before the first cue: touches are still off
  EXPECT_EQ(count("sfx", "file", kTap), 0u);

  advance(3.6f);
  ASSERT_EQ(scene_->getStepCounter(), 1);
  for (Vec2 p : {Vec2(138, 320), Vec2(880, 525), Vec2(500, 400)}) {  // pipe 2, a bowl, the table
    drag(p.x, p.y, 322, 390, 0.3f);
    EXPECT_EQ(count("sfx", "file", kTap), 0u) << p.x << "," << p.y;
  }
  EXPECT_EQ(scene_->getStepCounter(), 1);
  EXPECT_FALSE(scene_->inHand(1)->isVisible());
  EXPECT_FALSE(scene_->inHand(3)->isVisible());
}

TEST_F(MagnetExperiment, DragOntoTheRingPlacesThePipeBeforeTheFingerLifts) {
  start();
  advance(3.6f);
  touchDown(138, 515);
  EXPECT_EQ(count("sfx", "file", kTap), 1u);
  EXPECT_TRUE(scene_->inHand(0)->isVisible());
  EXPECT_FALSE(scene_->icon(0)->isVisible());
  frame();
  EXPECT_TRUE(settingsShown());
  touchMove(200, 450);  // on the way: not yet on target
  frame();
  EXPECT_EQ(scene_->getStepCounter(), 1);
  EXPECT_FALSE(settingsShown());
  EXPECT_FLOAT_EQ(scene_->inHand(0)->getPositionY(), 450 + 140);

  touchMove(322, 390);  // finger still down
  const double placed = now();
  EXPECT_EQ(scene_->getStepCounter(), 2);
  EXPECT_EQ(count("sfx", "file", kPut), 1u);
  EXPECT_GT(scene_->inHand(0)->getPositionX(), 10000);  // parked
  EXPECT_TRUE(settingsShown());
  touchUp(322, 390);
  advance(0.6f);
  EXPECT_EQ(count("sfx", "file", kPut), 1u);  // lifting did nothing more
  for (engine::Sprite* image : {scene_->front(0), scene_->back(0)}) {
    EXPECT_FLOAT_EQ(image->getScaleY(), 1.0f);
    EXPECT_EQ(image->getOpacity(), 255);
    EXPECT_EQ(image->getPosition(), Vec2(323, 406));
  }
  advance(1.0f);
  EXPECT_NEAR(timeOf("particle", "file", kSmallBurst) - placed, 0.1, 0.02);
  EXPECT_NEAR(sfxAt("take an alluminium pipe .mp3", placed) - placed, 1.5, 0.02);
  EXPECT_EQ(scene_->icon(1)->getOpacity(), 255);  // the next pipe pulses
}

TEST_F(MagnetExperiment, AMissedDropSlidesBackAndBecomesTheIconAgain) {
  start();
  advance(3.6f);
  touchDown(138, 515);
  touchMove(600, 650);  // far from the ring
  EXPECT_FALSE(settingsShown());
  touchUp(600, 650);
  const double released = now();
  EXPECT_EQ(scene_->getStepCounter(), 1);
  EXPECT_TRUE(settingsShown());
  advance(0.25f);
  EXPECT_TRUE(scene_->inHand(0)->isVisible());
  advance(0.3f);
  EXPECT_NEAR(sfxAt(kPut, released) - released, 0.3, 0.02);
  EXPECT_FALSE(scene_->inHand(0)->isVisible());
  EXPECT_TRUE(scene_->icon(0)->isVisible());
  EXPECT_EQ(scene_->inHand(0)->getPosition(), Vec2(138, 515));  // its return point

  // Taken again within 0.3 s of a miss, the swap back is called off.
  drag(138, 515, 600, 650, 0.3f);
  advance(0.1f);
  touchDown(138, 515);
  const double regrabbed = now();
  advance(0.6f);
  EXPECT_LT(sfxAt(kPut, regrabbed), 0);
  EXPECT_TRUE(scene_->inHand(0)->isVisible());
  EXPECT_FALSE(scene_->icon(0)->isVisible());
  touchMove(322, 390);  // and it still goes onto its place from the hand
  EXPECT_EQ(scene_->getStepCounter(), 2);
}

TEST_F(MagnetExperiment, MovesBelowTheTableEdgeAreIgnored) {
  start();
  advance(3.6f);
  touchDown(138, 515);
  touchMove(500, 200);
  const Vec2 held = scene_->inHand(0)->getPosition();
  touchMove(322, 90);  // would meet the drop rectangle, but is too low
  EXPECT_EQ(scene_->getStepCounter(), 1);
  EXPECT_EQ(scene_->inHand(0)->getPosition(), held);
  touchMove(322, 96);
  EXPECT_EQ(scene_->getStepCounter(), 2);
}

TEST_F(MagnetExperiment, EachMagnetLandsBurstsAndIsExplainedOnTime) {
  start();
  playThrough(5);
  ASSERT_EQ(scene_->getStepCounter(), 7);

  // Times from the drop.
  struct Fall {
    float x, fall, landing, burstDelay, panel, shownFor, cueIn, burstX;
    const char* text;
    const char* reading;
  };
  const Fall falls[3] = {
      {322, 1.7f, 1.7f, 3.3f, 3, 7.5f, 13, 327, "from the PVC Pipe", "magnetConclusion1.mp3"},
      {502, 5, 4.7f, 5.3f, 6, 8.5f, 16, 511, "ALUMINIUM Pipe", "magnetConclusion2.mp3"},
      {681, 7, 6.7f, 7.3f, 8, 9.5f, 0, 690, "COPPER pipe", "magnetConclusion3.mp3"},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Fall& f = falls[i];
    engine::Sprite* magnet = scene_->front(6 + i);
    const double dropped = placeTool(6 + i);
    ASSERT_GT(dropped, 0);
    EXPECT_EQ(scene_->getStepCounter(), 8 + i);
    if (i < 2) {
      EXPECT_EQ(scene_->icon(7 + i)->getOpacity(), 150);
    }

    advanceTo(dropped + 0.45);  // rising to the mouth, in front of the pipe
    EXPECT_EQ(magnet->getZOrder(), 130);
    advanceTo(dropped + 0.55);  // then between the pipe's back and front
    EXPECT_EQ(magnet->getZOrder(), scene_->front(i)->getZOrder() - 1);
    EXPECT_NEAR(magnet->getPositionX(), f.x, 0.01);
    EXPECT_LT(magnet->getPositionY(), 633);

    advanceTo(dropped + f.fall - 0.3);  // near the foot of the pipe, still falling
    EXPECT_GT(magnet->getPositionY(), 190);
    EXPECT_LT(magnet->getPositionY(), 300);
    advanceTo(dropped + f.fall + 0.05);
    EXPECT_NEAR(sfxAt(kLanding, dropped) - dropped, f.landing, 0.02);
    EXPECT_EQ(magnet->getPosition(), Vec2(f.x, 145));
    EXPECT_FLOAT_EQ(magnet->getRotation(), -85);

    advanceTo(dropped + f.burstDelay + 0.05);
    EXPECT_NEAR(particleX(kSmallBurst, dropped + f.burstDelay - 0.02), f.burstX, 0.01);

    advanceTo(dropped + f.panel + 2.1);
    EXPECT_NE(scene_->getMessageLabel()->getString().find(f.text), std::string::npos);
    EXPECT_NEAR(sfxAt(f.reading, dropped) - dropped, f.panel + 2, 0.02);
    EXPECT_FALSE(scene_->isTouchEnabled());  // no tool while the panel shows

    advanceTo(dropped + f.panel + f.shownFor + 1.6);  // closed; touches back
    EXPECT_FLOAT_EQ(scene_->getInstructionLayer()->getPositionY(), 768);
    EXPECT_TRUE(scene_->isTouchEnabled());
    if (f.cueIn > 0) {
      advanceTo(dropped + f.cueIn + 0.1);
      EXPECT_EQ(scene_->icon(7 + i)->getOpacity(), 255);  // the next magnet pulses
    }
  }
  const std::vector<std::string> readings = {
      "take 3 magnet pieces .mp3", "drop down the 1st magnet from the PVC pipe.mp3",
      "magnetConclusion1.mp3",     "now drop down the magnet from the alluminium pipe .mp3",
      "magnetConclusion2.mp3",     "now drop down the magnet from the copper pipe .mp3",
      "magnetConclusion3.mp3"};
  std::vector<std::string> heard;
  for (const std::string& f : sfxFiles())
    if (f.find("magnet") != std::string::npos) heard.push_back(f);
  EXPECT_EQ(heard, readings);
}

TEST_F(MagnetExperiment, TheThirdMessageEndsTheExperimentWithTheFinalBurst) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  start();
  playThrough(7);
  const double closed = placeTool(8) + 8 + 9.5;
  advanceTo(closed + 1.1);
  EXPECT_EQ(scene_->getStepCounter(), 11);
  EXPECT_TRUE(scene_->isTouchEnabled());  // touchOn still runs, but no tool answers
  tap(138, 144);
  EXPECT_EQ(count("sfx", "file", kTap, closed), 0u);

  advanceTo(closed + 5.1);
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - closed, 5.0, 0.03);
  EXPECT_EQ(count("particle", "file", "FizzbenchFullPrtcl.plist"), 1u);
  advanceTo(closed + 6.2);  // a second later the conclusion opens over the table
  bool popup = false;
  for (engine::Node* c : scene_->getPlayArea()->getChildren())
    popup |= c->getZOrder() == 1874919424;
  EXPECT_TRUE(popup);
}

TEST_F(MagnetExperiment, OnTheWideScreenTouchesAreReadInTheShiftedLayer) {
  wideScreen();
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  advance(3.6f);
  const float shift = 44 / POSX;  // the layer's shift in canvas units
  tap(138, 515);                  // where the icon would be without the shift: nothing there
  EXPECT_EQ(count("sfx", "file", kTap), 0u);
  touchDown(138 + shift, 515);
  EXPECT_EQ(count("sfx", "file", kTap), 1u);
  touchMove(322 + shift, 390);
  EXPECT_EQ(scene_->getStepCounter(), 2);
}

}  // namespace
