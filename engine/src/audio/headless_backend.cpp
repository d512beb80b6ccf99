// Plays nothing, but keeps each sound "playing" for as long as the real one
// would, measured on the game clock.
#include <algorithm>
#include <map>
#include <optional>

#include "audio/duration_cache.h"
#include "engine/audio.h"
#include "engine/director.h"

namespace engine {
namespace {

// One sound on the virtual clock. Paused time does not count.
struct Voice {
  double start = 0;
  double length = 0;
  bool loop = false;
  bool paused = false;
  double pausedAt = 0;

  double elapsed(double now) const { return (paused ? pausedAt : now) - start; }
  // A clock that went back (the Director was reset) ends a one-shot sound.
  bool playing(double now) const {
    const double t = elapsed(now);
    return loop || (t >= 0 && t < length);
  }
  void pause(double now) {
    if (paused) return;
    paused = true;
    pausedAt = now;
  }
  void resume(double now) {
    if (!paused) return;
    paused = false;
    start += now - pausedAt;
  }
};

class HeadlessAudioBackend final : public AudioBackend {
 public:
  explicit HeadlessAudioBackend(AudioClock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return Director::getInstance()->getTotalTime(); };
  }

  bool playMusic(const std::string& path, bool loop) override {
    music_.reset();
    double length = durations_.get(path);
    if (length <= 0) return false;
    music_ = Voice{clock_(), length, loop};
    return true;
  }
  void stopMusic() override { music_.reset(); }
  void pauseMusic() override {
    if (music_) music_->pause(clock_());
  }
  void resumeMusic() override {
    if (music_) music_->resume(clock_());
  }
  bool isMusicPlaying() const override { return music_ && music_->playing(clock_()); }
  void setMusicVolume(float) override {}

  bool playEffect(unsigned id, const std::string& path, bool loop) override {
    double length = durations_.get(path);
    if (length <= 0) return false;
    // Same channel limit as the real mixer: when every channel is busy
    // the new sound is dropped.
    const double now = clock_();
    std::erase_if(effects_, [now](const auto& e) { return !e.second.playing(now); });
    if (effects_.size() >= static_cast<size_t>(AudioEngine::kEffectChannels)) return false;
    effects_[id] = Voice{now, length, loop};
    return true;
  }
  void stopEffect(unsigned id) override { effects_.erase(id); }
  void stopAllEffects() override { effects_.clear(); }
  void pauseAllEffects() override {
    for (auto& [id, v] : effects_) v.pause(clock_());
  }
  void resumeAllEffects() override {
    for (auto& [id, v] : effects_) v.resume(clock_());
  }
  bool isEffectPlaying(unsigned id) const override {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.playing(clock_());
  }
  void setEffectsVolume(float) override {}

  float duration(const std::string& path) override {
    return static_cast<float>(durations_.get(path));
  }

 private:
  AudioClock clock_;
  DurationCache durations_;
  std::optional<Voice> music_;
  std::map<unsigned, Voice> effects_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeHeadlessAudioBackend(AudioClock clock) {
  return std::make_unique<HeadlessAudioBackend>(std::move(clock));
}

}  // namespace engine
