// Rebuilding the game's JAR from uncomp/ after a save. The new archive is
// written to the JAR's temporary file, flushed to the disk, and only then
// renamed over the JAR, whose folder is flushed in turn: when any step fails
// the old JAR stays exactly as it was, and a power cut finds the old JAR or
// the whole new one. The editor's own temporary files are never packed. Order of the entries: the
// folder META-INF/, the manifest, then everything else of uncomp/ in listing
// order, folders followed by what lies inside them. A file whose bytes equal
// the old JAR's entry of the same name is copied over still compressed, which
// is most of them after a save and spares deflating them again; everything
// else, and everything when the old JAR cannot be read, is compressed anew.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

namespace {

constexpr const char kManifestEntry[] = "META-INF/MANIFEST.MF";

// The JAR as it was before this rebuild, open for reading until the new
// archive is written (its copied entries are read at that moment), or
// nullptr when there is none to copy from.
zip_t* zipOld = nullptr;

// Bytes compared at a time between a file and an entry of the old JAR.
constexpr size_t kCompareChunk = 16 * 1024;

// True when the file at path holds exactly the size bytes of the old JAR's
// entry at index.
bool SameBytes(const char* path, zip_uint64_t index, zip_uint64_t size) {
  FILE* file = fopen(path, "rb");
  zip_file_t* entry = zip_fopen_index(zipOld, index, 0);
  bool same = file != nullptr && entry != nullptr;
  char fileBytes[kCompareChunk];
  char entryBytes[kCompareChunk];
  for (zip_uint64_t left = size; same && left > 0;) {
    size_t want = left < kCompareChunk ? static_cast<size_t>(left) : kCompareChunk;
    same = fread(fileBytes, 1, want, file) == want &&
           zip_fread(entry, entryBytes, want) == static_cast<zip_int64_t>(want) &&
           memcmp(fileBytes, entryBytes, want) == 0;
    left -= want;
  }
  if (entry != nullptr) zip_fclose(entry);
  if (file != nullptr) fclose(file);
  return same;
}

// The old JAR's entry name, still compressed, when the file at path holds
// the same bytes (the sizes are compared first, the bytes only when they
// agree); nullptr when the file must be compressed anew.
zip_source_t* UnchangedEntry(const char* path, const char* name) {
  if (zipOld == nullptr) return nullptr;
  zip_int64_t index = zip_name_locate(zipOld, name, 0);
  zip_stat_t entry;
  struct stat file;
  if (index < 0 || zip_stat_index(zipOld, static_cast<zip_uint64_t>(index), 0, &entry) == -1 ||
      (entry.valid & ZIP_STAT_SIZE) == 0 || stat(path, &file) == -1 ||
      static_cast<zip_uint64_t>(file.st_size) != entry.size ||
      !SameBytes(path, static_cast<zip_uint64_t>(index), entry.size)) {
    return nullptr;
  }
  return zip_source_zip(zip, zipOld, static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED, 0, -1);
}

// Ends the reading of the old JAR, once the new archive is written or given up.
void CloseOld() {
  if (zipOld != nullptr) zip_discard(zipOld);
  zipOld = nullptr;
}

// Adds every item of the open listing of folder (a path on disk) under the
// entry prefix ("" for the top level, "res/" inside res) and closes the
// listing; returns the count of items left out.
int ZIPListing(DIR* listing, const char* folder, const char* prefix);

void WarnUnlistable(const char* folder) {
  snprintf(sWarning, sizeof sWarning, "Cannot open directory \"%s\": %s!", folder,
           strerror(errno));
  Warning();
}

int ZIPItem(const char* folder, const char* prefix, const char* name) {
  char path[kMessageSize + 1];
  char entry[kMessageSize + 1];
  if (snprintf(path, sizeof path, "%s%s%s", folder, kDirSep, name) > kMessageSize ||
      snprintf(entry, sizeof entry, "%s%s", prefix, name) > kMessageSize - 1) {
    snprintf(sWarning, sizeof sWarning, "Could not add %s%s%s: the path is too long!", folder,
             kDirSep, name);
    Warning();
    return 1;
  }
  struct stat status;
  if (stat(path, &status) == -1 || !S_ISDIR(status.st_mode)) {
    if (IsTemporaryName(name)) return 0;
    return ZIPFile(path, entry) != 0 ? 1 : 0;
  }
  if (ZIPDir(entry) != 0) return 1;
  DIR* listing = opendir(path);
  if (listing == nullptr) {
    WarnUnlistable(path);
    return 1;
  }
  char inner[kMessageSize + 1];
  snprintf(inner, sizeof inner, "%s/", entry);
  return ZIPListing(listing, path, inner);
}

int ZIPListing(DIR* listing, const char* folder, const char* prefix) {
  int leftOut = 0;
  for (const dirent* item = readdir(listing); item != nullptr; item = readdir(listing)) {
    const char* name = item->d_name;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
    // The manifest went in first; the rest of META-INF (signatures of the
    // original JAR, which no longer match) stays out.
    if (prefix[0] == '\0' && strcmp(name, "META-INF") == 0) continue;
    leftOut += ZIPItem(folder, prefix, name);
  }
  closedir(listing);
  return leftOut;
}

}  // namespace

int ZIPDir(const char* name) {
  if (zip_dir_add(zip, name, 0) == -1) {
    snprintf(sWarning, sizeof sWarning, "Could not add %s/: %s!", name, zip_strerror(zip));
    Warning();
    return -1;
  }
  return 0;
}

int ZIPFile(const char* path, const char* name) {
  if (access(path, R_OK) == -1) {
    snprintf(sWarning, sizeof sWarning, "Could not read %s: %s!", path, strerror(errno));
    Warning();
    return 1;
  }
  zip_source_t* source = UnchangedEntry(path, name);
  if (source == nullptr) source = zip_source_file(zip, path, 0, 0);
  if (source == nullptr) {
    snprintf(sWarning, sizeof sWarning, "Could not read %s: %s!", path, zip_strerror(zip));
    Warning();
    return -1;
  }
  if (zip_file_add(zip, name, source, 0) == -1) {
    snprintf(sWarning, sizeof sWarning, "Could not add %s: %s!", path, zip_strerror(zip));
    Warning();
    zip_source_free(source);
    return -1;
  }
  return 0;
}

namespace {

// The new JAR could not be written, for the reason given; returns -1.
int WarnUnwritten(const char* reason) {
  snprintf(sWarning, sizeof sWarning, "Could not write \"%s\": %s!", sPathFile, reason);
  Warning();
  return -1;
}

// Gives up the archive being built; the old JAR stays.
int DiscardArchive() {
  zip_discard(zip);
  zip = nullptr;
  CloseOld();
  return -1;
}

// Makes the written temporary file the JAR: on the disk first, with the old
// JAR's permissions, then renamed, then the rename itself on the disk.
int CommitJar(const char* temporary, const struct stat* old) {
  if (old != nullptr && chmod(temporary, old->st_mode & 07777) == -1) {
    ConsoleWarn("Could not keep the permissions of \"%s\": %s!", sPathFile, strerror(errno));
  }
  if (SyncPath(temporary) == -1 || RenameOver(temporary, sPathFile) == -1) {
    int error = errno;
    unlink(temporary);
    return WarnUnwritten(strerror(error));
  }
  if (SyncFolderOf(sPathFile) == -1) return WarnUnwritten(strerror(errno));
  return 0;
}

}  // namespace

int Compress() {
  // The rebuilt JAR keeps the permissions the user gave the old one.
  struct stat old;
  bool hadOld = stat(sPathFile, &old) == 0;
  char temporary[kTemporaryPathSize];
  int error = ZIP_ER_OPEN;
  zip = nullptr;
  if (TemporaryPath(sPathFile, temporary, sizeof temporary) == 0) {
    zip = zip_open(temporary, ZIP_CREATE | ZIP_TRUNCATE, &error);
  }
  if (zip == nullptr) {
    zip_error_t details;
    zip_error_init_with_code(&details, error);
    snprintf(sWarning, sizeof sWarning, "Cannot create \"%s\": %s!", sPathFile,
             zip_error_strerror(&details));
    zip_error_fini(&details);
    Warning();
    return -1;
  }
  // An old JAR that is missing or cannot be read leaves nothing to copy.
  int ignored = 0;
  zipOld = zip_open(sPathFile, ZIP_RDONLY, &ignored);
  int leftOut = ZIPDir("META-INF") != 0 ? 1 : 0;
  char manifest[kMessageSize + 1];
  snprintf(manifest, sizeof manifest, "%s%sMETA-INF%sMANIFEST.MF", kWorkFolder, kDirSep, kDirSep);
  if (access(manifest, R_OK) == -1) CreateMeta(manifest);
  if (ZIPFile(manifest, kManifestEntry) != 0) leftOut++;

  DIR* listing = opendir(kWorkFolder);
  if (listing == nullptr) {
    // Without the listing the archive would lack the game's files: keep the old JAR.
    WarnUnlistable(kWorkFolder);
    return DiscardArchive();
  }
  leftOut += ZIPListing(listing, kWorkFolder, "");
  ConsoleOK("Compressed JAR file.");

  if (zip_close(zip) == -1) {
    WarnUnwritten(zip_strerror(zip));
    return DiscardArchive();
  }
  zip = nullptr;
  CloseOld();
  if (CommitJar(temporary, hadOld ? &old : nullptr) != 0) return -1;
  return leftOut == 0 ? 0 : -1;
}
