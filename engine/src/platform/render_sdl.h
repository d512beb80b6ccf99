// Draws a draw list with an SDL renderer: design units to window pixels,
// textures uploaded on first use and again when their pixels change.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/draw_list.h"
#include "engine/types.h"

namespace engine {

class DrawListRenderer {
 public:
  explicit DrawListRenderer(SDL_Renderer* renderer, bool smoothTextures);
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // `visible`: the part of design space shown; `view`: where it lands, in
  // target pixels (origin top-left). Nothing is drawn outside `view`.
  void render(const DrawList& list, const Rect& visible, const Rect& view);
  size_t residentTextures() const { return textures_.size(); }
  // Of the last frame: geometry calls handed to SDL, and the area of all
  // triangles drawn as a multiple of the target's.
  int drawCalls() const { return drawCalls_; }
  // Upright pictures as texture copies (the default), or every quad as
  // triangles (the benchmark's baseline).
  void setUprightCopies(bool on) { uprightCopies_ = on; }
  double coveredArea() const { return coveredArea_; }

 private:
  struct Resident {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    uint64_t lastFrame = 0;
  };
  SDL_Texture* textureFor(Texture* t);
  void evictStale();
  const int* indicesForBatch(const DrawList& list, const DrawBatch& b);
  bool withinReach(const SDL_Vertex& v) const;
  double drawGeometry(const DrawList& list, const DrawBatch& b, SDL_Texture* tex);
  bool copyIfUpright(SDL_Texture* tex, const int* quad, double& covered);
  // Where drawing may start: the last opaque upright picture covering the
  // whole view (batch 0, index 0 when there is none).
  void findLastCover(const DrawList& list, const Rect& view, size_t& batch,
                     uint32_t& index) const;
  bool clipToTarget(SDL_Vertex& c0, SDL_Vertex& c1, SDL_Vertex& c3) const;

  SDL_Renderer* renderer_;
  bool smooth_;
  bool software_ = false;
  int targetW_ = 0, targetH_ = 0;
  int drawCalls_ = 0;
  bool uprightCopies_ = true;
  double coveredArea_ = 0;
  uint64_t frame_ = 0;
  std::unordered_map<uint64_t, Resident> textures_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<int> scratchIndices_;
};

}  // namespace engine
