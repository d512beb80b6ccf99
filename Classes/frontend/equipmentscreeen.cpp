#include "frontend/equipmentscreeen.h"

using namespace engine;

Scene* equipmentscreeen::scene() {
  Scene* s = Scene::create();
  s->addChild(equipmentscreeen::create());
  return s;
}

bool equipmentscreeen::init() {
  return Layer::init();
}
void equipmentscreeen::ccTouchesBegan(TouchSet*, Event*) {}
void equipmentscreeen::keyBackClicked() {}
