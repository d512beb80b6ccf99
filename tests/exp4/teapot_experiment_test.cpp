// The teapot experiment's step machine: only the item of the step answers,
// items let go off target go home, touches wait out every lock, the close-up
// opens and shuts, the pump's button moves only inside its window, and the
// two gushes end the experiment with the final burst.
#include <cmath>
#include <string>
#include <vector>

#include "TeaPotFixture.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using engine::Vec2;
using T = Phase4_TeaPot;

namespace {

constexpr const char* kPut = "put.mp3";

// ------------------------------------------------------------------ out of turn

// Points a child might touch at any time: every drawer icon and every item
// on the table or the close-up, with the steps at which it is the right one
// (the lid lies over the teapot's top, so their points answer at 5 and 6).
struct Spot {
  Vec2 at;
  std::vector<int> steps;
};
const Spot kSpots[] = {
    {{132, 548}, {1}},    {{890, 530}, {2}},    {{890, 335}, {3}}, {{138, 337}, {4}},
    {{686, 419}, {5, 6}}, {{684, 395}, {5, 6}}, {{347, 324}, {7}}, {{480, 271}, {8}},
    {{880, 160}, {9}},    {{481, 210}, {10}},
};

TEST_F(TeaPotFixture, AtEveryStepOnlyItsOwnItemAnswers) {
  playTo(1);
  for (int step = 1; step <= 11; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (const Spot& s : kSpots) {
      bool own = false;
      for (int k : s.steps) own |= k == step;
      if (own) continue;
      const double t = now();
      tap(s.at.x, s.at.y);
      drag(s.at.x, s.at.y, 600, 420, 0.2f);
      EXPECT_EQ(taps(t), 0u) << s.at.x << "," << s.at.y;
      EXPECT_EQ(count("sfx", "file", "teapot open.mp3", t), 0u);
      EXPECT_EQ(scene_->getStepCounter(), step);
      EXPECT_FALSE(anyDragging());
    }
    advance(0.4f);  // a drag back to a drawer that did nothing has nothing to put back
    const double done = doStep(step);
    ASSERT_GT(done, 0);
    advanceTo(done + kMoves[step].lock + 0.05);
  }
  EXPECT_EQ(scene_->getStepCounter(), T::kFinished);
}

// ------------------------------------------------------------------ let go off target

struct Miss {
  int step;
  T::DragFlag flag;
  Vec2 miss;  // far from the target
  Vec2 home;
  bool becomesIcon;  // false: the lid stays out where it landed
};
const Miss kMisses[] = {
    {1, T::kTeapot, {400, 650}, {133, 543}, true},
    {2, T::kFirstCup, {700, 650}, {892, 541}, true},
    {3, T::kSecondCup, {700, 650}, {892, 327}, true},
    {4, T::kPump, {300, 650}, {128, 325}, true},
    {7, T::kWaterJug, {300, 600}, {317, 313}, true},
    {8, T::kLid, {300, 600}, {480, 271}, false},
    {9, T::kPipe, {300, 600}, {891, 134}, true},
};

class LetGo : public TeaPotFixture, public ::testing::WithParamInterface<Miss> {};

TEST_P(LetGo, TheItemSlidesHomeAndTurnsBackIntoWhatWasTaken) {
  const Miss& m = GetParam();
  playTo(m.step);
  const Move& move = kMoves[m.step];
  touchDown(move.x1, move.y1);
  EXPECT_TRUE(scene_->isDragging(m.flag));
  touchMove(m.miss.x, m.miss.y);
  touchUp(m.miss.x, m.miss.y);
  const double released = now();
  EXPECT_FALSE(scene_->isDragging(m.flag));
  EXPECT_EQ(scene_->getStepCounter(), m.step);

  engine::Sprite* item = m.flag == T::kTeapot      ? scene_->getTeapot()
                         : m.flag == T::kFirstCup  ? scene_->cup(0)
                         : m.flag == T::kSecondCup ? scene_->cup(1)
                         : m.flag == T::kPump      ? scene_->getPump()
                         : m.flag == T::kWaterJug  ? scene_->getPouringJug()
                         : m.flag == T::kLid       ? scene_->getLid()
                                                   : scene_->getPipe();
  engine::Sprite* taken = m.flag == T::kTeapot      ? scene_->tool(T::kTeapotTool)
                          : m.flag == T::kFirstCup  ? scene_->tool(T::kFirstCupTool)
                          : m.flag == T::kSecondCup ? scene_->tool(T::kSecondCupTool)
                          : m.flag == T::kPump      ? scene_->tool(T::kPumpTool)
                          : m.flag == T::kWaterJug  ? scene_->getWaterJug()
                          : m.flag == T::kLid       ? scene_->getLid()
                                                    : scene_->tool(T::kPipeTool);
  advanceTo(released + 0.55);
  EXPECT_NEAR(item->getPositionX(), m.home.x, 0.5);
  EXPECT_NEAR(item->getPositionY(), m.home.y, 0.5);
  EXPECT_NEAR(sfxAt(kPut, released) - released, 0.3, 0.02);
  EXPECT_EQ(item->isVisible(), !m.becomesIcon);
  EXPECT_TRUE(taken->isVisible());

  // And it can be taken again and put in place.
  advance(0.1f);
  ASSERT_GT(doStep(m.step), 0);
  EXPECT_EQ(scene_->getStepCounter(), m.step + 1);
}

INSTANTIATE_TEST_SUITE_P(Items, LetGo, ::testing::ValuesIn(kMisses),
                         [](const auto& info) { return "Step" + std::to_string(info.param.step); });

// ------------------------------------------------------------------ touch locks

// After the move of step s (0: the start), the next move is ignored until
// the lock is over, then taken at once.
class Lock : public TeaPotFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Lock, TouchesWaitUntilTheNextCue) {
  const int s = GetParam();
  double done = 0;
  if (s == 0) {
    start();
    done = now();
  } else {
    playTo(s);
    done = doStep(s);
    ASSERT_GT(done, 0);
  }
  const float lock = s == 0 ? kFirstCue : kMoves[s].lock;
  const Move& next = kMoves[s + 1];
  // Touched again and again during the lock: nothing.
  for (double t = done + 0.05; t < done + lock - 0.05; t += lock / 4) {
    advanceTo(t);
    const double at = now();
    tap(next.x1, next.y1);
    EXPECT_EQ(taps(at), 0u) << "at +" << t - done;
    EXPECT_EQ(count("sfx", "file", "teapot open.mp3", at), 0u);
  }
  advanceTo(done + lock + 0.02);
  EXPECT_GT(doStep(s + 1), 0) << "the move after the lock";
}

INSTANTIATE_TEST_SUITE_P(Steps, Lock, ::testing::Range(0, 11));

TEST_F(TeaPotFixture, AfterTheSecondGushNothingAnswersAndTheFinalBurstEndsIt) {
  isOpenConlusion = true;  // as the instruction popup leaves it
  playTo(11);
  const double slid = doStep(11);
  ASSERT_GT(slid, 0);
  EXPECT_EQ(scene_->getStepCounter(), T::kFinished);
  for (double t = slid + 0.5; t < slid + 9; t += 2) {
    advanceTo(t);
    const double at = now();
    for (const Spot& s : kSpots) tap(s.at.x, s.at.y);
    drag(512, 210, 560, 210, 0.3f);
    EXPECT_EQ(taps(at), 0u);
  }
  advanceTo(slid + 9.05);
  EXPECT_NEAR(timeOf("music", "file", "Beakerfair 2_Screen 1.mp3") - slid, 9, 0.03);
  EXPECT_EQ(count("particle", "file", "FizzbenchFullPrtcl.plist"), 1u);
  EXPECT_FALSE(scene_->isTouchEnabled());
  advanceTo(slid + 10.2);  // a second later the conclusion opens over the table
  bool popup = false;
  for (engine::Node* c : scene_->getPlayArea()->getChildren())
    popup |= c->getZOrder() == ParticleSetup::kConclusionZ;
  EXPECT_TRUE(popup);
}

// ------------------------------------------------------------------ the close-up

TEST_F(TeaPotFixture, TheCloseUpOpensTheLidFliesOffTheWaterRisesAndTheLidGoesBack) {
  playTo(5);
  PlayArea* area = scene_->getPlayArea();
  EXPECT_FLOAT_EQ(scene_->getPanel()->getScaleX(), 0);
  const double tapped = doStep(5);
  ASSERT_GT(tapped, 0);
  EXPECT_EQ(area->hintAnimation->getZOrder(), scene_->getPanel()->getZOrder() + 1);
  EXPECT_EQ(area->particleSetup->getZOrder(), scene_->getPanel()->getZOrder() + 1);
  advanceTo(tapped + 1.05);
  EXPECT_FLOAT_EQ(scene_->getPanel()->getScaleX(), 1);
  EXPECT_EQ(scene_->getBackdrop()->getOpacity(), 255);

  advanceTo(tapped + 2.05);
  EXPECT_NEAR(sfxAt("open the lid of the tea pot .mp3", tapped) - tapped, 1.5, 0.02);
  const double lidTapped = doStep(6);
  ASSERT_GT(lidTapped, 0);
  EXPECT_NEAR(sfxAt("teapot open.mp3", lidTapped), lidTapped, 0.001);
  advanceTo(lidTapped + 0.4);  // on its way along the arc, off to the left
  EXPECT_LT(scene_->getLid()->getPositionX(), 600);
  EXPECT_GT(scene_->getLid()->getPositionY(), 395);
  advanceTo(lidTapped + 0.8);
  EXPECT_EQ(scene_->getLid()->getPosition(), Vec2(480, 271));

  advanceTo(lidTapped + 1.55);
  const double poured = doStep(7);
  ASSERT_GT(poured, 0);
  EXPECT_FALSE(scene_->getWaterJug()->isVisible());
  advanceTo(poured + 0.5 + 1.45);  // the pour started 0.5 s after the drop
  EXPECT_LT(scene_->getWaterInPot()->getPositionY(), 379);
  advanceTo(poured + 0.5 + 2.05);
  EXPECT_EQ(scene_->getWaterInPot()->getPosition(), Vec2(680, 379));
  EXPECT_GT(scene_->getPouringWater()->getOpacity(), 0);
  advanceTo(poured + 0.5 + 3.3);  // jug and stream have faded away
  EXPECT_EQ(scene_->getPouringJug()->getOpacity(), 0);
  EXPECT_EQ(scene_->getPouringWater()->getOpacity(), 0);

  advanceTo(poured + 3.55);
  const double closed = doStep(8);
  ASSERT_GT(closed, 0);
  advanceTo(closed + 1.05);
  EXPECT_NEAR(sfxAt("teapot close.mp3", closed) - closed, 0.9, 0.02);
  EXPECT_EQ(scene_->getLid()->getPosition(), Vec2(684, 395));
  EXPECT_FLOAT_EQ(scene_->getPanel()->getScaleX(), 1);  // held 1.5 s, then shuts
  advanceTo(closed + 2.55);
  EXPECT_FLOAT_EQ(scene_->getPanel()->getScaleX(), 0);
  EXPECT_EQ(scene_->getBackdrop()->getOpacity(), 0);
}

TEST_F(TeaPotFixture, ThePipeGoesInBehindThePumpOnceJoined) {
  playTo(9);
  const double joined = doStep(9);
  ASSERT_GT(joined, 0);
  advanceTo(joined + 0.45);
  EXPECT_EQ(scene_->getPipe()->getZOrder(), scene_->getPump()->getZOrder() - 1);
  advanceTo(joined + 0.55);
  EXPECT_EQ(scene_->getPipe()->getPosition(), Vec2(707, 377));
  advanceTo(joined + 5.1);
  // The instruction is read 3 s after joining, and the hand shows the slide at 5 s.
  EXPECT_NEAR(
      sfxAt("slide the green button to put air pressure in the tea pot .mp3", joined) - joined, 3,
      0.02);
  EXPECT_GT(scene_->getPlayArea()->hintAnimation->getHandHint()->getOpacity(), 0);
}

// ------------------------------------------------------------------ the pressure slides

// One finger on the button, moved to each x in turn (layout canvas).
struct SlideCase {
  const char* name;
  int step;
  std::vector<float> xs;
  float buttonX;  // where the button ends, before any release
  float needle;   // degrees, before any ease
  bool gushes;
};
const SlideCase kSlideCases[] = {
    // The needle follows the finger: (x - 481) * 3.5 - 110.
    {"FollowsInsideTheWindow", 10, {490, 500}, 500, (500 - 481) * 3.5f - 110, false},
    // One jump past the window neither moves the button nor lets the air in...
    {"JumpPastTheWindowDoesNothing", 10, {540}, 481, -113, false},
    {"NotBelowTheWindowEither", 10, {470}, 481, -113, false},
    // ... the finger has to come back inside it.
    {"BackInsideAfterAJumpGushes", 10, {540, 520}, 520, 0, true},
    {"GushesOncePast509", 10, {509.5f}, 509.5f, 0, true},
    {"StopsJustShortOf509", 10, {508.5f}, 508.5f, (508.5f - 481) * 3.5f - 110, false},
    // The second slide starts from where the first left the button.
    {"SecondFollowsFromZero", 11, {530}, 530, -1, false},
    {"SecondJumpPastDoesNothing", 11, {550}, -1, 0, false},
    {"SecondGushesOncePast539", 11, {539.5f}, 539.5f, 110, true},
};

class Slide : public TeaPotFixture, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, TheButtonMovesOnlyInItsWindowAndTheNeedleFollows) {
  const SlideCase& c = GetParam();
  playTo(c.step);
  engine::Sprite* button = scene_->getSlider();
  const float startX = button->getPositionX();
  const float startNeedle = scene_->getNeedle()->getRotation();
  touchDown(startX, 210);
  EXPECT_TRUE(scene_->isDragging(T::kSlider));
  EXPECT_TRUE(button->isVisible());
  EXPECT_FALSE(scene_->getPumpButton()->isVisible());
  for (float x : c.xs) touchMove(x, 210);
  const double moved = now();
  EXPECT_NEAR(button->getPositionX(), c.buttonX < 0 ? startX : c.buttonX, 0.01);
  if (!c.gushes) {
    const float expected =
        c.needle == -1 ? (c.buttonX - startX) * 3.5f : (c.buttonX < 0 ? startNeedle : c.needle);
    EXPECT_NEAR(scene_->getNeedle()->getRotation(), expected, 0.01);
    EXPECT_EQ(scene_->getStepCounter(), c.step);
    return;
  }
  EXPECT_EQ(scene_->getStepCounter(), c.step + 1);
  EXPECT_FALSE(scene_->isDragging(T::kSlider));
  advanceTo(moved + 0.55);
  EXPECT_NEAR(scene_->getNeedle()->getRotation(), c.needle, 0.01);
  EXPECT_EQ(scene_->getPumpButton()->getPositionX(), c.step == 10 ? 250 : 280);
  const int cup = c.step - 10;
  advanceTo(moved + 1.05);
  EXPECT_NEAR(sfxAt("water pour in cup.mp3", moved) - moved, 1, 0.02);
  EXPECT_GT(scene_->stream(cup)->getOpacity(), 200);
  EXPECT_EQ(scene_->stream(1 - cup)->getOpacity(), 0);
  advanceTo(moved + 2.5);  // the water stays in the cup
  EXPECT_EQ(scene_->cupWater(cup)->getOpacity(), 255);
  EXPECT_EQ(scene_->cupWater(1 - cup)->getOpacity(), c.step == 10 ? 0 : 255);
}

INSTANTIATE_TEST_SUITE_P(Cases, Slide, ::testing::ValuesIn(kSlideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeaPotFixture, LettingGoOfTheButtonEarlySpringsItBackAndShowsTheSlideAgain) {
  for (int step : {10, 11}) {
    SCOPED_TRACE(step);
    if (step == 10) playTo(10);
    const float start = scene_->getSlider()->getPositionX();
    touchDown(start, 210);
    touchMove(start + 15, 210);
    touchUp(start + 15, 210);
    const double released = now();
    EXPECT_NEAR(sfxAt(kPut, released), released, 0.001);
    EXPECT_FALSE(scene_->isTouchEnabled());
    advanceTo(released + 0.55);
    EXPECT_FLOAT_EQ(scene_->getSlider()->getPositionX(), step == 10 ? 481 : 511);
    EXPECT_NEAR(scene_->getNeedle()->getRotation(), step == 10 ? -115 : 0, 0.01);
    EXPECT_TRUE(scene_->isTouchEnabled());
    EXPECT_GT(scene_->getPlayArea()->hintAnimation->getHandHint()->getOpacity(), 0);
    EXPECT_EQ(scene_->getStepCounter(), step);
    const double done = doStep(step);
    ASSERT_GT(done, 0);
    if (step == 10) advanceTo(done + 9.05);
  }
}

// ------------------------------------------------------------------ wide screen

TEST_F(TeaPotFixture, OnTheWideScreenTouchesAreReadInTheShiftedLayerAndTheNeedleTurnsFaster) {
  wideScreen();
  const float shift = 44 / POSX;  // the layer's shift in canvas units
  start();
  EXPECT_FLOAT_EQ(scene_->getPositionX(), 44);
  advance(kFirstCue + 0.05f);
  tap(132, 548);  // where the icon would be without the shift: nothing there
  EXPECT_EQ(taps(), 0u);
  for (int s = 1; s < 10; ++s) {
    const Move& m = kMoves[s];
    double done = -1;
    if (m.tap) {
      tap(m.x1 + shift, m.y1);
      done = now();
    } else {
      done = dragUntilDone(m.x1 + shift, m.y1, m.x2 + shift, m.y2, 0.5f);
    }
    ASSERT_EQ(scene_->getStepCounter(), s + 1) << "step " << s;
    advanceTo(done + m.lock + 0.05);
  }
  // Screen units move the needle 7.6 degrees each on this profile.
  touchDown(481 + shift, 210);
  touchMove(495 + shift, 210);
  EXPECT_NEAR(scene_->getNeedle()->getRotation(), 14 * POSX * 7.6f - 110, 0.05);
  touchMove(520 + shift, 210);
  EXPECT_EQ(scene_->getStepCounter(), 11);
}

}  // namespace
