#include "frontend/LevelScreen1.h"

using namespace engine;

Scene* LevelScreen1::scene() {
  Scene* s = Scene::create();
  s->addChild(LevelScreen1::create());
  return s;
}

bool LevelScreen1::init() {
  return Layer::init();
}
void LevelScreen1::Selection(Ref*) {}
void LevelScreen1::next_phase() {}
void LevelScreen1::Call_Back() {}
void LevelScreen1::setTouchON() {}
void LevelScreen1::ccTouchesBegan(TouchSet*, Event*) {}
void LevelScreen1::ccTouchesMoved(TouchSet*, Event*) {}
void LevelScreen1::ccTouchesEnded(TouchSet*, Event*) {}
void LevelScreen1::keyBackClicked() {}
