// The extinguisher experiment's touches: what a touch picks up, how the
// carried tool follows the finger and where it drops, what a tool let go
// off target does, and what each good drop sets going.
#include "engine/actions.h"
#include "engine/audio.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher.h"
#include "experiments/Phase8_HowtoMakeaFireExtinguisher_Tables.h"
#include "frame/GameGlobals.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"
#include "shell/SoundAction.h"

using namespace engine;
using namespace phase8;

using Self = Phase8_HowtoMakeaFireExtinguisher;

namespace {

using kit::holds;

// Scales a layout-space corner and size to the screen. The drag methods use it for drop targets a
// few units across, so the carried sprite's bounding box has to reach almost one exact point.
Rect box(Vec2 corner, float w, float h) {
  return kit::onScreen(Rect(corner.x, corner.y, w, h));
}

void playEffect(const char* file) {
  AudioEngine::getInstance()->playEffect(file, false);
}

// The wide-screen profile moves a few carried tools by other offsets.
Vec2 offsetBy(Vec2 p, Vec2 normal, Vec2 wide) {
  // Both offsets are in layout units and are scaled here, while p is already in screen units.
  // Passing a scaled offset would apply POSX and POSY twice.
  const Vec2 d = isIphone5 ? wide : normal;
  return {p.x + d.x * POSX, p.y + d.y * POSY};
}

}  // namespace

// ------------------------------------------------------------------ picking up

void Phase8_HowtoMakeaFireExtinguisher::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  // Up to kLastCandleStep a touch can take nothing but a candle panel: a miss returns instead of
  // falling through to the later tools.
  if (stepCounter <= kLastCandleStep) {
    for (int i = 0; i < kCandleCount; ++i)
      if (holds(panels[i], touchPoint) && panels[i]->getOpacity() > kDimmed) return pickCandle(i);
    return;
  }
  pickUpFromStepFour();
}

// One movingCandle stands in for whichever panel was taken, so the panel is hidden while it is
// carried. The index survives as dragMode - kCandle0, which dragCandle and returnTool use to find
// the panel again.
void Phase8_HowtoMakeaFireExtinguisher::pickCandle(int i) {
  playEffect(kTap);
  panels[i]->stopAllActions();
  movingCandle->setVisible(true);
  panels[i]->setVisible(false);
  // The ring is more than a hint: dragCandle tests the candle's box against it, so it also marks
  // where the drop counts.
  playArea->hintAnimation->RoundHint(kit::onScreen(kCandles[i].place), kRingAfter);
  dragMode = kCandle0 + i;
  candleSlot = kPanels[i].slot;
}

// From the lighter on, the tools are tried in a fixed order; the first that
// holds the touch wins.
bool Phase8_HowtoMakeaFireExtinguisher::pickUpFromStepFour() {
  HintAnimation* hints = playArea->hintAnimation;
  Sprite* lighterPanel = panels[kLighterPanel];
  if (holds(lighterPanel, touchPoint) && lighterPanel->getOpacity() > kDimmed) {
    playEffect(kTap);
    lighterPanel->stopAllActions();
    dragMode = kLighterToTable;
    hints->RoundHint(kit::onScreen(kLighterRows[0].ring), kRingAfter);
    return true;
  }
  // At index 0 the lighter answers a tap: the candle is lit at once and no drag mode is set here.
  if (holds(lighter, touchPoint) && lightingIndex == 0 && lighter->getTag() == 1) {
    lightCandleThree();
    return true;
  }
  if (holds(lighter, touchPoint) && lightingIndex >= 1 && lightingIndex <= 3) {
    playEffect(kTap);
    lighter->stopAllActions();
    // The index picks both the mode and the table row. With lightingIndex 2 the mode becomes
    // kLighterToTable + 2, and dragLighter gets row 2 back by subtraction.
    dragMode = kLighterToTable + lightingIndex;
    hints->RoundHint(kit::onScreen(kLighterRows[lightingIndex].ring), kRingAfter);
    // Cleared after the two reads above. At -1 neither table-lighter branch matches, so the
    // lighter can't be taken twice; returnTool restores the index if the drag fails.
    lightingIndex = -1;
    return true;
  }
  Sprite* jarPanel = panels[kJarPanel];
  if (holds(jarPanel, touchPoint) && jarPanel->getTag() == 1) {
    playEffect(kTap);
    dragMode = kJar;
    jarPanel->stopAllActions();
    jarPanel->setVisible(false);
    carriedJar->setScale(LAYOUT_SCALE);
    carriedJar->setVisible(true);
    hints->RoundHint(kit::onScreen(kJarRing), kRingAfter);
    return true;
  }
  Sprite* sodaPanel = panels[kBakingSodaPanel];
  // A spoon tagged 1 is waiting for its second trip, so the box must not start the first one
  // again.
  if (holds(sodaPanel, touchPoint) && sodaPanel->getOpacity() > kDimmed && spoon->getTag() != 1) {
    playEffect(kTap);
    dragMode = kFirstSpoonful;
    sodaPanel->stopAllActions();
    // Only the box changes on pick-up. The spoon and its powder appear in dragSpoon, once the
    // finger is high enough.
    sodaPanel->setTexture(kBakingSodaOpened);
    hints->RoundHint(kit::onScreen(kOverJar), kRingAfter);
    return true;
  }
  // Unlike the other branches, this one also requires that no drag is under way.
  if (holds(spoon, touchPoint) && spoon->getTag() == 1 && dragMode == kNoDrag) {
    playEffect(kTap);
    dragMode = kSecondSpoonful;
    spoon->stopAllActions();
    hints->RoundHint(kit::onScreen(kSpoonToBoxRing), kRingAfter);
    return true;
  }
  Sprite* vinegarPanel = panels[kVinegarPanel];
  if (holds(vinegarPanel, touchPoint) && vinegarPanel->getOpacity() > kDimmed) {
    playEffect(kTap);
    dragMode = kVinegar;
    vinegarPanel->stopAllActions();
    hints->RoundHint(kit::onScreen(kVinegarRing), kRingAfter);
    return true;
  }
  const int jugTag = gasJug->getTag();
  if (holds(gasJug, touchPoint) && jugTag >= 1 && jugTag <= 4) {
    playEffect(kTap);
    gasJug->stopAllActions();
    // Tags 1 to 4 map to rows 0 to 3: tag 3 gives kJugToCandle3 + 2 and row 2. The tag then goes
    // to -1, which fails the range test above until returnTool puts it back.
    dragMode = kJugToCandle3 + jugTag - 1;
    gasJug->setTag(-1);
    hints->RoundHint(kit::onScreen(kJugRows[jugTag - 1].ring), kRingAfter);
    return true;
  }
  return false;
}

// ------------------------------------------------------------------ dragging
// Moves read the touch where the window puts it, without the wide-screen
// correction the other touches get.

void Phase8_HowtoMakeaFireExtinguisher::ccTouchesMoved(TouchSet* touches, Event*) {
  Touch* t = touches ? touches->anyObject() : nullptr;
  if (!t) return;
  const Vec2 raw = t->getLocation();
  Sprite* ring = playArea->hintAnimation->getRoundHint();
  // The candle, lighter and jug modes are each tested as four consecutive values, so their order
  // in the enum matters here and in returnTool.
  if (dragMode >= kCandle0 && dragMode <= kCandle0 + 3) {
    dragCandle(raw);
  } else if (dragMode >= kLighterToTable && dragMode <= kLighterToTable + 3) {
    dragLighter(raw);
  } else if (dragMode == kJar) {
    // With the finger this low the move is ignored and the jar stays where it last was. The other
    // tools have similar floors at their own heights.
    if (raw.y <= 150 * POSY) return;
    playArea->settingPanal->hideSettingPanal();
    carriedJar->setPosition(raw.x, raw.y + 70 * POSY);
    carriedJar->setZOrder(150);
    // A drop counts as soon as the boxes meet, with the finger still down. ccTouchesEnded sends
    // back the tool of any mode but kNoDrag, so a finished drop must not leave its drag mode set.
    if (carriedJar->getBoundingBox().intersectsRect(ring->getBoundingBox())) placeJar();
  } else if (dragMode == kFirstSpoonful || dragMode == kSecondSpoonful) {
    dragSpoon(raw);
  } else if (dragMode == kVinegar) {
    if (raw.y <= 110 * POSY) return;
    playArea->settingPanal->hideSettingPanal();
    Sprite* bottle = panels[kVinegarPanel];
    bottle->setPosition(offsetBy(raw, {0, 70}, {20, 70}));
    bottle->setZOrder(155);
    if (bottle->getBoundingBox().intersectsRect(ring->getBoundingBox())) pourVinegar();
  } else if (dragMode >= kJugToCandle3 && dragMode <= kJugToCandle3 + 3) {
    dragJug(raw);
  }
}

void Phase8_HowtoMakeaFireExtinguisher::dragCandle(Vec2 raw) {
  if (raw.y <= 130 * POSY) return;
  playArea->settingPanal->hideSettingPanal();
  const int i = dragMode - kCandle0;
  movingCandle->setVisible(true);
  // raw lacks the wide-screen correction, so I5_Width is taken off x here. The candle rides 70
  // layout units above the finger.
  movingCandle->setPosition(raw.x - static_cast<float>(I5_Width), raw.y + 70 * POSY);
  panels[i]->setVisible(false);
  panels[i]->setZOrder(150);
  Sprite* ring = playArea->hintAnimation->getRoundHint();
  if (movingCandle->getBoundingBox().intersectsRect(ring->getBoundingBox())) placeCandle(i);
}

void Phase8_HowtoMakeaFireExtinguisher::dragLighter(Vec2 raw) {
  if (raw.y <= 150 * POSY) return;
  playArea->settingPanal->hideSettingPanal();
  const int row = dragMode - kLighterToTable;
  lighter->setVisible(true);
  lighter->setZOrder(150);
  lighter->setPosition(offsetBy(raw, {-40, -100}, {-140, -140}));
  // Only the first trip starts from the side panel; on later rows the lighter already lies on the
  // table.
  if (dragMode == kLighterToTable) {
    panels[kLighterPanel]->setVisible(false);
    panels[kLighterPanel]->setZOrder(150);
  }
  // The target is a 15 by 2 box at the row's wick, not the ring, so touching the ring alone does
  // nothing.
  if (!lighter->getBoundingBox().intersectsRect(box(kLighterRows[row].wick, 15, 2))) return;
  if (dragMode == kLighterToTable)
    placeLighterOnTable();
  else
    lightCandleByDrag(dragMode);
}

void Phase8_HowtoMakeaFireExtinguisher::dragSpoon(Vec2 raw) {
  if (raw.y < 110 * POSY) return;
  playArea->settingPanal->hideSettingPanal();
  const Rect overJar = box(kOverJar, 2, 2);
  if (dragMode == kFirstSpoonful) {
    spoon->setVisible(true);
    spoonfuls[0]->setVisible(true);
    spoon->setZOrder(150);
    spoonfuls[0]->setZOrder(150);
    // The powder keeps a fixed place by the spoon in both profiles: -180 against -80, or -220
    // against -120, is 100 units left, and -70 against -20 is 50 lower. Change the offsets
    // together.
    spoon->setPosition(offsetBy(raw, {-80, -20}, {-120, -20}));
    spoonfuls[0]->setPosition(offsetBy(raw, {-180, -70}, {-220, -70}));
    if (spoon->getBoundingBox().intersectsRect(overJar)) placeFirstSpoonful();
    return;
  }
  // The second trip has two legs, told apart by whether this powder is visible: hidden, the spoon
  // must reach the box; visible, it must reach the jar.
  Sprite* second = spoonfuls[1];
  spoon->setPosition(raw.x - 80 * POSX, raw.y - 20 * POSY);
  spoon->setZOrder(155);
  const Vec2 soda(raw.x - 180 * POSX, raw.y - 70 * POSY);
  if (second->isVisible()) {
    second->setPosition(soda);
    second->setZOrder(155);
  }
  if (spoon->getBoundingBox().intersectsRect(box(kAtBox, 2, 2)) && !second->isVisible()) {
    // Placed before filling, because the block above moves the powder only when it is already
    // visible.
    second->setPosition(soda);
    second->setZOrder(155);
    fillSpoonAtBox();
  } else if (second->isVisible() && second->getTag() != 2 &&
             spoon->getBoundingBox().intersectsRect(overJar)) {
    // Reached only with powder on the spoon and a tag other than 2.
    placeSecondSpoonful();
  }
}

void Phase8_HowtoMakeaFireExtinguisher::dragJug(Vec2 raw) {
  // The floor is measured at the jug, which rides 70 units above the finger, so the finger itself
  // has to be above 40.
  if (raw.y + 70 * POSY <= 110 * POSY) return;
  playArea->settingPanal->hideSettingPanal();
  const int row = dragMode - kJugToCandle3;
  gasJug->setPosition(raw.x, raw.y + 70 * POSY);
  // Row 0 is dropped on the ring; the later rows use a 10 by 5 box at the candle's flame.
  const Rect target = row == 0 ? playArea->hintAnimation->getRoundHint()->getBoundingBox()
                               : box(kJugRows[row].flameBox, 10, 5);
  if (gasJug->getBoundingBox().intersectsRect(target)) putOutCandle(dragMode);
}

// ------------------------------------------------------------------ letting go

void Phase8_HowtoMakeaFireExtinguisher::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  playArea->settingPanal->showSettingPanal();
  if (dragMode == kNoDrag) return;
  // Must run before dragMode is cleared, since the mode is all that tells returnTool which tool to
  // put back and where.
  returnTool();
  playArea->hintAnimation->HideRoundHint();
  dragMode = kNoDrag;
}

// A tool let go off target goes back to where it was taken, ready to be
// taken again.
void Phase8_HowtoMakeaFireExtinguisher::returnTool() {
  const int mode = dragMode;
  if (mode >= kCandle0 && mode <= kCandle0 + 3) {
    const int i = mode - kCandle0;
    // A zero-length move puts the candle back at its panel's point and then hides it, while the
    // panel reappears at once.
    movingCandle->runAction(
        Sequence::create({EaseBackOut::create(MoveTo::create(0, points[i])), Hide::create()}));
    panels[i]->setVisible(true);
    startPulse(panels[i]);
    putSoundAfter(0.2f);
  } else if (mode == kLighterToTable) {
    lighter->runAction(Sequence::create(
        {EaseBackOut::create(MoveTo::create(0.2f, points[kLighterPanel])), Hide::create()}));
    // The panel waits out the lighter's 0.2 second slide, so the two are not both seen at the
    // panel's place. Its pulse starts once it is shown.
    panels[kLighterPanel]->runAction(
        Sequence::create({DelayTime::create(0.2f), Show::create(),
                          CallFuncN::create([](Node* n) { startPulse(n); })}));
    putSoundAfter(0.2f);
  } else if (mode <= kLighterToTable + 3) {
    // Candles and the first lighter trip were handled above, so row is 1 to 3 here. The lighter
    // stays visible and slides to that row's resting place.
    const int row = mode - kLighterToTable;
    lighter->runAction(
        EaseBackOut::create(MoveTo::create(0.2f, kit::onScreen(kLighterRows[row].returnTo))));
    startPulse(lighter);
    // Undoes the -1 set at pick-up; without it the lighter could not be taken again for this row.
    lightingIndex = row;
    putSoundAfter(0.2f);
  } else if (mode == kJar) {
    carriedJar->runAction(Sequence::create(
        {EaseBackOut::create(MoveTo::create(0, points[kJarPanel])), Hide::create()}));
    panels[kJarPanel]->setVisible(true);
    startPulse(panels[kJarPanel]);
    putSoundAfter(0.2f);
  } else if (mode == kFirstSpoonful) {
    for (Sprite* s : {spoon, spoonfuls[0]}) {
      s->setVisible(false);
      s->setPosition(kit::onScreen(kAtBox));
    }
    panels[kBakingSodaPanel]->setTexture(kBakingSodaClosed);
    startPulse(panels[kBakingSodaPanel]);
    putSoundAfter(0.05f);
  } else if (mode == kSecondSpoonful) {
    spoon->setPosition(spoonRest());
    startPulse(spoon);
    // A spoon let go after filling loses its powder, so the next try has to visit the box again.
    // An empty spoon just returns to its rest.
    if (spoonfuls[1]->isVisible()) {
      spoonfuls[1]->setVisible(false);
      spoonfuls[1]->setPosition(kit::onScreen(kAtBox));
      panels[kBakingSodaPanel]->setTexture(kBakingSodaOpened);
    }
    putSoundAfter(0.05f);
  } else if (mode == kVinegar) {
    panels[kVinegarPanel]->setPosition(points[kVinegarPanel]);
    startPulse(panels[kVinegarPanel]);
    putSoundAfter(0.05f);
  } else {
    // This branch takes every mode not matched above, so a new drag mode needs its own branch
    // before it or it would index kJugRows out of range.
    const JugRow& row = kJugRows[mode - kJugToCandle3];
    gasJug->setPosition(row.returnToJarSpot ? withPos(row.returnTo.x, row.returnTo.y)
                                            : kit::onScreen(row.returnTo));
    // Reverses the pick-up mapping: kJugToCandle3 + 2 restores tag 3, which makes the jug takeable
    // again for the same candle.
    gasJug->setTag(mode - kJugToCandle3 + 1);
    startPulse(gasJug);
    putSoundAfter(0.01f);
  }
}
