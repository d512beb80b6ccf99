// Sound through SDL2_mixer. Effects are decoded into chunks kept in a
// bounded cache (narrations are many and long); music is streamed.
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <list>
#include <unordered_map>

#include "audio/duration_cache.h"
#include "engine/audio.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kChannels = AudioEngine::kEffectChannels;
// Decoded PCM kept for reuse; least recently used chunks that are not on
// a channel are freed above this.
constexpr size_t kChunkBudgetBytes = 96u << 20;

int mixVolume(float v) {
  return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

class SdlAudioBackend final : public AudioBackend {
 public:
  static std::unique_ptr<AudioBackend> open() {
    bool initedSdl = false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LOG_WARN("no audio device (" << SDL_GetError() << "); sound is off");
        return nullptr;
      }
      initedSdl = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      LOG_WARN("cannot open audio (" << Mix_GetError() << "); sound is off");
      Mix_Quit();
      if (initedSdl) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend(initedSdl));
  }

  ~SdlAudioBackend() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& e : chunks_) Mix_FreeChunk(e.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    if (initedSdl_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool playMusic(const std::string& path, bool loop) override {
    stopMusic();
    music_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!music_) return false;
    // SDL_mixer plays once for 0 or 1 loops alike; -1 is forever.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
      stopMusic();
      return false;
    }
    return true;
  }
  void stopMusic() override {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  void pauseMusic() override { Mix_PauseMusic(); }
  void resumeMusic() override { Mix_ResumeMusic(); }
  bool isMusicPlaying() const override { return music_ && Mix_PlayingMusic(); }
  void setMusicVolume(float v) override { Mix_VolumeMusic(mixVolume(v)); }

  bool playEffect(unsigned id, const std::string& path, bool loop) override {
    Mix_Chunk* chunk = load(path);
    if (!chunk) return false;
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return false;
    Mix_Volume(ch, mixVolume(effectsVolume_));
    owner_[static_cast<size_t>(ch)] = id;
    onChannel_[static_cast<size_t>(ch)] = chunk;
    return true;
  }
  void stopEffect(unsigned id) override {
    if (int ch = channelOf(id); ch >= 0) Mix_HaltChannel(ch);
  }
  void stopAllEffects() override { Mix_HaltChannel(-1); }
  void pauseAllEffects() override { Mix_Pause(-1); }
  void resumeAllEffects() override { Mix_Resume(-1); }
  bool isEffectPlaying(unsigned id) const override { return channelOf(id) >= 0; }
  void setEffectsVolume(float v) override {
    effectsVolume_ = v;
    Mix_Volume(-1, mixVolume(v));
  }

  float duration(const std::string& path) override {
    return static_cast<float>(durations_.get(path));
  }

 private:
  explicit SdlAudioBackend(bool initedSdl) : initedSdl_(initedSdl) {}

  // The channel still playing this id's sound, or -1. A channel keeps the
  // id of its last sound, so an old id never reaches a newer sound.
  int channelOf(unsigned id) const {
    for (int ch = 0; ch < kChannels; ++ch) {
      if (owner_[static_cast<size_t>(ch)] == id && Mix_Playing(ch)) return ch;
    }
    return -1;
  }

  struct Cached {
    std::string path;
    Mix_Chunk* chunk;
  };

  Mix_Chunk* load(const std::string& path) {
    if (path.empty()) return nullptr;
    if (auto it = index_.find(path); it != index_.end()) {
      chunks_.splice(chunks_.begin(), chunks_, it->second);  // most recent first
      return it->second->chunk;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return nullptr;
    chunks_.push_front({path, chunk});
    index_[path] = chunks_.begin();
    bytes_ += chunk->alen;
    evict();
    return chunk;
  }

  bool inUse(const Mix_Chunk* chunk) const {
    for (int ch = 0; ch < kChannels; ++ch) {
      if (onChannel_[static_cast<size_t>(ch)] == chunk && Mix_Playing(ch)) return true;
    }
    return false;
  }

  void evict() {
    for (auto it = chunks_.end(); bytes_ > kChunkBudgetBytes && it != chunks_.begin();) {
      --it;
      if (it == chunks_.begin()) break;  // never the chunk just loaded
      if (inUse(it->chunk)) continue;
      bytes_ -= it->chunk->alen;
      for (auto& c : onChannel_) {
        if (c == it->chunk) c = nullptr;
      }
      Mix_FreeChunk(it->chunk);
      index_.erase(it->path);
      it = chunks_.erase(it);
    }
  }

  bool initedSdl_;
  Mix_Music* music_ = nullptr;
  float effectsVolume_ = 1.0f;
  std::array<unsigned, kChannels> owner_{};
  std::array<const Mix_Chunk*, kChannels> onChannel_{};
  std::list<Cached> chunks_;
  std::unordered_map<std::string, std::list<Cached>::iterator> index_;
  size_t bytes_ = 0;
  DurationCache durations_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeSdlAudioBackend() {
  if (auto sdl = SdlAudioBackend::open()) return sdl;
  return makeHeadlessAudioBackend();
}

}  // namespace engine
