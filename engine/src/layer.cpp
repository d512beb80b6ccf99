/*
 * Sets up scenes and layers at the design size and ties a layer's input to its time on stage. The
 * touch and keypad flags can be set at any time, but a layer is registered only while it runs: the
 * setters act at once on a running layer, and onEnter and onExit do the rest. The colour layer
 * draws itself as one untextured quad.
 */
#include "engine/layer.h"

#include "engine/director.h"
#include "engine/draw_list.h"

namespace engine {

bool Scene::init() {
  setContentSize(Director::getInstance()->getWinSize());
  setAnchorPoint({0.5f, 0.5f});
  // Rotation and scale pivot on the centre, while the position still means the bottom-left corner.
  setIgnoreAnchorPointForPosition(true);
  return true;
}

bool Layer::init() {
  setContentSize(Director::getInstance()->getWinSize());
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorPointForPosition(true);
  return true;
}

Layer::~Layer() {
  Director* d = Director::getInstance();
  // Done whatever the flags say, so neither registry is left with a pointer to a destroyed layer.
  d->getTouchDispatcher()->removeDelegate(this);
  d->unregisterBackKeyLayer(this);
}

void Layer::setTouchEnabled(bool on) {
  // Repeating the current value must not register a running layer a second time.
  if (on == touchEnabled_) return;
  touchEnabled_ = on;
  if (!isRunning()) return;
  if (on)
    registerWithTouchDispatcher();
  else
    unregisterFromTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
  Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, this, 0);
}

void Layer::unregisterFromTouchDispatcher() {
  Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::setKeypadEnabled(bool on) {
  if (on == keypadEnabled_) return;
  keypadEnabled_ = on;
  if (!isRunning()) return;
  if (on)
    Director::getInstance()->registerBackKeyLayer(this);
  else
    Director::getInstance()->unregisterBackKeyLayer(this);
}

void Layer::onEnter() {
  // This layer registers before Node::onEnter brings in its children.
  if (touchEnabled_) registerWithTouchDispatcher();
  if (keypadEnabled_) Director::getInstance()->registerBackKeyLayer(this);
  Node::onEnter();
}

void Layer::onExit() {
  if (touchEnabled_) unregisterFromTouchDispatcher();
  if (keypadEnabled_) Director::getInstance()->unregisterBackKeyLayer(this);
  Node::onExit();
}

bool LayerColor::init(const Color4B& c) {
  Size s = Director::getInstance()->getWinSize();
  return init(c, s.width, s.height);
}

bool LayerColor::init(const Color4B& c, float w, float h) {
  if (!Layer::init()) return false;
  // Replaces the window size that Layer::init has just set.
  setContentSize({w, h});
  setColor({c.r, c.g, c.b});
  setOpacity(c.a);
  return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& world, uint8_t opacity) {
  // The colour's alpha became the node's opacity in init, and the opacity passed in already
  // includes it, so it is not multiplied in again.
  const Color4B col{color_.r, color_.g, color_.b, opacity};
  const float w = contentSize_.width, h = contentSize_.height;
  const DrawVertex q[4] = {{world.apply({0, 0}), col, {0, 1}},
                           {world.apply({w, 0}), col, {1, 1}},
                           {world.apply({w, h}), col, {1, 0}},
                           {world.apply({0, h}), col, {0, 0}}};
  list.addQuad(nullptr, BlendMode::Alpha, q);
}

}  // namespace engine
