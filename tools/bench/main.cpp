// The editor's benchmarks, run by hand from the editor's folder with
// SDL_VIDEODRIVER=dummy. The first argument chooses a case; the rest go to it:
//
//   redraw [BLOCKS]     the main screen's redraw, small against largest level
//   save [ROUNDS]       saving the sample level and the largest level in turns
//   startup [EDITOR...] the built editor from exec to its first frame
//   undo                undo and redo of a full clear of the largest level
//   paint               a fill of the whole largest level and a stroke across it
//   recovery            the recovery copy of the largest level: main thread and writer
//   levels              seven largest levels open, 200 steps each, in turns
//   check               the level check of the largest level, clean and spoilt
//   export [EDITOR]     the largest level as picture and text and back, --check
//                       and --export=FOLDER/ of seven largest levels
//
// With no argument, the cases that need no set-up run: redraw and save. The
// start-up case needs the built editor and the editor's png/, ttf/ and wav/
// in the working folder.
#include <cstdio>
#include <cstring>

#include "bench.h"

namespace {

struct BenchCase {
  const char* name;
  int (*run)(int argc, char* argv[]);
  bool withoutSetUp;  // run when no case is named
};

constexpr BenchCase kCases[] = {
    {"redraw", BenchRedraw, true},
    {"save", BenchSave, true},
    {"startup", BenchStartup, false},
    {"undo", BenchUndo, false},
    {"paint", BenchPaint, false},
    {"recovery", BenchRecovery, false},
    {"levels", BenchLevels, false},
    {"check", BenchCheck, false},
    {"export", BenchExport, false},
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    for (const BenchCase& bench : kCases) {
      if (!bench.withoutSetUp) continue;
      printf("== %s\n", bench.name);
      if (bench.run(0, argv + argc) != 0) return 1;
    }
    return 0;
  }
  for (const BenchCase& bench : kCases) {
    if (strcmp(argv[1], bench.name) == 0) return bench.run(argc - 2, argv + 2);
  }
  fprintf(stderr, "Unknown case \"%s\"; the cases:", argv[1]);
  for (const BenchCase& bench : kCases) fprintf(stderr, " %s", bench.name);
  fputc('\n', stderr);
  return 2;
}
