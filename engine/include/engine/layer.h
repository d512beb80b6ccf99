// Scenes and layers. A layer fills the screen, and can receive touches and
// the back key; a scene is the root of what runs.
#pragma once

#include "engine/node.h"
#include "engine/touch.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create() { return createWithInit<Scene>(); }
  bool init() override;
};

class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate {
 public:
  static Layer* create() { return createWithInit<Layer>(); }
  bool init() override;
  ~Layer() override;

  // Touches: while enabled and running, the layer is registered with the
  // touch dispatcher through registerWithTouchDispatcher() (standard
  // multi-touch by default; override to register a targeted handler).
  virtual void setTouchEnabled(bool on);
  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void registerWithTouchDispatcher();
  void unregisterFromTouchDispatcher();

  // Back key: delivered to every running layer that has it enabled.
  virtual void setKeypadEnabled(bool on);
  void setBackKeyEnabled(bool on) { setKeypadEnabled(on); }
  bool isKeypadEnabled() const { return keypadEnabled_; }
  virtual void keyBackClicked() {}

  void onEnter() override;
  void onExit() override;

 private:
  bool touchEnabled_ = false;
  bool keypadEnabled_ = false;
};

// A layer filled with one colour (veils, fades).
class LayerColor : public Layer {
 public:
  static LayerColor* create(const Color4B& c) { return createWithInit<LayerColor>(c); }
  static LayerColor* create(const Color4B& c, float w, float h) {
    return createWithInit<LayerColor>(c, w, h);
  }
  using Layer::init;
  bool init(const Color4B& c);
  bool init(const Color4B& c, float w, float h);
  void draw(DrawList& list, const AffineTransform& world, uint8_t opacity) override;
};

}  // namespace engine
