// Scratch files for the generator, made and removed with their own folder.
#include "support_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform.h"

namespace fs = std::filesystem;

ScratchFile::ScratchFile(const std::string& name) {
  char folder[512];
  // On failure both strings stay empty, so ok() is false and the destructor removes nothing.
  if (MakeTemporaryFolder("kelvora-sample-", folder, sizeof folder) != 0) return;
  folder_ = folder;
  path_ = (fs::path(folder_) / name).string();
}

ScratchFile::~ScratchFile() {
  if (folder_.empty()) return;
  std::error_code ignored;
  // The error code overload reports file system errors without throwing out of the destructor.
  fs::remove_all(folder_, ignored);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  // An empty file also gives an empty string.
  all << in.rdbuf();
  return all.str();
}
