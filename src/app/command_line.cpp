// The command line: options are read in the order given; help, version and
// anything unrecognised print their text and end the program at once.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "app/usage.h"

namespace {

// A flag sets one setting to one value; both forms are compared whole.
struct Flag {
  const char* shortForm;
  const char* longForm;
  int* setting;
  int value;
};

constexpr Flag kFlags[] = {
    {"-d", "--debug", &iDebug, 1},
    {"-n", "--noaudio", &iNoAudio, 1},
    {"-z", "--zoom", &iScale, 2},
    {"-f", "--fullscreen", &iFullscreen, kFullscreenFlag},
    {"-s", "--static", &iNoAnim, 1},
    {"-k", "--keyboard", &iNoController, 1},
    {"-c", "--check", &iCheckOnly, 1},
};

// The options that name a file, after their "=".
struct FileOption {
  const char* prefix;
  char* path;
};
constexpr FileOption kFileOptions[] = {{"--export=", sExportPath}, {"--import=", sImportPath}};

bool Is(const char* arg, const char* form) { return strcmp(arg, form) == 0; }

bool StartsWith(const char* arg, const char* prefix) {
  return strncmp(arg, prefix, strlen(prefix)) == 0;
}

[[noreturn]] void ShowVersion() {
  printf("%s %s\n", kProgramName, kProgramVersion);
  exit(0);
}

// The level as atoi reads it (sign, leading digits, none gives 0), but
// through strtol so that an overlong number is out of range, not undefined.
int LevelFromOption(const char* arg) {
  char value[kOptionValueSize + 1];
  GetOptionValue(arg, value);
  long level = strtol(value, nullptr, 10);
  iLevelOutOfRange = (level >= 0 && level < kLevels) ? 0 : 1;
  return iLevelOutOfRange == 0 ? static_cast<int>(level) : 0;
}

// Takes an option that names a file; no name, or one longer than a path may
// be, ends the program, as a shortened one would name another file.
bool TakeFileOption(const char* arg) {
  for (const FileOption& option : kFileOptions) {
    if (!StartsWith(arg, option.prefix)) continue;
    const char* path = arg + strlen(option.prefix);
    if (path[0] == '\0' || strlen(path) > static_cast<size_t>(kMessageSize)) {
      ConsoleFailed("%sFILE takes a file name of 1 to %d characters!", option.prefix, kMessageSize);
      exit(2);
    }
    snprintf(option.path, kMessageSize + 1, "%s", path);
    return true;
  }
  return false;
}

}  // namespace

void ShowUsage() {
  printf("%s %s\n%s\n\n", kProgramName, kProgramVersion, kNoticeLine);
  printf("Usage:\n");
  printf("  %s [OPTIONS]\n\nOptions:\n", kProgramName);
  for (const char* line : kUsageLines) printf("%s\n", line);
  printf("\nWork folder:\n");
  for (const char* line : kWorkFolderLines) printf("  %s\n", line);
  printf("\n");
  exit(0);
}

void GetOptionValue(const char* option, char* value) {
  const char* equals = strrchr(option, '=');
  snprintf(value, kOptionValueSize + 1, "%s", equals != nullptr ? equals + 1 : "");
}

void ParseCommandLine(int argc, char* argv[]) {
  for (int i = 1; i < argc; i++) {
    const char* arg = argv[i];
    if (Is(arg, "-h") || Is(arg, "-?") || Is(arg, "--help")) ShowUsage();
    if (Is(arg, "-v") || Is(arg, "--version")) ShowVersion();
    if (StartsWith(arg, "-l=") || StartsWith(arg, "--level=")) {
      iStartLevel = LevelFromOption(arg);
      continue;
    }
    if (TakeFileOption(arg)) continue;
    const Flag* found = nullptr;
    for (const Flag& flag : kFlags) {
      if (Is(arg, flag.shortForm) || Is(arg, flag.longForm)) found = &flag;
    }
    if (found == nullptr) ShowUsage();  // ends the program
    else *found->setting = found->value;
  }
}
