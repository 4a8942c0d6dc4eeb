// Scratch files for the generator, made and removed with their own folder.
#include "support_files.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ScratchFile::ScratchFile(const std::string& name) {
  std::error_code error;
  fs::path temp = fs::temp_directory_path(error);
  if (error) return;
  std::string pattern = (temp / "kelvora-sample-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  path_ = (fs::path(folder_) / name).string();
}

ScratchFile::~ScratchFile() {
  if (folder_.empty()) return;
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}
