// The folder the in-process cases work in: a fresh folder under the
// temporary folder holding the sample game, unpacked as the editor's start
// leaves it, entered for the case and removed after it.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/app.h"
#include "bench.h"
#include "package/package.h"
#include "sample.h"

namespace fs = std::filesystem;

bool EnterSampleGame(SampleGame& game) {
  game.back = fs::current_path().string();
  game.folder = (fs::temp_directory_path() / "kelvora-bench-XXXXXX").string();
  if (mkdtemp(game.folder.data()) == nullptr) {
    perror("mkdtemp");
    return false;
  }
  fs::current_path(game.folder);
  fs::create_directory(kJarFolder);
  snprintf(sPathFile, sizeof sPathFile, "%s%sgame.jar", kJarFolder, kDirSep);
  if (!WriteSampleJar(sPathFile)) {
    LeaveSampleGame(game);
    return false;
  }
  Decompress();
  return true;
}

void LeaveSampleGame(const SampleGame& game) {
  fs::current_path(game.back);
  fs::remove_all(game.folder);
}
