#include "frontend/HelloWorld.h"

using namespace engine;

Scene* HelloWorld::scene() {
  Scene* s = Scene::create();
  s->addChild(HelloWorld::create());
  return s;
}

bool HelloWorld::init() {
  return Layer::init();
}
void HelloWorld::play_title_sound() {}
void HelloWorld::reset_title_sound() {}
void HelloWorld::effects() {}
void HelloWorld::play_light_on() {}
void HelloWorld::warning() {}
void HelloWorld::PlayBtn_Action() {}
void HelloWorld::stopMultiClickSound() {}
void HelloWorld::Multi_Lang() {}
void HelloWorld::ccTouchesBegan(TouchSet*, Event*) {}
void HelloWorld::keyBackClicked() {}
