// Compares two screenshots pixel by pixel. Prints one line:
//   "W H MAXDIFF OVER MOVED" where MAXDIFF is the largest difference of any
//   colour channel (0-255), OVER the number of pixels with a channel differing
//   by more than the threshold (argument 3, default 8), and MOVED those of
//   them that some pixel of B at most REACH steps away (argument 4, default
//   1) matches within the threshold: an edge drawn a little off rather than
//   a different picture. With a fifth argument,
//   a picture of where they differ is written there: A dimmed, the pixels
//   over the threshold in red, or yellow where they only moved.
// Exit status 2 when a file cannot be read, 3 when the sizes differ.
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

static const Uint8* at(const SDL_Surface* s, int x, int y) {
  return (const Uint8*)s->pixels + (size_t)y * (size_t)s->pitch + 4 * (size_t)x;
}

static int colourDistance(const Uint8* p, const Uint8* q) {
  int worst = 0;
  // Colour only: the shots are opaque.
  for (int c = 0; c < 3; c++) {
    const int d = abs((int)p[c] - (int)q[c]);
    if (d > worst) worst = d;
  }
  return worst;
}

// Whether a pixel of B next to (x, y) has A's colour there.
static int matchedNearby(const SDL_Surface* a, const SDL_Surface* b, int x, int y, int threshold,
                         int reach) {
  for (int dy = -reach; dy <= reach; dy++)
    for (int dx = -reach; dx <= reach; dx++) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= b->w || ny >= b->h) continue;
      if (colourDistance(at(a, x, y), at(b, nx, ny)) <= threshold) return 1;
    }
  return 0;
}

static SDL_Surface* loadRgba(const char* path) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) return NULL;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: png_diff A.png B.png [THRESHOLD [REACH [WHERE.png]]]\n");
    return 2;
  }
  const int threshold = argc > 3 ? atoi(argv[3]) : 8;
  const int reach = argc > 4 ? atoi(argv[4]) : 1;
  SDL_Surface* a = loadRgba(argv[1]);
  SDL_Surface* b = loadRgba(argv[2]);
  if (!a || !b) {
    fprintf(stderr, "png_diff: cannot read %s\n", !a ? argv[1] : argv[2]);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return 2;
  }
  if (a->w != b->w || a->h != b->h) {
    printf("sizes %dx%d and %dx%d\n", a->w, a->h, b->w, b->h);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return 3;
  }
  SDL_Surface* where = argc > 5 ? SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGBA32, 0) : NULL;
  int maxDiff = 0;
  long over = 0, moved = 0;
  for (int y = 0; y < a->h; y++) {
    for (int x = 0; x < a->w; x++) {
      const int worst = colourDistance(at(a, x, y), at(b, x, y));
      if (worst > maxDiff) maxDiff = worst;
      const int apart = worst > threshold;
      const int shifted = apart && matchedNearby(a, b, x, y, threshold, reach);
      over += apart;
      moved += shifted;
      if (where) {
        Uint8* pw = (Uint8*)where->pixels + (size_t)y * (size_t)where->pitch + 4 * x;
        for (int c = 0; c < 3; c++) pw[c] = (Uint8)(pw[c] / 4);
        // Red: a different colour; yellow: the same colour a pixel away.
        if (apart) pw[0] = 255, pw[1] = shifted ? 255 : 0, pw[2] = 0;
      }
    }
  }
  printf("%d %d %d %ld %ld\n", a->w, a->h, maxDiff, over, moved);
  if (where) {
    IMG_SavePNG(where, argv[5]);
    SDL_FreeSurface(where);
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  return 0;
}
