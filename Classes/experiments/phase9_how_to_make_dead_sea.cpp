/*
 * Runs the experiment as a chain of drags and timed cues. A touch goes to grab(), which picks a
 * tool and sets dragMode; moves go to drag(), which carries the sprite until its box meets the
 * hint ring, and dropped() then shows the result and lights or schedules the next step. Between
 * drags the scheduler leads on, from the pour to the saltanim1 to saltanim4 chain that runs once
 * per spoonful. Panel opacity and the counters placed, jugReady and spoonfulNumber decide what can
 * be taken and which branch follows. The tables are indexed by the enums, so both must change
 * together.
 */
#include "experiments/phase9_how_to_make_dead_sea.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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
using Self = phase9_how_to_make_dead_sea;

namespace {

// ------------------------------------------------------------------ side panels
// Each panel slides out of its drawer from 100 units nearer the table's
// edge, waits dimmed (opacity 150) with its shadow behind it, and is
// lit (250) and pulses at its turn.
struct Panel {
  const char* image;
  Vec2 point;  // on the layout canvas, before the wide-screen offset
  bool left;   // left-hand points move left on the wide screen, right-hand ones right
  // True moves the anchor to the middle of the bottom edge, so point is where the sprite stands
  // and scaling grows it upwards.
  bool bottomAnchored;
  const char* shadow;
  Vec2 shadowAt;  // in the panel's own pixels
  // Given to setTool() when the panel is built and to closeTool() when its drop succeeds; both
  // calls must use the same number.
  unsigned slot;
};

// clang-format off
const std::array<Panel, Self::kPanelCount> kPanels = {{
    {"p9_panel_Glass.png",      {137, 497}, true,  true,  "p9_panel_Glass_Sedow.png",     {58, 66}, 1},
    {"p9_panel_Water_jug.png",  {137, 300}, true,  true,  "p9_panel_Water_Jug_Sedow.png", {61, 65}, 2},
    {"p9_panel_Dish.png",       {121, 131}, true,  false, "p9_panel_Dish_Sedow.png",      {70, 33}, 3},
    {"p9_panel_Golf_Bal.png",   {886, 498}, false, true,  "p9_panel_Golf-Ball_Sedow.png", {43, 41}, 6},
    {"p9_panel_Salt_Bowle.png", {897, 353}, false, false, "p9_panel_Salt_Bowl_Sedow.png", {65, 51}, 7},
}};
// clang-format on

const char* kSaltTag = "p9_Salt_Tag.png";
// In the salt panel's own pixels, because the tag is a child of that panel and travels with it.
const Vec2 kSaltTagAt(-15, 53);

// ------------------------------------------------------------------ table sprites
struct Piece {
  const char* image;
  Vec2 position;
  float scale;  // in layout scales; 0 hides
  // Layers the glass and bowl around their contents: water at 11 lies between glass back 10 and
  // glass front 12, and the spoon at 13 between salt back 12 and salt top 14.
  int z;
  // A second way to be out of sight, undone by setVisible or Show instead of setScale, so a piece
  // keeps its own scale, such as 0.7 for dissolved salt 2.
  bool hidden;
};

// clang-format off
const std::array<Piece, Self::kPieceCount> kPieces = {{
    {"p9_move_Glass_Back_Part.png",       {513, 350}, 0,   10, false},  // glass back
    {"p9_move_Glass_Front-part.png",      {513, 350}, 0,   12, false},  // glass front
    {"p9_Water_Jug_Animatino_1.png",      {698, 629}, 0,   10, false},  // water jug
    {"p9_Flow-step-1.png",                {515, 360}, 0,   11, false},  // water stream
    {"p9_Water_Animation_1.png",          {513, 343}, 0,   11, false},  // water in glass
    {"p9_move_Bowle_Sedow.png",           {695, 390}, 0,   10, false},  // bowl shadow
    {"p9_move_Bowle_Back_Part.png",       {695, 390}, 0,   10, false},  // bowl back
    {"p9_move_Bowle_Front_Part.png",      {695, 390}, 0,   15, false},  // bowl front
    {"p9_move_Salt_back_Part.png",        {692, 393}, 0,   12, false},  // salt back
    {"p9_move_Spoon.png",                 {871, 374}, 0,   13, false},  // spoon
    {"p9_move_Salt_Up_Part.png",          {695, 390}, 0,   14, false},  // salt top
    {"p9_Salt_Flow_ANimation_1.png",      {523, 595}, 1,   12, true},   // salt stream 1
    {"p9_Salt_Flow_ANimation_2.png",      {512, 598}, 1,   13, true},   // salt stream 2
    {"p9_Salt_Flow_ANimation_3.png",      {505, 525}, 1,   11, true},   // salt stream 3
    {"p9_move_Salt_Particl_Part_1.png",   {513, 364}, 1,   11, true},   // dissolved salt 1
    {"p9_move_Salt_Particl_Part_2.png",   {511, 367}, 0.7f, 11, true},  // dissolved salt 2
    {"p9_move_Salt_Particl_Part_3.png",   {508, 350}, 0.8f, 11, true},  // dissolved salt 3
    {"p9_move_Salt_Particl_Part_5.png",   {506, 453}, 0.8f, 11, true},  // dissolved salt 5
}};
// clang-format on

const Vec2 kWaterStreamWide(525, 350);
const char* kSaltOnSpoon = "p9_move_Salt_For_Spoon.png";
// In the spoon's own pixels, since the heap of salt is its child.
const Vec2 kSaltOnSpoonAt(110, 54);
// Must equal the spoon's row in kPieces, because release() and saltanim4() bring it back here.
const Vec2 kSpoonHome(871, 374);
// Degrees of rotation about the spoon's anchor, its lower right corner.
constexpr float kSpoonRest = -20, kSpoonStirring = -80;

// ------------------------------------------------------------------ sounds
// Narrations by narration selector (index 0 unused).
const std::array<const char*, 9> kNarrations = {
    nullptr,
    "you'll observe that the golf ball will rest on the dish .mp3",
    "take an empty glass.mp3",
    "take some water .mp3",
    "now pour it in to the glass.mp3",
    "with the help of a spoon put some salt in the water .mp3",
    "stir it well with the spoon .mp3",
    "STIR.mp3",
    "you'll see that the golf ball floats .mp3",
};
// Indices into kNarrations, so the order of the two must match: kPourIt is 4 and picks the fifth
// entry.
constexpr int kRestsOnDish = 1, kEmptyGlass = 2, kSomeWater = 3, kPourIt = 4, kSpoonSalt = 5,
              kStirWell = 6, kStir = 7, kFloats = 8;

const char* kTap = "tap button.mp3";
const char* kPut = "put.mp3";
const char* kSaltScoop = "salt scoop.mp3";
const char* kSaltPour = "salt pour.mp3";
const char* kWaterPour = "water pour in glass.mp3";
const char* kDishSplash = "dish splash.mp3";
const char* kBallSplash = "ball in water splash.mp3";
const char* kTakeDish = "take a small dish and put it in the glass.mp3";
const char* kTakeBall = "take a golf ball .mp3";
const char* kTakeSalt = "take salt .mp3";

// ------------------------------------------------------------------ drags
// How each tool follows the finger, what it looks like in the hand, and the
// ring it has to meet.
struct DragRule {
  // Scaled by POSX and POSY in drag(). The salt bowl's {1, 60} carries it 60 units above the
  // finger.
  Vec2 offset;  // from the finger, layout units
  float scale;  // in the hand, in layout scales; 0 leaves it as it is
  Vec2 ring;    // round-hint target
  // The spoon's row leaves this at zero because its case in dropped() makes no burst.
  Vec2 burst;   // small burst of a good drop
};

// Indexed by drag mode (index 0 unused).
// clang-format off
const std::array<DragRule, 7> kDrags = {{
    {{0, 0},  0,    {0, 0},     {0, 0}},
    {{0, 0},  1.5f, {513, 150}, {513, 160}},  // glass
    {{0, 0},  1.5f, {738, 561}, {730, 592}},  // jug
    {{1, 50}, 1.1f, {513, 590}, {505, 584}},  // dish
    {{1, 30}, 0,    {513, 590}, {505, 584}},  // ball
    {{1, 60}, 1.2f, {699, 376}, {698, 355}},  // salt bowl
    {{0, 0},  0,    {543, 616}, {0, 0}},      // spoon
}};
// clang-format on

// A tool let go off target waits at its point again with a slow pulse of
// this factor, by drag mode.
const std::array<float, 7> kReturnPulse = {0, 0.95f, 0.95f, 0.9f, 0.9f, 0.95f, 0.95f};

// In layout units, multiplied by POSY before the comparison. A lower touch skips the move, but the
// rest of drag() still runs.
constexpr float kLowestFollow = 109;  // below this the tool stays where it is
// 50 lifts a held tool above the table pieces, whose highest z is 15; 11 puts a tool between the
// glass back and front.
constexpr int kHeldZ = 50, kInGlassZ = 11, kSpoonPouringZ = 11, kSpoonHomeZ = 13;
// kTakeable must stay above kDimmed and not above kLit: a waiting panel at 150 fails the test in
// grab(), a lit one at 250 passes.
constexpr uint8_t kDimmed = 150, kLit = 250, kTakeable = 151;

// ------------------------------------------------------------------ places and times
const Vec2 kDishLands(513, 590), kBallLands(513, 574);
// One second is spent on the way to each point, so sinking takes 5 s and ends at y 289.
const std::vector<Vec2> kBallSinks = {{513, 509}, {540, 465}, {495, 413}, {520, 372}, {513, 289}};
const Vec2 kSpoonPours(744, 628);
constexpr float kStirLeft = 565, kStirRight = 655, kStirRightWide = 630, kStirY = 662;
const Vec2 kSpoonLifts(565, 670);
const Vec2 kFinalBurst(512, 386);

// The narration about the glass starts at 1.2 s and the glass lights up one second later.
constexpr float kFirstCue = 2.2f, kFirstNarration = 1.2f, kRingDelay = 0.3f;
constexpr float kSlowPulseHalf = 0.8f, kSpoonPulseHalf = 0.9f;

// Turns a point on the layout canvas into a screen point. Distances, such as drag offsets, are
// multiplied by POSX and POSY instead.
Vec2 at(Vec2 p) {
  return kit::onScreen(p);
}

// setScale and ScaleTo take absolute scales, so a table value of 1 has to become LAYOUT_SCALE
// first.
float layout(float s) {
  return s * LAYOUT_SCALE;
}

// A slow pulse: scale-to f in 0.8 s and back, forever.
RepeatForever* slowPulse(float f) {
  // Both targets are absolute, so a tool stopped at an odd size is drawn back into the normal
  // range by a new pulse. The action never finishes; stopAllActions() ends it.
  return RepeatForever::create(Sequence::create(
      {ScaleTo::create(kSlowPulseHalf, layout(f)), ScaleTo::create(kSlowPulseHalf, layout(1))}));
}

// Each file is shown for delay seconds, so naming a file several times in a row holds that picture
// longer.
Animate* frames(const std::vector<std::string>& files, float delay) {
  Animation* a = Animation::create();
  for (const std::string& f : files) a->addSpriteFrameWithFileName(f);
  a->setDelayPerUnit(delay);
  return Animate::create(a);
}

// The pattern must take exactly one int, and the result is cut off beyond 63 characters.
std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

using kit::holds;

}  // namespace

Scene* phase9_how_to_make_dead_sea::scene() {
  Scene* s = Scene::create();
  s->addChild(phase9_how_to_make_dead_sea::create());
  return s;
}

bool phase9_how_to_make_dead_sea::init() {
  if (!Layer::init()) return false;
  var_which_class = 10;
  dragMode = kNoDrag;
  hintShown = jugReady = placed = spoonfulNumber = stirCount = 0;
  demoClass::VexPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Fizzbench_phase9_how_to_make_dead_sea");
  // Must be set before createPanels(), which adds it to the panel points.
  xOffset = isIphone5 ? 10.0f : 0.0f;
  if (isIphone5) setPositionX(static_cast<float>(I5_Width));
  setTouchEnabled(true);
  scheduleOnce(&Self::first, kFirstCue);

  // Has to exist before createPanels() and createPieces(), which add their sprites to it. The
  // bursts are added at 70, so they draw over the whole table.
  playArea = PlayArea::create();
  addChild(playArea, 0);
  ownHints = HintAnimation::create();
  addChild(ownHints, 70);
  ownBursts = ParticleSetup::create();
  addChild(ownBursts, 70);

  // soundplay() reads the selector when it fires, not when it is scheduled; whatever was set last
  // by then is what is heard.
  narrationSelector = kEmptyGlass;
  scheduleOnce(&Self::soundplay, kFirstNarration);

  createPanels();
  createPieces();
  return true;
}

void phase9_how_to_make_dead_sea::createPanels() {
  for (int k = 0; k < kPanelCount; ++k) {
    const Panel& p = kPanels[k];
    const Vec2 screen = at(p.point);
    // On the wide screen the left-hand glass moves 10 units further left and the right-hand ball
    // 10 further right. The point is stored because release() sends the panel back to it.
    panelPoints[k] = Vec2(screen.x + (p.left ? -xOffset : xOffset), screen.y);

    Sprite* s = Sprite::create(p.image);
    if (p.bottomAnchored) s->setAnchorPoint(Vec2(0.5f, 0));
    s->setScale(layout(1));
    s->setOpacity(kDimmed);
    playArea->addChild(s);
    panels[k] = s;

    Sprite* sh = Sprite::create(p.shadow);
    sh->setPosition(p.shadowAt);
    // As a child at z -1 the shadow is drawn behind its panel and follows it, which is why drag()
    // has to hide it.
    s->addChild(sh, -1);
    shadows[k] = sh;

    if (k == kSaltPanel) {
      saltTag_ = Sprite::create(kSaltTag);
      saltTag_->setPosition(kSaltTagAt);
      // The tag is dimmed on its own here and lit on its own in toolbowl(), beside the panel's
      // opacity.
      saltTag_->setOpacity(kDimmed);
      s->addChild(saltTag_, 50);
    }

    // The tool enters from the outer side of its resting point; the glass gets an extra I5_Height
    // of travel.
    Vec2 start = panelPoints[k] + Vec2((p.left ? -100.0f : 100.0f) * POSX, 0);
    if (k == kGlassPanel) start.x -= static_cast<float>(I5_Height);
    playArea->setTool(s, start, panelPoints[k], p.slot);
  }
}

// Creates all table pieces at the start, out of sight, so that later steps need just a change of
// scale, visibility or place.
void phase9_how_to_make_dead_sea::createPieces() {
  for (int k = 0; k < kPieceCount; ++k) {
    const Piece& p = kPieces[k];
    Sprite* s = Sprite::create(p.image);
    s->setScale(layout(p.scale));
    s->setPosition(at(p.position));
    s->setVisible(!p.hidden);
    playArea->addChild(s, p.z);
    pieces[k] = s;
  }
  if (isIphone5) pieces[kWaterStream]->setPosition(at(kWaterStreamWide));
  Sprite* spoon = pieces[kSpoon];
  // Spoon positions, here and in the stirring, therefore mean its lower right corner, and it turns
  // about that corner.
  spoon->setAnchorPoint(Vec2(1, 0));
  spoon->setRotation(kSpoonRest);
  saltOnSpoon_ = Sprite::create(kSaltOnSpoon);
  saltOnSpoon_->setPosition(kSaltOnSpoonAt);
  saltOnSpoon_->setVisible(false);
  spoon->addChild(saltOnSpoon_, 1);
}

// ------------------------------------------------------------------ cues and sounds

// Every sound the scene plays keeps its id, so the next narration can stop
// whatever is still sounding.
void phase9_how_to_make_dead_sea::play(const char* file) {
  // There is room for one id, so a new sound replaces the previous one as the sound that
  // soundplay() will stop.
  narrationEffectId = AudioEngine::getInstance()->playEffect(file, false);
}

void phase9_how_to_make_dead_sea::soundplay() {
  // Keeps the null entry at index 0 and anything past the table away from playEffect().
  if (narrationSelector < 1 || narrationSelector >= static_cast<int>(kNarrations.size())) return;
  AudioEngine::getInstance()->stopEffect(narrationEffectId);
  play(kNarrations[narrationSelector]);
}

void phase9_how_to_make_dead_sea::activate(int k, float pulse) {
  // Opacity is what hands over the turn: from here on grab() accepts a touch on this panel.
  panels[k]->setOpacity(kLit);
  panels[k]->runAction(slowPulse(pulse));
}

void phase9_how_to_make_dead_sea::first() {
  activate(kGlassPanel, 0.95f);
}

void phase9_how_to_make_dead_sea::tooldish() {
  playArea->settingPanal->showSettingPanal();
  // Ends the lock that grab() set when the jug was tapped; the settings panel hidden at that
  // moment returns too.
  setTouchEnabled(true);
  pieces[kWaterJug]->setScale(0);
  activate(kDishPanel, 0.9f);
  play(kTakeDish);
}

void phase9_how_to_make_dead_sea::toolball() {
  play(kTakeBall);
  // Touch was off since the dish was dropped, so nothing could be taken while it sank.
  setTouchEnabled(true);
  activate(kBallPanel, 0.9f);
}

void phase9_how_to_make_dead_sea::toolbowl() {
  play(kTakeSalt);
  setTouchEnabled(true);
  saltTag_->setOpacity(kLit);
  activate(kSaltPanel, 0.95f);
}

void phase9_how_to_make_dead_sea::again() {
  // A method of its own so that saltanim4() can use it as the last step of the spoon's return.
  setTouchEnabled(true);
}

// ------------------------------------------------------------------ the pour

void phase9_how_to_make_dead_sea::waterjuganimation() {
  std::vector<std::string> tipping;
  for (int n : {1, 2, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8})
    tipping.push_back(numbered("p9_Water_Jug_Animatino_%d.png", n));
  // Twelve frames of 0.35 s take 4.2 s. The stream is due at 1.8 s, during the sixth frame, where
  // picture 4 is being held.
  pieces[kWaterJug]->runAction(frames(tipping, 0.35f));
  scheduleOnce(&Self::waterflowanimation, 1.8f);
}

void phase9_how_to_make_dead_sea::waterflowanimation() {
  play(kWaterPour);
  Sprite* stream = pieces[kWaterStream];
  stream->setScale(layout(1));
  stream->runAction(frames(
      {"p9_Flow-step-1.png", "p9_Flow-step-2.png", "p9_Water-flow-3.png", "p9_Water-Flow-4.png",
       "p9_Water-Flow-4.png", "p9_Water-Flow-4.png", "p9_Water-Flow-5.png"},
      0.3f));
  // The water starts rising 0.2 s after the stream appears, while the stream's 2.1 s of frames are
  // still running.
  scheduleOnce(&Self::wateringlassanimation, 0.2f);
}

void phase9_how_to_make_dead_sea::wateringlassanimation() {
  Sprite* water = pieces[kWaterInGlass];
  water->setScale(layout(1));
  std::vector<std::string> rising;
  // Picture 1 is already on the sprite, so the list starts at 2: 15 frames of 0.09 s fill the
  // glass in 1.35 s.
  for (int n = 2; n <= 16; ++n) rising.push_back(numbered("p9_Water_Animation_%d.png", n));
  water->runAction(frames(rising, 0.09f));
  // 2.5 s from here is 4.5 s after the tipping began, so its 4.2 s of frames are over before the
  // jug leaves. The exit takes 0.8 s and ends at 3.3 s, ahead of tooldish() at 4.2 s.
  scheduleOnce(&Self::jugexiteffect, 2.5f);
  scheduleOnce(&Self::tooldish, 4.2f);
}

void phase9_how_to_make_dead_sea::jugexiteffect() {
  pieces[kWaterJug]->runAction(
      Sequence::create({RotateTo::create(0.3f, 360), ScaleTo::create(0.5f, 0)}));
}

// ------------------------------------------------------------------ a spoonful

void phase9_how_to_make_dead_sea::saltanim1() {
  play(kSaltPour);
  saltOnSpoon_->setVisible(false);
  pieces[kSaltStream1]->setVisible(true);
  // Stream 2 appears at 1.1 s, just after saltanim2() hides stream 1 at 1.0 s, and stream 3
  // follows at 2.0 s. A hidden sprite still runs its actions, which is what makes a delayed Show
  // work.
  pieces[kSaltStream2]->runAction(Sequence::create({DelayTime::create(1.1f), Show::create()}));
  pieces[kSaltStream3]->runAction(Sequence::create({DelayTime::create(2.0f), Show::create()}));
  // Both fall due in the same frame; the stirring runs first and sets the
  // selector to "STIR", so that is what the narration says.
  scheduleOnce(&Self::saltanim2, 1.0f);
  narrationSelector = kStirWell;
  scheduleOnce(&Self::soundplay, 1.0f);
}

void phase9_how_to_make_dead_sea::saltanim2() {
  narrationSelector = kStir;
  pieces[kSaltStream1]->setVisible(false);
  Sprite* spoon = pieces[kSpoon];
  spoon->setRotation(kSpoonStirring);
  spoon->setPosition(at({kStirLeft, kStirY}));
  const Vec2 left = at({kStirLeft, kStirY});
  const Vec2 right = at({isIphone5 ? kStirRightWide : kStirRight, kStirY});
  // Four sweeps of one second. The call after the first sweep repeats the narration, with the
  // selector still at kStir.
  std::vector<FiniteTimeAction*> stir = {
      MoveTo::create(1, right), CallFunc::create(this, &Self::soundplay), MoveTo::create(1, left),
      MoveTo::create(1, right), MoveTo::create(1, left)};
  // The first spoonful leaves the spoon in place for its return to the bowl; the second adds a
  // shrink to 0 that takes it off the table.
  if (stirCount == 0)
    stirCount = 1;
  else
    stir.push_back(ScaleTo::create(0.5f, 0));
  spoon->runAction(Sequence::create(stir));
  // Falls inside the 4 s of stirring, so the salt changes while the spoon is still moving.
  scheduleOnce(&Self::saltanim3, 2.8f);
}

void phase9_how_to_make_dead_sea::saltanim3() {
  pieces[kSaltStream2]->setVisible(false);
  pieces[kSaltStream3]->setVisible(false);
  // The first spoonful reveals three dissolved pieces and the second adds the remaining one, so
  // the water looks saltier.
  if (spoonfulNumber == 0) {
    for (int k : {kDissolvedSalt2, kDissolvedSalt3, kDissolvedSalt5}) pieces[k]->setVisible(true);
  } else {
    pieces[kDissolvedSalt1]->setVisible(true);
  }
  // Due 4.8 s after the stirring began, later than its 4 s, or 4.5 s with the closing shrink, so
  // the spoon's next move does not compete with the stirring.
  scheduleOnce(&Self::saltanim4, 2.0f);
}

void phase9_how_to_make_dead_sea::saltanim4() {
  Sprite* spoon = pieces[kSpoon];
  if (spoonfulNumber == 0) {
    // Back to the bowl for the second spoonful.
    spoonfulNumber = 1;
    // The spoon's drop leaves the settings panel hidden, so it comes back here, once the first
    // spoonful is done.
    playArea->settingPanal->showSettingPanal();
    // Touch returns as the last step, after 1.3 s. A grab during the flight would stop all the
    // spoon's actions and leave it short of the bowl.
    spoon->runAction(
        Sequence::create({MoveTo::create(1, at(kSpoonLifts)), MoveTo::create(0.3f, at(kSpoonHome)),
                          CallFunc::create(this, &Self::again)}));
    spoon->setVisible(true);
    spoon->setRotation(kSpoonRest);
    spoon->setZOrder(kSpoonHomeZ);
    // Can run beside the moves above because it changes scale and they change position.
    spoon->runAction(slowPulse(0.9f));
    return;
  }
  // Salty enough: the ball comes up off the dish and floats.
  setTouchEnabled(false);
  narrationSelector = kFloats;
  scheduleOnce(&Self::soundplay, 1.5f);
  // Starts from y 289, where the sinking ended, and passes two of the same points on its way up to
  // 480. The moves last 3.2 s, within the 4 s before leveldone().
  panels[kBallPanel]->runAction(
      Sequence::create({MoveTo::create(1.1f, at({520, 372})), MoveTo::create(1.1f, at({495, 413})),
                        MoveTo::create(1, at({513, 480}))}));
  // The spoon is missing from this list because the second stirring has already shrunk it.
  for (int k : {kBowlShadow, kBowlBack, kBowlFront, kSaltBack, kSaltTop}) pieces[k]->setScale(0);
  scheduleOnce(&Self::leveldone, 4.0f);
}

void phase9_how_to_make_dead_sea::leveldone() {
  // The end of the chain: no further cue is scheduled and touch stays off.
  setTouchEnabled(false);
  ownBursts->ResetParticle(true, at(kFinalBurst), 0);
  playArea->settingPanal->hideSettingPanal();
}

// ------------------------------------------------------------------ touch down

void phase9_how_to_make_dead_sea::ccTouchesBegan(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  grab(touchPoint);
}

// The first test that holds wins.
bool phase9_how_to_make_dead_sea::grab(Vec2 touch) {
  auto lit = [&](int k) { return holds(panels[k], touch) && panels[k]->getOpacity() >= kTakeable; };
  // Stops the pulse so that it does not change the tool's size in the hand, and sets the mode that
  // lets ccTouchesMoved() and ccTouchesEnded() act.
  auto take = [&](Sprite* s, int mode, const char* sound) {
    s->stopAllActions();
    play(sound);
    dragMode = mode;
  };
  Sprite* jug = pieces[kWaterJug];
  Sprite* spoon = pieces[kSpoon];

  if (lit(kGlassPanel)) {
    take(panels[kGlassPanel], kGlassDrag, kTap);
  } else if (lit(kJugPanel)) {
    take(panels[kJugPanel], kJugDrag, kTap);
  } else if (holds(jug, touch) && jugReady == 1) {
    // Once tipping it pours; a second tap must not pour again.
    jugReady = 0;
    jug->stopAllActions();
    playArea->settingPanal->hideSettingPanal();
    // Stays off until tooldish(), 6.7 s later: 0.5 to the tipping, 1.8 to the stream, 0.2 to the
    // water and 4.2 to the cue.
    setTouchEnabled(false);
    play(kTap);
    scheduleOnce(&Self::waterjuganimation, 0.5f);
  } else if (lit(kDishPanel) && placed == 0) {
    // The panel sprite itself goes into the glass and stays lit there, so opacity cannot tell that
    // it has been used; placed does. The ball waits in the same way for placed to be 1.
    take(panels[kDishPanel], kDishDrag, kTap);
  } else if (lit(kBallPanel) && placed == 1) {
    take(panels[kBallPanel], kBallDrag, kTap);
  } else if (lit(kSaltPanel)) {
    take(panels[kSaltPanel], kSaltDrag, kTap);
  } else if (holds(spoon, touch)) {
    take(spoon, kSpoonDrag, kSaltScoop);
    // Stopped mid-pulse it would keep that size: it comes up whole.
    spoon->setScale(layout(1));
    saltOnSpoon_->setVisible(true);
  } else {
    return false;
  }
  return true;
}

// ------------------------------------------------------------------ drags

void phase9_how_to_make_dead_sea::ccTouchesMoved(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  // Leaves out 0 and -1, so a finger that is still moving after a good drop carries nothing.
  if (dragMode >= kGlassDrag && dragMode <= kSpoonDrag) drag(touchPoint);
}

bool phase9_how_to_make_dead_sea::meetsRing(Sprite* s) const {
  // Any overlap of the two boxes counts, so the tool need not be centred on the ring.
  return s->getBoundingBox().intersectsRect(
      playArea->hintAnimation->getRoundHint()->getBoundingBox());
}

void phase9_how_to_make_dead_sea::drag(Vec2 touch) {
  const DragRule& rule = kDrags[dragMode];
  const bool spoonDrag = dragMode == kSpoonDrag;
  // Drag modes 1 to 5 are the panel ids plus one: kSaltDrag 5 gives panels[4]. The spoon is a
  // table piece and is looked up separately.
  Sprite* s = spoonDrag ? pieces[kSpoon] : panels[dragMode - 1];
  if (touch.y >= kLowestFollow * POSY)
    s->setPosition(touch.x + rule.offset.x * POSX, touch.y + rule.offset.y * POSY);
  if (!spoonDrag) s->stopAllActions();
  playArea->settingPanal->hideSettingPanal();
  // Moves arrive many times in one drag; the flag makes the ring start once, until a drop or
  // release clears it.
  if (hintShown == 0) {
    hintShown = 1;
    playArea->hintAnimation->RoundHint(at(rule.ring), kRingDelay);
  }
  s->setZOrder(kHeldZ);
  if (!spoonDrag) shadows[dragMode - 1]->setVisible(false);
  if (rule.scale > 0) s->setScale(layout(rule.scale));
  if (dragMode == kSaltDrag) saltTag_->setScale(0);
  // Comes last because the box being tested depends on the position and scale set above.
  if (meetsRing(s)) dropped(dragMode);
}

// What every good drop shares.
void phase9_how_to_make_dead_sea::finishDrop(bool showSettings) {
  // Taking dragMode out of the drag range first keeps later moves of the same finger from dropping
  // the tool twice.
  dragMode = kDragDone;
  hintShown = 0;
  playArea->hintAnimation->HideRoundHint();
  if (showSettings) playArea->settingPanal->showSettingPanal();
}

void phase9_how_to_make_dead_sea::dropped(int mode) {
  const DragRule& rule = kDrags[mode];
  auto smallBurst = [&] { ownBursts->ResetParticle(false, at(rule.burst), 0); };
  // Overwrites dragMode, so the switch relies on the mode argument. For the spoon the settings
  // panel stays hidden until the pouring and stirring are over.
  finishDrop(mode != kSpoonDrag);
  switch (mode) {
    case kGlassDrag:
      playArea->closeTool(kPanels[kGlassPanel].slot);
      // The panel's single picture is swapped for a front and a back half, so water, dish and ball
      // can be drawn between them.
      pieces[kGlassFront]->setScale(layout(1));
      pieces[kGlassBack]->setScale(layout(1));
      panels[kGlassPanel]->setScale(0);
      play(kPut);
      smallBurst();
      activate(kJugPanel, 0.95f);
      narrationSelector = kSomeWater;
      scheduleOnce(&Self::soundplay, 1.5f);
      break;
    case kJugDrag: {
      playArea->closeTool(kPanels[kJugPanel].slot);
      Sprite* jug = pieces[kWaterJug];
      jug->setScale(layout(1));
      panels[kJugPanel]->setScale(0);
      // Lets grab() take the next touch on the jug as the tap that pours.
      jugReady = 1;
      play(kPut);
      narrationSelector = kPourIt;
      scheduleOnce(&Self::soundplay, 1.0f);
      smallBurst();
      jug->runAction(RepeatForever::create(
          Sequence::create({ScaleTo::create(1, layout(1)), ScaleTo::create(1, layout(0.9f))})));
      break;
    }
    case kDishDrag: {
      setTouchEnabled(false);
      placed = 1;
      playArea->closeTool(kPanels[kDishPanel].slot);
      Sprite* dish = panels[kDishPanel];
      dish->setZOrder(kInGlassZ);
      dish->setScale(layout(1));
      dish->setPosition(at(kDishLands));
      smallBurst();
      play(kDishSplash);
      // It rocks from side to side as it sinks and settles level on the bottom.
      dish->runAction(Sequence::create(
          {Spawn::create({MoveTo::create(4.3f, at({513, 400})), RotateTo::create(0.8f, -15),
                          ScaleTo::create(0.8f, layout(0.7f)), RotateTo::create(0.8f, 15)}),
           Spawn::create({RotateTo::create(0.8f, 15), MoveTo::create(4.1f, at({513, 300})),
                          RotateTo::create(0.8f, -15), ScaleTo::create(0.8f, layout(0.5f))}),
           RotateTo::create(0.8f, 0)}));
      // A Spawn lasts as long as its longest part, so the dish takes 4.3 + 4.1 + 0.8 = 9.2 s and
      // is at rest before the ball's turn.
      scheduleOnce(&Self::toolball, 10.0f);
      break;
    }
    case kBallDrag: {
      setTouchEnabled(false);
      // Neither 0 nor 1, so from now on grab() refuses both the dish and the ball.
      placed = 2;
      playArea->closeTool(kPanels[kBallPanel].slot);
      Sprite* ball = panels[kBallPanel];
      ball->setZOrder(kInGlassZ);
      ball->setScale(layout(0.95f));
      ball->setPosition(at(kBallLands));
      smallBurst();
      play(kBallSplash);
      narrationSelector = kRestsOnDish;
      scheduleOnce(&Self::soundplay, 1.1f);
      std::vector<FiniteTimeAction*> sinking;
      for (const Vec2& p : kBallSinks) sinking.push_back(MoveTo::create(1, at(p)));
      ball->runAction(Sequence::create(sinking));
      // Leaves 0.4 s after the 5 s of sinking before the salt is offered.
      scheduleOnce(&Self::toolbowl, 5.4f);
      break;
    }
    case kSaltDrag:
      playArea->closeTool(kPanels[kSaltPanel].slot);
      panels[kSaltPanel]->setScale(0);
      // Brings the bowl and spoon up from scale 0 in place of the panel just hidden.
      for (int k : {kBowlShadow, kBowlBack, kBowlFront, kSaltBack, kSaltTop, kSpoon})
        pieces[k]->setScale(layout(1));
      smallBurst();
      play(kPut);
      pieces[kSpoon]->runAction(
          RepeatForever::create(Sequence::create({ScaleTo::create(kSpoonPulseHalf, layout(0.95f)),
                                                  ScaleTo::create(kSpoonPulseHalf, layout(1))})));
      narrationSelector = kSpoonSalt;
      scheduleOnce(&Self::soundplay, 1.0f);
      break;
    case kSpoonDrag: {
      Sprite* spoon = pieces[kSpoon];
      spoon->setZOrder(kSpoonPouringZ);
      spoon->setPosition(at(kSpoonPours));
      // Off for about 8.1 s after the first spoonful: 6.8 s to saltanim4() and 1.3 s for the
      // spoon's return. After the second it is not turned on again.
      setTouchEnabled(false);
      saltOnSpoon_->setVisible(true);
      play(kPut);
      scheduleOnce(&Self::saltanim1, 1.0f);
      break;
    }
    default:
      break;
  }
}

// ------------------------------------------------------------------ release

void phase9_how_to_make_dead_sea::ccTouchesEnded(TouchSet* touches, Event*) {
  if (!kit::touchPoint(touches, &touchPoint)) return;
  // After a good drop dragMode is already -1, so lifting the finger does not send the tool back.
  if (dragMode >= kGlassDrag && dragMode <= kSpoonDrag) release();
}

// A tool let go before it met its ring goes straight back to its place and
// waits there, pulsing, to be taken again.
void phase9_how_to_make_dead_sea::release() {
  // Copied before the reset below, since the rest of the method still needs to know which tool it
  // was.
  const int mode = dragMode;
  dragMode = kDragDone;
  hintShown = 0;
  playArea->hintAnimation->HideRoundHint();
  playArea->settingPanal->showSettingPanal();
  play(kPut);
  if (mode == kSpoonDrag) {
    Sprite* spoon = pieces[kSpoon];
    spoon->setPosition(at(kSpoonHome));
    spoon->setZOrder(kSpoonHomeZ);
    saltOnSpoon_->setVisible(false);
    spoon->runAction(slowPulse(kReturnPulse[mode]));
    return;
  }
  const int k = mode - 1;
  Sprite* s = panels[k];
  s->setPosition(panelPoints[k]);
  shadows[k]->setVisible(true);
  // The ball is left out because its drag rule has scale 0 and never resizes it; the pulse below
  // sets its size anyway.
  if (mode != kBallDrag) s->setScale(layout(1));
  if (mode == kJugDrag) s->setZOrder(kHeldZ);
  // The tag's scale is relative to its panel, hence plain 1 and not layout(1).
  if (mode == kSaltDrag) saltTag_->setScale(1);
  s->runAction(slowPulse(kReturnPulse[mode]));
}
