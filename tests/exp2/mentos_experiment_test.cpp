// The mint gum and soda experiment's step machine on the virtual clock: which
// touches answer at which step, the drops that happen while the finger still
// moves, the slide home after a miss, the stacking order of the gums, the
// close-up opening and folding away, the eruption's timeline and the final
// burst; the back key and a trip to the background at any moment.
#include <string>
#include <vector>

#include "ExperimentFixture.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "experiments/Phase2_MentosBottle.h"
#include "frame/AppDelegate.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using engine::Vec2;
using Self = Phase2_MentosBottle;

namespace {

constexpr const char* kTap = "tap button.mp3";
constexpr const char* kPut = "put.mp3";
constexpr const char* kFizz = "bottle open and soda out.mp3";
constexpr const char* kSmallBurst = "BlueGray_Explosion_Particle.plist";

// The child's road, one move a step: where the finger goes down and where
// it goes to (equal for a tap), and how long until the next cue.
struct Move {
  Vec2 from, to;
  float cueAfter;
};
const Move kRoad[12] = {
    {},                              // step 0: nothing to do before the first cue
    {{138, 530}, {500, 250}, 1.5f},  // 1 the bottle onto the table
    {{138, 353}, {138, 353}, 2.0f},  // 2 tap the packet
    {{337, 274}, {524, 470}, 0.5f},  // 3-6 the gums onto the stack
    {{468, 271}, {524, 430}, 0.5f},  //
    {{610, 270}, {524, 390}, 0.5f},  //
    {{743, 270}, {524, 350}, 4.6f},  //   then the close-up folds away
    {{513, 460}, {513, 460}, 4.0f},  // 7 tap the cap
    {{350, 276}, {524, 400}, 1.5f},  // 8 the lid
    {{535, 274}, {535, 360}, 3.0f},  // 9 the thread
    {{688, 298}, {600, 540}, 6.0f},  // 10 the clip
    {{530, 500}, {530, 500}, 0},     // 11 pull the clip
};

class MentosExperiment : public ExperimentFixture<Self> {
 protected:
  void TearDown() override {
    GameFixture::TearDown();
    engine::TextureCache::getInstance()->removeAllTextures();
  }
  size_t count(const std::string& ev, const std::string& key, const std::string& value,
               double from = 0) const {
    size_t n = 0;
    for (const auto& e : events_)
      n += e.t >= from - 1e-6 && e.event.name() == ev && e.has(key, value);
    return n;
  }
  // Time of the first event `ev` with `key` = `value` at or after `from`; -1 if none.
  double at(const std::string& ev, const std::string& key, const std::string& value,
            double from) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == ev && e.has(key, value)) return e.t;
    return -1;
  }
  double particleX(double from) const {
    for (const auto& e : events_)
      if (e.t >= from - 1e-6 && e.event.name() == "particle" && e.has("file", kSmallBurst)) {
        const auto x = e.json.find("\"x\":");
        return x == std::string::npos ? -1 : std::stod(e.json.substr(x + 4));
      }
    return -1;
  }

  // Does the move of the current step: a tap, or down, two moves and up,
  // the second move reaching the target. Returns the time it took effect
  // (the tap, or the move during which the item was placed).
  double doStep() {
    const int step = scene_->getStepCounter();
    const Move& m = kRoad[step];
    touchDown(m.from.x, m.from.y);
    double t = now();
    frame();
    if (!(m.from == m.to)) {
      for (Vec2 p : {Vec2((m.from.x + m.to.x) / 2, (m.from.y + m.to.y) / 2 + 40), m.to}) {
        t = now();
        touchMove(p.x, p.y);
        if (scene_->getStepCounter() != step) break;
        frame();
      }
    }
    touchUp(m.to.x, m.to.y);
    return t;
  }
  // From the start to the moment step `step` is cued (touches on).
  void playTo(int step) {
    advance(3.1f);
    while (scene_->getStepCounter() < step) {
      const float cue = kRoad[scene_->getStepCounter()].cueAfter;
      const double t = doStep();
      advanceTo(t + cue + 0.1);
    }
  }
  // The id the first sfx of `file` was given, and when it was stopped.
  unsigned idOf(const std::string& file) const {
    for (const auto& e : events_)
      if (e.event.name() == "sfx" && e.has("file", file)) return jsonId(e.json);
    return 0;
  }
  double stopOf(unsigned id, double from) const {
    for (const auto& e : events_)
      if (e.t >= from && e.event.name() == "sfx_stop" && jsonId(e.json) == id) return e.t;
    return -1;
  }
  static unsigned jsonId(const std::string& json) {
    const auto at = json.find("\"id\":");
    return at == std::string::npos ? 0 : static_cast<unsigned>(std::stoul(json.substr(at + 5)));
  }
  engine::Sprite* ring() const { return scene_->getPlayArea()->hintAnimation->getRoundHint(); }
};

TEST_F(MentosExperiment, TheRoadRunsThroughEveryStepInOrder) {
  start();
  EXPECT_EQ(count("analytics", "arg", "Fizzbench_Phase2_MentosBottle"), 1u);
  EXPECT_EQ(var_which_class, 10);
  EXPECT_FALSE(scene_->isTouchEnabled());
  playTo(11);
  EXPECT_EQ(scene_->getStepCounter(), 11);
  const std::vector<std::string> heard = sfxFiles();
  const std::vector<std::string> narrations = {
      "lets do a new experiment today.mp3",
      "take a bottle of cold drink .mp3",
      "take a packet of mint gum.mp3",
      "place them 1 above the other .mp3",
      "open the lid of the bottle and insert.mp3",
      "take the lid of the cold drink bottle .mp3",
      "pass a piece of thread from the lid and the gums .mp3",
      "tighten it with the clip.mp3",
      "now place the lid on the cold drink bottle .mp3",
  };
  std::vector<std::string> spoken;
  for (const auto& f : heard)
    for (const auto& n : narrations)
      if (f == n) spoken.push_back(f);
  EXPECT_EQ(spoken, narrations);
  EXPECT_NEAR(sfxAt(narrations[0], 0), 0.5 + engine::Director::kFrameStep, 0.02);
  EXPECT_NEAR(sfxAt(narrations[1], 0), 3.0 + engine::Director::kFrameStep, 0.02);
}

// Every step answers only its own item: touching anything else (another
// tool, a later item, the bottle) makes no sound and changes nothing.
struct OutOfTurn {
  int step;
  std::vector<Vec2> others;
};
class MentosOutOfTurn : public MentosExperiment, public ::testing::WithParamInterface<OutOfTurn> {};

TEST_P(MentosOutOfTurn, ATouchOnAnythingButTheItemOfTheStepDoesNothing) {
  start();
  playTo(GetParam().step);
  ASSERT_TRUE(scene_->isTouchEnabled());
  const double from = now();
  for (Vec2 p : GetParam().others) {
    touchDown(p.x, p.y);
    frame();
    touchMove(524, 450);
    frame();
    touchUp(524, 450);
    frame();
  }
  EXPECT_EQ(count("sfx", "file", kTap, from), 0u);
  EXPECT_EQ(scene_->getStepCounter(), GetParam().step);
  for (int f = 0; f < Self::kDragFlagCount; ++f)
    EXPECT_FALSE(scene_->isDragging(Self::DragFlag(f)));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MentosOutOfTurn,
    ::testing::Values(OutOfTurn{1, {{138, 353}, {513, 467}, {514, 296}, {337, 274}}},
                      OutOfTurn{2, {{138, 530}, {514, 296}, {700, 600}}},
                      OutOfTurn{3, {{468, 271}, {743, 270}, {138, 353}}},
                      OutOfTurn{7, {{514, 296}, {530, 495}, {350, 276}}},
                      OutOfTurn{8, {{535, 274}, {688, 298}, {513, 467}}},
                      OutOfTurn{9, {{350, 276}, {688, 298}}},
                      OutOfTurn{11, {{513, 450}, {514, 296}, {688, 298}}}));

TEST_F(MentosExperiment, TheBottleIsPlacedWhileTheFingerStillMoves) {
  start();
  playTo(1);
  EXPECT_EQ(scene_->getBottleTool()->getOpacity(), 255);
  touchDown(138, 530);
  EXPECT_EQ(count("sfx", "file", kTap), 1u);
  EXPECT_FALSE(scene_->getBottleTool()->isVisible());
  EXPECT_EQ(scene_->getBottleInHand()->getPosition(), Vec2(138, 530 + 140));
  frame();
  touchMove(300, 450);  // on the way
  EXPECT_FALSE(settingsShown());
  EXPECT_EQ(scene_->getStepCounter(), 1);
  // The 50 x 100 finger rectangle at (412, 118) just reaches (461, 217, 120, 100).
  touchMove(412, 118);
  const double placed = now();
  EXPECT_EQ(scene_->getStepCounter(), 2);
  EXPECT_TRUE(settingsShown());
  EXPECT_GT(scene_->getBottleInHand()->getPositionX(), 10000);  // parked
  EXPECT_FALSE(scene_->isTouchEnabled());
  touchUp(412, 118);  // lifting afterwards changes nothing
  advance(0.6f);
  EXPECT_EQ(count("sfx", "file", kPut), 0u);
  for (engine::Node* part : {static_cast<engine::Node*>(scene_->getBottle()),
                             static_cast<engine::Node*>(scene_->getBottleCap()),
                             static_cast<engine::Node*>(scene_->getSodaLevel())})
    EXPECT_EQ(part->getOpacity(), 255);
  EXPECT_NEAR(at("particle", "file", kSmallBurst, placed) - placed, 0.1, 0.02);
  EXPECT_NEAR(particleX(placed), 516, 0.01);
  advance(1.0f);
  EXPECT_NEAR(sfxAt("take a packet of mint gum.mp3", placed) - placed, 1.5, 0.02);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_EQ(scene_->getPacketTool()->getOpacity(), 255);
}

// Let go off target, each carried item slides home and, 0.3 s later, is
// back where it was taken from with the put sound; the flag is clear, so a
// finger moving without a new touch moves nothing.
struct Miss {
  int step;
  Vec2 home;
};
class MentosMiss : public MentosExperiment, public ::testing::WithParamInterface<Miss> {
 protected:
  // The carried copy of the item of `step`.
  engine::Sprite* inHand(int step) const {
    if (step == 1) return scene_->getBottleInHand();
    if (step <= 6) return scene_->handGum(step - 3);
    return scene_->handPart(step - 8);
  }
  engine::Sprite* onTray(int step) const {
    if (step == 1) return scene_->getBottleTool();
    if (step <= 6) return scene_->trayGum(step - 3);
    return scene_->trayPart(step - 8);
  }
};

TEST_P(MentosMiss, AnItemLetGoOffTargetGoesBackWhereItCameFrom) {
  const Miss& c = GetParam();
  start();
  playTo(c.step);
  const Move& m = kRoad[c.step];
  touchDown(m.from.x, m.from.y);
  frame();
  touchMove(900, 700);  // far from every target
  touchUp(900, 700);
  const double released = now();
  EXPECT_TRUE(settingsShown());
  EXPECT_EQ(ring()->getOpacity(), 0);
  advance(0.25f);
  EXPECT_EQ(count("sfx", "file", kPut, released), 0u);
  EXPECT_TRUE(inHand(c.step)->isVisible());
  advance(0.4f);
  EXPECT_NEAR(sfxAt(kPut, released) - released, 0.3, 0.02);
  EXPECT_EQ(scene_->getStepCounter(), c.step);
  EXPECT_LT(inHand(c.step)->getPosition().distance(c.home), 0.5f);
  EXPECT_FALSE(inHand(c.step)->isVisible());
  EXPECT_TRUE(onTray(c.step)->isVisible());
  if (c.step == 9) {  // the thread, left on the tray, pulses again
    EXPECT_EQ(onTray(c.step)->getOpacity(), 255);
  }
  const double before = now();
  touchMove(524, 450);  // no new touch: nothing is carried
  frame();
  EXPECT_EQ(scene_->getStepCounter(), c.step);
  EXPECT_EQ(count("sfx", "file", kTap, before), 0u);

  // Taken again, it still goes onto its place.
  advanceTo(doStep() + 0.1);
  EXPECT_EQ(scene_->getStepCounter(), c.step + 1);
}

INSTANTIATE_TEST_SUITE_P(Items, MentosMiss,
                         ::testing::Values(Miss{1, {133, 523}}, Miss{3, {337, 274}},
                                           Miss{6, {743, 270}}, Miss{8, {350, 276}},
                                           Miss{9, {535, 274}}, Miss{10, {688, 298}}));

TEST_F(MentosExperiment, AGrabTakenAgainBeforeTheSwapBackKeepsTheItemInTheHand) {
  start();
  playTo(3);
  touchDown(337, 274);
  frame();
  touchMove(900, 700);
  touchUp(900, 700);
  advance(0.1f);
  touchDown(337, 274);  // the tray gum is hidden, but still answers
  const double regrabbed = now();
  advance(0.6f);
  EXPECT_LT(sfxAt(kPut, regrabbed), 0);
  EXPECT_TRUE(scene_->handGum(0)->isVisible());
  // The slide home was called off: the gum stays at the finger.
  EXPECT_LT(scene_->handGum(0)->getPosition().distance(Vec2(337, 274 + 70)), 0.01f);
}

TEST_F(MentosExperiment, MovesBelowTheTableEdgeFreezeTheItem) {
  start();
  playTo(1);
  touchDown(138, 530);
  touchMove(300, 300);
  const Vec2 held = scene_->getBottleInHand()->getPosition();
  touchMove(470, 90);  // too low: the bottle stays where it was
  EXPECT_EQ(scene_->getBottleInHand()->getPosition(), held);
  touchMove(470, 118);  // back up, and onto its place
  EXPECT_EQ(scene_->getStepCounter(), 2);
}

// Each pick puts the item above all picked before; each gum placed then
// goes behind the one above it, so the stack reads top to bottom.
TEST_F(MentosExperiment, GumsStackOneBelowTheOtherAndTheCloseUpFoldsAway) {
  start();
  playTo(2);
  const double tapped = doStep();
  EXPECT_EQ(scene_->getStepCounter(), 3);
  EXPECT_TRUE(scene_->outline(0)->isVisible());
  EXPECT_FALSE(scene_->outline(1)->isVisible());
  advanceTo(tapped + 0.6);
  EXPECT_GT(scene_->getPacketTool()->getOpacity(), 0);
  advanceTo(tapped + 1.05);
  EXPECT_FLOAT_EQ(scene_->getPanel()->getScale(), 1);
  EXPECT_EQ(scene_->getPacketTool()->getOpacity(), 0);
  advanceTo(tapped + 2.1);
  EXPECT_NEAR(sfxAt("place them 1 above the other .mp3", tapped) - tapped, 2.0, 0.02);

  const Vec2 settled[4] = {{524, 491}, {524, 447}, {524, 406}, {526, 364}};
  const float burstX = 526;
  double lastPlaced = 0;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("gum " + std::to_string(k + 1));
    touchDown(kRoad[3 + k].from.x, kRoad[3 + k].from.y);
    EXPECT_EQ(scene_->getGrabZOrder(), 1001 + 1 + k);  // the bottle took 1001
    EXPECT_EQ(scene_->handGum(k)->getZOrder(), 1002 + k);
    // The ring marking the spot is drawn over the close-up.
    EXPECT_GT(scene_->getPlayArea()->hintAnimation->getZOrder(), scene_->getPanel()->getZOrder());
    touchMove(kRoad[3 + k].to.x, kRoad[3 + k].to.y);
    lastPlaced = now();
    touchUp(kRoad[3 + k].to.x, kRoad[3 + k].to.y);
    EXPECT_EQ(scene_->getStepCounter(), 4 + k);
    advanceTo(lastPlaced + 0.55);
    EXPECT_EQ(scene_->handGum(k)->getPosition(), settled[k]);
    EXPECT_NEAR(sfxAt(kPut, lastPlaced) - lastPlaced, 0.4, 0.02);
    EXPECT_NEAR(at("particle", "file", kSmallBurst, lastPlaced) - lastPlaced, 0.5, 0.02);
    EXPECT_NEAR(particleX(lastPlaced), burstX, 0.01);
    EXPECT_GT(scene_->getPlayArea()->particleSetup->getZOrder(), scene_->getPanel()->getZOrder());
    if (k > 0) {
      EXPECT_EQ(scene_->handGum(k)->getZOrder(), scene_->handGum(k - 1)->getZOrder() - 1);
    }
  }
  // The last gum: the close-up stays 2 s, folds in 1 s; the cap is read
  // out and, once touches are back, ringed.
  advanceTo(lastPlaced + 2.5);
  EXPECT_GT(scene_->getPanel()->getScale(), 0);
  advanceTo(lastPlaced + 3.05);
  EXPECT_FLOAT_EQ(scene_->getPanel()->getScale(), 0);
  EXPECT_NEAR(sfxAt("open the lid of the bottle and insert.mp3", lastPlaced) - lastPlaced, 3.0,
              0.02);
  EXPECT_FALSE(scene_->isTouchEnabled());
  advanceTo(lastPlaced + 4.05);
  EXPECT_TRUE(scene_->isTouchEnabled());
  advanceTo(lastPlaced + 4.6);
  EXPECT_EQ(ring()->getOpacity(), 255);
  EXPECT_EQ(ring()->getPosition(), Vec2(514, 463));

  // Tapping the cap opens the close-up for the lid, the thread and the clip.
  const double cap = doStep();
  EXPECT_EQ(scene_->getStepCounter(), 8);
  EXPECT_EQ(ring()->getOpacity(), 0);  // not left pointing into the close-up
  for (int k = 1; k < 4; ++k) EXPECT_TRUE(scene_->outline(k)->isVisible());
  for (int k = 0; k < 3; ++k) EXPECT_EQ(scene_->trayPart(k)->getOpacity(), 150);
  advanceTo(cap + 4.05);
  EXPECT_NEAR(sfxAt("take the lid of the cold drink bottle .mp3", cap) - cap, 4.0, 0.02);
  EXPECT_EQ(scene_->trayPart(0)->getOpacity(), 255);
}

TEST_F(MentosExperiment, LidThreadAndClipSettleAndTheLidGoesOnTheBottle) {
  start();
  playTo(8);
  struct Settle {
    int part;
    Vec2 at;
    const char* sound;
    const char* nextNarration;
    float narrationDelay;
    float burstX;
  };
  const Settle settles[3] = {
      {0, {524, 508}, kPut, "pass a piece of thread from the lid and the gums .mp3", 1.5f, 527},
      {1, {532, 458}, kPut, "tighten it with the clip.mp3", 3.0f, 527},
      {2,
       {564, 568},
       "paper clip.mp3",
       "now place the lid on the cold drink bottle .mp3",
       2.0f,
       541},
  };
  for (const Settle& s : settles) {
    SCOPED_TRACE("part " + std::to_string(s.part));
    const int step = scene_->getStepCounter();
    const double placed = doStep();
    EXPECT_EQ(scene_->getStepCounter(), step + 1);
    EXPECT_NEAR(sfxAt(s.sound, placed) - placed, 0, 0.02);
    advanceTo(placed + 0.65);
    EXPECT_EQ(scene_->handPart(s.part)->getPosition(), s.at);
    EXPECT_FALSE(s.part < 2 && scene_->trayPart(s.part)->isVisible());
    EXPECT_NEAR(particleX(placed), s.burstX, 0.01);
    advanceTo(placed + s.narrationDelay + 0.05);
    EXPECT_NEAR(sfxAt(s.nextNarration, placed) - placed, s.narrationDelay, 0.02);
  }
  // The placed thread runs through lid and gums.
  EXPECT_NE(scene_->handPart(1)->getTexture(), scene_->trayPart(1)->getTexture());
  // The lid is on the bottle: clip and hanging gums show, the close-up
  // folds away, and 6 s after the clip the ring marks it.
  EXPECT_EQ(scene_->getClipOnCap()->getOpacity(), 255);
  EXPECT_EQ(scene_->getGumsOnThread()->getOpacity(), 255);
  EXPECT_FALSE(scene_->isTouchEnabled());
  advance(4);
  EXPECT_FLOAT_EQ(scene_->getPanel()->getScale(), 0);
  EXPECT_TRUE(scene_->isTouchEnabled());
  EXPECT_EQ(ring()->getPosition(), Vec2(519, 491));
  EXPECT_EQ(ring()->getOpacity(), 255);
}

TEST_F(MentosExperiment, PullingTheClipDropsTheGumsAndTheSodaErupts) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  start();
  playTo(11);
  const double pulled = doStep();
  EXPECT_EQ(scene_->getStepCounter(), 12);
  EXPECT_NEAR(sfxAt("wait for sometime .mp3", pulled) - pulled, 0, 0.001);
  EXPECT_NEAR(sfxAt("clip out.mp3", pulled) - pulled, 0, 0.001);
  EXPECT_EQ(ring()->getOpacity(), 0);

  // Nothing answers any more.
  const double quiet = now();
  for (Vec2 p : {Vec2(530, 500), Vec2(513, 460), Vec2(138, 530)}) {
    touchDown(p.x, p.y);
    frame();
    touchUp(p.x, p.y);
  }
  EXPECT_EQ(count("sfx", "file", kTap, quiet), 0u);

  advanceTo(pulled + 0.9);  // the gums are falling through the neck
  EXPECT_LT(scene_->getGumsOnThread()->getPositionY(), 452);
  EXPECT_GT(scene_->getGumsOnThread()->getPositionY(), 252);
  EXPECT_EQ(scene_->getGumsInBottle()->getOpacity(), 0);
  advanceTo(pulled + 1.05);  // and lie on the bottom
  EXPECT_EQ(scene_->getGumsOnThread()->getOpacity(), 0);
  EXPECT_EQ(scene_->getGumsInBottle()->getOpacity(), 255);
  EXPECT_EQ(scene_->getThreadInBottle()->getOpacity(), 255);
  EXPECT_NEAR(scene_->getFoamColumn()->getPercentage(), 50, 1);
  const double fizz = sfxAt(kFizz, pulled);
  EXPECT_NEAR(fizz - pulled, 1.0, 0.02);

  advanceTo(pulled + 1.35);  // the cap has bulged and is still on
  EXPECT_EQ(scene_->getBottleCap()->getPosition(), Vec2(513, 467));
  advanceTo(pulled + 1.8);  // and has flown off
  EXPECT_EQ(scene_->getBottleCap()->getPosition(), Vec2(689, 577));
  EXPECT_EQ(scene_->getBottleCap()->getOpacity(), 0);
  EXPECT_FLOAT_EQ(scene_->getBottleCap()->getRotation(), 25);
  EXPECT_GT(scene_->getFirstFountain()->getOpacity(), 0);

  advanceTo(pulled + 2.35);
  EXPECT_NEAR(sfxAt("you will see that lots of bubbles are created.mp3", pulled) - pulled, 2.0,
              0.02);
  EXPECT_NEAR(scene_->getSodaLevel()->getPercentage(), 50, 0.5);
  advanceTo(pulled + 3.0);
  EXPECT_GT(scene_->getSecondFountain()->getOpacity(), 0);
  const unsigned fizzId = idOf(kFizz);
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isEffectPlaying(fizzId));
  // Both fountains end 4.3 s after the pull, and the fizz with them; the
  // later stop (6.2 s) finds it stopped already.
  advanceTo(pulled + 4.35);
  EXPECT_EQ(scene_->getFirstFountain()->getOpacity(), 0);
  EXPECT_EQ(scene_->getSecondFountain()->getOpacity(), 0);
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isEffectPlaying(fizzId));
  EXPECT_NEAR(stopOf(fizzId, pulled + 2) - pulled, 4.3, 0.03);
  EXPECT_NEAR(scene_->getFoamColumn()->getPercentage(), 50 + 40 * 0.35, 1.5);
  advanceTo(pulled + 5.05);
  EXPECT_NEAR(scene_->getFoamColumn()->getPercentage(), 90, 1);
  advanceTo(pulled + 6.55);
  EXPECT_EQ(scene_->getFoamColumn()->getOpacity(), 0);

  // The final burst 12 s after the pull, and a second later the conclusion.
  advanceTo(pulled + 12.05);
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - pulled, 12, 0.03);
  EXPECT_FALSE(settingsShown());
  advanceTo(pulled + 13.2);
  bool popup = false;
  for (engine::Node* c : scene_->getPlayArea()->getChildren())
    popup |= c->getZOrder() == ParticleSetup::kConclusionZ;
  EXPECT_TRUE(popup);
}

// From a finished step until its cue, touches are locked: the next item,
// touched early or just before the cue, does not answer; once the cue has
// come it does.
class MentosLock : public MentosExperiment, public ::testing::WithParamInterface<int> {};

TEST_P(MentosLock, TheNextItemIgnoresTouchesUntilItsCue) {
  const int step = GetParam();  // the step whose move starts the lock
  start();
  double done = now();
  float lock = 3.0f;  // before the first cue
  if (step > 0) {
    playTo(step);
    done = doStep();
    lock = kRoad[step].cueAfter;
  }
  // The first cue itself moves the counter from 0 to 1.
  const int waiting = scene_->getStepCounter(), next = step + 1;
  ASSERT_EQ(waiting, step == 0 ? 0 : next);
  // The ring of step 7 comes 0.5 s after touches are on.
  const double cue = done + (step == 6 ? lock - 0.6 : lock);
  for (double t : {done + 0.05, cue - 0.1}) {
    advanceTo(t);
    const double from = now();
    const Move& m = kRoad[next];
    touchDown(m.from.x, m.from.y);
    frame();
    touchMove(m.to.x, m.to.y);
    frame();
    touchUp(m.to.x, m.to.y);
    EXPECT_EQ(count("sfx", "file", kTap, from), 0u) << "at " << t - done;
    EXPECT_EQ(scene_->getStepCounter(), waiting) << "at " << t - done;
  }
  advanceTo(cue + 0.05);
  doStep();
  EXPECT_EQ(scene_->getStepCounter(), next + 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, MentosLock, ::testing::Range(0, 11));

// The back key at any moment leads to the level screen, and nothing of the
// experiment (a narration, an effect, a burst, the conclusion) comes after.
struct Leaving {
  int step;     // played up to this step's cue
  bool doMove;  // then its move is done (or, for a drag, only begun)
  float after;  // and this long passes before the back key
};
class MentosBack : public MentosExperiment, public ::testing::WithParamInterface<Leaving> {};

TEST_P(MentosBack, TheBackKeyLeavesAndNothingOfTheSceneFollows) {
  const Leaving& c = GetParam();
  isOpenConlusion = true;
  start();
  if (c.step > 0) playTo(c.step);
  if (c.doMove) {
    const Move& m = kRoad[c.step];
    if (m.from == m.to) {
      doStep();
    } else {
      touchDown(m.from.x, m.from.y);  // still carried when the key comes
      frame();
      touchMove((m.from.x + m.to.x) / 2, 700);
    }
  }
  advance(c.after);
  back();
  frame();
  frame();
  EXPECT_EQ(runningSceneName(), "LevelScreen1");
  const double left = now();
  advance(20);
  for (const auto& e : events_) {
    if (e.t < left) continue;
    const std::string ev = e.event.name();
    EXPECT_TRUE(ev != "sfx" && ev != "particle") << e.json;
    if (ev == "music") {
      EXPECT_EQ(e.str("file"), "Screen 1.mp3") << e.json;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, MentosBack,
                         ::testing::Values(Leaving{0, false, 1.0f},     // before the first cue
                                           Leaving{1, true, 0.2f},      // the bottle in the hand
                                           Leaving{2, true, 0.5f},      // the close-up opening
                                           Leaving{6, true, 0.2f},      // a gum in the hand
                                           Leaving{8, true, 0.1f},      // the lid in the hand
                                           Leaving{10, false, 0.0f},    // the clip cued
                                           Leaving{11, true, 0.5f},     // the gums falling
                                           Leaving{11, true, 3.0f},     // the fountains
                                           Leaving{11, true, 12.5f},    // the final burst
                                           Leaving{11, true, 16.0f}));  // the conclusion

// Sent to the background in the middle of an animation, the scene stands
// still and, back in the foreground, goes on where it was: what was due
// comes exactly as much later as the app was away.
struct Away {
  int step;     // whose move starts the animation
  float after;  // when the app leaves
  const char* ev;
  const char* file;  // what is due next
  float dueAfter;    // after the move, had the app stayed
};
class MentosAway : public MentosExperiment, public ::testing::WithParamInterface<Away> {};

TEST_P(MentosAway, BackgroundAndForegroundMidAnimation) {
  const Away& c = GetParam();
  isOpenConlusion = true;
  AppDelegate app;
  start();
  playTo(c.step);
  const double moved = doStep();
  advanceTo(moved + c.after);
  auto snapshot = [&] {
    return std::vector<float>{scene_->getPanel()->getScale(),
                              static_cast<float>(scene_->getFirstFountain()->getOpacity()),
                              static_cast<float>(scene_->getSecondFountain()->getOpacity()),
                              scene_->getFoamColumn()->getPercentage(),
                              scene_->getBottleCap()->getPositionY(),
                              scene_->getGumsOnThread()->getPositionY()};
  };
  const auto before = snapshot();
  app.applicationDidEnterBackground();
  const double away = now();
  advance(5);
  EXPECT_EQ(snapshot(), before);
  EXPECT_LT(at(c.ev, "file", c.file, away), 0) << "came while away";
  app.applicationWillEnterForeground();
  advanceTo(moved + c.dueAfter + 5 + 0.1);
  EXPECT_NEAR(at(c.ev, "file", c.file, moved) - moved, c.dueAfter + 5, 0.03);
}

INSTANTIATE_TEST_SUITE_P(
    Animations, MentosAway,
    ::testing::Values(Away{2, 0.5f, "sfx", "place them 1 above the other .mp3", 2.0f},
                      Away{10, 1.0f, "sfx", "now place the lid on the cold drink bottle .mp3",
                           2.0f},
                      Away{11, 0.5f, "sfx", "bottle open and soda out.mp3", 1.0f},
                      Away{11, 2.5f, "music", "Beakerfair 2_Screen 1.mp3", 12.0f}));

TEST_F(MentosExperiment, OnTheWideScreenTouchesAreReadInTheShiftedLayer) {
  wideScreen();
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  advance(3.1f);
  const float shift = 44 / POSX;  // the layer's shift in canvas units
  tap(138, 530);                  // where the bottle would be without the shift
  EXPECT_EQ(count("sfx", "file", kTap), 0u);
  touchDown(138 + shift, 530);
  EXPECT_EQ(count("sfx", "file", kTap), 1u);
  touchMove(500 + shift, 250);
  EXPECT_EQ(scene_->getStepCounter(), 2);
}

}  // namespace
