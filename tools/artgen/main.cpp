// Draws every picture and makes every sound effect that the editor reads:
//   kelvora_artgen <repository folder> <TrueType font for the labels>
// The pictures go to png/, the sounds to wav/; a stamp in each folder tells
// the build that they are up to date.
#include <cstdio>

#include "artgen.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    fprintf(stderr, "Usage: %s <repository folder> <font file>\n", argv[0]);
    return 2;
  }
  SetOutputRoot(argv[1]);
  if (!OpenFonts(argv[2])) {
    fprintf(stderr, "artgen: cannot open the font %s\n", argv[2]);
    return 1;
  }
  MakeBackTiles();
  MakeObjects();
  MakeObjectSheet();
  MakeButtons();
  MakeScreens();
  MakeSounds();
  CloseFonts();
  printf("artgen: %i files, %i changed\n", FilesMade(), FilesChanged());
  TouchStamp("png/.generated");
  TouchStamp("wav/.generated");
  return 0;
}
