#include "shell/ParticleSetup.h"

#include "engine/audio.h"
#include "engine/particle_system.h"
#include "frame/GameGlobals.h"
#include "shell/ConclusionPopup.h"

using namespace engine;

Scene* ParticleSetup::scene() {
  Scene* s = Scene::create();
  s->addChild(ParticleSetup::create());
  return s;
}

bool ParticleSetup::init() {
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void ParticleSetup::ResetParticle(bool isFinal, Vec2 point, float delay) {
  finalFlag = isFinal ? 1 : 0;
  burstPoint = point;
  // Scheduling the same member again replaces the pending call.
  scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
  AudioEngine* audio = AudioEngine::getInstance();
  if (!finalFlag) {
    audio->playEffect("particle.mp3", false);
    ParticleSystem* burst = ParticleSystem::create("BlueGray_Explosion_Particle.plist");
    if (!burst) return;
    burst->setScale(POSX, POSY);
    burst->setPosition(burstPoint);
    addChild(burst, 10000);
    burst->resetSystem();
    return;
  }

  // The celebration plays whatever the music switch says.
  audio->stopAllEffects();
  audio->stopBackgroundMusic();
  audio->playEffect("particle.mp3", false);
  audio->playBackgroundMusic("Beakerfair 2_Screen 1.mp3", true);
  audio->setBackgroundMusicVolume(0.15f);
  if (ParticleSystem* shower = ParticleSystem::create("FizzbenchFullPrtcl.plist")) {
    shower->setScale(POSX, POSY);
    shower->setPosition(512 * POSX, 768 * POSY);
    addChild(shower, 9990);
    shower->resetSystem();
  }
  scheduleOnce(&ParticleSetup::CallConclusion, 1.0f);
}

void ParticleSetup::CallConclusion() {
  // The instruction popup set isOpenConlusion, so this one is a conclusion.
  // It goes into our parent: above the frame and settings row of a play
  // area, or above the play area when the scene owns this layer.
  ConclusionPopup* popup = ConclusionPopup::create();
  Node* host = getParent() ? getParent() : this;
  host->addChild(popup, kConclusionZ);
  popup->OpenConclusion(0);
}

void ParticleSetup::recordTouch(TouchSet* touches) {
  if (Touch* t = touches ? touches->anyObject() : nullptr)
    lastTouch_ = convertToNodeSpace(t->getLocation());
}

void ParticleSetup::ccTouchesBegan(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void ParticleSetup::ccTouchesMoved(TouchSet* touches, Event*) {
  recordTouch(touches);
}
void ParticleSetup::ccTouchesEnded(TouchSet* touches, Event*) {
  recordTouch(touches);
}
