// An action that plays a sound effect as one step of a sequence and cuts it
// off when its time is up or the action is stopped early.
#pragma once

#include <string>

#include "engine/actions.h"

class SoundAction : public engine::ActionInterval {
 public:
  static SoundAction* create(const std::string& fileName, float duration);
  ~SoundAction() override;

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  // Plays the same sound again: a sound has no backwards.
  virtual SoundAction* reverse() const;
  void update(float t) override;

  virtual const std::string& getFileName() const { return fileName_; }
  virtual unsigned getID() const { return effectId_; }
  virtual bool init(const std::string& fileName, float duration);
  SoundAction* clone() const override;

 private:
  std::string fileName_;
  unsigned effectId_ = 0;
};
