// Writes a JAR from a list of entries with libzip, in the given order.
#include "jarwriter.h"

#include <zip.h>

bool WriteJar(const std::string& path, const std::vector<JarEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const JarEntry& entry : entries) {
    bool added;
    if (!entry.name.empty() && entry.name.back() == '/') {
      added = zip_dir_add(archive, entry.name.c_str(), 0) >= 0;
    } else {
      zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
      added = source != nullptr && zip_file_add(archive, entry.name.c_str(), source, 0) >= 0;
      if (!added && source != nullptr) zip_source_free(source);
    }
    if (!added) {
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}
