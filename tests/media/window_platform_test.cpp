// The desktop window's own keys: F11 and Alt+Enter switch full screen both
// ways while the game goes on, and Escape stays the back key.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define FIZZ_LSAN 1
#endif
#endif

namespace {

using engine::PlatformEvent;

void press(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

TEST(WindowPlatform, FullScreenKeysToggleAndTheBackKeyStays) {
#ifdef FIZZ_LSAN
  // SDL's video drivers keep what they allocate for the process's life and
  // unload their modules, so the leak checker cannot even name them.
  __lsan::ScopedDisabler driversKeepTheirMemory;
#endif
  engine::PlatformConfig config;
  config.width = 320;
  config.height = 240;
  auto platform = engine::Platform::create(config);
  if (platform->isHeadless()) GTEST_SKIP() << "no window can be opened here";
  std::vector<PlatformEvent> events;
  platform->pollEvents(events);
  ASSERT_FALSE(platform->isFullScreen());

  const struct {
    SDL_Keycode key;
    Uint16 mod;
    bool full;
  } steps[] = {{SDLK_F11, KMOD_NONE, true},
               {SDLK_F11, KMOD_NONE, false},
               {SDLK_RETURN, KMOD_LALT, true},
               {SDLK_RETURN, KMOD_NONE, true},  // Enter alone is no toggle
               {SDLK_KP_ENTER, KMOD_RALT, false}};
  for (const auto& s : steps) {
    press(s.key, s.mod);
    events.clear();
    platform->pollEvents(events);
    EXPECT_EQ(platform->isFullScreen(), s.full) << SDL_GetKeyName(s.key);
    for (const PlatformEvent& e : events) EXPECT_NE(e.kind, PlatformEvent::Kind::Back);
  }
  press(SDLK_ESCAPE);
  events.clear();
  platform->pollEvents(events);
  int backs = 0;
  for (const PlatformEvent& e : events) backs += e.kind == PlatformEvent::Kind::Back;
  EXPECT_EQ(backs, 1);
}

}  // namespace
