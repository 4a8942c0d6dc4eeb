// Shared helpers of the fuzz targets: one scratch folder per fuzzing process,
// file access, and the console output of the code under test.
//
// A fuzz target must not end the process on a bad input (libFuzzer takes
// every exit as a finding), so the targets call the editor's non-ending
// entry points and report a broken property through FuzzFailure, which
// aborts with the reason on the error stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Prepares the environment (dummy SDL drivers, no display, quiet console)
// and makes the process's scratch folder, removed again at exit. With
// KELVORA_FUZZ_VERBOSE=1 the editor's console lines stay visible.
void FuzzSetUp();
// The scratch folder of this process (absolute path).
const std::string& ScratchDir();
// Removes and remakes ScratchDir()/run and makes it the current folder for
// the lifetime of the object; the folder the process started in is the
// current one again afterwards (libFuzzer reads its inputs relative to it).
struct FreshWorkDir {
  FreshWorkDir();
  ~FreshWorkDir();
  FreshWorkDir(const FreshWorkDir&) = delete;
  FreshWorkDir& operator=(const FreshWorkDir&) = delete;
  std::string path;
};

[[noreturn]] void FuzzFailure(const char* format, ...) __attribute__((format(printf, 1, 2)));
#define FUZZ_CHECK(condition, ...)              \
  do {                                          \
    if (!(condition)) FuzzFailure(__VA_ARGS__); \
  } while (0)

bool WriteBytes(const std::string& path, const uint8_t* data, size_t size);
bool ReadBytes(const std::string& path, std::string* bytes);

// Collects what the code under test prints on standard output between
// Begin and End (the editor's console lines go there).
void BeginConsoleCapture();
std::string EndConsoleCapture();

// The names inside folder, sorted; "." and ".." left out.
std::vector<std::string> FolderNames(const std::string& folder);
