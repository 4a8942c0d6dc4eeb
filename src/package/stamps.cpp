// The stamps of the JAR's level entries: their sizes and CRC-32 sums read
// from the archive's directory, without unpacking anything. Two JARs with the
// same stamps hold the same levels.
#include <cstdio>

#include "package/package.h"

int JarLevelStamps(const char* path, LevelEntryStamp* stamps, int levels) {
  for (int level = 0; level < levels; level++) stamps[level] = {false, 0, 0};
  int error = 0;
  zip_t* archive = zip_open(path, ZIP_RDONLY, &error);
  if (archive == nullptr) return -1;
  for (int level = 0; level < levels; level++) {
    char name[16];
    snprintf(name, sizeof name, "%i.lvl", level);
    zip_stat_t entry;
    if (zip_stat(archive, name, 0, &entry) != 0) continue;
    if ((entry.valid & (ZIP_STAT_SIZE | ZIP_STAT_CRC)) != (ZIP_STAT_SIZE | ZIP_STAT_CRC)) continue;
    stamps[level] = {true, static_cast<uint32_t>(entry.size), entry.crc};
  }
  zip_discard(archive);
  return 0;
}
