// The director: the running scene, scene replacement, the clock, pause and
// resume, the design resolution, and the conversion of window points.
#pragma once

#include <functional>
#include <string>

#include "engine/action_manager.h"
#include "engine/draw_list.h"
#include "engine/ref.h"
#include "engine/scheduler.h"
#include "engine/touch.h"
#include "engine/types.h"

namespace engine {

class Scene;
class Layer;

enum class ResolutionPolicy { EXACT_FIT };

// How the visible design area is fitted into the window: stretched onto the
// whole window, or kept in shape in the largest centred rectangle of its own
// aspect, with dark bars around it.
enum class FitMode { Stretch, Letterbox };

class Director {
 public:
  static Director* getInstance();
  static constexpr float kFrameStep = 1.0f / 60.0f;

  // --- scenes ----------------------------------------------------------
  void runWithScene(Scene* scene);
  // The old scene stops at once (no more timers, actions, touches or back
  // keys reach it) and is destroyed with its nodes, actions and scheduled
  // calls at the end of the current frame's updates, before it is drawn.
  void replaceScene(Scene* scene);
  // Fades the old scene out to `color` and the new one in, `seconds` in all.
  void replaceSceneWithFade(Scene* scene, float seconds, const Color3B& color = Color3B::BLACK);
  Scene* getRunningScene() const { return running_; }
  // Class name of the scene's main layer (its first child), for the trace.
  static std::string sceneName(const Scene* scene);

  // --- clock -----------------------------------------------------------
  // One frame (input already delivered): actions, per-frame updates, timed
  // calls, the pending scene swap, then the autorelease pool is drained.
  void mainLoop(float dt);
  // Runs frames of kFrameStep until `seconds` of game time have passed.
  void advance(float seconds);
  double getTotalTime() const { return totalTime_; }    // since start, pauses included
  double getSceneClock() const { return sceneClock_; }  // time actions and calls have seen
  unsigned long long getFrameCount() const { return frames_; }
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  bool isFading() const;  // a fade between two scenes is on screen

  // --- screen ----------------------------------------------------------
  void setFrameSize(float w, float h);  // window pixels
  Size getFrameSize() const { return frameSize_; }
  // Also makes the whole design area the visible one.
  void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
  Size getWinSize() const { return designSize_; }  // design units
  // The part of design space the window shows. Normally the design area; a
  // wide window may show more of it across than the design size is wide.
  void setVisibleArea(const Rect& design);
  Rect getVisibleArea() const { return visible_; }
  Size getVisibleSize() const { return visible_.size; }
  Vec2 getVisibleOrigin() const { return visible_.origin; }
  void setFitMode(FitMode mode) { fit_ = mode; }
  FitMode getFitMode() const { return fit_; }
  // Where the visible area is shown inside the window, in window pixels,
  // origin top-left: the whole window, or its letterboxed middle.
  Rect getViewRect() const;
  // Window pixel (origin top-left) to design units (origin bottom-left).
  Vec2 convertToGL(const Vec2& view) const;
  Vec2 convertToUI(const Vec2& gl) const;

  // --- services --------------------------------------------------------
  Scheduler* getScheduler() { return &scheduler_; }
  ActionManager* getActionManager() { return &actions_; }
  TouchDispatcher* getTouchDispatcher() { return &touches_; }

  // Back key: every running layer with the back key enabled, in the order
  // they enabled it.
  void registerBackKeyLayer(Layer* layer);
  void unregisterBackKeyLayer(Layer* layer);
  void dispatchBackKey();

  // The frame as quads in design units.
  void buildDrawList(DrawList& list);

  // Called with the main layer's class name whenever a scene starts running.
  void setSceneObserver(std::function<void(const std::string&)> fn) {
    sceneObserver_ = std::move(fn);
  }

  // Ends every scene and forgets all state (tests and shutdown).
  void reset();

 private:
  Director() = default;
  void setNextScene();
  void startScene(Scene* s);
  void endScene(Scene* s);

  Scene* running_ = nullptr;
  Scene* next_ = nullptr;
  Scene* fadingOut_ = nullptr;  // the old scene shown during the first half of a fade
  float fadeDuration_ = 0;      // of the pending replacement
  float activeFade_ = 0;        // of the fade on screen
  float fadeElapsed_ = 0;
  Color3B fadeColor_ = Color3B::BLACK;
  Scheduler scheduler_;
  ActionManager actions_;
  TouchDispatcher touches_;
  std::vector<Layer*> backKeyLayers_;
  std::function<void(const std::string&)> sceneObserver_;
  Size frameSize_{1024, 768};
  Size designSize_{1024, 768};
  Rect visible_{0, 0, 1024, 768};
  FitMode fit_ = FitMode::Stretch;
  bool paused_ = false;
  double totalTime_ = 0;
  double sceneClock_ = 0;
  unsigned long long frames_ = 0;
};

}  // namespace engine
