// The program's entry: everything happens in SDL_main.
#include <SDL.h>

#include "start/start.h"

int main(int argc, char* argv[]) { return SDL_main(argc, argv); }
