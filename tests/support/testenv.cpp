// Shared helpers of the tests: temporary working folders and file access.
#include "support/testenv.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/platform.h"
#include "level/level.h"
#include "session/history.h"
#include "session/open_levels.h"

namespace fs = std::filesystem;

// Gives tests a folder of their own, links to the assets and whole-file access. The constructor
// remembers the current folder, enters a new temporary one and clears the levels in memory; the
// destructor goes back and deletes it. The current folder belongs to the whole process, so nested
// instances must end in reverse order.
TempWorkDir::TempWorkDir() {
  previous_ = fs::current_path().string();
  char made[512];
  if (MakeTemporaryFolder("kelvora-test-", made, sizeof made) != 0) abort();
  path_ = made;
  fs::current_path(fs::u8path(path_));
  ForgetLevelsInMemory();
}

std::vector<unsigned char> LevelImageOf(int level) {
  Level* tables = LevelOf(level);
  return tables != nullptr ? LevelFileImage(*tables) : std::vector<unsigned char>();
}

void ForgetLevelsInMemory() {
  for (int level = 0; level < kLevels; level++) {
    // The level shown is left out because dropping it would read its file again at once; its
    // history and change flag are cleared below.
    if (level != iCurLevel) DropLevelEdits(level);
    OpenLevelOf(level).selection = kNoSelection;
  }
  HistoryForget(ShownOpen());
  ShownOpen().iChanged = 0;
}

TempWorkDir::~TempWorkDir() {
  std::error_code ignored;
  // Leaves the folder before removing it; the error codes keep the destructor from throwing.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

std::string SourceDir() { return KELVORA_SOURCE_DIR; }

void LinkAssets() {
  for (const char* folder : {"png", "wav", "ttf"}) {
    std::error_code ignored;
    fs::create_directory_symlink(fs::path(SourceDir()) / folder, folder, ignored);
  }
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

std::string ErrorText(int error) { return strerror(error); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}
