// Reading particle-designer descriptions. Files come from many hands, so
// every value is checked: a missing key keeps its default, and NaN, infinite
// or absurdly large values are clamped rather than trusted.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/particle_system.h"

namespace engine {

namespace {

constexpr float kMaxMagnitude = 1e6f;

using Lookup = std::function<std::optional<std::string>(const std::string&)>;

struct Reader {
  const Lookup& lookup;

  std::optional<float> raw(const std::string& key) const {
    auto text = lookup(key);
    if (!text || text->empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text->c_str(), &end);
    if (end == text->c_str()) return std::nullopt;
    return v;
  }
  // Finite and within +-kMaxMagnitude, else the fallback.
  float num(const std::string& key, float fallback) const {
    auto v = raw(key);
    if (!v || !std::isfinite(*v)) return fallback;
    return std::clamp(*v, -kMaxMagnitude, kMaxMagnitude);
  }
  float nonNegative(const std::string& key, float fallback) const {
    return std::max(0.0f, num(key, fallback));
  }
  float unit(const std::string& key, float fallback) const {
    return std::clamp(num(key, fallback), 0.0f, 1.0f);
  }
  Color4F color(const std::string& prefix, const Color4F& fallback) const {
    return Color4F{unit(prefix + "Red", fallback.r), unit(prefix + "Green", fallback.g),
                   unit(prefix + "Blue", fallback.b), unit(prefix + "Alpha", fallback.a)};
  }
  std::string str(const std::string& key) const { return lookup(key).value_or(""); }
};

}  // namespace

ParticleConfig parseParticleConfig(const Lookup& lookup) {
  Reader r{lookup};
  ParticleConfig c;
  c.mode = r.num("emitterType", 0) == 1 ? EmitterMode::RADIUS : EmitterMode::GRAVITY;
  c.maxParticles = unsigned(
      std::min(r.nonNegative("maxParticles", 0), float(ParticleSystem::kMaxParticlesLimit)));
  c.duration = r.num("duration", -1);
  if (c.duration < 0) c.duration = -1;  // any negative value means forever
  c.life = r.nonNegative("particleLifespan", 1);
  c.lifeVar = r.nonNegative("particleLifespanVariance", 0);
  c.angle = r.num("angle", 90);
  c.angleVar = r.num("angleVariance", 0);
  c.sourcePositionVar =
      Vec2(r.num("sourcePositionVariancex", 0), r.num("sourcePositionVariancey", 0));
  c.startColor = r.color("startColor", Color4F{1, 1, 1, 1});
  c.startColorVar = r.color("startColorVariance", Color4F{0, 0, 0, 0});
  c.endColor = r.color("finishColor", Color4F{1, 1, 1, 0});
  c.endColorVar = r.color("finishColorVariance", Color4F{0, 0, 0, 0});
  c.startSize = r.nonNegative("startParticleSize", 0);
  c.startSizeVar = r.num("startParticleSizeVariance", 0);
  c.endSize = r.num("finishParticleSize", -1);
  c.endSizeVar = r.num("finishParticleSizeVariance", 0);
  c.startSpin = r.num("rotationStart", 0);
  c.startSpinVar = r.num("rotationStartVariance", 0);
  c.endSpin = r.num("rotationEnd", 0);
  c.endSpinVar = r.num("rotationEndVariance", 0);
  // GL_SRC_ALPHA / GL_ONE (770 / 1) adds light; everything else blends.
  c.blend = r.num("blendFuncDestination", 771) == 1 ? BlendMode::Additive : BlendMode::Alpha;

  c.gravity = Vec2(r.num("gravityx", 0), r.num("gravityy", 0));
  c.speed = r.num("speed", 0);
  c.speedVar = r.num("speedVariance", 0);
  c.radialAccel = r.num("radialAcceleration", 0);
  c.radialAccelVar = r.num("radialAccelVariance", 0);
  c.tangentialAccel = r.num("tangentialAcceleration", 0);
  c.tangentialAccelVar = r.num("tangentialAccelVariance", 0);

  c.startRadius = r.num("maxRadius", 0);
  c.startRadiusVar = r.num("maxRadiusVariance", 0);
  c.endRadius = r.num("minRadius", 0);
  c.endRadiusVar = r.num("minRadiusVariance", 0);
  c.rotatePerSecond = r.num("rotatePerSecond", 0);
  c.rotatePerSecondVar = r.num("rotatePerSecondVariance", 0);

  c.textureFileName = r.str("textureFileName");
  c.textureImageData = r.str("textureImageData");
  return c;
}

}  // namespace engine
