// Where the editor works: the game's JAR in jar/, its unpacked copy in
// uncomp/ and the recovery copies in recovery/ lie in one folder. Started in
// a folder that holds jar/, the editor works there. Started anywhere else (a
// desktop entry starts it in the home folder) it works in the user's data
// folder, kelvora/ in $XDG_DATA_HOME, which it makes on first start with
// jar/ and a README in it; while that jar/ holds no JAR it works on the
// sample game in sample/ there, a work folder of its own, so that nothing
// of the sample mixes with the user's game.
#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

char sSampleJarFolder[kMessageSize + 1];

namespace {

constexpr const char kProgramFolder[] = "kelvora";
constexpr const char kSampleFolder[] = "sample";
constexpr const char kSampleJar[] = "sample.jar";
constexpr const char kReadme[] = "README";
constexpr const char kReadmeText[] =
    "Put the game's JAR here (the 176x208 build without the Nokia UI API).\n"
    "Until a JAR is here, the editor works on its sample game in ../sample/.\n"
    "The editor unpacks the JAR into ../uncomp/, saves into it, keeps a copy\n"
    "of it as it was before the latest save in backup.bak, and one as it came.\n";

[[noreturn]] void FolderFailed(const char* path, int error) {
  snprintf(sError, sizeof sError, "%s: %s!", path, strerror(error));
  ErrorAndExit();
}

// Makes the folder path and every missing folder above it.
void MakeFolders(const char* path) {
  char part[kMessageSize + 1];
  for (size_t end = 1; path[end - 1] != '\0'; end++) {
    if (path[end] != '/' && path[end] != '\0') continue;
    snprintf(part, sizeof part, "%.*s", static_cast<int>(end), path);
    if (CreateDir(part) != 0) FolderFailed(part, errno);
  }
}

bool HoldsJar(const char* folder) {
  DIR* entries = opendir(folder);
  if (entries == nullptr) return false;
  bool found = false;
  for (const dirent* entry = readdir(entries); entry != nullptr && !found;
       entry = readdir(entries)) {
    found = IsJarName(entry->d_name) == 1;
  }
  closedir(entries);
  return found;
}

// The sample's own work folder, its JAR copied from the editor's files
// while it has none, becomes the working folder.
void WorkOnSample(const char* work) {
  char jar[kMessageSize + 1];
  snprintf(jar, sizeof jar, "%s%s%s", kSampleFolder, kDirSep, kJarFolder);
  if (CreateDir(kSampleFolder) != 0) FolderFailed(kSampleFolder, errno);
  if (CreateDir(jar) != 0) FolderFailed(jar, errno);
  if (!HoldsJar(jar)) {
    char from[kMessageSize + 1], to[kMessageSize + 1];
    DataPath(kSampleJar, from, sizeof from);
    snprintf(to, sizeof to, "%s%s%s", jar, kDirSep, kSampleJar);
    const int error = CopyDurably(from, to);
    if (error != 0) {
      snprintf(sError, sizeof sError, "No JAR in %s%s%s%s, and no sample game: %s: %s!", work,
               kDirSep, kJarFolder, kDirSep, from, strerror(error));
      ErrorAndExit();
    }
  }
  if (ChangeFolder(kSampleFolder) != 0) FolderFailed(kSampleFolder, errno);
  snprintf(sSampleJarFolder, sizeof sSampleJarFolder, "%s%s%s%s", work, kDirSep, kJarFolder,
           kDirSep);
  ConsoleInfo("No JAR in %s: working on the sample game package in %s%s%s%s.", sSampleJarFolder,
              work, kDirSep, kSampleFolder, kDirSep);
}

}  // namespace

void ChooseWorkFolder() {
  // Whatever jar/ is here, the editor works here: a jar/ that is no folder
  // is reported when the JAR is looked for, as it always was.
  if (KindOf(kJarFolder) != PathKind::kMissing) return;
  char work[kMessageSize + 1];
  // With no folder for the user's data the JAR is looked for here, and the
  // missing jar/ reported.
  if (UserDataFolder(work, sizeof work) != 0) return;
  const size_t used = strlen(work);
  snprintf(work + used, sizeof work - used, "%s%s", kDirSep, kProgramFolder);
  MakeFolders(work);
  if (ChangeFolder(work) != 0) FolderFailed(work, errno);
  ConsoleInfo("Working in %s.", work);
  char readme[kMessageSize + 1];
  snprintf(readme, sizeof readme, "%s%s%s", kJarFolder, kDirSep, kReadme);
  if (CreateDir(kJarFolder) != 0) FolderFailed(kJarFolder, errno);
  if (KindOf(readme) == PathKind::kMissing) {
    const int error = WriteDurably(readme, kReadmeText, sizeof kReadmeText - 1);
    if (error != 0) FolderFailed(readme, error);
  }
  if (!HoldsJar(kJarFolder)) WorkOnSample(work);
}
