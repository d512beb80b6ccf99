#include <SDL.h>

#include "engine/log.h"
#include "engine/message_box.h"

namespace engine {

void showPlatformMessageBox(const std::string& text, const std::string& title) {
  // Blocks until dismissed, as a phone's alert would hold the game.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) !=
      0) {
    LOG_WARN("message box not shown: " << SDL_GetError());
  }
}

}  // namespace engine
