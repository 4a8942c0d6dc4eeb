// Shared helpers of the tests: a fresh working folder per test, and the
// editor's assets (png, wav, ttf) made visible inside it.
#pragma once

#include <string>
#include <vector>

// Makes an empty folder under the system's temporary folder and changes into
// it; the destructor changes back and removes it.
class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// The repository folder, where the build puts png/, wav/ and ttf/.
// Every level the editor holds in memory is forgotten (its tables as they
// are, its history and its unsaved changes gone), so that a test's levels
// come from its own work folder. A new TempWorkDir does it.
void ForgetLevelsInMemory();
// Drops the level's edits and history, as a No in the quit prompt leaves
// them: its next showing reads uncomp/ again (the level shown is read again
// at once), and no recovery copy offers them.
void DropLevelEdits(int level);
// The level file image of a level as it is in memory now.
std::vector<unsigned char> LevelImageOf(int level);

std::string SourceDir();
// Links png, wav and ttf of the repository into the current folder.
void LinkAssets();
// Writes bytes to a file; returns false on failure.
bool WriteFile(const std::string& path, const std::string& bytes);
// The system's text for an errno value, as the editor reports it.
std::string ErrorText(int error);
// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
