#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "engine/texture.h"
#include "engine/trace.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

float rnd() {
  return randomMinus1To1();
}

Color4F clampColor(Color4F c) {
  return Color4F{std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f),
                 std::clamp(c.a, 0.f, 1.f)};
}

Color4F varied(const Color4F& base, const Color4F& var) {
  return clampColor(Color4F{base.r + var.r * rnd(), base.g + var.g * rnd(), base.b + var.b * rnd(),
                            base.a + var.a * rnd()});
}

// A soft white dot for descriptions whose picture cannot be had.
Texture* softDot() {
  static Texture* dot = [] {
    constexpr int n = 32;
    std::vector<uint8_t> px(size_t(n) * n * 4);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        const float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
        uint8_t* p = &px[(size_t(y) * n + x) * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = uint8_t(std::lround(a * a * 255));
      }
    Texture* t = Texture::createWithPixels("particle dot", n, n, std::move(px));
    t->retain();  // kept for the whole run
    return t;
  }();
  return dot;
}

std::string folderOf(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

// The picture a description names: a file beside it, else the picture it
// embeds (base64, usually gzip'd), else the soft dot.
Texture* loadParticleTexture(const ParticleConfig& c, const std::string& plistFile) {
  auto* fu = FileUtils::getInstance();
  if (!c.textureFileName.empty()) {
    for (const std::string& name : {folderOf(plistFile) + c.textureFileName, c.textureFileName})
      if (fu->isFileExist(name)) return TextureCache::getInstance()->addImage(name);
  }
  if (!c.textureImageData.empty()) {
    const std::string key =
        "particle:" + (c.textureFileName.empty() ? plistFile : c.textureFileName);
    if (Texture* t = TextureCache::getInstance()->textureForKey(key)) return t;
    std::vector<uint8_t> bytes = base64Decode(c.textureImageData);
    if (bytes.size() >= 2 && ((bytes[0] == 0x1f && bytes[1] == 0x8b) || bytes[0] == 0x78)) {
      std::vector<uint8_t> inflated = gunzip(bytes);
      if (!inflated.empty()) bytes = std::move(inflated);
    }
    if (Texture* t =
            TextureCache::getInstance()->addImageData(key, std::string(bytes.begin(), bytes.end())))
      return t;
    LOG_WARN("particles '" << plistFile << "': embedded picture cannot be decoded");
  } else if (!c.textureFileName.empty()) {
    LOG_WARN("particles '" << plistFile << "': picture '" << c.textureFileName << "' not found");
  }
  return softDot();
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  return createWithInit<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config,
                                                 const std::string& name) {
  return createWith<ParticleSystem>(&ParticleSystem::initWithConfig, config, name);
}

bool ParticleSystem::init(const std::string& plistFile) {
  const PlistDict dict = dictionaryWithContentsOfFile(plistFile);
  // A missing or broken description gives a system that emits nothing, so
  // the scene that asked for it goes on.
  if (dict.empty()) LOG_WARN("particles '" << plistFile << "': no description; emitting nothing");
  ParticleConfig c = parseParticleConfig([&](const std::string& key) -> std::optional<std::string> {
    auto it = dict.find(key);
    if (it == dict.end()) return std::nullopt;
    return it->second.asString();
  });
  if (!initWithConfig(c, plistFile)) return false;
  if (auto x = dict.find("sourcePositionx"), y = dict.find("sourcePositiony");
      x != dict.end() && y != dict.end()) {
    const float px = x->second.asFloat(), py = y->second.asFloat();
    if (std::isfinite(px) && std::isfinite(py)) setPosition(Vec2(px, py));
  }
  return true;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, const std::string& name) {
  if (!Node::init()) return false;
  file_ = name;
  config_ = config;
  config_.maxParticles = std::min(config_.maxParticles, kMaxParticlesLimit);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  particles_.reserve(std::min(config_.maxParticles, 1024u));
  emissionRate_ = config_.maxParticles / std::max(config_.life, 1e-3f);
  setTexture(loadParticleTexture(config_, name));
  return true;
}

ParticleSystem::~ParticleSystem() {
  if (texture_) texture_->release();
}

void ParticleSystem::setTexture(Texture* t) {
  if (t) t->retain();
  if (texture_) texture_->release();
  texture_ = t;
}

void ParticleSystem::setDuration(float d) {
  config_.duration = std::isfinite(d) && d >= 0 ? d : -1;
}

void ParticleSystem::setEmissionRate(float r) {
  emissionRate_ = std::isfinite(r) && r > 0 ? r : 0;
}

void ParticleSystem::setTotalParticles(unsigned n) {
  config_.maxParticles = std::min(n, kMaxParticlesLimit);
  if (particles_.size() > config_.maxParticles) particles_.resize(config_.maxParticles);
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSystem::stopSystem() {
  active_ = false;
  emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
  if (!traced_) {
    traced_ = true;
    if (traceEnabled()) {
      const Vec2 w = convertToWorldSpace(Vec2());
      trace(TraceEvent("particle").str("file", file_).num("x", w.x).num("y", w.y));
    }
  }
}

void ParticleSystem::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

Vec2 ParticleSystem::emitterOrigin() const {
  switch (positionType_) {
    case PositionType::FREE:
      return convertToWorldSpace(Vec2());
    case PositionType::RELATIVE:
      return position_;
    case PositionType::GROUPED:
      break;
  }
  return Vec2();
}

void ParticleSystem::addParticle() {
  const ParticleConfig& c = config_;
  Particle p;
  p.timeToLive = std::max(0.0f, c.life + c.lifeVar * rnd());
  p.pos = Vec2(c.sourcePositionVar.x * rnd(), c.sourcePositionVar.y * rnd());
  p.start = emitterOrigin();

  const Color4F start = varied(c.startColor, c.startColorVar);
  const Color4F end = varied(c.endColor, c.endColorVar);
  p.color = start;
  const float life = std::max(p.timeToLive, 1e-6f);
  p.deltaColor = Color4F{(end.r - start.r) / life, (end.g - start.g) / life,
                         (end.b - start.b) / life, (end.a - start.a) / life};

  p.size = std::max(0.0f, c.startSize + c.startSizeVar * rnd());
  if (c.endSize < 0) {
    p.deltaSize = 0;
  } else {
    const float endSize = std::max(0.0f, c.endSize + c.endSizeVar * rnd());
    p.deltaSize = (endSize - p.size) / life;
  }
  p.rotation = c.startSpin + c.startSpinVar * rnd();
  p.deltaRotation = (c.endSpin + c.endSpinVar * rnd() - p.rotation) / life;

  const float a = (c.angle + c.angleVar * rnd()) * kDegToRad;
  if (c.mode == EmitterMode::GRAVITY) {
    const float speed = c.speed + c.speedVar * rnd();
    p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = c.radialAccel + c.radialAccelVar * rnd();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * rnd();
  } else {
    const float startR = c.startRadius + c.startRadiusVar * rnd();
    const float endR = c.endRadius < 0 ? startR : c.endRadius + c.endRadiusVar * rnd();
    p.radius = startR;
    p.deltaRadius = (endR - startR) / life;
    p.angle = a;
    p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * rnd()) * kDegToRad;
  }
  particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
  if (!std::isfinite(dt) || dt < 0) return;
  const size_t total = config_.maxParticles;
  if (active_ && emissionRate_ > 0) {
    const float every = 1.0f / emissionRate_;
    if (particles_.size() < total) emitCounter_ += dt;
    while (particles_.size() < total && emitCounter_ > every) {
      addParticle();
      emitCounter_ -= every;
    }
    elapsed_ += dt;
    if (config_.duration >= 0 && config_.duration < elapsed_) stopSystem();
  }

  size_t alive = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) continue;
    if (config_.mode == EmitterMode::GRAVITY) {
      const float len = p.pos.length();
      const Vec2 radial = len > 0 ? p.pos / len : Vec2();
      const Vec2 tangential = Vec2(-radial.y, radial.x) * p.tangentialAccel;
      p.dir += (radial * p.radialAccel + tangential + config_.gravity) * dt;
      p.pos += p.dir * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color = clampColor(Color4F{p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
                                 p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt});
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    if (alive != i) particles_[alive] = p;
    ++alive;
  }
  particles_.resize(alive);

  if (!active_ && particles_.empty() && autoRemove_ && parent_) {
    unscheduleUpdate();
    removeFromParent();
  }
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (particles_.empty() || opacity == 0 || !texture_) return;
  const Vec2 origin = world.apply(Vec2());
  const AffineTransform linear{world.a, world.b, world.c, world.d, 0, 0};
  const AffineTransform parentWorld =
      positionType_ == PositionType::RELATIVE ? world * nodeToParentTransform().inverse() : world;
  const float op = opacity / 255.0f;
  for (const Particle& p : particles_) {
    // Where the particle is in the world: its offset turns and scales with
    // the emitter; its point of emission depends on the position type.
    Vec2 centre;
    switch (positionType_) {
      case PositionType::FREE:
        centre = p.start + linear.apply(p.pos);
        break;
      case PositionType::RELATIVE:
        centre = parentWorld.apply(p.start) + linear.apply(p.pos);
        break;
      case PositionType::GROUPED:
        centre = origin + linear.apply(p.pos);
        break;
    }
    const float h = p.size / 2;
    const float r = p.rotation * kDegToRad;  // clockwise
    const float cr = std::cos(r), sr = std::sin(r);
    auto corner = [&](float x, float y) {
      return centre + linear.apply(Vec2(x * cr + y * sr, -x * sr + y * cr));
    };
    const Color4B col{uint8_t(std::lround(p.color.r * 255)), uint8_t(std::lround(p.color.g * 255)),
                      uint8_t(std::lround(p.color.b * 255)),
                      uint8_t(std::lround(p.color.a * op * 255))};
    if (col.a == 0 || h <= 0) continue;
    const DrawVertex q[4] = {{corner(-h, -h), col, Vec2(0, 1)},
                             {corner(h, -h), col, Vec2(1, 1)},
                             {corner(h, h), col, Vec2(1, 0)},
                             {corner(-h, h), col, Vec2(0, 0)}};
    list.addQuad(texture_, config_.blend, q);
  }
}

}  // namespace engine
