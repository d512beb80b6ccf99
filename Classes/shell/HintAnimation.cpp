/*
 * Drives two sprites, a hand and a ring, that `init` creates off screen and fully transparent.
 * Each hint method stops the sprite's running actions, sets its place and turn, and starts a new
 * sequence, so the latest call wins. The hide methods stop the actions, park the sprite far away
 * and make it transparent again. `hintRotation` is read at the moment a hint starts, so callers
 * set it beforehand. The scaling effect works on any node passed in and touches neither sprite.
 */
#include "shell/HintAnimation.h"

#include "engine/actions.h"
#include "frame/GameGlobals.h"

using namespace engine;

namespace {
const Vec2 kParked(10000, 100000);
// The hand is drawn this far right of the path so its fingertip follows it.
constexpr float kFingerOffset = 50;

// A 1.5 s blink, run forever by both BlinkHint forms.
Action* blinkForever() {
  // The fade-out ends at opacity 0, so the last 0.2 s are dark and the next round fades in from
  // nothing.
  return RepeatForever::create(Sequence::create({FadeIn::create(0.5f), DelayTime::create(0.5f),
                                                 FadeOut::create(0.3f), DelayTime::create(0.2f)}));
}
}  // namespace

Scene* HintAnimation::scene() {
  Scene* s = Scene::create();
  s->addChild(HintAnimation::create());
  return s;
}

bool HintAnimation::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);

  handHint = Sprite::create("Indication_Hand.png");
  roundHint = Sprite::create("Indication2.png");
  // Hand first, so the ring draws above it.
  for (Sprite* s : {handHint, roundHint}) {
    s->setScale(LAYOUT_SCALE);
    s->setPosition(1000000, 1000000);
    s->setOpacity(0);
    addChild(s, 0);
  }
  return true;
}

void HintAnimation::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2,
                                        int repeatCount, int moveTime) {
  // Shifts both ends alike: with POSX at 1, a path from x 100 to 300 moves the hand from 150 to
  // 350. The two-way and blinking hints use their points unshifted.
  const float off = kFingerOffset * POSX;
  const Vec2 from(x1 + off, y1), to(x2 + off, y2);
  handHint->stopAllActions();
  handHint->setRotation(static_cast<float>(hintRotation));
  handHint->setPosition(from);
  // Runs beside the sequence below with the same delay. An earlier slide may have been stopped
  // while its `Hide` was in force, and fading in alone would not make the hand visible again.
  handHint->runAction(Sequence::create({DelayTime::create(delay), Show::create()}));

  // The jump back to the start takes no time and happens while the hand is hidden, so it is never
  // seen sliding backwards. A move time of 2 gives rounds of 2.2 s.
  auto* slide =
      Sequence::create({MoveTo::create(static_cast<float>(moveTime), to), Hide::create(),
                        MoveTo::create(0, from), DelayTime::create(0.2f), Show::create()});
  // A repeat count of -1 becomes 4294967295 as a 32-bit unsigned number, in practice endless.
  handHint->runAction(
      Sequence::create({DelayTime::create(delay), FadeIn::create(0),
                        Repeat::create(slide, static_cast<unsigned>(repeatCount))}));
}

// One repeat is the way there and back, so a move time of 2 takes 4 s per round. The hand stays
// visible throughout, with no jump or pause.
void HintAnimation::TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2,
                                        int repeatCount, int moveTime) {
  const Vec2 from(x1, y1), to(x2, y2);
  const float t = static_cast<float>(moveTime);
  handHint->stopAllActions();
  handHint->setRotation(static_cast<float>(hintRotation));
  // Opacity is left alone: a hidden hand appears only at the fade-in.
  handHint->setVisible(true);
  handHint->setPosition(from);
  auto* swing = Sequence::create({MoveTo::create(t, to), MoveTo::create(t, from)});
  handHint->runAction(
      Sequence::create({DelayTime::create(delay), FadeIn::create(0),
                        Repeat::create(swing, static_cast<unsigned>(repeatCount))}));
}

void HintAnimation::HideHint() {
  // Has to come first: a blink or slide left running would change the opacity or position set
  // below.
  handHint->stopAllActions();
  handHint->setPosition(kParked);
  handHint->setOpacity(0);
}

void HintAnimation::BlinkHint(Vec2 point) {
  handHint->stopAllActions();
  handHint->setRotation(static_cast<float>(hintRotation));
  handHint->setVisible(true);
  handHint->setPosition(point);
  handHint->runAction(blinkForever());
}

void HintAnimation::BlinkHint(Vec2 point, float delay) {
  // The blink starts at once but stays unseen at scale 0 until the delay.
  handHint->setScale(0);
  // Must precede both `runAction` calls, because the delayed scaling and the blink run side by
  // side and stopping later would cancel them.
  handHint->stopAllActions();
  handHint->runAction(Sequence::create({DelayTime::create(delay), ScaleTo::create(0, POSX, POSY)}));
  handHint->setRotation(static_cast<float>(hintRotation));
  handHint->setVisible(true);
  handHint->setPosition(point);
  // With a delay of 2 s the hand appears 0.5 s into the second 1.5 s round, just as that fade-in
  // completes.
  handHint->runAction(blinkForever());
}

void HintAnimation::RoundHint(Vec2 point, float delay) {
  roundHint->setScale(0);
  roundHint->stopAllActions();
  roundHint->setZOrder(100000);
  // The pulse waits for the ring to appear at 0.8, so it shrinks from there
  // instead of growing out of a dot while the child already drags.
  roundHint->runAction(Sequence::create({DelayTime::create(delay), FadeTo::create(0.01f, 255),
                                         ScaleTo::create(0, 0.8f * LAYOUT_SCALE),
                                         CallFunc::create(this, &HintAnimation::pulseRoundHint)}));
  roundHint->setRotation(static_cast<float>(hintRotation));
  roundHint->setVisible(true);
  roundHint->setPosition(point);
}

// Called at the end of the `RoundHint` sequence, when the ring is already at the large size. It
// shrinks to 0.3 and returns to 0.8 of the layout scale, 1.02 s per round.
void HintAnimation::pulseRoundHint() {
  const float big = 0.8f * LAYOUT_SCALE, small = 0.3f * LAYOUT_SCALE;
  roundHint->runAction(RepeatForever::create(
      Sequence::create({ScaleTo::create(0.5f, small), DelayTime::create(0.01f),
                        ScaleTo::create(0.5f, big), DelayTime::create(0.01f)})));
}

void HintAnimation::HideRoundHint() {
  // Also cancels a ring still waiting out its delay, so `pulseRoundHint` is not called later on a
  // hidden ring.
  roundHint->stopAllActions();
  roundHint->setPosition(kParked);
  roundHint->setOpacity(0);
}

void HintAnimation::setScalingEffect(Node* node) {
  // Drops every action of the node, not only an earlier pulse: a tool still sliding to its place
  // stops where it is. The scale is then reset so that the pulse starts from normal size.
  node->stopAllActions();
  node->setScale(LAYOUT_SCALE);
  node->runAction(RepeatForever::create(Sequence::create(
      {ScaleTo::create(0.3f, 1.1f * LAYOUT_SCALE), ScaleTo::create(0.3f, LAYOUT_SCALE)})));
}

// Stopping can catch the node anywhere up to 1.1 times its size, hence the reset. Other actions on
// the node end too.
void HintAnimation::StopScalingEffect(Node* node) {
  node->stopAllActions();
  node->setScale(LAYOUT_SCALE);
}

// The point is converted to this layer's frame and read through `lastTouch`; an empty set keeps
// the old one.
void HintAnimation::recordTouch(TouchSet* touches) {
  if (Touch* t = touches ? touches->anyObject() : nullptr)
    lastTouch_ = convertToNodeSpace(t->getLocation());
}

void HintAnimation::ccTouchesBegan(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void HintAnimation::ccTouchesMoved(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void HintAnimation::ccTouchesEnded(TouchSet* touches, Event*) {
  recordTouch(touches);
}
