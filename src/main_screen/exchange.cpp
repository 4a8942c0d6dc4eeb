// Ctrl+E and Ctrl+I: the level shown goes out as it is in memory, saved or
// not, to export/level-<n>.png and export/level-<n>.json beside jar/, and
// comes back from that text as one undo step, checked as --import checks it.
// The bottom bar says what happened, or why nothing did.
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "level/tables.h"
#include "level/text_form.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/import.h"
#include "session/open_levels.h"

namespace {

constexpr const char kExportFolder[] = "export";

void ExportPath(const char* ending, char* path, size_t size) {
  snprintf(path, size, "%s%slevel-%d.%s", kExportFolder, kDirSep, iCurLevel, ending);
}

}  // namespace

void ExportShownLevel() {
  char picture[kMessageSize + 1], text[kMessageSize + 1];
  ExportPath("png", picture, sizeof picture);
  ExportPath("json", text, sizeof text);
  if (!EnsureFolder(kExportFolder) || SaveLevelPicture(iScale, picture) != 0 ||
      WriteLevelText(ShownLevel(), text) != 0) {
    ConsoleWarn("%s", sError);
    ShowStatus("Not exported: %s", sError);
    return;
  }
  PlaySound("wav/save.wav");
  ShowStatus("Exported level %d to %s and %s", iCurLevel, picture, text);
}

void ImportShownLevel() {
  char text[kMessageSize + 1];
  ExportPath("json", text, sizeof text);
  std::vector<LevelProblem> problems;
  switch (ImportLevelText(text, &problems)) {
    case kImportRefused:
      ShowStatus("Not imported: %s", sError);
      return;
    case kImportBarred:
      ShowStatus("Not imported: %s", problems.front().text);
      return;
    case kImportSame:
      ShowStatus("Level %d already is what %s describes", iCurLevel, text);
      return;
    case kImported:
      break;
  }
  PlaySound("wav/ok_close.wav");
  if (problems.empty()) {
    ShowStatus("Imported %s (unsaved until S)", text);
  } else {
    ShowStatus("Imported %s (unsaved until S) - %zu problem%s (K shows %s)", text, problems.size(),
               problems.size() == 1 ? "" : "s", problems.size() == 1 ? "it" : "them");
  }
}
