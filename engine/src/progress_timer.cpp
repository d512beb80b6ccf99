#include "engine/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  return createWithInit<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
  if (!Node::init()) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setSprite(sprite);
  return true;
}

ProgressTimer::~ProgressTimer() {
  if (sprite_) sprite_->release();
}

void ProgressTimer::setSprite(Sprite* s) {
  if (s) s->retain();
  if (sprite_) sprite_->release();
  sprite_ = s;
  setContentSize(s ? s->getContentSize() : Size());
}

namespace {
float unit(float v) {
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void ProgressTimer::setMidpoint(const Vec2& m) {
  midpoint_ = Vec2(unit(m.x), unit(m.y));
}
void ProgressTimer::setBarChangeRate(const Vec2& r) {
  changeRate_ = Vec2(unit(r.x), unit(r.y));
}
void ProgressTimer::setPercentage(float p) {
  percentage_ = std::isfinite(p) ? std::clamp(p, 0.0f, 100.0f) : 0.0f;
}

Rect ProgressTimer::barPart() const {
  const float alpha = percentage_ / 100.0f;
  // Along an axis that changes, the shown extent is the percentage of the
  // whole; it grows out of the midpoint (from an edge when the midpoint
  // sits on one, from both sides when it sits inside).
  auto axis = [&](float mid, float rate, float& lo, float& hi) {
    const float extent = 1 - rate * (1 - alpha);
    lo = mid - mid * extent;
    hi = mid + (1 - mid) * extent;
  };
  float x0, x1, y0, y1;
  axis(midpoint_.x, changeRate_.x, x0, x1);
  axis(midpoint_.y, changeRate_.y, y0, y1);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  if (!sprite_ || percentage_ <= 0) return;
  // The sprite is drawn in the timer's own space, with the timer's colour
  // and opacity, like a phone engine's progress timers do.
  const Color3B keepColor = sprite_->getColor();
  sprite_->setColor(Color3B{uint8_t(keepColor.r * color_.r / 255),
                            uint8_t(keepColor.g * color_.g / 255),
                            uint8_t(keepColor.b * color_.b / 255)});
  const uint8_t shown = uint8_t((opacity * sprite_->getOpacity() + 127) / 255);
  if (type_ == ProgressTimerType::BAR) {
    sprite_->drawPart(list, world, shown, barPart());
  } else {
    drawRadial(list, world, shown);
  }
  sprite_->setColor(keepColor);
}

void ProgressTimer::drawRadial(DrawList& list, const AffineTransform& world,
                               uint8_t opacity) const {
  if (percentage_ >= 100) {
    sprite_->drawPart(list, world, opacity, Rect(0, 0, 1, 1));
    return;
  }
  // A clockwise sweep from twelve o'clock around the midpoint, cut into thin
  // wedges; each wedge is a quad with two equal corners, i.e. a triangle.
  const Vec2 m = midpoint_;
  auto edgePoint = [&](float angle) {
    // Ray from the midpoint to the edge of the unit square.
    const float dx = std::sin(angle), dy = std::cos(angle);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - m.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -m.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - m.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -m.y / dy);
    return Vec2(m.x + dx * t, m.y + dy * t);
  };
  const float sweep = 2 * std::numbers::pi_v<float> * percentage_ / 100.0f;
  const int steps = std::max(1, int(std::ceil(sweep / (2 * std::numbers::pi_v<float> / 72))));
  const float dir = reverse_ ? -1.0f : 1.0f;
  DrawList whole;
  sprite_->drawPart(whole, world, opacity, Rect(0, 0, 1, 1));
  if (whole.vertices().size() != 4) return;
  const auto& q = whole.vertices();
  // Position and texture point inside the whole quad for a unit point.
  auto at = [&](Vec2 u) {
    DrawVertex v = q[0];
    v.pos = q[0].pos + (q[1].pos - q[0].pos) * u.x + (q[3].pos - q[0].pos) * u.y;
    v.uv = q[0].uv + (q[1].uv - q[0].uv) * u.x + (q[3].uv - q[0].uv) * u.y;
    return v;
  };
  Vec2 prev = edgePoint(0);
  for (int i = 1; i <= steps; ++i) {
    const Vec2 next = edgePoint(dir * sweep * float(i) / float(steps));
    const DrawVertex wedge[4] = {at(m), at(prev), at(next), at(next)};
    list.addQuad(sprite_->getTexture(), sprite_->getBlendMode(), wedge);
    prev = next;
  }
}

// ---- actions ------------------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float d, float from, float to) {
  auto* a = new ProgressFromTo();
  a->initWithDuration(d);
  a->from_ = from;
  a->to_ = to;
  a->autorelease();
  return a;
}

void ProgressFromTo::update(float t) {
  if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float d, float to) {
  auto* a = new ProgressTo();
  a->initWithDuration(d);
  a->to_ = to;
  a->autorelease();
  return a;
}

void ProgressTo::startWithTarget(Node* t) {
  ActionInterval::startWithTarget(t);
  if (auto* p = dynamic_cast<ProgressTimer*>(t)) from_ = p->getPercentage();
}

void ProgressTo::update(float t) {
  if (auto* p = dynamic_cast<ProgressTimer*>(target_)) p->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
