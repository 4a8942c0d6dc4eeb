// Scratch files for the generator: a file in a fresh folder of its own under
// the system's temporary folder, removed with its folder afterwards.
#pragma once

#include <string>

class ScratchFile {
 public:
  explicit ScratchFile(const std::string& name);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  bool ok() const { return !folder_.empty(); }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

// The whole file; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
