// Background music and sound effects. The engine keeps the state the game
// asks about (ids, volumes, pause) and reports every call to the trace; a
// backend makes the sound: SDL2_mixer in a window, or a headless one that
// plays nothing but knows how long each sound lasts, so the game sees the
// same "still playing" answers either way.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Effect ids are handed out by AudioEngine; the backend only maps them to
// whatever it plays them on. An id that finished, was stopped or never got
// a sound is simply not playing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Music: one at a time; a new play replaces the old one. Returns false
  // when the file could not be loaded (silence is played instead).
  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;  // paused music counts as playing
  virtual void setMusicVolume(float v) = 0;

  // Effects. Returns false when the file could not be loaded or no channel
  // was free; the id then just stays silent.
  virtual bool playEffect(unsigned id, const std::string& path, bool loop) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
  virtual void pauseAllEffects() = 0;
  virtual void resumeAllEffects() = 0;
  virtual bool isEffectPlaying(unsigned id) const = 0;  // paused counts as playing
  virtual void setEffectsVolume(float v) = 0;

  // Length of the sound in a file in seconds; 0 if unknown or broken.
  virtual float duration(const std::string& path) = 0;
};

// Seconds of game time; the headless backend measures sounds against it.
using AudioClock = std::function<double()>;

// Plays nothing. Without a clock it follows the Director's total time.
std::unique_ptr<AudioBackend> makeHeadlessAudioBackend(AudioClock clock = nullptr);
// SDL2_mixer with enough channels for the busiest experiment; falls back to
// the headless backend when no audio device can be opened.
std::unique_ptr<AudioBackend> makeSdlAudioBackend();

class AudioEngine {
 public:
  static AudioEngine* getInstance();
  static constexpr int kEffectChannels = 32;

  void setBackend(std::unique_ptr<AudioBackend> backend);  // default: headless
  AudioBackend* backend();

  // File names are resolved through FileUtils.
  void playBackgroundMusic(const std::string& file, bool loop = false);
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void setBackgroundMusicVolume(float v);  // clamped to 0..1
  float getBackgroundMusicVolume() const { return musicVolume_; }
  bool isBackgroundMusicPlaying() const;

  // Ids start at 1 and are never reused in a run, so stopping a stale id
  // is harmless.
  unsigned playEffect(const std::string& file, bool loop = false);
  void stopEffect(unsigned id);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();
  void setEffectsVolume(float v);  // clamped to 0..1
  float getEffectsVolume() const { return effectsVolume_; }
  bool isEffectPlaying(unsigned id) const;

  float getDuration(const std::string& file);  // seconds, 0 if unknown/broken

  // Stops everything and forgets ids, volumes and the backend (tests).
  void reset();

 private:
  AudioEngine() = default;
  unsigned nextId_ = 1;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
