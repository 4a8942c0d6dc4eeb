// Writes a JAR from a list of entries with libzip, in the given order.
#include "jarwriter.h"

#include <zip.h>

// Every entry gets the same time, so that the same entries always give the
// same archive bytes.
constexpr time_t kEntryTime = 1527854400;  // 2018-06-01 12:00 UTC

bool WriteJar(const std::string& path, const std::vector<JarEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const JarEntry& entry : entries) {
    zip_int64_t index;
    if (!entry.name.empty() && entry.name.back() == '/') {
      index = zip_dir_add(archive, entry.name.c_str(), 0);
    } else {
      zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
      index = source == nullptr ? -1 : zip_file_add(archive, entry.name.c_str(), source, 0);
      if (index < 0 && source != nullptr) zip_source_free(source);
    }
    bool added = index >= 0 &&
                 zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0) == 0;
    if (!added) {
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}
