#include "experiments/Phase2_MentosBottle.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* Phase2_MentosBottle::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase2_MentosBottle::create());
  return s;
}

bool Phase2_MentosBottle::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase2_MentosBottle");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
