// Finding the game's JAR in jar/ and checking that the unpacked game is the
// supported build (the only build that has a top-level 0.lvl).
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

int SetPathFile() {
  DIR* folder = opendir(kJarFolder);
  if (folder == nullptr) {
    snprintf(sError, sizeof sError, "%s: %s!", kJarFolder, strerror(errno));
    ErrorAndExit();
  }
  iJAR = 0;
  bool found = false;
  snprintf(sError, sizeof sError, "Could not find a JAR file in %s%s!", kJarFolder, kDirSep);
  while (!found) {
    const dirent* item = readdir(folder);
    if (item == nullptr) break;
    if (strcmp(item->d_name, ".") == 0 || strcmp(item->d_name, "..") == 0) continue;
    if (IsJarName(item->d_name) == 0) continue;
    int length = snprintf(sPathFile, sizeof sPathFile, "%s%s%s", kJarFolder, kDirSep, item->d_name);
    if (length > kMessageSize) {
      // A cut path would name some other file, which a save would overwrite.
      ConsoleWarn("Skipped \"%s\": its path is longer than %d characters!", item->d_name,
                  kMessageSize);
      sPathFile[0] = '\0';
      continue;
    }
    found = true;
    ConsoleInfo("Found JAR file \"%s\".", item->d_name);
    if (CheckReadWrite(sPathFile) == -1) {
      snprintf(sError, sizeof sError, "%s: %s!", sPathFile, ErrorReason(errno));
    } else {
      iJAR = 1;
    }
  }
  closedir(folder);
  if (iJAR == 0) ErrorAndExit();
  return 1;
}

void VerifyVersion() {
  char path[kMessageSize + 1];
  snprintf(path, sizeof path, "%s%s0.lvl", kWorkFolder, kDirSep);
  if (access(path, R_OK) == -1) {
    snprintf(sError, sizeof sError,
             "Your JAR is not a 176x208 version without Nokia UI API! Delete %s and %s%s.",
             sPathFile, kWorkFolder, kDirSep);
    ErrorAndExit();
  }
}
