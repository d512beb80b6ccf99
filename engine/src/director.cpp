#include "engine/director.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/layer.h"
#include "engine/texture.h"
#include "engine/trace.h"

namespace engine {

Director* Director::getInstance() {
  // Never destroyed: nodes freed during static destruction still reach it.
  static Director* instance = new Director();
  return instance;
}

std::string Director::sceneName(const Scene* scene) {
  if (!scene) return "";
  const Node* main = scene->getChildren().empty() ? scene : scene->getChildren().front();
  for (const Node* c : scene->getChildren())
    if (c->getOrderOfArrival() < main->getOrderOfArrival()) main = c;
  const char* mangled = typeid(*main).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Engine classes carry their namespace; game classes have none.
  if (name.rfind("engine::", 0) == 0) name = name.substr(8);
  return name;
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (running_) return replaceScene(scene);
  scene->retain();
  startScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  scene->retain();
  if (next_) next_->release();
  next_ = scene;
  fadeDuration_ = 0;
  // The outgoing scene is finished from this moment: its timers, actions,
  // touch and back-key handlers stop now, so nothing left of it in this
  // frame can override the scene just chosen.
  if (running_ && running_->isRunning()) running_->onExit();
}

void Director::replaceSceneWithFade(Scene* scene, float seconds, const Color3B& color) {
  replaceScene(scene);
  fadeDuration_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  fadeColor_ = color;
}

void Director::startScene(Scene* s) {
  running_ = s;
  s->onEnter();
  s->onEnterTransitionDidFinish();
  const std::string name = sceneName(s);
  if (traceEnabled()) trace(TraceEvent("scene").str("name", name));
  if (sceneObserver_) sceneObserver_(name);
}

void Director::endScene(Scene* s) {
  if (!s) return;
  if (s->isRunning()) s->onExit();
  s->cleanup();
}

void Director::setNextScene() {
  Scene* old = running_;
  Scene* incoming = next_;
  next_ = nullptr;
  running_ = nullptr;
  endScene(old);
  if (fadingOut_) {  // a fade still showing an older scene ends now
    fadingOut_->release();
    fadingOut_ = nullptr;
  }
  if (fadeDuration_ > 0 && old) {
    // The old scene stops living now but stays on screen for the first
    // half of the fade.
    fadingOut_ = old;
    fadeElapsed_ = 0;
    activeFade_ = fadeDuration_;
  } else if (old) {
    old->release();
  }
  fadeDuration_ = 0;
  startScene(incoming);
}

void Director::mainLoop(float dt) {
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  totalTime_ += dt;
  ++frames_;
  if (!paused_) {
    sceneClock_ += dt;
    actions_.update(dt);
    scheduler_.update(dt);
  }
  // A replacement asked for during this frame (or its input) takes effect
  // once the frame's updates are done, before it is drawn.
  bool sceneLeft = false;
  if (next_) {
    setNextScene();
    sceneLeft = !fadingOut_;
  }
  if (fadingOut_ || activeFade_ > 0) {
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= activeFade_) {
      if (fadingOut_) fadingOut_->release();
      fadingOut_ = nullptr;
      activeFade_ = 0;
      sceneLeft = true;
    }
  }
  AutoreleasePool::instance().drain();
  // Pictures only the old scene showed are not kept for ever.
  if (sceneLeft) TextureCache::getInstance()->removeUnusedTextures();
}

void Director::advance(float seconds) {
  const long frames = std::lround(static_cast<double>(seconds) / kFrameStep);
  for (long i = 0; i < frames; ++i) mainLoop(kFrameStep);
}

bool Director::isFading() const {
  return activeFade_ > 0;
}

void Director::pause() {
  paused_ = true;
}
void Director::resume() {
  paused_ = false;
}

void Director::setFrameSize(float w, float h) {
  frameSize_ = {w, h};
}

void Director::setDesignResolutionSize(float w, float h, ResolutionPolicy) {
  if (!(w > 0 && h > 0)) return;
  designSize_ = {w, h};
  visible_ = Rect(0, 0, w, h);
}

void Director::setVisibleArea(const Rect& design) {
  if (design.size.width > 0 && design.size.height > 0) visible_ = design;
}

Rect Director::getViewRect() const {
  const float fw = frameSize_.width, fh = frameSize_.height;
  const float vw = visible_.size.width, vh = visible_.size.height;
  if (fit_ == FitMode::Stretch || fw <= 0 || fh <= 0 || vw <= 0 || vh <= 0)
    return Rect(0, 0, fw, fh);
  // The largest rectangle of the visible area's shape, centred.
  const float k = std::min(fw / vw, fh / vh);
  const float w = vw * k, h = vh * k;
  return Rect((fw - w) / 2, (fh - h) / 2, w, h);
}

Vec2 Director::convertToGL(const Vec2& view) const {
  const Rect vr = getViewRect();
  if (vr.size.width <= 0 || vr.size.height <= 0) return {};
  const Rect& v = visible_;
  const float x = v.origin.x + (view.x - vr.origin.x) * v.size.width / vr.size.width;
  const float y =
      v.origin.y + v.size.height - (view.y - vr.origin.y) * v.size.height / vr.size.height;
  return {x, y};
}

Vec2 Director::convertToUI(const Vec2& gl) const {
  const Rect vr = getViewRect();
  const Rect& v = visible_;
  return {vr.origin.x + (gl.x - v.origin.x) * vr.size.width / v.size.width,
          vr.origin.y + (v.origin.y + v.size.height - gl.y) * vr.size.height / v.size.height};
}

void Director::registerBackKeyLayer(Layer* layer) {
  if (std::find(backKeyLayers_.begin(), backKeyLayers_.end(), layer) == backKeyLayers_.end())
    backKeyLayers_.push_back(layer);
}

void Director::unregisterBackKeyLayer(Layer* layer) {
  backKeyLayers_.erase(std::remove(backKeyLayers_.begin(), backKeyLayers_.end(), layer),
                       backKeyLayers_.end());
}

void Director::dispatchBackKey() {
  std::vector<RefPtr<Layer>> layers(backKeyLayers_.begin(), backKeyLayers_.end());
  for (auto& l : layers) {
    // A layer unregistered by an earlier handler of this same key is skipped.
    if (std::find(backKeyLayers_.begin(), backKeyLayers_.end(), l.get()) == backKeyLayers_.end())
      continue;
    l->keyBackClicked();
  }
}

void Director::buildDrawList(DrawList& list) {
  list.clear();
  const bool firstHalf = fadingOut_ && fadeElapsed_ < activeFade_ / 2;
  if (Scene* shown = firstHalf ? fadingOut_ : running_)
    shown->visit(list, AffineTransform::identity(), 255);
  if (activeFade_ > 0) {
    // Colour veil: rises over the old scene, falls over the new one.
    const float half = activeFade_ / 2;
    float a = firstHalf ? fadeElapsed_ / half : 1 - (fadeElapsed_ - half) / half;
    a = std::clamp(a, 0.0f, 1.0f);
    const Color4B c{fadeColor_.r, fadeColor_.g, fadeColor_.b,
                    static_cast<uint8_t>(std::lround(a * 255))};
    // Over everything the window shows, not only the design area.
    const float x0 = visible_.getMinX(), y0 = visible_.getMinY();
    const float x1 = visible_.getMaxX(), y1 = visible_.getMaxY();
    const DrawVertex q[4] = {
        {{x0, y0}, c, {0, 1}}, {{x1, y0}, c, {1, 1}}, {{x1, y1}, c, {1, 0}}, {{x0, y1}, c, {0, 0}}};
    list.addQuad(nullptr, BlendMode::Alpha, q);
  }
}

void Director::reset() {
  if (next_) next_->release();
  next_ = nullptr;
  if (running_) {
    endScene(running_);
    running_->release();
    running_ = nullptr;
  }
  if (fadingOut_) fadingOut_->release();
  fadingOut_ = nullptr;
  activeFade_ = fadeDuration_ = fadeElapsed_ = 0;
  AutoreleasePool::instance().drain();
  actions_.clear();
  scheduler_.clear();
  touches_.removeAllDelegates();
  backKeyLayers_.clear();
  paused_ = false;
  totalTime_ = sceneClock_ = 0;
  frames_ = 0;
  fit_ = FitMode::Stretch;
  AutoreleasePool::instance().drain();
}

}  // namespace engine
