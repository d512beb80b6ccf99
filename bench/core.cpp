// One frame's update of many animated nodes through the engine, against the
// floor: a plain loop doing the same interpolations on an array of structs.
// Run both in one process and compare their per-node times.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/layer.h"

using namespace engine;

namespace {

// Times one 1/60 s frame for many items, each engine benchmark beside a plain loop that does
// similar work without the engine. The engine versions fill a fresh scene with nodes, then drive
// only the action manager or the scheduler inside the timed loop, so building the scene is not
// measured. The plain versions keep their state in a vector. Each pair reports a counter of the
// same name, which makes the two directly comparable.
constexpr float kDt = 1.0f / 60.0f;

// Resets the shared director first, so the benchmark does not start with the scene of the one
// before it.
Scene* freshScene() {
  Director* d = Director::getInstance();
  d->reset();
  auto* s = Scene::create();
  d->runWithScene(s);
  return s;
}

// Six steps of 0.5 s make a 3 s cycle that ends at x, 0, scale 1 and opacity 255, so every round
// covers the same ground. plainStep must mirror any change to targets or durations.
ActionInterval* moveScaleFade(int i) {
  const float x = static_cast<float>(i % 100);
  return RepeatForever::create(Sequence::create(
      {MoveTo::create(0.5f, {x + 50, 20}), ScaleTo::create(0.5f, 1.5f), FadeTo::create(0.5f, 40),
       MoveTo::create(0.5f, {x, 0}), ScaleTo::create(0.5f, 1.0f), FadeTo::create(0.5f, 255)}));
}

void BM_EngineActionsFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene* scene = freshScene();
  for (int i = 0; i < n; ++i) {
    auto* node = Node::create();
    scene->addChild(node);
    node->runAction(moveScaleFade(i));
  }
  Director* d = Director::getInstance();
  for (auto _ : state) d->getActionManager()->update(kDt);
  // The rate counts n nodes per iteration, and kInvert turns it into time per node. With n =
  // 10000, 100 iterations in 0.05 s are 20 million nodes per second, or 50 ns each. The library
  // holds this in seconds and prints it with an SI suffix, such as 50n.
  state.counters["ns_per_node"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
  d->reset();
}

// The floor: the same six-step animation, written straight on structs.
struct Plain {
  float x = 0, y = 0, scale = 1, opacity = 255;
  // The values at the start of the current step, from which plainStep interpolates.
  float fromX = 0, fromY = 0, fromScale = 1, fromOpacity = 255;
  float baseX = 0;
  double elapsed = 0;
  // No real step is -1, so the first call takes a snapshot of the start values.
  int stepIndex = -1;
};

void plainStep(Plain& p, float dt) {
  p.elapsed += dt;
  // At elapsed 1.25 this gives 1.25 / 0.5 = 2.5, so step 2, and t is 0.25 / 0.5 = 0.5. Fading from
  // 255 to 40 then yields round(147.5) = 148.
  int stepNow = static_cast<int>(std::fmod(p.elapsed, 3.0) / 0.5);
  const float t = static_cast<float>(std::fmod(p.elapsed, 0.5) / 0.5);
  // t wraps to 0 at each half second, so a new step starts from whatever the last call left, not
  // from the exact target.
  if (stepNow != p.stepIndex) {
    p.stepIndex = stepNow;
    p.fromX = p.x;
    p.fromY = p.y;
    p.fromScale = p.scale;
    p.fromOpacity = p.opacity;
  }
  switch (stepNow) {
    case 0:
      p.x = p.fromX + (p.baseX + 50 - p.fromX) * t;
      p.y = p.fromY + (20 - p.fromY) * t;
      break;
    case 1:
      p.scale = p.fromScale + (1.5f - p.fromScale) * t;
      break;
    case 2:
      p.opacity = std::round(p.fromOpacity + (40 - p.fromOpacity) * t);
      break;
    case 3:
      p.x = p.fromX + (p.baseX - p.fromX) * t;
      p.y = p.fromY + (0 - p.fromY) * t;
      break;
    case 4:
      p.scale = p.fromScale + (1.0f - p.fromScale) * t;
      break;
    // Step 5, the fade back to 255; the fmod by 3.0 keeps stepNow from going higher.
    default:
      p.opacity = std::round(p.fromOpacity + (255 - p.fromOpacity) * t);
      break;
  }
}

void BM_PlainLoopFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Plain> items(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) items[static_cast<size_t>(i)].baseX = static_cast<float>(i % 100);
  for (auto _ : state) {
    for (Plain& p : items) plainStep(p, kDt);
    // Makes the array's address visible outside, so the compiler cannot discard the updates as
    // unread.
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["ns_per_node"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

void BM_EngineScheduledCallsFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Scene* scene = freshScene();
  long long calls = 0;
  for (int i = 0; i < n; ++i) {
    auto* node = Node::create();
    scene->addChild(node);
    // The per-call counter below takes it that each of these runs once per update.
    node->schedule([&calls](float) { ++calls; }, "tick", 0);
  }
  Director* d = Director::getInstance();
  for (auto _ : state) d->getScheduler()->update(kDt);
  benchmark::DoNotOptimize(calls);
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
  // Done while calls is still in scope, since the scheduled lambdas hold a reference to it.
  d->reset();
}

void BM_PlainCallsFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  long long calls = 0;
  // std::function keeps an indirect call in the floor, so the comparison shows the scheduler's own
  // cost and not that of a call the compiler could inline.
  std::vector<std::function<void(float)>> fns(static_cast<size_t>(n), [&calls](float) { ++calls; });
  for (auto _ : state)
    for (auto& f : fns) f(kDt);
  benchmark::DoNotOptimize(calls);
  state.counters["ns_per_call"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

}  // namespace

// The argument arrives as state.range(0). Both sides of a pair need the same count, as cache
// effects change the time per item.
BENCHMARK(BM_PlainLoopFrame)->Arg(10000);
BENCHMARK(BM_EngineActionsFrame)->Arg(10000);
BENCHMARK(BM_PlainCallsFrame)->Arg(10000);
BENCHMARK(BM_EngineScheduledCallsFrame)->Arg(10000);
