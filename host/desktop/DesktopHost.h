// The desktop stand-in for the phone application around the game. It
// sends nothing anywhere and shows no ads: it logs each request, answers
// "found" for the methods a phone host has, and treats the title screen's
// hand-over ("getInstance") as the child leaving the game.
#pragma once

#include "engine/host_bridge.h"

class DesktopHost : public engine::HostBridge {
 public:
  bool callStatic(const engine::HostRequest& request) override;
  bool quitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};
