// Reading JARs back with libzip, and folder listings in system order.
#include "support/package_jar.h"

#include <dirent.h>
#include <zip.h>

#include <cstdint>
#include <cstring>

// Reads archives and folders back for checks and makes repeatable filler bytes. Each reader opens
// its source, copies what it needs into C++ strings and closes it again, so the results outlive
// the handle. A source that cannot be opened gives an empty list, or the missing marker from
// JarContent.
std::vector<std::string> JarNames(const std::string& path) {
  std::vector<std::string> names;
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return names;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; i++) {
    names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
  }
  zip_discard(archive);
  return names;
}

std::string JarContent(const std::string& path, const std::string& name) {
  const std::string missing = "<missing>";
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return missing;
  zip_stat_t stat;
  std::string content = missing;
  zip_file_t* entry = nullptr;
  if (zip_stat(archive, name.c_str(), 0, &stat) == 0 &&
      (entry = zip_fopen(archive, name.c_str(), 0)) != nullptr) {
    // An empty entry passes the check below with 0 bytes read and gives an empty string, which
    // differs from the marker.
    content.assign(stat.size, '\0');
    if (zip_fread(entry, content.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
      content = missing;
    }
    zip_fclose(entry);
  }
  zip_discard(archive);
  return content;
}

std::vector<std::string> ListingOrder(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) return names;
  for (dirent* item = readdir(listing); item != nullptr; item = readdir(listing)) {
    if (strcmp(item->d_name, ".") != 0 && strcmp(item->d_name, "..") != 0) {
      names.emplace_back(item->d_name);
    }
  }
  closedir(listing);
  return names;
}

std::string Noise(size_t size) {
  std::string bytes(size, '\0');
  uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    // The top byte is taken because the low bits of this generator repeat quickly: the lowest one
    // just alternates between 0 and 1.
    byte = static_cast<char>(state >> 24);
  }
  return bytes;
}
