// The eruption that ends the mint gum experiment: the clip comes off, the
// gums drop into the soda, the cap flies off and the foam shoots out.
#include "experiments/Phase2_MentosBottle.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/actions.h"
#include "engine/audio.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;

namespace {

// ------------------------------------------------------------------ the cap's flight
// Ten short legs up and over to the right, turning and fading as it goes.
struct CapLeg {
  Vec2 to;
  float angle;  // NAN: keeps turning as it is
  int opacity;  // -1: unchanged
};
const std::array<CapLeg, 10> kCapFlight = {{
    {{515, 487}, 2, -1},
    {{520, 496}, 5, -1},
    {{528, 512}, 7, -1},
    {{547, 542}, 10, -1},
    {{565, 565}, 12, -1},
    {{580, 581}, 15, 200},
    {{612, 594}, 20, -1},
    {{639, 600}, 25, -1},
    {{672, 595}, NAN, 100},
    {{689, 577}, NAN, 0},
}};
constexpr float kCapLegTime = 0.03f;

constexpr const char* kClipOut = "clip out.mp3";
constexpr const char* kWaitAWhile = "wait for sometime .mp3";
const Vec2 kEruptionBurst(519, 490), kGumsFallTo(513, 252);

}  // namespace

void Phase2_MentosBottle::erupt() {
  AudioEngine* audio = AudioEngine::getInstance();
  playArea->hintAnimation->HideRoundHint();
  narrationEffectId = audio->playEffect(kWaitAWhile, false);
  narrationSelector = kBubblesSelector;
  scheduleOnce(&Phase2_MentosBottle::setAudio, 2.0f);
  effectSelector = kFizzSelector;
  scheduleOnce(&Phase2_MentosBottle::setSFX, 1.0f);
  audio->playEffect(kClipOut, false);
  stepCounter = kErupting;

  // The clip comes off and the gums drop to the bottom.
  clipOnCap->runAction(FadeOut::create(0.5f));
  gumsOnThread->runAction(
      Sequence::create({MoveTo::create(1.0f, kit::onScreen(kGumsFallTo)), FadeOut::create(0)}));
  for (Sprite* s : {threadInBottle, gumsInBottle})
    s->runAction(Sequence::create({DelayTime::create(1.0f), FadeIn::create(0)}));

  // The cap bulges, then flies off.
  std::vector<FiniteTimeAction*> cap = {DelayTime::create(0.3f),
                                        frameAnimation("phase2_bottalCap%d.png", 3, 3, 0.1f),
                                        DelayTime::create(1.0f)};
  for (const CapLeg& leg : kCapFlight) {
    std::vector<FiniteTimeAction*> parts = {MoveTo::create(kCapLegTime, kit::onScreen(leg.to))};
    if (!std::isnan(leg.angle)) parts.push_back(RotateTo::create(kCapLegTime, leg.angle));
    if (leg.opacity >= 0)
      parts.push_back(FadeTo::create(kCapLegTime, static_cast<uint8_t>(leg.opacity)));
    cap.push_back(Spawn::create(parts));
  }
  bottleCap->runAction(Sequence::create(cap));

  // Foam fills the bottle from the top, surges, settles and goes.
  foamColumn->runAction(
      Sequence::create({Spawn::create({ProgressFromTo::create(1.0f, 0, 50), FadeIn::create(1.0f)}),
                        DelayTime::create(3.0f), ProgressFromTo::create(1.0f, 50, 90),
                        DelayTime::create(0.5f), ProgressFromTo::create(1.0f, 90, 50)}));
  foamColumn->runAction(Sequence::create({DelayTime::create(6.0f), FadeOut::create(0.5f)}));

  firstFountain->runAction(Sequence::create(
      {DelayTime::create(1.0f), FadeIn::create(0.5f),
       frameAnimation("Phase2_cokeAnimation%d.png", 2, 15, 0.2f), FadeOut::create(0)}));
  scheduleOnce(&Phase2_MentosBottle::coke_animation, 1.2f);
  sodaLevel->runAction(
      Sequence::create({DelayTime::create(1.3f), ProgressFromTo::create(1.0f, 100, 50)}));

  scheduleOnce(&Phase2_MentosBottle::levelComplete, 12.0f);
  playArea->particleSetup->ResetParticle(false, kit::onScreen(kEruptionBurst), kSmallBurstDelay);
}

// The spray that falls back over the bottle, drawn over everything; when it
// is done, so is the fizz.
void Phase2_MentosBottle::coke_animation() {
  secondFountain->runAction(Sequence::create(
      {DelayTime::create(1.0f), FadeIn::create(0.5f),
       frameAnimation("Phase2_cokeAnimation%d.png", 17, 24, 0.2f), FadeOut::create(0),
       CallFunc::create(this, &Phase2_MentosBottle::stopsound1)}));
}

void Phase2_MentosBottle::levelComplete() {
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, Vec2(0, 0), 0);
}
