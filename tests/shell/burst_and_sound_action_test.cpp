/*
 * Checks the particle bursts of ParticleSetup and the timed sounds of SoundAction inside a running
 * scene. Time moves only through frame and advance, so a test sets something off, steps the clock
 * to just before and just after the expected moment, and compares the recorded events and the node
 * tree. The audio runs headless, so its behaviour is read from those events and from
 * isEffectPlaying.
 */
#include <cstdint>
#include <fstream>

#include "ShellFixture.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "shell/ConclusionPopup.h"
#include "shell/ParticleSetup.h"
#include "shell/SoundAction.h"

using engine::Vec2;

namespace {
// A silent PCM WAV of the given length, so the headless audio knows how
// long the effect lasts.
void writeWav(const std::string& path, float seconds) {
  // One channel of 8 bits means one byte per sample, so the sample count is also the data size and
  // the rate is also the byte rate. Three seconds give 24000 samples and a RIFF size of 24036.
  const uint32_t rate = 8000, samples = static_cast<uint32_t>(rate * seconds);
  std::ofstream f(path, std::ios::binary);
  // Writes the integers in the machine's own byte order, which matches WAV on little-endian hosts.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + samples);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate);
  u16(1);
  u16(8);
  f.write("data", 4);
  u32(samples);
  // 8-bit WAV samples are unsigned, so silence is the midpoint 128, not 0.
  for (uint32_t i = 0; i < samples; ++i) f.put(static_cast<char>(128));
}

std::vector<engine::ParticleSystem*> particlesOf(engine::Node* n) {
  std::vector<engine::ParticleSystem*> out;
  for (engine::Node* c : n->getChildren())
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(c)) out.push_back(p);
  return out;
}

// Looks at direct children only, which lets a test tell a popup in the host layer from one in the
// play area.
ConclusionPopup* popupIn(engine::Node* n) {
  for (engine::Node* c : n->getChildren())
    if (auto* p = dynamic_cast<ConclusionPopup*>(c)) return p;
  return nullptr;
}
}  // namespace

class BurstTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    setDesign(1280, 800);
    startPlayArea();
    burst_ = playArea_->particleSetup;
  }
  ParticleSetup* burst_ = nullptr;
};

TEST_F(BurstTest, SmallBurstPopsAtThePointNextTickAndLeavesNarrationPlaying) {
  const unsigned narration = engine::AudioEngine::getInstance()->playEffect("narration.mp3");
  burst_->ResetParticle(false, {300, 200}, 0);
  EXPECT_EQ(count("sfx", "file", "particle.mp3"), 0u);
  // A delay of 0 still waits for the next tick, hence no sound before this frame.
  frame();
  EXPECT_EQ(count("sfx", "file", "particle.mp3"), 1u);
  EXPECT_EQ(count("sfx_stop_all"), 0u);
  EXPECT_EQ(count("sfx_stop", "id", std::to_string(narration)), 0u);
  auto bursts = particlesOf(burst_);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->getPosition(), Vec2(300, 200));
  EXPECT_EQ(bursts[0]->getZOrder(), 10000);
  EXPECT_FLOAT_EQ(bursts[0]->getScaleX(), POSX);
  EXPECT_FLOAT_EQ(bursts[0]->getScaleY(), POSY);
}

TEST_F(BurstTest, PendingBurstIsReplacedNotDoubled) {
  burst_->ResetParticle(false, {100, 100}, 0.5f);
  advance(0.2f);
  // The first burst was due at 0.5 s and this one is due at 0.7 s. Advancing by 2 s passes both
  // moments, so a first burst that was still pending would show up as a second sound.
  burst_->ResetParticle(false, {400, 300}, 0.5f);
  advance(2);
  EXPECT_EQ(count("sfx", "file", "particle.mp3"), 1u);
  auto bursts = particlesOf(burst_);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->getPosition(), Vec2(400, 300));
}

TEST_F(BurstTest, FinalBurstSilencesCelebratesAndOpensTheConclusionASecondLater) {
  Music = 0;  // the celebration ignores the switch
  RunningView = 9;
  isOpenConlusion = true;
  const double t0 = now();
  // The point given here has no effect on a final burst: the shower is expected at its fixed place
  // further down.
  burst_->ResetParticle(true, {1, 1}, 0.2f);
  advance(0.15f);
  EXPECT_EQ(count("sfx_stop_all"), 0u);
  advance(0.1f);
  EXPECT_NEAR(timeOf("sfx_stop_all") - t0, 0.2, 0.02);
  EXPECT_EQ(count("music_stop"), 1u);
  EXPECT_EQ(count("sfx", "file", "particle.mp3"), 1u);
  const auto music = eventsOf("music");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].str("file"), "Beakerfair 2_Screen 1.mp3");
  EXPECT_NE(music[0].json.find("\"loop\":true"), std::string::npos);
  EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.15f);
  // The pop and the celebration come after the silencing, or they are cut off.
  std::vector<std::string> order;
  for (const auto& e : events_)
    if (e.event.name().rfind("sfx", 0) == 0 || e.event.name().rfind("music", 0) == 0)
      if (e.event.name() != "music_volume") order.push_back(e.event.name() + " " + e.str("file"));
  // Events without a file contribute an empty string, which leaves the trailing space after the
  // two stop entries.
  EXPECT_EQ(order, (std::vector<std::string>{"sfx_stop_all ", "music_stop ", "sfx particle.mp3",
                                             "music Beakerfair 2_Screen 1.mp3"}));
  auto shower = particlesOf(burst_);
  ASSERT_EQ(shower.size(), 1u);
  EXPECT_EQ(shower[0]->getPosition(), Vec2(512 * POSX, 768 * POSY));
  EXPECT_EQ(shower[0]->getZOrder(), 9990);

  // The burst fires at 0.2 s and the popup follows a second later, at 1.2 s. The clock stands at
  // 1.15 s after this step and at 1.25 s after the next.
  advance(0.9f);  // 1.15 s
  EXPECT_EQ(popupIn(playArea_), nullptr);
  advance(0.1f);
  ConclusionPopup* popup = popupIn(playArea_);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getZOrder(), 1874919424);
  EXPECT_EQ(popup->getPlayArea(), nullptr);  // conclusion mode
}

TEST_F(BurstTest, SceneOwnedBurstLayerPutsThePopupInTheScene) {
  isOpenConlusion = true;
  ParticleSetup* own = ParticleSetup::create();
  host_->addChild(own, 100);
  // This burst layer hangs in the host layer, so the popup has to appear there and not in the play
  // area.
  own->ResetParticle(true, {}, 0);
  advance(1.1f);
  EXPECT_NE(popupIn(host_), nullptr);
  EXPECT_EQ(popupIn(playArea_), nullptr);
}

class SoundActionTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    startPlayArea();
    file_ = (tmpDir_ / "three_seconds.wav").string();
    // The file outlasts the actions below, so a sound that ends early was stopped by the action
    // and did not simply run out.
    writeWav(file_, 3);
    node_ = engine::Sprite::create("Indication2.png");
    playArea_->addChild(node_, 200);
  }
  engine::AudioEngine* audio() { return engine::AudioEngine::getInstance(); }
  std::string file_;
  engine::Sprite* node_ = nullptr;
};

TEST_F(SoundActionTest, OneSecondOnAThreeSecondFileIsCutAtOneSecondAndTheSequenceGoesOn) {
  SoundAction* sound = SoundAction::create(file_, 1);
  ASSERT_NE(sound, nullptr);
  // The ID stays 0 until the action starts and plays the effect, so it has to be read after a
  // frame.
  EXPECT_EQ(sound->getID(), 0u);
  bool after = false;
  const double t0 = now();
  node_->runAction(
      engine::Sequence::create({sound, engine::CallFunc::create([&after] { after = true; })}));
  frame();
  const unsigned id = sound->getID();
  ASSERT_NE(id, 0u);
  EXPECT_EQ(count("sfx", "file", file_), 1u);
  advance(0.9f);
  EXPECT_TRUE(audio()->isEffectPlaying(id));
  EXPECT_FALSE(after);
  // Brings the clock past 1 s: the sound is cut, and the sequence moves on to the callback.
  advance(0.15f);
  EXPECT_FALSE(audio()->isEffectPlaying(id));
  EXPECT_TRUE(after);
  EXPECT_NEAR(timeOf("sfx_stop", "", "") - t0, 1.0, 0.02);
}

TEST_F(SoundActionTest, StoppingTheNodesActionsSilencesTheSoundAtOnce) {
  SoundAction* sound = SoundAction::create(file_, 2.5f);
  node_->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), sound}));
  // The sound is about 0.4 s into its 2.5 s here, so neither the action nor the file would end by
  // itself.
  advance(0.5f);
  const unsigned id = sound->getID();
  ASSERT_TRUE(audio()->isEffectPlaying(id));
  // The stop has to reach the sound through the sequence that holds it, and without another frame.
  node_->stopAllActions();
  EXPECT_FALSE(audio()->isEffectPlaying(id));
}

TEST_F(SoundActionTest, ReverseAndCloneReplayTheSameSoundForTheSameTime) {
  SoundAction* sound = SoundAction::create("pour.mp3", 1.28f);
  // A sound has no backwards form, so reverse gives the same result as clone: a new action with
  // the same file and duration.
  for (SoundAction* copy : {sound->reverse(), sound->clone()}) {
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, sound);
    EXPECT_EQ(copy->getFileName(), "pour.mp3");
    EXPECT_FLOAT_EQ(copy->getDuration(), 1.28f);
  }
}
