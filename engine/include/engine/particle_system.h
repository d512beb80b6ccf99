// Particle systems made from particle-designer description files (property
// lists): gravity and radius emitters, colours, sizes and spins with
// variances, blend functions, and a texture file or embedded picture.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/node.h"

namespace engine {

class Texture;

enum class PositionType {
  FREE,      // living particles stay where they were emitted in the world
  RELATIVE,  // they follow the emitter's parent
  GROUPED,   // they move with the emitter itself
};
enum class EmitterMode { GRAVITY, RADIUS };

// Every value of a description, already made sane: counts are finite and
// not negative, times are finite.
struct ParticleConfig {
  EmitterMode mode = EmitterMode::GRAVITY;
  unsigned maxParticles = 0;
  float duration = -1;  // -1: emits forever
  float life = 1, lifeVar = 0;
  float angle = 90, angleVar = 0;
  Vec2 sourcePositionVar;
  Color4F startColor, startColorVar, endColor, endColorVar;
  float startSize = 0, startSizeVar = 0;
  float endSize = -1, endSizeVar = 0;  // -1: same as the start size
  float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
  BlendMode blend = BlendMode::Alpha;
  // gravity mode
  Vec2 gravity;
  float speed = 0, speedVar = 0;
  float radialAccel = 0, radialAccelVar = 0;
  float tangentialAccel = 0, tangentialAccelVar = 0;
  // radius mode
  float startRadius = 0, startRadiusVar = 0;
  float endRadius = -1, endRadiusVar = 0;  // -1: same as the start radius
  float rotatePerSecond = 0, rotatePerSecondVar = 0;
  std::string textureFileName;
  std::string textureImageData;  // base64, usually of a gzip'd picture
};

// Reads a description from its keys; `lookup` answers a key's text or
// nothing. Absent or nonsense values fall back to sane ones.
ParticleConfig parseParticleConfig(
    const std::function<std::optional<std::string>(const std::string&)>& lookup);

class ParticleSystem : public Node {
 public:
  // Hard ceiling on particles per system, whatever a file asks for.
  static constexpr unsigned kMaxParticlesLimit = 10000;

  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithConfig(const ParticleConfig& config,
                                          const std::string& name = "");
  using Node::init;
  bool init(const std::string& plistFile);
  bool initWithConfig(const ParticleConfig& config, const std::string& name);
  ~ParticleSystem() override;

  // Starts emitting anew (and forgets the living particles).
  void resetSystem();
  // Stops emitting; living particles finish their lives.
  void stopSystem();
  bool isActive() const { return active_; }
  size_t getParticleCount() const { return particles_.size(); }
  void setAutoRemoveOnFinish(bool r) { autoRemove_ = r; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }

  void setDuration(float d);
  float getDuration() const { return config_.duration; }
  void setPositionType(PositionType t) { positionType_ = t; }
  PositionType getPositionType() const { return positionType_; }
  void setEmissionRate(float r);
  float getEmissionRate() const { return emissionRate_; }
  void setTotalParticles(unsigned n);
  unsigned getTotalParticles() const { return config_.maxParticles; }
  void setLife(float l) { config_.life = l; }
  void setGravity(const Vec2& g) { config_.gravity = g; }
  void setSpeed(float s) { config_.speed = s; }
  void setAngle(float a) { config_.angle = a; }
  void setStartSize(float s) { config_.startSize = s; }
  void setEndSize(float s) { config_.endSize = s; }
  void setStartColor(const Color4F& c) { config_.startColor = c; }
  void setEndColor(const Color4F& c) { config_.endColor = c; }
  void setPosVar(const Vec2& v) { config_.sourcePositionVar = v; }
  void setBlendAdditive(bool add) { config_.blend = add ? BlendMode::Additive : BlendMode::Alpha; }
  bool isBlendAdditive() const { return config_.blend == BlendMode::Additive; }
  void setTexture(Texture* t);
  Texture* getTexture() const { return texture_; }
  const ParticleConfig& getConfig() const { return config_; }
  const std::string& getFileName() const { return file_; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;

  struct Particle {
    Vec2 pos;    // offset from where it was emitted, in the emitter's units
    Vec2 start;  // where it was emitted: in the world, the parent or the emitter
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // gravity mode
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // radius mode
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void addParticle();
  Vec2 emitterOrigin() const;  // where a particle emitted now starts, per position type

  ParticleConfig config_;
  std::string file_;
  Texture* texture_ = nullptr;
  std::vector<Particle> particles_;
  PositionType positionType_ = PositionType::FREE;
  float emissionRate_ = 0;
  float emitCounter_ = 0;
  float elapsed_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
  bool traced_ = false;
};

using ParticleSystemQuad = ParticleSystem;

}  // namespace engine
