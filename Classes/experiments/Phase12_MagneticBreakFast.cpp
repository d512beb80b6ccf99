/*
 * Runs a drag game of four steps as a small state machine driven by touches, timers and node
 * actions. A touch takes just the icon that `nextTool` names and sets `currentTool`; moves then go
 * to that tool's drag method, which places it as soon as it reaches its target, while an earlier
 * release sends it home. Placing leads to CompleteTool, which offers the next icon and advances
 * `nextTool`. During kBusy grabs are ignored, so a step that sets it needs a later call that
 * clears it, except the last stir, which ends the game.
 */
#include "experiments/Phase12_MagneticBreakFast.h"

#include <array>

#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/Phase12_MagneticBreakFast_Float.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"
#include "shell/SoundAction.h"

using namespace engine;
using namespace phase12;

using Self = Phase12_MagneticBreakFast;

namespace {

// ------------------------------------------------------------------ icons
// The tools offered in the drawers, each with its shadow at a point of the
// icon's own picture. The last one is the magnet that stands above the bowl
// once placed: it has no drawer and no shadow.
struct IconRow {
  const char* image;
  const char* shadow;  // nullptr: none
  Vec2 shadowAt;
  // setTool and closeTool both get this number, so the drawer that closes is the one the icon was
  // handed to.
  unsigned slot;  // 0: no drawer
  Vec2 start, target;
};

// clang-format off
const std::array<IconRow, Self::kIconCount> kIcons = {{
    {"Phase12_bowl.png",            "Phase12_bowl-shadow.png",            {77, 20}, 1, {30, 560},  {130, 560}},
    {"Phase12_CORN-FLAKES-BOX.png", "Phase12_CORN-FLAKES-BOX-SHADOW.png", {18, 17}, 7, {980, 375}, {888, 370}},
    {"Phase12_use_magnate.png",     "Phase12_magnate-shadow.png",         {30, 12}, 3, {30, 190},  {133, 190}},
    {"Phase12_use_magnate.png",     nullptr,                              {0, 0},   0, {0, 0},     {0, 0}},
}};
// clang-format on

constexpr int kIconZ = 1, kMagnetAboveBowlZ = 150;
constexpr uint8_t kDimmed = 150;

// ------------------------------------------------------------------ tools in hand
// Tool k = 1..4 is taken from icon k - 1.
const char* const kBowlFront = "Phase12_use_bowl-front.png";
const char* const kFlake = "Phase12_use_corn-flakes-single.png";
const char* const kMagnet = "Phase12_use_magnate.png";
// Behind the bowl's front, at the centre of its picture, back to front.
const std::array<const char*, 4> kBowlInside = {
    "Phase12_use_bowl-outer-glow.png", "Phase12_use_bowl-back.png", "Phase12_use_water fill.png",
    "Phase12_use_water-top.png"};
// Indexed by k - 1. The carried magnet at 71 passes just in front of the placed bowl's front at
// 70. The flake's 50 lasts until dragFlake raises it.
const std::array<int, 4> kToolZ = {50, 50, 71, 150};

// Carried, the flake is drawn above this scene's other sprites. Floating at 50, it lies behind the
// placed bowl's front at 70 and so looks as if it is inside the bowl.
constexpr int kFlakeCarriedZ = 180, kFlakeFloatingZ = 50;
constexpr float kFlakeAboveFinger = 60, kMagnetAboveFinger = 40;
constexpr float kPullBelowCarried = 100, kPullBelowStirring = 80;
// Keep these two equal: stir tests the point this far below the finger against the water, then
// puts the flake on that very point, so the magnet cannot pull the flake's centre off the water.
constexpr float kFlakeBelowMagnet = 100, kWaterBelowMagnet = 100;

// ------------------------------------------------------------------ points and sprites
const Vec2 kBowlPoint(512, 330), kDropPoint(512, 607);
const Vec2 kPlacedBowlAt(513, 329), kSplashAt(506, 399), kWaterAt(512, 398),
    kMagnetZoneAt(506, 500), kStirBurstAt(518, 398), kFinalBurstAt(512, 384);
const Vec2 kStirHintFrom(317, 460), kStirHintTo(709, 460);

// ------------------------------------------------------------------ times and sounds
constexpr float kStartViewAfter = 2.5f, kReturnTime = 0.3f, kMagnetStartAfter = 5.8f,
                kViewCompleteAfter = 4.0f;

const char* const kTap = "tap button.mp3";
const char* const kPut = "put.mp3";
const char* const kLetsLearn = "let's learn a new experiment.mp3";
const char* const kTakeABowl = "take a bowl filled with water .mp3";
const char* const kTakeAFlake = "take a piece of conflake .mp3";
const char* const kSplashSound = "flakes in water splash.mp3";
const char* const kTakeAMagnet = "take a magnet .mp3";
const char* const kTryAndMoveIt = "try and move it .mp3";
const char* const kAttracted = "you'll observe that the conflake gets attracted to the magnet .mp3";

}  // namespace

Scene* Phase12_MagneticBreakFast::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase12_MagneticBreakFast::create());
  return s;
}

bool Phase12_MagneticBreakFast::init() {
  if (!GestureLayer::init()) return false;
  var_which_class = 10;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase12_MagneticBreakFast");
  setTouchEnabled(true);
  setKeypadEnabled(true);
  // Touches are already on, but -1 matches no icon, so nothing can be taken until StartView.
  nextTool = -1;
  // Both points must be set before CreateTool, which positions the magnet above the bowl and the
  // stirring magnet at dropPoint.
  bowlPoint = kit::onScreen(kBowlPoint);
  dropPoint = kit::onScreen(kDropPoint);

  playArea = PlayArea::create();
  addChild(playArea);
  CreateTool();
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));

  runAction(Sequence::create({DelayTime::create(0.2f), SoundAction::create(kLetsLearn, 2.0f),
                              SoundAction::create(kTakeABowl, 2.5f)}));
  return true;
}

Sprite* Phase12_MagneticBreakFast::addSprite(const char* image, Vec2 at, int z) {
  Sprite* s = Sprite::create(image);
  // A later setScale replaces this scale instead of multiplying it, so callers that want another
  // size include POSX and POSY again.
  s->setScale(POSX, POSY);
  s->setPosition(at);
  playArea->addChild(s, z);
  return s;
}

void Phase12_MagneticBreakFast::CreateTool() {
  createIcons();
  playArea->setTool(icons[kBowlIcon], kit::onScreen(kIcons[kBowlIcon].start),
                    kit::onScreen(kIcons[kBowlIcon].target), kIcons[kBowlIcon].slot);
  playArea->setTool(icons[kMagnetIcon], kit::onScreen(kIcons[kMagnetIcon].start),
                    kit::onScreen(kIcons[kMagnetIcon].target), kIcons[kMagnetIcon].slot);
  playArea->setTool(icons[kBoxIcon], kit::onScreen(kIcons[kBoxIcon].start),
                    kit::onScreen(kIcons[kBoxIcon].target), kIcons[kBoxIcon].slot);
  scheduleOnce(&Self::StartView, kStartViewAfter);
  // The fourth icon is left at full opacity: its zero scale hides it until placeMagnet lets it
  // grow.
  for (int i = kBowlIcon; i <= kMagnetIcon; ++i) icons[i]->setOpacity(kDimmed);
  createTools();
  createOtherSprites();
}

void Phase12_MagneticBreakFast::createIcons() {
  for (int i = 0; i < kIconCount; ++i) {
    const IconRow& row = kIcons[i];
    Sprite* icon = addSprite(row.image, kit::kParkedTool, kIconZ);
    if (row.shadow) {
      Sprite* shadow = Sprite::create(row.shadow);
      shadow->setPosition(row.shadowAt);
      icon->addChild(shadow, -1);
    }
    icons[i] = icon;
  }
  // The magnet above the bowl appears only once the magnet is placed.
  Sprite* above = icons[kMagnetAboveBowl];
  above->setPosition(dropPoint);
  above->setScale(0);
  above->setZOrder(kMagnetAboveBowlZ);
}

void Phase12_MagneticBreakFast::createTools() {
  Sprite* bowl = addSprite(kBowlFront, kit::kParkedTool, kToolZ[0]);
  const Size size = bowl->getContentSize();
  // The parts share z -1, so the order in which they are added decides which covers which; the
  // order of kBowlInside matters.
  for (const char* inside : kBowlInside) {
    Sprite* part = Sprite::create(inside);
    part->setPosition(size.width / 2, size.height / 2);
    bowl->addChild(part, -1);
  }
  tools[0] = bowl;
  tools[1] = addSprite(kFlake, kit::kParkedTool, kToolZ[1]);
  tools[2] = addSprite(kMagnet, kit::kParkedTool, kToolZ[2]);
  // Waits exactly where the magnet icon above the bowl stands, so a released magnet returns to
  // that spot and the two pictures can swap there.
  tools[3] = addSprite(kMagnet, dropPoint, kToolZ[3]);
  // The bowl is left out: it stays visible where it is parked, and after placing it remains on the
  // table as the back and the water.
  for (int k = 1; k < 4; ++k) tools[k]->setVisible(false);
}

void Phase12_MagneticBreakFast::createOtherSprites() {
  // A second front image, above the first bowl at z 50. The floating flake is drawn between the
  // two.
  placedBowl = addSprite(kBowlFront, kit::onScreen(kPlacedBowlAt), 70);
  splash = addSprite("Phase12_use_splash.png", kit::onScreen(kSplashAt), 50);
  // This sprite and the two magnet zones stay invisible; they serve as hit areas through their
  // bounding boxes, so their scales set how forgiving the stirring is.
  waterArea = addSprite("Phase12_use_water-topCrop.png", kit::onScreen(kWaterAt), 50);
  waterArea->setScale(0.6f * POSX, 0.4f * POSY);
  magnetReach = addSprite(kFlake, kit::onScreen(kMagnetZoneAt), 50);
  magnetReach->setScale(2 * POSX, 2 * POSY);
  magnetPull = addSprite(kFlake, kit::onScreen(kMagnetZoneAt), 50);
  magnetPull->setScale(0.5f * POSX, 0.5f * POSY);
  for (Sprite* s : {placedBowl, splash, waterArea, magnetReach, magnetPull}) s->setVisible(false);
}

// ------------------------------------------------------------------ cues

void Phase12_MagneticBreakFast::StartView() {
  icons[kBowlIcon]->setOpacity(255);
  nextTool = 0;
  playArea->hintAnimation->setScalingEffect(icons[kBowlIcon]);
}

void Phase12_MagneticBreakFast::say(const char* narration, float length, float after) {
  if (after > 0)
    runAction(Sequence::create({DelayTime::create(after), SoundAction::create(narration, length)}));
  else
    runAction(SoundAction::create(narration, length));
}

// Closes the drawer the stage names and offers the next icon.
void Phase12_MagneticBreakFast::CompleteTool() {
  // The caller sets `stage` to the index of the tool just finished. After the bowl it is 0: drawer
  // 1 closes, icon 0 disappears, icon 1 lights up and pulses, and `nextTool` goes from 0 to 1.
  if (stage == 0) {
    playArea->closeTool(kIcons[kBowlIcon].slot);
  } else if (stage == 1) {
    playArea->closeTool(kIcons[kBoxIcon].slot);
  } else if (stage == 2) {
    playArea->closeTool(kIcons[kMagnetIcon].slot);
    // Moving on to 3 skips the branch that swaps icons. StartTool has already hidden the magnet's
    // icon, and the one above the bowl was never dimmed, so a pulse is enough.
    stage = 3;
  }
  if (stage >= 0 && stage <= 2) {
    icons[stage]->setVisible(false);
    icons[stage]->setOpacity(kDimmed);
    icons[stage + 1]->setOpacity(255);
    playArea->hintAnimation->setScalingEffect(icons[stage + 1]);
  } else if (stage == 3) {
    playArea->hintAnimation->setScalingEffect(icons[kMagnetAboveBowl]);
  }
  // The finger is often still down here. With no current tool its further moves do nothing, and
  // its release does not reach EndTool.
  currentTool = kNothing;
  ++nextTool;
}

// Completes the flake's step late, 5.8 seconds after the drop, so the child can watch it float
// before the magnet is offered.
void Phase12_MagneticBreakFast::MagnetStart() {
  stage = 1;
  CompleteTool();
  say(kTakeAMagnet, 1.0f, 1.4f);
}

void Phase12_MagneticBreakFast::ViewComplete() {
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, kit::onScreen(kFinalBurstAt), 0);
}

void Phase12_MagneticBreakFast::keyBackClicked() {}

void Phase12_MagneticBreakFast::xtDoubleTapGesture(Vec2) {}

// ------------------------------------------------------------------ picking up

void Phase12_MagneticBreakFast::xtTouchesBegan(TouchSet* touches) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  if (currentTool != kNothing) return;
  for (int i = 0; i < kIconCount; ++i) {
    // Hidden icons still have a bounding box, so the comparison with `nextTool` is what keeps a
    // used icon from being taken again.
    if (!icons[i]->getBoundingBox().containsPoint(touchPoint) || i != nextTool) continue;
    AudioEngine::getInstance()->playEffect(kTap, false);
    // Tools count from 1 and icons from 0: the box, icon 1, gives tool 2, which is the flake in
    // tools[1].
    currentTool = i + 1;
    StartTool();
    return;
  }
}

void Phase12_MagneticBreakFast::StartTool() {
  ShowHint();
  // The flake comes out of the box, so the box stays in view and just stops pulsing. The other
  // icons are themselves picked up and vanish.
  if (currentTool == 2)
    playArea->hintAnimation->StopScalingEffect(icons[kBoxIcon]);
  else
    icons[currentTool - 1]->setVisible(false);
  Sprite* t = tool(currentTool);
  // Drops what is left of the flight home from EndTool, whose closing Hide could make the tool
  // vanish in the hand.
  t->stopAllActions();
  t->setVisible(true);
  t->setPosition(touchPoint);
}

void Phase12_MagneticBreakFast::ShowHint() {
  HintAnimation* hints = playArea->hintAnimation;
  if (currentTool == 1) {
    hints->RoundHint(bowlPoint, 0);
  } else if (currentTool == 2 || currentTool == 3) {
    // For the magnet this ring is also the drop target, since dragMagnet tests against its
    // bounding box.
    hints->RoundHint(dropPoint, 0);
  } else if (currentTool == 4) {
    const Vec2 from = kit::onScreen(kStirHintFrom), to = kit::onScreen(kStirHintTo);
    hints->TwoWayHintAnimation(0, from.x, from.y, to.x, to.y, -1, 1);
  }
}

// ------------------------------------------------------------------ dragging and dropping

void Phase12_MagneticBreakFast::xtTouchesMoved(TouchSet* touches) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  switch (currentTool) {
    case 1:
      dragBowl();
      break;
    case 2:
      dragFlake();
      break;
    case 3:
      dragMagnet();
      break;
    case 4:
      stir();
      break;
    default:
      break;
  }
}

void Phase12_MagneticBreakFast::dragBowl() {
  playArea->settingPanal->hideSettingPanal();
  tools[0]->setPosition(touchPoint);
  // It is enough that the bowl's box covers the point; placeBowl then snaps its centre there.
  if (tools[0]->getBoundingBox().containsPoint(bowlPoint)) placeBowl();
}

void Phase12_MagneticBreakFast::placeBowl() {
  playArea->hintAnimation->HideRoundHint();
  tools[0]->setPosition(bowlPoint);
  stage = 0;
  CompleteTool();
  placedBowl->setVisible(true);
  playArea->particleSetup->ResetParticle(false, bowlPoint, 0.1f);
  say(kTakeAFlake, 2.0f, 0.5f);
}

void Phase12_MagneticBreakFast::dragFlake() {
  playArea->settingPanal->hideSettingPanal();
  Sprite* flake = tools[1];
  flake->setPosition(touchPoint.x, touchPoint.y + kFlakeAboveFinger * POSY);
  flake->setZOrder(kFlakeCarriedZ);
  // The flake's own box is tested, not the finger. Its centre meets the drop point at 607 when the
  // finger is at 547 in layout units.
  if (flake->getBoundingBox().containsPoint(dropPoint)) dropFlake();
}

// The flake falls into the water, quivers as it lands, then bobs and drifts.
void Phase12_MagneticBreakFast::dropFlake() {
  Sprite* flake = tools[1];
  flake->setPosition(dropPoint);
  flake->setZOrder(kFlakeFloatingZ);
  playArea->hintAnimation->HideRoundHint();
  const float bob = 5 * POSY;
  // In layout units the flake falls from 607 to 357, then springs up to 397, close to the middle
  // of the water at 398.
  flake->runAction(
      Sequence::create({FloatBy::create(1.0f, kit::onScreen(0, -250)),
                        EaseElasticOut::create(FloatBy::create(0.5f, kit::onScreen(0, 40)))}));
  flake->runAction(RotateTo::create(1.0f, 360));
  flake->runAction(HopInPlace::create(0.5f, bob, static_cast<unsigned>(-1)));
  // The wait of 1.5 seconds covers the fall and the spring. Bobbing then lasts until 11.5 seconds
  // and the drift, 30 - 60 + 30 = 0, until 9.5, so both can still be running when the magnet takes
  // over.
  flake->runAction(Sequence::create(
      {DelayTime::create(1.5f), Repeat::create(HopInPlace::create(2.0f, bob, 1), 5)}));
  flake->runAction(Sequence::create(
      {DelayTime::create(1.5f), FloatBy::create(2.0f, kit::onScreen(30, 0)),
       FloatBy::create(4.0f, kit::onScreen(-60, 0)), FloatBy::create(2.0f, kit::onScreen(30, 0))}));
  splash->runAction(Sequence::create(
      {DelayTime::create(1.0f), Show::create(), DelayTime::create(0.1f), Hide::create()}));
  playArea->particleSetup->ResetParticle(false, splash->getPosition(), 1.0f);
  say(kSplashSound, 1.0f, 1.0f);
  // Keeps the rest of this drag from moving the flake and the release from sending it home;
  // MagnetStart ends the wait.
  currentTool = kBusy;
  scheduleOnce(&Self::MagnetStart, kMagnetStartAfter);
}

void Phase12_MagneticBreakFast::dragMagnet() {
  playArea->settingPanal->hideSettingPanal();
  Sprite* magnet = tools[2];
  magnet->setPosition(touchPoint.x, touchPoint.y + kMagnetAboveFinger * POSY);
  magnetPull->setPosition(touchPoint.x, touchPoint.y - kPullBelowCarried * POSY);
  magnetReach->setPosition(touchPoint);
  Sprite* ring = playArea->hintAnimation->getRoundHint();
  if (magnet->getBoundingBox().intersectsRect(ring->getBoundingBox())) placeMagnet();
}

void Phase12_MagneticBreakFast::placeMagnet() {
  Sprite* above = icons[kMagnetAboveBowl];
  above->runAction(Sequence::create({ScaleTo::create(0.1f, 1.1f * POSX, 0.9f * POSY),
                                     ScaleTo::create(0.1f, 0.9f * POSX, 1.1f * POSY),
                                     ScaleTo::create(0.1f, POSX, POSY)}));
  tools[2]->setVisible(false);
  playArea->hintAnimation->HideRoundHint();
  // The hidden magnet keeps its position, so the burst appears where it was let into the ring.
  playArea->particleSetup->ResetParticle(false, tools[2]->getPosition(), 0);
  currentTool = kBusy;
  playArea->closeTool(kIcons[kMagnetIcon].slot);
  // Goes from the 1 left by MagnetStart to 2, the value for which CompleteTool closes the magnet's
  // step.
  ++stage;
  say(kTryAndMoveIt, 1.28f);
  CompleteTool();
}

// Every move that carries the floating flake along under the magnet, over
// the water, counts; enough of them and the flake has shown its iron.
void Phase12_MagneticBreakFast::stir() {
  playArea->settingPanal->hideSettingPanal();
  icons[kMagnetAboveBowl]->setVisible(false);
  Sprite* magnet = tools[3];
  magnet->setVisible(true);
  magnet->setPosition(touchPoint);
  magnetPull->setPosition(touchPoint.x, touchPoint.y - kPullBelowStirring * POSY);
  magnetReach->setPosition(touchPoint);

  Sprite* flake = tools[1];
  const Vec2 reach = magnetReach->getPosition();
  // With the finger at (512, 498) this is (512, 398), the centre of the water. The pull box is
  // centred at 418 and the flake, if touched by it, moves to 398. A quick jump of the finger
  // leaves the flake behind until the magnet comes back for it.
  const Vec2 underMagnet(reach.x, reach.y - kWaterBelowMagnet * POSY);
  if (!magnetReach->getBoundingBox().containsPoint(touchPoint) ||
      !flake->getBoundingBox().intersectsRect(magnetPull->getBoundingBox()) ||
      !waterArea->getBoundingBox().containsPoint(underMagnet))
    return;
  flake->setPosition(touchPoint.x, touchPoint.y - kFlakeBelowMagnet * POSY);
  playArea->hintAnimation->HideRoundHint();
  playArea->hintAnimation->HideHint();
  // The count is kept when the magnet is let go, so moves from several grabs add up. Just the
  // 150th passes this line.
  if (++stirCount != kStirsNeeded) return;

  say(kAttracted, 4.0f);
  // Prevents EndTool from hiding the magnet, which stays in view above the bowl.
  currentTool = kBusy;
  magnet->runAction(MoveTo::create(kReturnTime, dropPoint));
  playArea->particleSetup->ResetParticle(false, kit::onScreen(kStirBurstAt), 0);
  setTouchEnabled(false);
  scheduleOnce(&Self::ViewComplete, kViewCompleteAfter);
}

// ------------------------------------------------------------------ letting go

void Phase12_MagneticBreakFast::xtTouchesEnded(TouchSet* touches) {
  // The result is ignored because a release has to end the drag even when it yields no point.
  kit::touchPoint(touches, &touchPoint);
  playArea->settingPanal->showSettingPanal();
  // Leaves out kNothing and kBusy, the values after a tool has been placed or while one flies
  // home.
  if (currentTool >= 1 && currentTool <= 4) EndTool();
}

// A tool let go before it reached its place flies back to its icon.
void Phase12_MagneticBreakFast::EndTool() {
  HintAnimation* hints = playArea->hintAnimation;
  hints->HideHint();
  hints->HideRoundHint();
  if (currentTool == 2) hints->setScalingEffect(icons[kBoxIcon]);
  Sprite* home = icons[currentTool - 1];
  // The icon reappears after the same 0.3 seconds the tool needs to reach it, so one replaces the
  // other.
  home->runAction(Sequence::create({DelayTime::create(kReturnTime), Show::create()}));
  tool(currentTool)
      ->runAction(
          Sequence::create({MoveTo::create(kReturnTime, home->getPosition()), Hide::create()}));
  currentTool = kBusy;
  scheduleOnce(&Self::SetMove, kReturnTime);
}

// `nextTool` has not changed, so the same icon can be taken again from here on.
void Phase12_MagneticBreakFast::SetMove() {
  AudioEngine::getInstance()->playEffect(kPut, false);
  currentTool = kNothing;
}
