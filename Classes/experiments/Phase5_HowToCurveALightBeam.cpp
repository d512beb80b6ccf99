#include "experiments/Phase5_HowToCurveALightBeam.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/PlayArea.h"

using namespace engine;

Scene* Phase5_HowToCurveALightBeam::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase5_HowToCurveALightBeam::create());
  return s;
}

bool Phase5_HowToCurveALightBeam::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_Phase5_HowToCurveALightBeam");
  playArea = PlayArea::create();
  addChild(playArea);
  return true;
}
