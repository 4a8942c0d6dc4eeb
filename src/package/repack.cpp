// Rebuilding the game's JAR from uncomp/ after a save. The new archive is
// written to the JAR's temporary file, flushed to the disk, and only then
// renamed over the JAR, whose folder is flushed in turn: when any step fails
// the old JAR stays exactly as it was, and a power cut finds the old JAR or
// the whole new one. The editor's own temporary files are never packed. Order of the entries: the
// folder META-INF/, the manifest, then everything else of uncomp/ in listing
// order, folders followed by what lies inside them, then the entries of the
// old JAR that uncomp/ lacks or that did not unpack, copied over as they are,
// so that a rebuild never drops a part of the game. A file whose bytes equal
// the old JAR's entry of the same name is copied over still compressed, which
// is most of them after a save and spares deflating them again; everything
// else, and everything when the old JAR cannot be read, is compressed anew.
// A file of uncomp/ that cannot be packed fails the rebuild and keeps the old JAR.
// Right before the new JAR replaces the old one, the record of which JAR
// uncomp/ holds (package/source.cpp) and, for a save without the original,
// its mark (package/backup.cpp) go on the disk; when either cannot, the old
// JAR stays.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/platform.h"
#include "package/package.h"

namespace {

constexpr const char kManifestEntry[] = "META-INF/MANIFEST.MF";
constexpr const char kMetaFolder[] = "META-INF/";

// The entries packed from their files' temporary names.
std::vector<std::string> stagedEntries;

bool IsStaged(const char* entry) {
  for (const std::string& staged : stagedEntries)
    if (staged == entry) return true;
  return false;
}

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

// The staged entry, from the temporary file of uncomp/<its name>; 1 when it
// cannot be packed.
int ZIPStaged(const char* stagedEntry) {
  char file[kMessageSize + 1];
  char temporary[kTemporaryPathSize];
  if (snprintf(file, sizeof file, "%s%s%s", kWorkFolder, kDirSep, stagedEntry) > kMessageSize ||
      TemporaryPath(file, temporary, sizeof temporary) != 0) {
    snprintf(sWarning, sizeof sWarning, "Could not add %s: the path is too long!", file);
    Warning();
    return 1;
  }
  return ZIPFile(temporary, stagedEntry) != 0 ? 1 : 0;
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
    if (IsStaged(entry)) return ZIPStaged(entry);
    // What did not unpack is copied over from the old JAR (ZIPFromOld).
    if (IsTemporaryName(name) || sUnpackFailed.count(entry) != 0) return 0;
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

// Makes the written temporary file the JAR, with the old JAR's permissions.
int CommitJar(const char* temporary, const struct stat* old) {
  if (old != nullptr && chmod(temporary, old->st_mode & 07777) == -1) {
    ConsoleWarn("Could not keep the permissions of \"%s\": %s!", sPathFile, strerror(errno));
  }
  int error = CommitTemporary(sPathFile);
  return error == 0 ? 0 : WarnUnwritten(ErrorReason(error));
}

// A stored entry of the old JAR, its bytes read as they are: the archive
// library writes a stored entry's checksum anew from its bytes and refuses
// to copy one whose checksum is wrong, as a damaged entry's is. nullptr when
// the bytes cannot all be read.
zip_source_t* StoredBytes(zip_uint64_t index, const zip_stat_t& stat) {
  zip_file_t* entry = zip_fopen_index(zipOld, index, 0);
  void* bytes = malloc(stat.size > 0 ? stat.size : 1);
  zip_uint64_t got = 0;
  while (entry != nullptr && bytes != nullptr && got < stat.size) {
    zip_int64_t count = zip_fread(entry, static_cast<char*>(bytes) + got, stat.size - got);
    if (count <= 0) break;
    got += static_cast<zip_uint64_t>(count);
  }
  if (entry != nullptr) zip_fclose(entry);
  zip_source_t* source = got == stat.size ? zip_source_buffer(zip, bytes, stat.size, 1) : nullptr;
  if (source == nullptr) free(bytes);
  return source;
}

// Copies over every entry of the old JAR that the new one lacks: those
// uncomp/ does not hold and those that did not unpack, still compressed (a
// stored one with its bytes as they are). The old signatures stay out, as in
// the listing. Returns the count that failed.
int ZIPFromOld() {
  if (zipOld == nullptr) return 0;
  int failed = 0;
  zip_int64_t count = zip_get_num_entries(zipOld, 0);
  for (zip_int64_t i = 0; i < count; i++) {
    const zip_uint64_t index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    if (zip_stat_index(zipOld, index, 0, &stat) == -1 || (stat.valid & ZIP_STAT_NAME) == 0) continue;
    const char* name = stat.name;
    if (zip_name_locate(zip, name, 0) >= 0) continue;
    if (strncmp(name, kMetaFolder, strlen(kMetaFolder)) == 0) continue;
    size_t length = strlen(name);
    if (length > 0 && name[length - 1] == '/') {
      std::string folder(name, length - 1);
      failed += ZIPDir(folder.c_str()) != 0 ? 1 : 0;
      continue;
    }
    const bool stored = (stat.valid & ZIP_STAT_COMP_METHOD) != 0 && stat.comp_method == ZIP_CM_STORE;
    zip_source_t* source = stored ? StoredBytes(index, stat)
                                  : zip_source_zip(zip, zipOld, index, ZIP_FL_COMPRESSED, 0, -1);
    zip_int64_t added = source != nullptr ? zip_file_add(zip, name, source, 0) : -1;
    if (added == -1) {
      snprintf(sWarning, sizeof sWarning, "Could not copy \"%s\" over: %s!", name,
               source == nullptr && stored ? "it cannot be read whole" : zip_strerror(zip));
      Warning();
      if (source != nullptr) zip_source_free(source);
      failed++;
      continue;
    }
    // Stored bytes stay stored.
    if (stored) zip_set_file_compression(zip, static_cast<zip_uint64_t>(added), ZIP_CM_STORE, 0);
  }
  return failed;
}

}  // namespace

int Compress(const std::vector<std::string>& staged) {
  stagedEntries = staged;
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
  // A staged file that uncomp/ does not hold yet goes after the listing.
  for (const std::string& entry : staged)
    if (zip_name_locate(zip, entry.c_str(), 0) < 0) leftOut += ZIPStaged(entry.c_str());
  leftOut += ZIPFromOld();
  // A JAR without one of the game's files is never written.
  if (leftOut > 0) return DiscardArchive();
  ConsoleOK("Compressed JAR file.");

  if (zip_close(zip) == -1) {
    WarnUnwritten(zip_strerror(zip));
    return DiscardArchive();
  }
  zip = nullptr;
  CloseOld();
  if (MarkChangedWithoutOriginal() != 0 || RecordNewJar(temporary) != 0) {
    DropTemporary(sPathFile);
    return -1;
  }
  if (CommitJar(temporary, hadOld ? &old : nullptr) != 0) return -1;
  NewJarInPlace();
  return 0;
}
