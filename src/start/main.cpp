// The program's entry: everything happens in SDL_main. The program gives
// its own main on every platform (SDL's replacement of main stays out), so
// SDL is told that main has run.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "start/start.h"

int main(int argc, char* argv[]) {
  SDL_SetMainReady();
  return SDL_main(argc, argv);
}
