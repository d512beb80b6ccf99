/*
 * Checks how sound lengths are measured, how the audio engine keeps track of effects and music,
 * and how the SDL backend treats stale ids. The engine tests run on a headless backend whose clock
 * is a plain variable, so a test plays through seconds of sound by adding to that variable. The
 * engine and the file utilities are shared singletons, so the fixture sets the assets root and
 * resets the engine around each test. Trace output is captured where the order and content of
 * events matter. The SDL test bypasses the engine and passes its own ids and full paths straight
 * to the backend.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include "audio/sound_length.h"
#include "engine/file_utils.h"
#include "trace_capture.h"

using engine::AudioEngine;

namespace {

const std::string kData = FIZZ_SOURCE_DIR "/tests/services/data";

// Points the shared FileUtils at the test data before reading, so it works without the fixture. An
// unreadable file becomes an empty string, which makes the length check fail instead of throwing.
std::string bytesOf(const std::string& name) {
  engine::FileUtils::getInstance()->setAssetsRoot(kData);
  return engine::FileUtils::getInstance()->readFile(name).value_or("");
}

// The test tones are 1.5 s of sine; MP3 encoders add up to a frame or two.
TEST(SoundLength, ReadsLengthFromHeaders) {
  const std::string notag = bytesOf("tone_notag.mp3");
  std::string id3 = "ID3\x03";
  // The length 6 is given because the literal holds zero bytes, at which a plain C string would
  // end. The last four bytes are the size, seven bits in each: 0, 0, 1, 0 is 1 * 128 + 0 = 128.
  // Read as an ordinary big-endian number it would be 256, and the skip would run into the sound.
  id3 += std::string("\0\0\0\0\x01\x00", 6);  // 128-byte tag body, syncsafe
  id3 += std::string(128, '\xff');            // tag bytes that look like sync
  const std::pair<std::string, double> cases[] = {
      {"tone.wav", 1.5},        {"tone_info.mp3", 1.54},  // MPEG-1 with a LAME Info header
      {"tone_vbr.mp3", 1.54},                             // VBR with a Xing header
      {"tone_notag.mp3", 1.57},                           // MPEG-2, frames counted one by one
      {"tone_free.mp3", 1.57},                            // free format: no bit rate in the headers
  };
  for (const auto& [name, seconds] : cases) {
    EXPECT_NEAR(engine::soundDuration(bytesOf(name)), seconds, 0.03) << name;
  }
  // The tag has to be skipped by its stated size, leaving the same length as the untagged file.
  EXPECT_NEAR(engine::soundDuration(id3 + notag), 1.57, 0.03);
}

// Input without a usable format must measure exactly 0. The last check differs: it keeps 44 bytes
// of header and 22050 of samples, which at 44100 bytes a second is 0.5 s, although the whole file
// lasts 1.5 s.
TEST(SoundLength, BrokenFilesAreZero) {
  const std::string wav = bytesOf("tone.wav");
  const std::string mp3 = bytesOf("tone_info.mp3");
  const std::string cases[] = {
      "",
      "just some text",
      std::string(1000, '\xff'),
      mp3.substr(0, 3),
      wav.substr(0, 30),                   // cut inside the fmt chunk
      "RIFF\x10\0\0\0WAVEdata\x04\0\0\0",  // data before any format
  };
  for (const auto& bytes : cases) EXPECT_EQ(engine::soundDuration(bytes), 0.0) << bytes.size();
  // A file cut short counts what is there.
  EXPECT_NEAR(engine::soundDuration(wav.substr(0, 44 + 22050)), 0.5, 0.001);
}

// Gives each test a freshly reset engine, which is why the tests can expect ids to start at 1. The
// backend's clock reads a member of the fixture, so it must not be asked for the time once the
// fixture is gone.
class Audio : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setAssetsRoot(kData);
    audio->reset();
    audio->setBackend(engine::makeHeadlessAudioBackend([this] { return now; }));
  }
  void TearDown() override { audio->reset(); }
  AudioEngine* audio = AudioEngine::getInstance();
  // Seconds on the hand-moved clock. It starts above zero so that a test can also turn it back.
  double now = 10.0;
};

TEST_F(Audio, HeadlessEffectsLastAsLongAsTheirSound) {
  const unsigned once = audio->playEffect("tone.wav");
  const unsigned looped = audio->playEffect("tone.wav", true);
  EXPECT_EQ(once, 1u);
  EXPECT_EQ(looped, 2u);
  // The tone started at 10.0 and lasts 1.5 s, so it still plays at 11.4 and is over at 11.6.
  now += 1.4;
  EXPECT_TRUE(audio->isEffectPlaying(once));
  now += 0.2;
  EXPECT_FALSE(audio->isEffectPlaying(once));
  now += 100;
  EXPECT_TRUE(audio->isEffectPlaying(looped));
  audio->stopEffect(looped);
  EXPECT_FALSE(audio->isEffectPlaying(looped));
  EXPECT_EQ(audio->playEffect("tone.wav"), 3u);  // ids are never reused
  EXPECT_FLOAT_EQ(audio->getDuration("tone.wav"), 1.5f);

  const unsigned stale = audio->playEffect("tone.wav");
  // The effect started at 111.6, so its elapsed time is now negative. It must count as over, or it
  // would seem to play until the clock had caught up again.
  now = 0;  // the game clock starts over (Director reset)
  EXPECT_FALSE(audio->isEffectPlaying(stale));
}

// The tone plays for 1.0 s, then stands still for 60 s, which leaves 0.5 s. After resuming, 0.4 s
// more is still inside it and another 0.2 s is past its end. While paused, a sound still reports
// that it is playing.
TEST_F(Audio, PausedTimeDoesNotCount) {
  const unsigned id = audio->playEffect("tone.wav");
  audio->playBackgroundMusic("tone.wav");
  now += 1.0;
  audio->pauseAllEffects();
  audio->pauseBackgroundMusic();
  now += 60;
  EXPECT_TRUE(audio->isEffectPlaying(id));
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->resumeAllEffects();
  audio->resumeBackgroundMusic();
  now += 0.4;
  EXPECT_TRUE(audio->isEffectPlaying(id));
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  now += 0.2;
  EXPECT_FALSE(audio->isEffectPlaying(id));
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());  // non-looping music ends
}

TEST_F(Audio, MusicLoopsReplacesAndStops) {
  audio->playBackgroundMusic("tone.wav", true);
  now += 50;
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->playBackgroundMusic("tone_info.mp3");  // replaces the loop
  // The replacement lasts about 1.54 s and does not loop, so 1.6 s is enough to end it; if the old
  // loop had survived, music would still be playing.
  now += 1.6;
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->playBackgroundMusic("tone.wav", true);
  audio->stopBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(Audio, MissingSoundIsSilentButItsIdStillWorks) {
  TraceCapture cap;
  audio->playEffect("tone.wav");
  // A missing file still uses up an id, so callers can keep it and stop it like any other, and
  // both calls appear in the trace.
  const unsigned id = audio->playEffect("no such narration.mp3");
  EXPECT_EQ(id, 2u);
  EXPECT_FALSE(audio->isEffectPlaying(id));
  audio->stopEffect(id);
  audio->playBackgroundMusic("../outside.mp3");
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(audio->getDuration("no such narration.mp3"), 0.0f);
  // Event 0 belongs to the tone started first, so the missing sound is event 1 and its stop event
  // 2.
  EXPECT_EQ(cap.events[1],
            R"({"t":0.000,"ev":"sfx","file":"no such narration.mp3","id":2,"loop":false})");
  EXPECT_EQ(cap.events[2], R"({"t":0.000,"ev":"sfx_stop","id":2})");
}

TEST_F(Audio, EffectsBeyondTheChannelsAreDropped) {
  std::vector<unsigned> ids;
  for (int i = 0; i < AudioEngine::kEffectChannels + 1; ++i) {
    // The effects loop so that none ends by itself and frees a channel; the last one is the one
    // too many.
    ids.push_back(audio->playEffect("tone.wav", true));
  }
  EXPECT_TRUE(audio->isEffectPlaying(ids[AudioEngine::kEffectChannels - 1]));
  EXPECT_FALSE(audio->isEffectPlaying(ids.back()));
  audio->stopEffect(ids[0]);
  // One stopped effect must free its channel for the next sound.
  EXPECT_TRUE(audio->isEffectPlaying(audio->playEffect("tone.wav")));
  audio->stopAllEffects();
  for (unsigned id : ids) EXPECT_FALSE(audio->isEffectPlaying(id));
}

TEST_F(Audio, EveryCallIsTraced) {
  TraceCapture cap;
  audio->playBackgroundMusic("Beakerfair 2_Screen 1.mp3", true);
  audio->setBackgroundMusicVolume(0.15f);
  audio->pauseBackgroundMusic();
  audio->resumeBackgroundMusic();
  audio->stopBackgroundMusic();
  audio->playEffect("tap button.mp3");
  audio->setEffectsVolume(1.5f);  // clamped
  audio->pauseAllEffects();
  audio->resumeAllEffects();
  audio->stopAllEffects();
  // The getters are called before the trace is compared, so the exact list also shows that reading
  // a volume writes no event.
  EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.15f);
  EXPECT_EQ(cap.events,
            (std::vector<std::string>{
                R"({"t":0.000,"ev":"music","file":"Beakerfair 2_Screen 1.mp3","loop":true})",
                R"({"t":0.000,"ev":"music_volume","v":0.15})",
                R"({"t":0.000,"ev":"music_pause"})",
                R"({"t":0.000,"ev":"music_resume"})",
                R"({"t":0.000,"ev":"music_stop"})",
                R"({"t":0.000,"ev":"sfx","file":"tap button.mp3","id":1,"loop":false})",
                R"({"t":0.000,"ev":"sfx_volume","v":1})",
                R"({"t":0.000,"ev":"sfx_pause_all"})",
                R"({"t":0.000,"ev":"sfx_resume_all"})",
                R"({"t":0.000,"ev":"sfx_stop_all"})",
            }));
}

// The real mixer, on SDL's dummy audio driver.
TEST(SdlAudio, StaleIdsNeverReachANewerSound) {
  // The last argument, 0, keeps a driver already chosen in the environment. This has to come
  // before the backend is made, since SDL looks at the variable when it opens audio.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::FileUtils::getInstance()->setAssetsRoot(kData);
  auto sdl = engine::makeSdlAudioBackend();
  const std::string tone = kData + "/tone_info.mp3";
  ASSERT_TRUE(sdl->playEffect(1, tone, true));
  EXPECT_TRUE(sdl->isEffectPlaying(1));
  sdl->stopEffect(1);
  EXPECT_FALSE(sdl->isEffectPlaying(1));
  ASSERT_TRUE(sdl->playEffect(2, tone, true));  // likely the channel 1 had
  // Stopping id 1 a second time must do nothing, even if its old channel now plays id 2.
  sdl->stopEffect(1);
  EXPECT_TRUE(sdl->isEffectPlaying(2));
  EXPECT_FALSE(sdl->playEffect(3, kData + "/missing.mp3", false));
  EXPECT_FALSE(sdl->isEffectPlaying(3));

  EXPECT_TRUE(sdl->playMusic(tone, true));
  EXPECT_TRUE(sdl->isMusicPlaying());
  sdl->stopMusic();
  EXPECT_FALSE(sdl->isMusicPlaying());
  EXPECT_NEAR(sdl->duration(tone), 1.54, 0.03);
}

}  // namespace
