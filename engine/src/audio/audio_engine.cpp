/*
 * Front end for sound: play, stop, pause, resume and volume requests are traced, file names are
 * resolved to full paths, and the work goes to a replaceable backend. A headless backend is made
 * on first need if none was set. The volumes are stored here too, so they carry over when the
 * backend changes. A sound that cannot be played only logs a warning.
 */
#include <algorithm>

#include "engine/audio.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/trace.h"

namespace engine {

AudioEngine* AudioEngine::getInstance() {
  static AudioEngine instance;
  return &instance;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
  // Sounds are not handed over: the old backend is silenced before it is replaced.
  if (backend_) {
    backend_->stopMusic();
    backend_->stopAllEffects();
  }
  backend_ = std::move(backend);
  if (backend_) {
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
  }
}

AudioBackend* AudioEngine::backend() {
  // Going through setBackend gives the new backend the stored volumes.
  if (!backend_) setBackend(makeHeadlessAudioBackend());
  return backend_.get();
}

namespace {
std::string resolve(const std::string& file) {
  return FileUtils::getInstance()->fullPathForFilename(file);
}
float clampVolume(float v) {
  // NaN is the only value that differs from itself. It becomes 0 here, because std::clamp would
  // return it unchanged.
  return v != v ? 0.f : std::clamp(v, 0.f, 1.f);
}
}  // namespace

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  if (traceEnabled()) trace(TraceEvent("music").str("file", file).boolean("loop", loop));
  if (!backend()->playMusic(resolve(file), loop)) {
    LOG_WARN("music " << file << " cannot be played; silence instead");
  }
}

void AudioEngine::stopBackgroundMusic() {
  if (traceEnabled()) trace(TraceEvent("music_stop"));
  backend()->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
  if (traceEnabled()) trace(TraceEvent("music_pause"));
  backend()->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  if (traceEnabled()) trace(TraceEvent("music_resume"));
  backend()->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float v) {
  musicVolume_ = clampVolume(v);
  if (traceEnabled()) trace(TraceEvent("music_volume").num("v", musicVolume_));
  backend()->setMusicVolume(musicVolume_);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  // Reads backend_ directly, so that a mere query does not create a backend.
  return backend_ && backend_->isMusicPlaying();
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
  // Taken before the backend is asked, so an effect that fails to play still uses up an id and the
  // caller gets it back.
  const unsigned id = nextId_++;
  if (traceEnabled()) {
    trace(TraceEvent("sfx").str("file", file).integer("id", id).boolean("loop", loop));
  }
  if (!backend()->playEffect(id, resolve(file), loop)) {
    LOG_WARN("effect " << file << " cannot be played; silence instead");
  }
  return id;
}

void AudioEngine::stopEffect(unsigned id) {
  if (traceEnabled()) trace(TraceEvent("sfx_stop").integer("id", id));
  backend()->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
  if (traceEnabled()) trace(TraceEvent("sfx_stop_all"));
  backend()->stopAllEffects();
}

void AudioEngine::pauseAllEffects() {
  if (traceEnabled()) trace(TraceEvent("sfx_pause_all"));
  backend()->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
  if (traceEnabled()) trace(TraceEvent("sfx_resume_all"));
  backend()->resumeAllEffects();
}

void AudioEngine::setEffectsVolume(float v) {
  effectsVolume_ = clampVolume(v);
  if (traceEnabled()) trace(TraceEvent("sfx_volume").num("v", effectsVolume_));
  backend()->setEffectsVolume(effectsVolume_);
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
  return backend_ && backend_->isEffectPlaying(id);
}

float AudioEngine::getDuration(const std::string& file) {
  return backend()->duration(resolve(file));
}

void AudioEngine::reset() {
  // Stops all sound and leaves no backend, so the next request makes a headless one. Ids start
  // again at 1, so an id kept from before the reset may later name a different effect.
  setBackend(nullptr);
  nextId_ = 1;
  musicVolume_ = 1.0f;
  effectsVolume_ = 1.0f;
}

}  // namespace engine
