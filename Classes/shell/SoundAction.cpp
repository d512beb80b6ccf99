/*
 * Ties one sound effect to an action's running time: starting the action plays the file and keeps
 * the effect's id, which stop uses to end that same sound.
 */
#include "shell/SoundAction.h"

#include "engine/audio.h"

using namespace engine;

SoundAction* SoundAction::create(const std::string& fileName, float duration) {
  return createWithInit<SoundAction>(fileName, duration);
}

SoundAction::~SoundAction() = default;

bool SoundAction::init(const std::string& fileName, float duration) {
  initWithDuration(duration);
  fileName_ = fileName;
  return true;
}

void SoundAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  effectId_ = AudioEngine::getInstance()->playEffect(fileName_, false);
}

void SoundAction::stop() {
  ActionInterval::stop();
  // Whether its time ran out or the node's actions were stopped, the sound
  // ends with the action.
  if (effectId_) AudioEngine::getInstance()->stopEffect(effectId_);
}

// Nothing to do per frame: the sound plays by itself while the base class counts the time.
void SoundAction::update(float) {}

SoundAction* SoundAction::reverse() const {
  return create(fileName_, duration_);
}
SoundAction* SoundAction::clone() const {
  return create(fileName_, duration_);
}
