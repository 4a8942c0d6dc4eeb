// Scratch folders, files and console capture for the fuzz targets.
#include "fuzz_support.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// FuzzSetUp fills these paths once, and the rest of the code builds on them: FreshWorkDir works
// below scratch and returns to startFolder, and the capture functions write to and read from
// consolePath. It therefore has to run before them.
std::string scratch;
std::string startFolder;
std::string consolePath;
// Holds the descriptor to restore while a capture runs, and -1 otherwise.
int savedStdout = -1;
int quietStdout = -1;  // where standard output goes outside a capture

// Leaves the scratch folder before deleting it, since the current folder may lie inside it at
// exit.
void RemoveScratch() {
  std::error_code ignored;
  fs::current_path(fs::temp_directory_path(), ignored);
  fs::remove_all(scratch, ignored);
}

}  // namespace

// Without a display SDL looks for a helper program to show a message box,
// forking the whole (sanitized, so very large) process for every Warning of
// a refused input. The targets judge the console line; the box fails at once.
extern "C" int SDL_ShowSimpleMessageBox(Uint32, const char*, const char*, SDL_Window*) {
  return -1;
}

void FuzzSetUp() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");

  // mkdtemp writes the final name over the six X characters in place, so it needs a writable
  // string, and scratch is set only once the folder exists.
  std::string pattern = (fs::temp_directory_path() / "kelvora-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) FuzzFailure("cannot make a scratch folder");
  scratch = pattern;
  startFolder = fs::current_path().string();
  consolePath = scratch + "/console.txt";
  atexit(RemoveScratch);

  // Text still buffered goes to the old output before the descriptor changes underneath it.
  fflush(stdout);
  const char* verbose = getenv("KELVORA_FUZZ_VERBOSE");
  // Only the exact value 1 keeps the output visible; unset, 0 or yes all silence it.
  if (verbose == nullptr || strcmp(verbose, "1") != 0) {
    quietStdout = open("/dev/null", O_WRONLY);
    if (quietStdout == -1) FuzzFailure("cannot open /dev/null");
    dup2(quietStdout, STDOUT_FILENO);
  }
}

const std::string& ScratchDir() { return scratch; }

// Enters scratch first so that run is not the current folder while it is removed. A missing run is
// no error, so the first input passes too. Two objects alive at once would share the one folder,
// the second emptying it under the first.
FreshWorkDir::FreshWorkDir() {
  std::string work = scratch + "/run";
  std::error_code error;
  fs::current_path(scratch, error);
  if (error) FuzzFailure("cannot enter %s: %s", scratch.c_str(), error.message().c_str());
  fs::remove_all(work, error);
  if (error) FuzzFailure("cannot empty %s: %s", work.c_str(), error.message().c_str());
  fs::create_directory(work, error);
  if (error) FuzzFailure("cannot make %s: %s", work.c_str(), error.message().c_str());
  fs::current_path(work, error);
  if (error) FuzzFailure("cannot enter %s: %s", work.c_str(), error.message().c_str());
  path = work;
}

// Leaves the files where they are; the next constructor or RemoveScratch deletes them.
FreshWorkDir::~FreshWorkDir() {
  std::error_code error;
  fs::current_path(startFolder, error);
  if (error) FuzzFailure("cannot go back to %s: %s", startFolder.c_str(), error.message().c_str());
}

void FuzzFailure(const char* format, ...) {
  fflush(stdout);
  fputs("FUZZ FAILURE: ", stderr);
  va_list args;
  va_start(args, format);
  vfprintf(stderr, format, args);
  va_end(args);
  fputc('\n', stderr);
  // abort skips the atexit handlers, so RemoveScratch does not run and the scratch folder stays on
  // disk.
  abort();
}

bool WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

// If the file cannot be opened, bytes keeps its old content; otherwise that is replaced.
bool ReadBytes(const std::string& path, std::string* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Captures do not nest: a second Begin would overwrite savedStdout and empty the file.
void BeginConsoleCapture() {
  fflush(stdout);
  savedStdout = dup(STDOUT_FILENO);
  int fd = open(consolePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (savedStdout == -1 || fd == -1) FuzzFailure("cannot capture the console");
  dup2(fd, STDOUT_FILENO);
  close(fd);
}

std::string EndConsoleCapture() {
  // Pushes the last buffered text into the capture file, before standard output is switched back
  // and the file is read.
  fflush(stdout);
  dup2(savedStdout, STDOUT_FILENO);
  close(savedStdout);
  savedStdout = -1;
  std::string text;
  if (!ReadBytes(consolePath, &text)) FuzzFailure("cannot read the captured console");
  return text;
}

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  // A folder that cannot be opened gives an empty loop, so the error is looked at here.
  if (error) FuzzFailure("cannot list %s: %s", folder.c_str(), error.message().c_str());
  std::sort(names.begin(), names.end());
  return names;
}
