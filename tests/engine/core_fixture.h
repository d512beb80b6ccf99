// A running scene on a fresh director, and frames of any length.
#pragma once

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/layer.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir()->reset();
    dir()->setFrameSize(1024, 768);
    dir()->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::EXACT_FIT);
    scene = engine::Scene::create();
    dir()->runWithScene(scene);
  }
  void TearDown() override { dir()->reset(); }
  static engine::Director* dir() { return engine::Director::getInstance(); }
  void step(float dt) { dir()->mainLoop(dt); }
  engine::Node* addNode() {
    auto* n = engine::Node::create();
    scene->addChild(n);
    return n;
  }
  engine::Scene* scene = nullptr;
};

// Counts its own destruction, so tests can see when a node really dies.
struct Tracked : engine::Node {
  static inline int alive = 0;
  Tracked() { ++alive; }
  ~Tracked() override { --alive; }
  static Tracked* create() { return engine::createWithInit<Tracked>(); }
};
