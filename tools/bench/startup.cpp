// The start-up case: runs the built editor on the sample game package from
// exec to its first main-screen frame, several times, and prints the medians
// of the time to the loaded pictures, of the time to the first frame and of
// the peak memory. The editor is told to end right after its first frame by
// the environment variable KELVORA_EXIT_AFTER_FIRST_FRAME, which it reads once
// at the start of its main loop; the loaded pictures are marked by the line
// "Preloaded images" that it prints with --debug. Users see neither.
//
// The arguments are the editors to run (default: the one built beside this
// benchmark); several editors take turns run by run, so that a busy machine
// slows them alike, and the later ones are compared with the first. The
// working folder must hold the editor's png/, ttf/ and wav/.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench.h"
#include "sample.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 15;
constexpr const char kPicturesLine[] = "Preloaded images";

struct Editor {
  std::string path;
  std::vector<double> pictures, frame, peak;  // ms, ms, MB
};

// A sample game in a folder of its own, with the editor's assets linked in.
bool MakeGameFolder(const std::string& folder) {
  const fs::path assets = fs::current_path();
  for (const char* name : {"png", "ttf", "wav"}) {
    if (!fs::exists(assets / name)) {
      fprintf(stderr, "No %s/ in the working folder: run from the editor's folder after a build.\n",
              name);
      return false;
    }
    fs::create_directory_symlink(assets / name, fs::path(folder) / name);
  }
  fs::create_directory(fs::path(folder) / "jar");
  return WriteSampleJar(folder + "/jar/game.jar");
}

struct Start {
  double pictures, frame, peak;
};

// One start of the editor; false when it did not reach its first frame.
bool TimeStart(const std::string& folder, const std::string& editor, Start& measured) {
  int out[2];
  if (pipe(out) != 0) return false;
  const BenchClock::time_point start = BenchClock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    dup2(out[1], STDOUT_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("KELVORA_EXIT_AFTER_FIRST_FRAME", "1", 1);
    execl(editor.c_str(), editor.c_str(), "--debug", "--noaudio",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  FILE* lines = fdopen(out[0], "r");
  double pictures = -1;
  char line[512];
  while (lines != nullptr && fgets(line, sizeof line, lines) != nullptr) {
    if (pictures < 0 && strstr(line, kPicturesLine) != nullptr) pictures = MillisecondsSince(start);
  }
  if (lines != nullptr) fclose(lines);
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return false;
  const double frame = MillisecondsSince(start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || pictures < 0) return false;
  measured = {pictures, frame, static_cast<double>(usage.ru_maxrss) / 1024.0};  // kB on Linux
  return true;
}

// The first start of each editor unpacks the game and fills the file cache;
// it is not counted.
bool RunInTurns(const std::string& folder, std::vector<Editor>& editors) {
  for (int run = 0; run <= kRuns; run++) {
    for (Editor& editor : editors) {
      Start start{};
      if (!TimeStart(folder, editor.path, start)) {
        fprintf(stderr, "%s did not reach its first frame.\n", editor.path.c_str());
        return false;
      }
      if (run == 0) continue;
      editor.pictures.push_back(start.pictures);
      editor.frame.push_back(start.frame);
      editor.peak.push_back(start.peak);
    }
  }
  return true;
}

}  // namespace

int BenchStartup(int argc, char* argv[]) {
  std::vector<Editor> editors;
  for (int n = 0; n < argc; n++) editors.push_back({fs::absolute(argv[n]).string(), {}, {}, {}});
  if (editors.empty()) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    editors.push_back({(self.parent_path().parent_path() / "kelvora").string(), {}, {}, {}});
  }
  std::string folder = (fs::temp_directory_path() / "kelvora-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    perror("mkdtemp");
    return 1;
  }
  const bool ran = MakeGameFolder(folder) && RunInTurns(folder, editors);
  fs::remove_all(folder);
  if (!ran) return 1;
  const double firstPictures = Median(editors[0].pictures);
  const double firstPeak = Median(editors[0].peak);
  for (Editor& editor : editors) {
    const double pictures = Median(editor.pictures), peak = Median(editor.peak);
    printf("%s: pictures loaded %.1f ms, first frame %.1f ms, peak memory %.1f MB (median of %d)",
           editor.path.c_str(), pictures, Median(editor.frame), peak, kRuns);
    if (&editor != &editors[0]) {
      printf("; pictures %.0f %% of the first editor's, memory %+.1f MB", 100 * pictures / firstPictures,
             peak - firstPeak);
    }
    printf("\n");
  }
  return 0;
}
