#include "frontend/LanguageSelection.h"

using namespace engine;

Scene* LanguageSelection::scene() {
  Scene* s = Scene::create();
  s->addChild(LanguageSelection::create());
  return s;
}

bool LanguageSelection::init() {
  return Layer::init();
}
void LanguageSelection::Button_TouchMethod(Ref*) {}
void LanguageSelection::ccTouchesBegan(TouchSet*, Event*) {}
void LanguageSelection::ccTouchesMoved(TouchSet*, Event*) {}
void LanguageSelection::ccTouchesEnded(TouchSet*, Event*) {}
