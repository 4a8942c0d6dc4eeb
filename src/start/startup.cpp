// The program's entry proper: the options, then the start-up chain. Every
// setting starts at its default, the initialiser of its variable.
// Each step of the chain ends the program itself when it fails, so the
// window only opens on a JAR that was found, unpacked and checked and on a
// level that was read. --check, --export and --import stop before the
// window.
#include <cstdio>

#include "app/app.h"
#include "app/platform.h"
#include "dialogs/dialogs.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "package/package.h"
#include "session/open_levels.h"
#include "start/start.h"

extern "C" int SDL_main(int argc, char* argv[]) {
  const bool onSample = StartPlatform();
  FindDataFiles();
  ParseCommandLine(argc, argv);
  if (onSample) {
    ConsoleInfo("No JAR in jar%s: running on the sample game package in sample%s.", kDirSep,
                kDirSep);
  }
  ChooseWorkFolder();
  SetPathFile();
  Decompress();
  VerifyVersion();
  if (iCheckOnly == 1) return CheckEveryLevel();
  if (sExportPath[0] != '\0') return ExportLevels();
  if (sImportPath[0] != '\0') return ImportLevel();
  iCurLevel = iStartLevel;
  LevelLoad(iCurLevel);
  InitScreen();
  // From here on a save can ask the user.
  AskChangeWithoutOriginal = AskSaveAnyway;
  MainLoop();
}
