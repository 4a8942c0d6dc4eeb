// Times a level leaving the editor and coming back, on the largest level
// (255 by 255 cells, 1001 entries in every list): its picture at zoom 1 with
// the memory the program peaks at, its text and the text read back, the
// level reader and check on seven such level files as --check reads them,
// and the built editor's --export=FOLDER/ on a game of seven such levels.
// Run from the editor's folder: the picture needs png/ and ttf/ there.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench.h"
#include "jarwriter.h"
#include "level/tables.h"
#include "level/text_form.h"
#include "media/media.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/open_levels.h"
#include "start/start.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 20;

double PeakMegabytes(const rusage& usage) { return static_cast<double>(usage.ru_maxrss) / 1024.0; }  // kB on Linux

bool Picture() {
  InitOffscreen();
  FillLargestCleanLevel();
  const auto start = BenchClock::now();
  SDL_Surface* picture = DrawLevelPicture(1);
  const double drawn = MillisecondsSince(start);
  if (picture == nullptr) {
    fprintf(stderr, "%s\n", sError);
    return false;
  }
  const int w = picture->w, h = picture->h;
  SDL_FreeSurface(picture);
  const auto saving = BenchClock::now();
  if (SaveLevelPicture(1, "largest.png") != 0) {
    fprintf(stderr, "%s\n", sError);
    return false;
  }
  const double saved = MillisecondsSince(saving);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  printf("picture of the largest level, %d by %d pixels: drawn %.0f ms, drawn and saved as PNG %.0f ms "
         "(%.1f MB), program peak %.1f MB\n",
         w, h, drawn, saved, static_cast<double>(fs::file_size("largest.png")) / 1e6, PeakMegabytes(usage));
  fs::remove("largest.png");
  return true;
}

bool TextAndBack() {
  FillLargestCleanLevel();
  const LevelPointer back = NewLevel();
  std::vector<double> out, in;
  size_t size = 0;
  for (int run = 0; run < kRuns; run++) {
    const auto start = BenchClock::now();
    const std::string text = LevelText(ShownLevel());
    out.push_back(MillisecondsSince(start));
    const auto reading = BenchClock::now();
    if (LevelFromText(text, "largest.json", *back) != 0) {
      fprintf(stderr, "%s\n", sError);
      return false;
    }
    in.push_back(MillisecondsSince(reading));
    size = text.size();
  }
  const double outMs = Median(out), inMs = Median(in);
  printf("largest level to text (%.2f MB) %.1f ms, and back %.1f ms: %.1f ms together (medians of %d)\n",
         static_cast<double>(size) / 1e6, outMs, inMs, outMs + inMs, kRuns);
  return true;
}

// The level files of uncomp/ read and checked as --check does, its lines
// and summary sent away.
bool CheckSevenLevels() {
  FillLargestCleanLevel();
  const std::string file = LevelFileBytes();
  for (int n = 0; n < kLevels; n++) {
    std::ofstream("uncomp/" + std::to_string(n) + ".lvl", std::ios::binary) << file;
  }
  fflush(stdout);
  const int console = dup(STDOUT_FILENO);
  FILE* away = freopen("/dev/null", "w", stdout);
  std::vector<double> times;
  for (int run = 0; run < kRuns; run++) {
    const auto start = BenchClock::now();
    CheckEveryLevel();
    times.push_back(MillisecondsSince(start));
  }
  fflush(stdout);
  dup2(console, STDOUT_FILENO);
  close(console);
  if (away == nullptr) return false;
  printf("--check of seven largest levels (%zu bytes each), in process: %.1f ms (median of %d)\n", file.size(),
         Median(times), kRuns);
  return true;
}

// The built editor with --export=levels/ in the game folder.
bool ExportCommand(const std::string& editor) {
  std::vector<JarEntry> entries = {
      {"META-INF/", ""}, {"META-INF/MANIFEST.MF", SampleManifest()}, {"F.class", SampleClassFile()}};
  FillLargestCleanLevel();
  for (int n = 0; n < kLevels; n++) entries.push_back({std::to_string(n) + ".lvl", LevelFileBytes()});
  std::string folder = (fs::temp_directory_path() / "kelvora-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    perror("mkdtemp");
    return false;
  }
  fs::create_directories(fs::path(folder) / "jar");
  for (const char* assets : {"png", "ttf", "wav"}) fs::create_directory_symlink(fs::absolute(assets), fs::path(folder) / assets);
  if (!WriteJar(folder + "/jar/game.jar", entries)) return false;
  fflush(stdout);  // the child's freopen would write out what the parent holds
  const auto start = BenchClock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0 || freopen("/dev/null", "w", stdout) == nullptr) _exit(127);
    execl(editor.c_str(), editor.c_str(), "--export=levels/", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return false;
  const double ms = MillisecondsSince(start);
  fs::remove_all(folder);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "%s --export=levels/ failed.\n", editor.c_str());
    return false;
  }
  printf("kelvora --export=levels/ on seven largest levels (unpacking included): %.1f s, peak %.1f MB\n", ms / 1000,
         PeakMegabytes(usage));
  return true;
}

}  // namespace

int BenchExport(int argc, char* argv[]) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const std::string editor =
      argc > 0 ? fs::absolute(argv[0]).string() : (self.parent_path().parent_path() / "kelvora").string();
  if (!Picture() || !TextAndBack() || !ExportCommand(editor)) return 1;
  SampleGame game;
  if (!EnterSampleGame(game)) return 1;
  const bool checked = CheckSevenLevels();
  LeaveSampleGame(game);
  return checked ? 0 : 1;
}
