#include "experiments/Phase6_HowtoCleanaCopperPan.h"

#include <array>
#include <cstdio>

#include "engine/actions.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/demoClass.h"
#include "shell/ExperimentKit.h"
#include "shell/HintAnimation.h"
#include "shell/ParticleSetup.h"
#include "shell/PlayArea.h"
#include "shell/SettingPanal.h"

using namespace engine;

using Copper = Phase6_HowtoCleanaCopperPan;

namespace {

// ------------------------------------------------------------------ anchor points
// Where each tool waits in its drawer (layout canvas), the drawer, and from
// which side it slides in.
struct Anchor {
  Copper::Part button;
  Vec2 at;
  unsigned slot;
  float slideFrom;  // x offset of the slide-in start
};

const std::array<Anchor, 6> kAnchors = {{
    {Copper::kDishButton, {140, 525}, 1, -100},      // P0
    {Copper::kSaltBowl, {130, 350}, 2, -100},        // P1
    {Copper::kWaterButton, {130, 170}, 3, -100},     // P2
    {Copper::kVinegarButton, {885, 550}, 6, +100},   // P3
    {Copper::kSpongeButton, {885, 325}, 7, +100},    // P4
    {Copper::kPaperBoxButton, {885, 140}, 8, +100},  // P5
}};
enum Point { P0, P1, P2, P3, P4, P5 };

// ------------------------------------------------------------------ sprites
// Every sprite in the order it is made, all children of the play area.
// `point` names an anchor point, or -1 for the position given.
constexpr int kDefaultZ = 0;
struct SpriteRow {
  Copper::Part part;
  const char* image;
  int point;
  Vec2 at;
  float scale;  // 1 the layout scale, 0 hidden by scale
  int z;
  bool hidden;
  uint8_t opacity;
};

// clang-format off
const std::array<SpriteRow, Copper::kPartCount> kSprites = {{
    // part                      image                                        point at          scale z        hidden opacity
    {Copper::kDishButton,     "phase6_button_dish.png",                       P0, {},           1, kDefaultZ, false, 150},
    {Copper::kSaltBowl,       "phase6Salt_Bowle.png",                         P1, {},           1, 150,       false, 150},
    {Copper::kWaterButton,    "phase6_button_water.png",                      P2, {},           1, kDefaultZ, false, 150},
    {Copper::kVinegarButton,  "phase6_button_vinegar.png",                    P3, {},           1, kDefaultZ, false, 150},
    {Copper::kSpongeButton,   "phase6_button_spounge.png",                    P4, {},           1, kDefaultZ, false, 150},
    {Copper::kPaperBoxButton, "phase6_button_paper_box.png",                  P5, {},           1, kDefaultZ, false, 150},
    {Copper::kHandWithDish,   "phase6_hand_dish.png",                         P0, {},           1, kDefaultZ, true,  255},
    {Copper::kVinegarBottle,  "phase6_vinager1.png",                          -1, {130, 170},   1, kDefaultZ, true,  255},
    {Copper::kMovingSponge,   "phase6_movespounge.png",                       -1, {885, 550},   1, kDefaultZ, true,  255},
    {Copper::kHandWithWater,  "phase6_hand_water.png",                        -1, {130, 170},   1, kDefaultZ, true,  255},
    {Copper::kPaper,          "phase6_paper.png",                             P5, {},           1, 150,       true,  255},
    {Copper::kCleanDish,      "phase6_dish.png",                              -1, {521, 285},   0, 50,        true,  255},
    {Copper::kSaltedDish,     "phase6_dish2salt.png",                         -1, {521, 285},   1, 50,        true,  255},
    {Copper::kDirtyDish,      "phase6_dish1dirt.png",                         -1, {521, 285},   1, 50,        true,  255},
    {Copper::kVinegarLayer,   "phase6_dish3vinager.png",                      -1, {524, 284},   1, 50,        true,  255},
    {Copper::kMixLayerA,      "phase6_dish4vinager-with-salt-mix.png",        -1, {524, 284},   1, 150,       true,  15},
    {Copper::kWaterLayer,     "phase6_dish5water.png",                        -1, {521, 230},   0, 150,       true,  255},
    {Copper::kMixLayerB,      "phase6_dish4vinager-with-salt-mix.png",        -1, {524, 284},   1, 150,       true,  15},
    {Copper::kWetMixLayer,    "phase6_dish6water_salt_vinager_mix.png",       -1, {524, 284},   1, 150,       true,  15},
    {Copper::kSpoon,          "phase6_Spoon.png",                             -1, {205, 400},   0, 50,        false, 255},
    {Copper::kSpoonSalt1,     "Salt_For_Spoon.png",                           -1, {205, 400},   0, 55,        false, 255},
    {Copper::kSpoonSalt2,     "Salt_For_Spoon.png",                           -1, {205, 400},   0, 55,        false, 255},
    {Copper::kVinegarStream,  "phase6_flow1.png",                             -1, {566, 320},   0, 150,       false, 255},
    {Copper::kWaterStream,    "phase6_water_flow1.png",                       -1, {540, 290},   0, 150,       false, 255},
    {Copper::kFingerMarker,   "phase6_dumy.png",                              -1, {0, 0},       1, kDefaultZ, false, 255},
}};
// clang-format on

// ------------------------------------------------------------------ frame animations
struct FrameAnimation {
  const char* pattern;
  int frames;
  float delay;
};
const FrameAnimation kSaltPouring = {"phase6_Salt_Flow_ANimation_%d.png", 3, 0.2f};
const FrameAnimation kBottleTipping = {"phase6_vinager%d.png", 6, 0.35f};
const FrameAnimation kVinegarFlow = {"phase6_flow%d.png", 3, 0.35f};
const FrameAnimation kJugTipping = {"phase6_water%d.png", 5, 0.35f};
const FrameAnimation kWaterFlow = {"phase6_water_flow%d.png", 3, 0.2f};

Animate* animate(const FrameAnimation& a) {
  Animation* frames = Animation::create();
  for (int i = 1; i <= a.frames; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, a.pattern, i);
    frames->addSpriteFrameWithFileName(name);
  }
  frames->setDelayPerUnit(a.delay);
  return Animate::create(frames);
}

// ------------------------------------------------------------------ dragging
// What each drag mode carries, where it floats from the finger, how low it
// may go and what it has to meet to count.
enum class Drop { kRing, kDishMiddle, kNapkinSpot };
enum class Away { kNothing, kHide, kShrink, kShrinkAndHide };  // the drawer button meanwhile
constexpr Copper::Part kNoPart = Copper::kPartCount;

struct Drag {
  Copper::Part carried;
  int carriedZ;
  Copper::Part alsoCarried;
  int alsoZ;
  Vec2 offset;      // from the finger, layout canvas
  float lowest;     // the lowest y it follows to
  bool toolLowest;  // the limit is on the carried tool's y, not the finger's
  Copper::Part button;
  Away away;
  Drop drop;
};

// clang-format off
const std::array<Drag, 9> kDrags = {{
    {kNoPart, 0, kNoPart, 0, {}, 0, false, kNoPart, Away::kNothing, Drop::kRing},
    // carried                   z     also carried          z    offset      lowest  tool   button                   meanwhile              drop
    {Copper::kHandWithDish,   1300, kNoPart,              0,  {0, 70},    110, true,  Copper::kDishButton,     Away::kHide,           Drop::kRing},
    {Copper::kSpoon,          70,   Copper::kSpoonSalt1,  70, {-100, 0},  90,  false, kNoPart,                 Away::kNothing,        Drop::kRing},
    {Copper::kSpoon,          70,   Copper::kSpoonSalt2,  75, {-100, 0},  90,  false, kNoPart,                 Away::kNothing,        Drop::kRing},
    {Copper::kVinegarBottle,  150,  kNoPart,              0,  {0, 70},    90,  true,  Copper::kVinegarButton,  Away::kShrink,         Drop::kRing},
    {Copper::kMovingSponge,   150,  kNoPart,              0,  {0, 50},    100, false, Copper::kSpongeButton,   Away::kShrinkAndHide,  Drop::kDishMiddle},
    {Copper::kHandWithWater,  150,  kNoPart,              0,  {0, 70},    90,  false, Copper::kWaterButton,    Away::kShrink,         Drop::kRing},
    {Copper::kMovingSponge,   150,  kNoPart,              0,  {0, 50},    90,  false, Copper::kSpongeButton,   Away::kShrink,         Drop::kDishMiddle},
    {Copper::kPaper,          150,  kNoPart,              0,  {0, 100},   90,  false, kNoPart,                 Away::kNothing,        Drop::kNapkinSpot},
}};
// clang-format on

// Where a tool let go off target slides back to, and the button that
// comes back in its drawer. The spoonfuls go back to the salt bowl instead.
struct Return {
  Point to;
  Copper::Part button;
  bool stopsRubSound;
  bool offerAgain;
};
const std::array<Return, 9> kReturns = {{
    {P0, kNoPart, false, false},
    {P0, Copper::kDishButton, false, false},
    {P1, Copper::kSaltBowl, false, false},
    {P1, Copper::kSaltBowl, false, false},
    {P3, Copper::kVinegarButton, false, false},
    {P4, Copper::kSpongeButton, true, false},
    {P2, Copper::kWaterButton, false, false},
    {P4, Copper::kSpongeButton, true, false},
    {P5, Copper::kPaperBoxButton, true, true},
}};

const Rect kDishMiddle(530, 315, 2, 2);
const Rect kNapkinSpot(520, 320, 10, 10);
const Size kNapkinPatch(50, 50);
const Vec2 kSpoonRest(205, 400);

// ------------------------------------------------------------------ narration
struct Narration {
  const char* file;
  bool kept;  // stored as the narration effect id, so the next one stops it
};
const std::array<Narration, 10> kNarrations = {{
    {nullptr, false},
    {"take a copper dish .mp3", true},
    {"salt pour.mp3", false},
    {"take some salt .mp3", false},
    {"repeat the process.mp3", false},
    {"take vinager .mp3", false},
    {"vinegar pour in plate.mp3", true},
    {"water pour in plate.mp3", true},
    {"you'll obseve that the dirty copper dish is completely clean now .mp3", true},
    {"pour some vinegar in the copper dish .mp3", true},
}};
constexpr int kCleanNowNarration = 8;
constexpr float kCleanNowReadFor = 7;

const char* kWelcome = "let's do an interesting science experiment.mp3";
const char* kTakeSponge = "take a sponge .mp3";
const char* kTakeWater = "take water .mp3";
const char* kRubAgain = "take sponge and rub it over again .mp3";
const char* kTakeNapkin = "take a paper napkin.mp3";
const char* kTap = "tap button.mp3";
const char* kPut = "put.mp3";
const char* kScoop = "salt scoop.mp3";
const char* kSpongeRub = "sponge.mp3";
const char* kTissueRub = "tissue rub.mp3";

// ------------------------------------------------------------------ cleaning
constexpr int kCountedMoves = 5;  // moves on the spot per cleaning increment
constexpr int kSoaked = 240;      // a mix layer this opaque has soaked through
constexpr int kWipePassesPerNapkin = 3;
constexpr float kSpongeSoundEvery = 0.55f, kTissueSoundEvery = 0.2f;

constexpr float kPulseFactor = 0.9f, kPulseHalf = 0.5f;
constexpr float kReturnTime = 0.2f;

// Scale-to actions on the layout canvas: (1, 1) is POSX by POSY.
ScaleTo* scaleTo(float t, float sx, float sy) {
  return ScaleTo::create(t, sx * POSX, sy * POSY);
}
ScaleTo* scaleTo(float t, float s) {
  return scaleTo(t, s, s);
}

// Opacities wrap like the 8-bit values they are.
uint8_t wrapped(int v) {
  return static_cast<uint8_t>(v);
}

}  // namespace

Scene* Phase6_HowtoCleanaCopperPan::scene() {
  Scene* s = Scene::create();
  s->addChild(Phase6_HowtoCleanaCopperPan::create());
  return s;
}

bool Phase6_HowtoCleanaCopperPan::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  setTouchEnabled(false);

  playArea = PlayArea::create();
  addChild(playArea, 50);
  GoogleAnalytics::sendScreen("Fizzbench_Phase6_HowtoCleanaCopperPan");

  for (size_t i = 0; i < kAnchors.size(); ++i) points[i] = kit::onScreen(kAnchors[i].at);
  createSprites();

  narrationSelector = 1;
  stepCounter = 1;
  AudioEngine::getInstance()->playEffect(kWelcome, false);
  scheduleOnce(&Copper::setTouches, 2.5f);
  scheduleOnce(&Copper::nextTool, 2.5f);
  scheduleOnce(&Copper::sound_Playing, 2.5f);

  if (isIphone5) setPositionX(getPositionX() + static_cast<float>(I5_Width));
  return true;
}

void Phase6_HowtoCleanaCopperPan::createSprites() {
  for (const SpriteRow& row : kSprites) {
    Sprite* s = Sprite::create(row.image);
    s->setPosition(row.point >= 0 ? points[row.point] : kit::onScreen(row.at));
    s->setScale(row.scale * LAYOUT_SCALE);
    s->setVisible(!row.hidden);
    s->setTag(0);
    playArea->addChild(s, row.z);
    sprites[row.part] = s;

    for (const Anchor& a : kAnchors)
      if (a.button == row.part) offerTool(a.button, row.point, Vec2(a.slideFrom, 0), a.slot);
    s->setOpacity(row.opacity);
  }
  sprites[kSaltBowl]->setZOrder(1200);

  // The bowl's shadow and its label, in the bowl's own units.
  Sprite* shadow = Sprite::create("phase6_Salt_Bowl_Sedow.png");
  shadow->setPosition(40, 60);
  sprites[kSaltBowl]->addChild(shadow, -1);
  Sprite* label = Sprite::create("phase6_salt_BowlSalt_Tag.png");
  label->setPosition(25, 40);
  sprites[kSaltBowl]->addChild(label, 1);

  // The napkin picks up the dirt it wipes off.
  dirt = Sprite::create("phase6_dirt.png");
  dirt->setPosition(92, 90);
  dirt->setOpacity(0);
  sprites[kPaper]->addChild(dirt, 10);
}

void Phase6_HowtoCleanaCopperPan::offerTool(Part button, int point, Vec2 slideFrom, unsigned slot) {
  playArea->setTool(sprites[button], points[point] + kit::onScreen(slideFrom), points[point], slot);
}

void Phase6_HowtoCleanaCopperPan::pulse(Part p) {
  sprites[p]->runAction(kit::pulse(kPulseFactor, kPulseHalf));
}

// A button whose tool came back reappears in its drawer a moment later and
// pulses again: "take me".
void Phase6_HowtoCleanaCopperPan::showAndPulseLater(Part button, bool offerAgain) {
  Sprite* b = sprites[button];
  // A button that was never put away still pulses; one pulse is enough.
  b->stopAllActions();
  b->runAction(Sequence::create(
      {DelayTime::create(kReturnTime), Show::create(), CallFunc::create([this, button, offerAgain] {
         if (offerAgain) {
           const Anchor& a = kAnchors[P5];
           offerTool(button, P5, Vec2(a.slideFrom, 0), a.slot);
         }
         pulse(button);
       })}));
}

void Phase6_HowtoCleanaCopperPan::speak(const char* file) {
  AudioEngine::getInstance()->playEffect(file, false);
}

void Phase6_HowtoCleanaCopperPan::burst(Vec2 canvasPoint, float delay) {
  playArea->particleSetup->ResetParticle(false, kit::onScreen(canvasPoint), delay);
}

void Phase6_HowtoCleanaCopperPan::fade(Part p, int by) {
  sprites[p]->setOpacity(wrapped(sprites[p]->getOpacity() + by));
}

// ------------------------------------------------------------------ cues and sounds

void Phase6_HowtoCleanaCopperPan::setTouches() {
  setTouchEnabled(true);
}

void Phase6_HowtoCleanaCopperPan::sound_Playing() {
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  const Narration& n = kNarrations[narrationSelector];
  AudioEngine* audio = AudioEngine::getInstance();
  audio->stopEffect(narrationEffectId);
  const unsigned id = audio->playEffect(n.file, false);
  if (n.kept) narrationEffectId = id;
  if (narrationSelector == kCleanNowNarration) scheduleOnce(&Copper::phaseDone, kCleanNowReadFor);
}

void Phase6_HowtoCleanaCopperPan::sponge_sound() {
  rubSoundReady = true;
}

void Phase6_HowtoCleanaCopperPan::nextTool() {
  AudioEngine* audio = AudioEngine::getInstance();
  switch (stepCounter) {
    case 1:  // the dish
      sprites[kDishButton]->setOpacity(255);
      pulse(kDishButton);
      break;
    case 2:  // the salt again, for a second spoonful
      sprites[kSpoon]->setRotation(0);
      sprites[kSpoon]->setZOrder(50);
      stepCounter = 5;
      offerTool(kSaltBowl, P1, Vec2(kAnchors[P1].slideFrom, 0), kAnchors[P1].slot);
      sprites[kSaltBowl]->setZOrder(1200);
      pulse(kSaltBowl);
      narrationSelector = 4;
      scheduleOnce(&Copper::sound_Playing, 0.01f);
      break;
    case 10:  // the vinegar
      stepCounter = 11;
      sprites[kVinegarButton]->setOpacity(255);
      pulse(kVinegarButton);
      narrationSelector = 5;
      scheduleOnce(&Copper::sound_Playing, 0.01f);
      break;
    case 12:  // the sponge
      audio->stopEffect(narrationEffectId);
      speak(kTakeSponge);
      stepCounter = 13;
      sprites[kSpongeButton]->setOpacity(255);
      pulse(kSpongeButton);
      break;
    case 20: {  // the sponge again, after the water
      audio->stopEffect(narrationEffectId);
      speak(kRubAgain);
      sprites[kSpoonSalt1]->setScale(0);
      sprites[kSpoonSalt2]->setScale(0);
      stepCounter = 21;
      Sprite* sponge = sprites[kSpongeButton];
      sponge->setPosition(points[P4]);
      sponge->setOpacity(255);
      sponge->setVisible(true);
      offerTool(kSpongeButton, P4, Vec2(kAnchors[P4].slideFrom, 0), kAnchors[P4].slot);
      pulse(kSpongeButton);
      break;
    }
    case 29: {  // a fresh napkin for the second wipe
      stepCounter = 30;
      dirt->setOpacity(0);
      Sprite* box = sprites[kPaperBoxButton];
      box->setPosition(points[P5]);
      box->setOpacity(255);
      box->setVisible(true);
      narrationSelector = 4;
      sound_Playing();
      offerTool(kPaperBoxButton, P5, Vec2(kAnchors[P5].slideFrom, 0), kAnchors[P5].slot);
      pulse(kPaperBoxButton);
      break;
    }
    default:
      break;
  }
}

// ------------------------------------------------------------------ touches

void Phase6_HowtoCleanaCopperPan::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  auto holds = [this](Part p) { return sprites[p]->getBoundingBox().containsPoint(touchPoint); };
  AudioEngine* audio = AudioEngine::getInstance();
  Sprite* bowl = sprites[kSaltBowl];

  if (holds(kDishButton)) {
    audio->playEffect(kTap, false);
    sprites[kDishButton]->stopAllActions();
    pickUp(kDish, {532, 301}, 0.1f);
  } else if (holds(kSaltBowl) && bowl->getOpacity() > 150 && stepCounter == 1) {
    audio->playEffect(kTap, false);
    bowl->stopAllActions();
    bowl->setScale(0);
    sprites[kSpoon]->setScale(LAYOUT_SCALE);
    sprites[kSpoonSalt1]->setScale(LAYOUT_SCALE);
    stepCounter = 2;
    pickUp(kFirstSpoonful, {735, 400}, 0.05f);
    playArea->closeTool(kAnchors[P1].slot);
  } else if (holds(kSaltBowl) && bowl->getOpacity() > 150 && stepCounter == 5) {
    audio->playEffect(kScoop, false);
    bowl->stopAllActions();
    bowl->setScale(0);
    sprites[kSpoon]->setScale(LAYOUT_SCALE);
    sprites[kSpoonSalt2]->setScale(LAYOUT_SCALE);
    stepCounter = 6;
    pickUp(kSecondSpoonful, {460, 400}, 0.05f);
    playArea->closeTool(kAnchors[P1].slot);
  } else if (holds(kVinegarButton) && stepCounter == 11) {
    audio->playEffect(kTap, false);
    pickUp(kVinegar, {681, 378}, 0.05f);
  } else if (holds(kVinegarBottle) && sprites[kVinegarBottle]->getTag() == 1) {
    pourVinegar();
  } else if (holds(kSpongeButton) && (stepCounter == 13 || stepCounter == 21)) {
    audio->playEffect(kTap, false);
    rubSoundReady = true;
    pickUp(stepCounter == 13 ? kFirstSponge : kSecondSponge, {520, 298}, 0.05f);
  } else if (holds(kWaterButton) && stepCounter == 15) {
    audio->playEffect(kTap, false);
    sprites[kWaterButton]->stopAllActions();
    pickUp(kWater, {681, 378}, 0.05f);
  } else if (holds(kPaperBoxButton) && (stepCounter == 25 || stepCounter == 30)) {
    audio->playEffect(kTap, false);
    sprites[kPaperBoxButton]->stopAllActions();
    sprites[kPaper]->setVisible(true);
    sprites[kPaperBoxButton]->setVisible(false);
    playArea->closeTool(kAnchors[P5].slot);
    rubSoundReady = true;
    pickUp(kNapkin, {552, 282}, 0.01f);
  }
}

// The finger takes the tool of `mode`; the ring shows where it goes.
void Phase6_HowtoCleanaCopperPan::pickUp(DragMode mode, Vec2 ring, float ringDelay) {
  dragMode = mode;
  // A tool still sliding back from a missed drop must not be pulled away
  // from the finger, or shrunk out of sight, by that slide.
  const Drag& d = kDrags[mode];
  sprites[d.carried]->stopAllActions();
  if (d.alsoCarried != kNoPart) sprites[d.alsoCarried]->stopAllActions();
  playArea->hintAnimation->RoundHint(kit::onScreen(ring), ringDelay);
}

void Phase6_HowtoCleanaCopperPan::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  if (dragMode == kNone) return;
  const Drag& d = kDrags[dragMode];
  Sprite* carried = sprites[d.carried];
  carried->setVisible(true);
  carried->setZOrder(d.carriedZ);
  if (dragMode == kSecondSponge) carried->setScale(LAYOUT_SCALE);
  if (d.alsoCarried != kNoPart) sprites[d.alsoCarried]->setZOrder(d.alsoZ);
  if (dragMode == kNapkin) playArea->hintAnimation->setZOrder(150);
  if (d.button != kNoPart) {
    Sprite* b = sprites[d.button];
    if (d.away != Away::kHide) {
      b->stopAllActions();
      b->setScale(0);
    }
    if (d.away == Away::kHide || d.away == Away::kShrinkAndHide) b->setVisible(false);
  }

  const Vec2 held = touchPoint + kit::onScreen(d.offset);
  const float y = d.toolLowest ? held.y : touchPoint.y;
  if (y >= d.lowest * POSY) {
    playArea->settingPanal->hideSettingPanal();
    carried->setPosition(held);
    if (d.alsoCarried != kNoPart) sprites[d.alsoCarried]->setPosition(held);
    if (d.drop == Drop::kDishMiddle) sprites[kFingerMarker]->setPosition(touchPoint);
  }
  if (dropTestHolds()) placeCarriedTool();
}

bool Phase6_HowtoCleanaCopperPan::dropTestHolds() const {
  const Drag& d = kDrags[dragMode];
  switch (d.drop) {
    case Drop::kRing:
      return sprites[d.carried]->getBoundingBox().intersectsRect(
          playArea->hintAnimation->getRoundHint()->getBoundingBox());
    case Drop::kDishMiddle:
      return sprites[d.carried]->getBoundingBox().intersectsRect(kit::onScreen(kDishMiddle));
    case Drop::kNapkinSpot: {
      const Rect patch(touchPoint.x, touchPoint.y + d.offset.y * POSY, kNapkinPatch.width * POSX,
                       kNapkinPatch.height * POSY);
      return patch.intersectsRect(kit::onScreen(kNapkinSpot));
    }
  }
  return false;
}

void Phase6_HowtoCleanaCopperPan::placeCarriedTool() {
  switch (dragMode) {
    case kDish:
      placeDish();
      break;
    case kFirstSpoonful:
    case kSecondSpoonful:
      placeSpoonful(dragMode == kFirstSpoonful);
      break;
    case kVinegar:
      placeVinegar();
      break;
    case kFirstSponge:
    case kSecondSponge:
      rub();
      break;
    case kWater:
      placeWater();
      break;
    case kNapkin:
      wipe();
      break;
    default:
      break;
  }
}

void Phase6_HowtoCleanaCopperPan::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  playArea->settingPanal->showSettingPanal();
  if (dragMode != kNone) returnCarriedTool();
}

void Phase6_HowtoCleanaCopperPan::returnCarriedTool() {
  AudioEngine* audio = AudioEngine::getInstance();
  audio->playEffect(kPut, false);
  playArea->hintAnimation->HideRoundHint();
  const int mode = dragMode;
  dragMode = kNone;
  const Return& r = kReturns[mode];

  if (mode == kFirstSpoonful || mode == kSecondSpoonful) {
    // The salt goes back into the bowl; the bowl must be taken again.
    const Anchor& a = kAnchors[P1];
    offerTool(kSaltBowl, P1, Vec2(a.slideFrom, 0), a.slot);
    sprites[kSaltBowl]->setZOrder(1200);
    pulse(kSaltBowl);
    stepCounter = mode == kFirstSpoonful ? 1 : 5;
    for (Part p : {kSpoon, mode == kFirstSpoonful ? kSpoonSalt1 : kSpoonSalt2})
      sprites[p]->runAction(Spawn::create(
          {MoveTo::create(kReturnTime, kit::onScreen(kSpoonRest)), scaleTo(kReturnTime, 0)}));
    return;
  }

  if (r.stopsRubSound) audio->stopEffect(rubSoundId);
  sprites[kDrags[mode].carried]->runAction(
      Sequence::create({MoveTo::create(kReturnTime, points[r.to]), Hide::create()}));
  showAndPulseLater(r.button, r.offerAgain);
}

// ------------------------------------------------------------------ the step machine

void Phase6_HowtoCleanaCopperPan::placeDish() {
  speak(kPut);
  playArea->settingPanal->showSettingPanal();
  burst({521, 285}, 0.1f);
  // The dish lands with a little squash and stretch; that also brings the
  // clean dish (made at scale 0) under the dirty one.
  for (Part p : {kCleanDish, kDirtyDish}) {
    sprites[p]->runAction(Sequence::create(
        {scaleTo(0.1f, 1.1f, 0.9f), scaleTo(0.1f, 0.9f, 1.1f), scaleTo(0.1f, 1, 1)}));
    sprites[p]->setVisible(true);
  }
  playArea->hintAnimation->HideRoundHint();
  sprites[kHandWithDish]->setVisible(false);
  dragMode = kNone;
  sprites[kDishButton]->setPosition(kit::kParkedTool);
  sprites[kHandWithDish]->setPosition(kit::kParkedTool);
  playArea->closeTool(kAnchors[P0].slot);
  pulse(kSaltBowl);
  sprites[kSaltBowl]->setOpacity(255);
  narrationSelector = 3;
  scheduleOnce(&Copper::sound_Playing, 0.1f);
}

void Phase6_HowtoCleanaCopperPan::placeSpoonful(bool first) {
  Sprite* spoon = sprites[kSpoon];
  Sprite* salt = sprites[first ? kSpoonSalt1 : kSpoonSalt2];
  playArea->settingPanal->showSettingPanal();
  playArea->hintAnimation->HideRoundHint();
  const Vec2 over = kit::onScreen(first ? Vec2(680, 370) : Vec2(570, 385));
  spoon->setPosition(over);
  salt->setPosition(over);
  speak(kPut);
  // The spoon tips the salt out, then goes away.
  spoon->runAction(Sequence::create({DelayTime::create(0.35f), RotateTo::create(0.2f, -30),
                                     DelayTime::create(first ? 0.2f : 0.1f), scaleTo(0.05f, 0),
                                     MoveTo::create(0, kit::onScreen(kSpoonRest))}));
  if (first) {
    sprites[kSaltedDish]->setZOrder(150);
    sprites[kSaltedDish]->runAction(Sequence::create({DelayTime::create(0.55f), Show::create()}));
  }
  dragMode = kNone;
  stepCounter = first ? 2 : 10;
  salt->runAction(Sequence::create(
      {DelayTime::create(0.35f), MoveBy::create(0, kit::onScreen(-45, -15)),
       Spawn::create({MoveTo::create(0.2f, kit::onScreen(first ? Vec2(550, 320) : Vec2(450, 320))),
                      animate(kSaltPouring)})}));
  burst({521, 285}, first ? 1.45f : 1.4f);
  narrationSelector = 2;
  scheduleOnce(&Copper::sound_Playing, 0.4f);
  scheduleOnce(&Copper::nextTool, 1.5f);
}

void Phase6_HowtoCleanaCopperPan::placeVinegar() {
  speak(kPut);
  playArea->closeTool(kAnchors[P3].slot);
  playArea->hintAnimation->HideRoundHint();
  Sprite* bottle = sprites[kVinegarBottle];
  bottle->setPosition(kit::onScreen(660, 390));
  bottle->setTag(1);  // waits on the table to be tapped
  pulse(kVinegarBottle);
  playArea->settingPanal->showSettingPanal();
  dragMode = kNone;
  narrationSelector = 9;
  sound_Playing();
}

void Phase6_HowtoCleanaCopperPan::pourVinegar() {
  speak(kTap);
  Sprite* bottle = sprites[kVinegarBottle];
  bottle->setTag(-1);
  bottle->stopAllActions();
  bottle->runAction(Sequence::create({DelayTime::create(0.1f), animate(kBottleTipping),
                                      DelayTime::create(0.08f), scaleTo(0.02f, 0)}));
  Sprite* stream = sprites[kVinegarStream];
  stream->setZOrder(155);
  stream->runAction(Sequence::create(
      {DelayTime::create(1.2f), scaleTo(0, 1), animate(kVinegarFlow), scaleTo(0.05f, 0)}));
  sprites[kVinegarLayer]->runAction(Sequence::create({DelayTime::create(2), Show::create()}));
  stepCounter = 12;
  narrationSelector = 6;
  dragMode = kNone;
  scheduleOnce(&Copper::sound_Playing, 1.2f);
  burst({521, 285}, 2.15f);
  scheduleOnce(&Copper::nextTool, 2.1f);
}

void Phase6_HowtoCleanaCopperPan::placeWater() {
  playArea->closeTool(kAnchors[P2].slot);
  playArea->hintAnimation->HideRoundHint();
  speak(kPut);
  Sprite* jug = sprites[kHandWithWater];
  jug->setPosition(kit::onScreen(645, 380));
  jug->runAction(Sequence::create({DelayTime::create(0.1f), animate(kJugTipping),
                                   DelayTime::create(0.08f), scaleTo(0.02f, 0)}));
  Sprite* stream = sprites[kWaterStream];
  stream->setZOrder(155);
  stream->runAction(Sequence::create(
      {DelayTime::create(1.15f), scaleTo(0, 1), animate(kWaterFlow), scaleTo(0.05f, 0)}));
  // The water spreads from the low side of the dish over all of it.
  sprites[kWaterLayer]->runAction(Sequence::create(
      {DelayTime::create(1.15f), Show::create(),
       Spawn::create({scaleTo(1, 1), MoveTo::create(1, kit::onScreen(524, 284))})}));
  dragMode = kNone;
  narrationSelector = 7;
  scheduleOnce(&Copper::sound_Playing, 1.15f);
  stepCounter = 20;
  scheduleOnce(&Copper::nextTool, 2.3f);
}

// One counted move of the sponge over the middle of the dish.
void Phase6_HowtoCleanaCopperPan::rub() {
  playArea->hintAnimation->HideRoundHint();
  if (rubSoundReady) {
    rubSoundReady = false;
    rubSoundId = AudioEngine::getInstance()->playEffect(kSpongeRub, false);
    scheduleOnce(&Copper::sponge_sound, kSpongeSoundEvery);
  }
  const bool first = dragMode == kFirstSponge;
  Sprite* mix = sprites[first ? kMixLayerA : kMixLayerB];
  mix->setVisible(true);
  if (!first) sprites[kWetMixLayer]->setVisible(true);
  mix->setTag(mix->getTag() + 1);
  if (mix->getTag() == kCountedMoves) {
    if (first)
      scheduleOnce(&Copper::setdust, 0.05f);
    else
      scheduleOnce(&Copper::setWater_mix, 0.05f);
  }
}

// The sponge's finish: it shrinks away on the dish and its drawer closes.
void Phase6_HowtoCleanaCopperPan::spongeDone() {
  sprites[kMovingSponge]->runAction(scaleTo(0.3f, 0));
  playArea->closeTool(kAnchors[P4].slot);
}

void Phase6_HowtoCleanaCopperPan::setdust() {
  Sprite* mix = sprites[kMixLayerA];
  fade(kMixLayerA, +15);
  mix->setTag(0);
  if (mix->getOpacity() < kSoaked) return;
  speak(kTakeWater);
  dragMode = kNone;
  mix->setOpacity(255);
  burst({528, 302}, 0.05f);
  spongeDone();
  sprites[kWaterButton]->setOpacity(255);
  pulse(kWaterButton);
  stepCounter = 15;
}

void Phase6_HowtoCleanaCopperPan::setWater_mix() {
  Sprite* mix = sprites[kMixLayerB];
  fade(kMixLayerB, +15);
  fade(kWetMixLayer, +15);
  fade(kWaterLayer, -5);
  mix->setTag(0);
  if (mix->getOpacity() < kSoaked) return;
  dragMode = kNone;
  mix->setOpacity(255);
  burst({528, 302}, 0.05f);
  spongeDone();
  sprites[kPaperBoxButton]->setOpacity(255);
  speak(kTakeNapkin);
  pulse(kPaperBoxButton);
  stepCounter = 25;
}

// One counted move of the napkin over the dish.
void Phase6_HowtoCleanaCopperPan::wipe() {
  playArea->hintAnimation->HideRoundHint();
  Sprite* paper = sprites[kPaper];
  paper->setTag(paper->getTag() + 1);
  if (rubSoundReady) {
    rubSoundReady = false;
    rubSoundId = AudioEngine::getInstance()->playEffect(kTissueRub, false);
    scheduleOnce(&Copper::sponge_sound, kTissueSoundEvery);
  }
  if (paper->getTag() == kCountedMoves) scheduleOnce(&Copper::remove_Dust, 0.01f);
}

void Phase6_HowtoCleanaCopperPan::remove_Dust() {
  const bool firstNapkin = stepCounter == 25;
  if (!firstNapkin && stepCounter != 30) return;
  ++wipePasses;
  if (firstNapkin) {
    for (Part p : {kMixLayerA, kWetMixLayer, kSaltedDish, kWaterLayer, kMixLayerB, kVinegarLayer})
      fade(p, -30);
  } else {
    for (Part p : {kMixLayerA, kWaterLayer, kMixLayerB, kVinegarLayer, kSaltedDish}) fade(p, -40);
    // Under the mixture the tarnish goes too, and the clean copper shows.
    sprites[kDirtyDish]->setOpacity(wrapped(sprites[kMixLayerA]->getOpacity() - 50));
    fade(kWetMixLayer, -50);
  }
  dirt->setOpacity(wrapped(sprites[kMixLayerA]->getOpacity() + 10));
  sprites[kPaper]->setTag(0);
  if (wipePasses < kWipePassesPerNapkin) return;

  // This napkin is done: it is thrown away, dirty.
  dragMode = kNone;
  wipePasses = 0;
  dirt->setOpacity(255);
  burst({551, 274}, 0.1f);
  sprites[kPaper]->runAction(MoveBy::create(0.5f, kit::onScreen(-1000, 1)));
  if (firstNapkin) {
    sprites[kSpongeButton]->runAction(scaleTo(0.2f, 0));
    stepCounter = 29;
    scheduleOnce(&Copper::nextTool, 0.6f);
    return;
  }
  for (Part p :
       {kMixLayerA, kWaterLayer, kMixLayerB, kVinegarLayer, kDirtyDish, kWetMixLayer, kSaltedDish})
    sprites[p]->setOpacity(0);
  playArea->closeTool(kAnchors[P5].slot);
  sprites[kPaperBoxButton]->setScale(0);
  narrationSelector = kCleanNowNarration;
  sound_Playing();
  stepCounter = 40;
}

void Phase6_HowtoCleanaCopperPan::phaseDone() {
  setTouchEnabled(false);
  playArea->settingPanal->hideSettingPanal();
  playArea->particleSetup->ResetParticle(true, Vec2(0, 0), 0.1f);
}
