// Draws a draw list with an SDL renderer: design units to window pixels,
// textures uploaded on first use and again when their pixels change.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/draw_list.h"
#include "engine/types.h"
#include "platform/turned_picture.h"

namespace engine {

class DrawListRenderer {
 public:
  // `targetFormat`: the pixel format of what the renderer draws into;
  // pictures are kept in the same channel order, so the software renderer
  // copies them with its fast blitter instead of converting every pixel.
  DrawListRenderer(SDL_Renderer* renderer, bool smoothTextures,
                   Uint32 targetFormat = SDL_PIXELFORMAT_RGBA32);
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
  // Takes the roads of a GPU renderer even on the software one, so tests
  // can look at what they draw.
  void takeGpuRoads() { software_ = false; }
  // Of the last frame: copies of opaque pictures drawn without blending.
  int unblendedCopies() const { return unblendedCopies_; }
  double coveredArea() const { return coveredArea_; }
  // Of the last frame: turned pictures drawn on the CPU and copied (the
  // software renderer's road for them), rather than sent as triangles.
  int turnedCopies() const { return turnedCopies_; }
  // Of the last frame: quads left out because an opaque picture drawn
  // later covers them wholly.
  int hiddenQuads() const { return hiddenQuads_; }

 private:
  struct Resident {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    uint64_t lastFrame = 0;
    // The pixels in the target's channel order, for turned copies.
    std::vector<uint8_t> reordered;
    uint32_t reorderedVersion = 0;
    bool exact = false;  // sampled nearest, for copies one texel to a pixel
  };
  // On a GPU renderer with smooth pictures, a copy one texel to a pixel is
  // sampled nearest (the same pixels, a quarter of the texel reads for a
  // software rasteriser such as Mesa's); anything else linearly.
  void sampleExactly(const Texture* picture, SDL_Texture* tex, bool exact);
  const uint8_t* texelsInTargetOrder(const Texture* t);
  SDL_Texture* textureFor(Texture* t);
  void evictStale();
  const int* indicesForBatch(const DrawList& list, const DrawBatch& b);
  bool withinReach(const SDL_Vertex& v) const;
  double drawGeometry(const DrawList& list, const DrawBatch& b, SDL_Texture* tex);
  bool copyIfUpright(const Texture* picture, SDL_Texture* tex, const int* quad, SDL_BlendMode mode,
                     bool opaque, double& covered);
  bool copyIfTurned(const Texture* picture, const int* quad, SDL_BlendMode mode, double& covered);
  SDL_Texture* turnedScratch(int w, int h);
  // Every corner of the quad at alpha 0.
  bool invisible(const int* quad) const;
  // Marks what a later opaque picture hides; `batch`, `index`: where
  // drawing may start (the last one covering the whole view).
  void markHidden(const DrawList& list, const Rect& view, size_t& batch, uint32_t& index);
  bool clipToTarget(SDL_Vertex& c0, SDL_Vertex& c1, SDL_Vertex& c3) const;
  bool addShownParts(const SDL_Vertex& q0, const SDL_Vertex& q1, const SDL_Vertex& q3,
                     const Texture& t);

  SDL_Renderer* renderer_;
  bool smooth_;
  bool software_ = false;
  int targetW_ = 0, targetH_ = 0;
  int drawCalls_ = 0;
  int unblendedCopies_ = 0;
  int turnedCopies_ = 0;
  int hiddenQuads_ = 0;
  std::vector<uint8_t> hidden_;  // a flag a quad, by its first index / 6
  struct CoverBox {
    float x0, y0, x1, y1;
  };
  std::vector<CoverBox> covers_;
  Uint32 textureFormat_ = SDL_PIXELFORMAT_RGBA32;
  bool swapRedBlue_ = false;  // pictures' RGBA bytes are uploaded as ARGB words
  SDL_Rect clip_{};           // this frame's target pixels that may be drawn
  // Buffers for turned pictures: one for each drawn in a frame, kept for
  // the next frame (the library may still read a buffer until it presents).
  std::vector<SDL_Texture*> turnedBuffers_;
  size_t turnedUsed_ = 0, turnedPeak_ = 0;
  std::vector<uint8_t> converted_;
  std::vector<RowRuns> turnedRuns_;
  bool uprightCopies_ = true;
  double coveredArea_ = 0;
  uint64_t frame_ = 0;
  std::unordered_map<uint64_t, Resident> textures_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<int> scratchIndices_;
};

}  // namespace engine
