// --export and --import: a level leaves the JAR as a picture or a text, or
// a text comes back into it, with no window, for a modder's script. Each
// runs after the start-up chain found and unpacked the JAR, prints what it
// did, and returns the status a script tests.
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/app.h"
#include "level/tables.h"
#include "level/text_form.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"
#include "session/import.h"
#include "session/open_levels.h"
#include "session/save.h"
#include "start/start.h"

namespace {

constexpr int kCannot = 2;  // the status of a command that could not do its work

bool EndsWith(const char* text, const char* end) {
  const size_t length = strlen(text), endLength = strlen(end);
  return length >= endLength && strcmp(text + length - endLength, end) == 0;
}

// Makes level n the level shown, read from uncomp/ (ending the program when
// it cannot be read).
void Show(int level) {
  iCurLevel = level;
  LevelLoad(level);
}

// Writes the level shown to path as text or picture by its ending; false
// after the [FAILED] line.
bool Export(const char* path) {
  const bool picture = EndsWith(path, ".png");
  const int written = picture ? SaveLevelPicture(iScale, path) : WriteLevelText(ShownLevel(), path);
  if (written != 0) {
    ConsoleFailed("%s", sError);
    return false;
  }
  printf("Level %d written to %s.\n", iCurLevel, path);
  return true;
}

// Every level as level-<n>.json and level-<n>.png into the folder.
int ExportFolder(const char* folder) {
  if (!EnsureFolder(folder)) {
    ConsoleFailed("%s", sError);
    return kCannot;
  }
  InitOffscreen();
  char path[kMessageSize + 1];
  for (int level = 0; level < kLevels; level++) {
    Show(level);
    for (const char* ending : {"json", "png"}) {
      snprintf(path, sizeof path, "%slevel-%d.%s", folder, level, ending);
      if (!Export(path)) return kCannot;
    }
  }
  return 0;
}

// A command works on the level --level names, or level 0 without it; one
// outside the game would be another level than the one meant.
bool LevelGiven() {
  if (iLevelOutOfRange == 0) return true;
  ConsoleFailed("--level=NR takes a level from 0 to %d!", kLevels - 1);
  return false;
}

}  // namespace

int ExportLevels() {
  if (!LevelGiven()) return kCannot;
  if (EndsWith(sExportPath, kDirSep) || EndsWith(sExportPath, "/")) return ExportFolder(sExportPath);
  if (!EndsWith(sExportPath, ".json") && !EndsWith(sExportPath, ".png")) {
    ConsoleFailed("--export=%s: the file ends in neither .json (text) nor .png (picture), nor is it a folder"
                  " ending in %s!", sExportPath, kDirSep);
    return kCannot;
  }
  Show(iStartLevel);
  if (EndsWith(sExportPath, ".png")) InitOffscreen();
  return Export(sExportPath) ? 0 : kCannot;
}

int ImportLevel() {
  if (!LevelGiven()) return kCannot;
  Show(iStartLevel);
  std::vector<LevelProblem> problems;
  const ImportOutcome outcome = ImportLevelText(sImportPath, &problems);
  if (outcome == kImportRefused) {
    ConsoleFailed("%s", sError);
    return kCannot;
  }
  PrintProblems(iStartLevel, problems);
  if (outcome == kImportBarred) {
    printf("Level %d not imported: %s has problems the game may trip over.\n", iStartLevel, sImportPath);
    return 1;
  }
  if (outcome == kImportSame) {
    printf("Level %d already is what %s describes: nothing written.\n", iStartLevel, sImportPath);
    return 0;
  }
  const int level = iStartLevel;
  if (!SaveLevels(&level, 1)) {
    ConsoleFailed("Level %d not imported: the JAR could not be saved.", level);
    return kCannot;
  }
  printf("Level %d imported from %s and saved into %s.\n", level, sImportPath, sPathFile);
  return 0;
}
