// Writing finished pictures and sounds into the repository folder. Several
// build folders may run the generator at the same time, and the editor's
// tests read these files meanwhile: so a file is only replaced when its
// content changes, and always by renaming a complete new file over it.
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "artgen.h"

namespace fs = std::filesystem;

namespace {

std::string output_root = ".";
int files_made = 0;
int files_changed = 0;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

fs::path Prepare(const std::string& path) {
  fs::path full = fs::path(output_root) / path;
  std::error_code ignored;
  fs::create_directories(full.parent_path(), ignored);
  return full;
}

// Puts the complete file at temp in place of full, unless full already holds
// the same bytes.
void Settle(const fs::path& temp, const fs::path& full) {
  files_made++;
  std::error_code error;
  if (fs::exists(full) && Slurp(temp) == Slurp(full)) {
    fs::remove(temp, error);
    return;
  }
  fs::rename(temp, full, error);
  if (error) {
    fprintf(stderr, "artgen: cannot write %s: %s\n", full.string().c_str(), error.message().c_str());
    fs::remove(temp, error);
    exit(1);
  }
  files_changed++;
}

fs::path TempBeside(const fs::path& full) {
  return full.parent_path() / (".artgen-" + std::to_string(getpid()) + "-" + full.filename().string());
}

}  // namespace

void SetOutputRoot(const std::string& root) { output_root = root; }

void SavePicture(SDL_Surface* canvas, const std::string& path) {
  fs::path full = Prepare(path);
  fs::path temp = TempBeside(full);
  if (IMG_SavePNG(canvas, temp.string().c_str()) != 0) {
    fprintf(stderr, "artgen: cannot save %s: %s\n", path.c_str(), IMG_GetError());
    exit(1);
  }
  FreeCanvas(canvas);
  Settle(temp, full);
}

void SaveBytes(const std::string& path, const std::string& bytes) {
  fs::path full = Prepare(path);
  fs::path temp = TempBeside(full);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) {
      fprintf(stderr, "artgen: cannot write %s\n", temp.string().c_str());
      exit(1);
    }
  }
  Settle(temp, full);
}

int FilesMade() { return files_made; }
int FilesChanged() { return files_changed; }

void TouchStamp(const std::string& path) {
  std::ofstream out(Prepare(path), std::ios::trunc);
  out << "made by tools/artgen\n";
}
