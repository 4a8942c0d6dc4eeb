// The manifest a rebuilt JAR gets when uncomp/ has none: the nine lines of
// the supported build, each ended by a line feed (311 bytes).
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

const char* const sMeta[kMetaLines] = {
    "Manifest-Version: 1.0",
    "MicroEdition-Configuration: CLDC-1.0",
    "MicroEdition-Profile: MIDP-2.0",
    "MIDlet-Name: Prince of Persia: Harem Adventures",
    "MIDlet-1: Prince of Persia: Harem Adventures, popicon.png, PrinceOfPersia",
    "MIDlet-Icon: popicon.png",
    "MIDlet-Version: 1.0.9",
    "MIDlet-Vendor: Gameloft",
    "Nokia-MIDlet-Category: Game",
};

// Reports nothing: Compress then finds the manifest unreadable and warns. A
// manifest cut short by a failed write is removed, so that it is never packed
// as if it were whole.
void CreateMeta(const char* path) {
  char folder[kMessageSize + 1];
  snprintf(folder, sizeof folder, "%s%sMETA-INF", kWorkFolder, kDirSep);
  CreateDir(folder);
  int fd = OpenBytes(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd == -1) return;
  bool whole = true;
  for (const char* line : sMeta) {
    const size_t length = strlen(line);
    whole = whole && write(fd, line, length) == static_cast<ssize_t>(length) && write(fd, "\n", 1) == 1;
  }
  whole = close(fd) == 0 && whole;
  if (!whole) unlink(path);
}
