// Unpacking the game's JAR into uncomp/. A JAR that would unpack beyond the
// bounds of a real game, or that holds an encrypted entry, is refused before
// anything is written. Every entry lands inside uncomp/ or nowhere: names
// that would leave it, name it, or need a longer path than the editor's
// bound are refused with a console warning. An entry that cannot be read or
// written is reported, keeps what uncomp/ held for it, is noted for the
// rebuild to copy over from the JAR, and the next one is unpacked; one
// warning box sums them up at the end.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

namespace {

constexpr int kCopyChunk = 100;

// True when the entry name names a path strictly inside uncomp/: not absolute,
// no ".." part, and at least one part that is neither empty nor ".". Parts
// end at every separator of the platform's paths (also "\\" on Windows).
bool StaysInside(const char* name) {
  if (strchr(kPathSeparators, name[0]) != nullptr) return false;
  bool namesSomething = false;
  const char* part = name;
  while (true) {
    const char* end = strpbrk(part, kPathSeparators);
    size_t length = end != nullptr ? static_cast<size_t>(end - part) : strlen(part);
    if (length == 2 && strncmp(part, "..", 2) == 0) return false;
    if (length > 0 && !(length == 1 && part[0] == '.')) namesSomething = true;
    if (end == nullptr) break;
    part = end + 1;
  }
  return namesSomething;
}

// Makes every missing folder of target below uncomp/, up to its last "/":
// the folders of a file even when the archive has no folder entries of its
// own, and the whole of a folder entry, whose name ends with "/".
bool MakeFolders(char* target) {
  size_t start = strlen(kWorkFolder) + strlen(kDirSep);
  for (char* slash = strchr(target + start, '/'); slash != nullptr; slash = strchr(slash + 1, '/')) {
    *slash = '\0';
    int result = CreateDir(target);
    if (result == -1) ConsoleWarn("Could not create %s: %s!", target, strerror(errno));
    *slash = '/';
    if (result == -1) return false;
  }
  return true;
}

// Copies one file entry to a temporary file beside target and renames it
// into place only when the entry was read whole and its check passed, so a
// damaged entry never replaces a good copy from an earlier run. Every way it
// can fail ends the copy and removes the temporary file; returns whether the
// entry arrived.
bool UnpackFile(zip_uint64_t index, const zip_stat_t& stat, const char* target) {
  zip_file_t* entry = zip_fopen_index(zip, index, 0);
  if (entry == nullptr) {
    ConsoleWarn("Could not unpack \"%s\": %s!", stat.name, zip_strerror(zip));
    return false;
  }
  int fd = OpenTemporary(target);
  if (fd == -1) {
    ConsoleWarn("Could not create %s: %s!", target, strerror(errno));
    zip_fclose(entry);
    return false;
  }
  // Reading on to the end lets the archive library check the entry's CRC,
  // which it does only when a read finds no more data.
  char buffer[kCopyChunk];
  zip_uint64_t total = 0;
  bool whole = false;
  while (true) {
    zip_int64_t count = zip_fread(entry, buffer, sizeof buffer);
    if (count < 0) {
      ConsoleWarn("Could not unpack \"%s\": %s!", stat.name, zip_file_strerror(entry));
      break;
    }
    if (count == 0) {
      whole = total == stat.size;
      if (!whole) {
        ConsoleWarn("Could not unpack \"%s\": it ends before its %llu bytes!", stat.name,
                    static_cast<unsigned long long>(stat.size));
      }
      break;
    }
    total += static_cast<zip_uint64_t>(count);
    // The bounds were checked against the stated size, which must hold.
    if (total > stat.size) {
      ConsoleWarn("Could not unpack \"%s\": it holds more than its %llu bytes!", stat.name,
                  static_cast<unsigned long long>(stat.size));
      break;
    }
    int error = WriteAllBytes(fd, buffer, static_cast<size_t>(count));
    if (error != 0) {
      ConsoleWarn("Could not write %s: %s!", target, strerror(error));
      break;
    }
  }
  zip_fclose(entry);
  if (close(fd) == -1 && whole) {
    ConsoleWarn("Could not write %s: %s!", target, strerror(errno));
    whole = false;
  }
  int error = whole ? RenameTemporary(target) : 0;
  if (error != 0) {
    ConsoleWarn("Could not create %s: %s!", target, strerror(error));
    whole = false;
  }
  if (!whole) DropTemporary(target);
  return whole;
}

// Returns false when the entry was reported as not unpacked; an entry whose
// description cannot be read is skipped without a word.
bool UnpackEntry(zip_uint64_t index) {
  zip_stat_t stat;
  constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE;
  if (zip_stat_index(zip, index, 0, &stat) == -1 || (stat.valid & kNeeded) != kNeeded) return true;
  if (!StaysInside(stat.name)) {
    ConsoleWarn("Skipped \"%s\": it does not name a path inside %s%s!", stat.name, kWorkFolder,
                kDirSep);
    return false;
  }
  char target[kMessageSize + 1];
  if (snprintf(target, sizeof target, "%s%s%s", kWorkFolder, kDirSep, stat.name) > kMessageSize) {
    ConsoleWarn("Skipped \"%s\": its path is longer than %d characters!", stat.name,
                kMessageSize);
    return false;
  }
  if (!MakeFolders(target)) return false;
  size_t length = strlen(stat.name);
  if (stat.name[length - 1] != '/') return UnpackFile(index, stat, target);
  // MakeFolders leaves a file of the folder's name (from an earlier entry) in
  // place; the folder entry then did not arrive, which must not go unsaid.
  struct stat folder;
  if (::stat(target, &folder) == -1) {
    ConsoleWarn("Could not create %s: %s!", target, strerror(errno));
    return false;
  }
  return true;
}

// Refuses an archive that would unpack beyond the bounds, or that holds an
// encrypted entry, which could be neither unpacked nor copied into a rebuilt
// JAR so that it still opens (its check byte depends on a flag the rebuild
// cannot keep), so that no save could ever succeed: -1 with the entry in
// sError.
int CheckEntries(const char* path) {
  zip_int64_t count = zip_get_num_entries(zip, 0);
  unsigned long long total = 0;
  for (zip_int64_t index = 0; index < count; index++) {
    zip_stat_t stat;
    // As in the unpacking: an entry without a name or a size is skipped.
    constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE;
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &stat) == -1 ||
        (stat.valid & kNeeded) != kNeeded) {
      continue;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
      snprintf(sError, sizeof sError,
               "Refused \"%s\": its entry \"%s\" is encrypted, and a JAR with an encrypted "
               "entry cannot be saved!",
               path, stat.name);
      return -1;
    }
    const unsigned long long size = stat.size;
    if ((stat.valid & ZIP_STAT_COMP_SIZE) != 0 && size > kGrowthFloor &&
        size / kMaxGrowth > stat.comp_size) {
      snprintf(sError, sizeof sError,
               "Refused \"%s\": its entry \"%s\" unpacks from %llu to %llu bytes, more "
               "than %llu times its packed size!",
               path, stat.name, static_cast<unsigned long long>(stat.comp_size), size, kMaxGrowth);
      return -1;
    }
    // Compared before the sum, which a stated size near the top could wrap.
    if (size > kMaxUnpacked - total) {
      snprintf(sError, sizeof sError,
               "Refused \"%s\": with its entry \"%s\" of %llu bytes it unpacks to more than "
               "%llu MB!",
               path, stat.name, size, kMaxUnpacked / (1024 * 1024));
      return -1;
    }
    total += size;
  }
  return 0;
}

}  // namespace

int DecompressJar(const char* path) {
  int error = 0;
  zip = zip_open(path, 0, &error);
  if (zip == nullptr) {
    zip_error_t details;
    zip_error_init_with_code(&details, error);
    snprintf(sError, sizeof sError, "Cannot open \"%s\": %s!", path,
             zip_error_strerror(&details));
    zip_error_fini(&details);
    return -1;
  }
  if (CheckEntries(path) != 0) {
    zip_discard(zip);
    zip = nullptr;
    return -1;
  }
  CreateDir(kWorkFolder);
  sUnpackFailed.clear();
  zip_int64_t count = zip_get_num_entries(zip, 0);
  int failed = 0;
  for (zip_int64_t index = 0; index < count; index++) {
    if (UnpackEntry(static_cast<zip_uint64_t>(index))) continue;
    failed++;
    const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(index), 0);
    if (name != nullptr) sUnpackFailed.insert(name);
  }
  zip_close(zip);
  zip = nullptr;
  // One box for the whole unpack; the console names each entry.
  if (failed > 0) {
    snprintf(sWarning, sizeof sWarning,
             "Could not unpack %d %s of \"%s\"; %s%s keeps what it held for %s!", failed,
             failed == 1 ? "entry" : "entries", path, kWorkFolder, kDirSep,
             failed == 1 ? "it" : "them");
    Warning();
  }
  return 0;
}

void Decompress() {
  RemoveLeftovers();
  SetAsideOtherGame();
  if (DecompressJar(sPathFile) != 0) ErrorAndExit();
  RecordUnpacked();
  ConsoleOK("Decompressed JAR file.");
}
