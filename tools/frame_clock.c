// Preloaded into fizzbench (LD_PRELOAD) to time its frames from outside, the
// same way for every build whatever flags it has. Each SDL_RenderPresent is
// noted with the wall clock and the CPU time of the whole process (every
// thread); each screenshot (a fresh software renderer) is noted as a mark, so
// a script can bracket the stretch it measures with two shots. The renderer's
// name and the window's pixel format are noted when the window's renderer is
// made. At exit the notes go to $FRAME_CLOCK_OUT, one a line: "P wall cpu",
// "M wall cpu", "R renderer on format".
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef struct {
  char kind;
  double wall, cpu;
} Note;

static Note* notes;
static size_t count, capacity;
static char rendererName[128] = "none";

static double clockSeconds(clockid_t id) {
  struct timespec t;
  clock_gettime(id, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static void note(char kind) {
  if (count == capacity) {
    size_t grown = capacity ? capacity * 2 : 65536;
    Note* more = realloc(notes, grown * sizeof(Note));
    if (!more) return;
    notes = more;
    capacity = grown;
  }
  notes[count].kind = kind;
  notes[count].wall = clockSeconds(CLOCK_MONOTONIC);
  notes[count].cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
  count++;
}

void SDL_RenderPresent(SDL_Renderer* r) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(r);
  note('P');
}

SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface* s) {
  static SDL_Renderer* (*real)(SDL_Surface*);
  if (!real)
    real = (SDL_Renderer * (*)(SDL_Surface*)) dlsym(RTLD_NEXT, "SDL_CreateSoftwareRenderer");
  note('M');
  return real(s);
}

SDL_Renderer* SDL_CreateRenderer(SDL_Window* w, int index, Uint32 flags) {
  static SDL_Renderer* (*real)(SDL_Window*, int, Uint32);
  if (!real)
    real = (SDL_Renderer * (*)(SDL_Window*, int, Uint32)) dlsym(RTLD_NEXT, "SDL_CreateRenderer");
  SDL_Renderer* r = real(w, index, flags);
  SDL_RendererInfo info;
  if (r && SDL_GetRendererInfo(r, &info) == 0) {
    snprintf(rendererName, sizeof rendererName, "%s%s on %s", info.name,
             (info.flags & SDL_RENDERER_PRESENTVSYNC) ? "+vsync" : "",
             SDL_GetPixelFormatName(SDL_GetWindowPixelFormat(w)));
  }
  return r;
}

__attribute__((destructor)) static void writeNotes(void) {
  const char* path = getenv("FRAME_CLOCK_OUT");
  if (!path) return;
  FILE* f = fopen(path, "w");
  if (!f) return;
  fprintf(f, "R %s\n", rendererName);
  for (size_t i = 0; i < count; i++)
    fprintf(f, "%c %.6f %.6f\n", notes[i].kind, notes[i].wall, notes[i].cpu);
  fclose(f);
}
