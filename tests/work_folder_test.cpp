// The work folder rule: a start in a folder with jar/ works there; any other
// start works in kelvora/ of the user's data folder ($XDG_DATA_HOME when it
// is absolute, else ~/.local/share), made with jar/ and its README, on the
// sample game in sample/ there while that jar/ holds no JAR.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "package/package.h"
#include "sample.h"
#include "support/package_child.h"
#include "support/testenv.h"

namespace {

struct Start {
  const char* what;
  bool jarHere;        // the starting folder holds jar/
  const char* home;    // HOME, under the test's folder; null: unset
  const char* data;    // XDG_DATA_HOME as given ("@" is the test's folder); null: unset
  bool jarInData;      // the data folder's jar/ already holds a JAR
  const char* folder;  // the working folder after the choice, under the test's folder
  const char* note;    // sSampleJarFolder, under the test's folder; "" for none
};

bool IsFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The choice, made in a child: the working folder after it, a line feed, and
// the sample's jar/ it names.
ChildRun Choose(const std::string& start) {
  return RunInChild([&start] {
    if (chdir(start.c_str()) != 0) exit(3);
    ChooseWorkFolder();
    char folder[PATH_MAX];
    printf("%s\n%s", getcwd(folder, sizeof folder), sSampleJarFolder);
    fflush(stdout);
  });
}

class WorkFolder : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(mkdir("data", 0700), 0);
    ASSERT_TRUE(WriteSampleJar("data/sample.jar"));
    snprintf(sDataFolder, sizeof sDataFolder, "%s/data/", dir_.path().c_str());
    ASSERT_EQ(mkdir("start", 0700), 0);
  }
  // As the test environment has them: no user's data folder.
  void TearDown() override {
    sDataFolder[0] = '\0';
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
  }
  void SetVariable(const char* name, const char* value) {
    if (value == nullptr) {
      unsetenv(name);
      return;
    }
    const std::string text = value[0] == '@' ? dir_.path() + (value + 1) : value;
    setenv(name, text.c_str(), 1);
  }
  TempWorkDir dir_;
};

TEST_F(WorkFolder, StartsHereOrInTheUsersDataFolder) {
  const Start starts[] = {
      {"a folder with jar/", true, "/home", "@/xdg", false, "/start", ""},
      {"a fresh home", false, "@/home", nullptr, false, "/home/.local/share/kelvora/sample",
       "/home/.local/share/kelvora/jar/"},
      {"an absolute XDG_DATA_HOME", false, "@/home", "@/xdg", false, "/xdg/kelvora/sample",
       "/xdg/kelvora/jar/"},
      {"a relative XDG_DATA_HOME, which is ignored", false, "@/home", "xdg", false,
       "/home/.local/share/kelvora/sample", "/home/.local/share/kelvora/jar/"},
      {"a JAR in the data folder's jar/", false, "@/home", "@/xdg", true, "/xdg/kelvora", ""},
      {"no home: the JAR is looked for here", false, nullptr, nullptr, false, "/start", ""},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.what);
    ASSERT_EQ(system("rm -rf start/jar home xdg"), 0);
    if (s.jarHere) {
      ASSERT_EQ(mkdir("start/jar", 0700), 0);
    }
    if (s.jarInData) {
      ASSERT_EQ(system("mkdir -p xdg/kelvora/jar && cp data/sample.jar xdg/kelvora/jar/mine.jar"), 0);
    }
    SetVariable("HOME", s.home);
    SetVariable("XDG_DATA_HOME", s.data);
    const ChildRun run = Choose(dir_.path() + "/start");
    EXPECT_EQ(run.status, kChildReturned);
    const std::string note = s.note[0] != '\0' ? dir_.path() + s.note : "";
    EXPECT_EQ(run.output, dir_.path() + s.folder + "\n" + note);
    const std::string work = dir_.path() + s.folder;
    if (note.empty()) {
      EXPECT_FALSE(IsFile(work + "/jar/sample.jar"));
      continue;
    }
    // The sample is a copy of the editor's, beside the README in the jar/
    // where the user's JAR goes.
    EXPECT_EQ(ReadFile(work + "/jar/sample.jar"), ReadFile("data/sample.jar"));
    EXPECT_NE(ReadFile(note + "README").find("Put the game's JAR here"), std::string::npos);
  }
  // A folder with jar/ wrote nothing into the home or the data folder.
  EXPECT_NE(access("home", F_OK), 0);
}

// A README the user changed stays, and the sample's saved edits with it.
TEST_F(WorkFolder, LaterStartsKeepWhatIsThere) {
  SetVariable("HOME", "@/home");
  ASSERT_EQ(Choose(dir_.path() + "/start").status, kChildReturned);
  const std::string work = dir_.path() + "/home/.local/share/kelvora";
  ASSERT_TRUE(WriteFile(work + "/jar/README", "mine\n"));
  ASSERT_TRUE(WriteFile(work + "/sample/jar/sample.jar", "edited"));
  ASSERT_EQ(Choose(dir_.path() + "/start").status, kChildReturned);
  EXPECT_EQ(ReadFile(work + "/jar/README"), "mine\n");
  EXPECT_EQ(ReadFile(work + "/sample/jar/sample.jar"), "edited");
}

TEST_F(WorkFolder, FailuresEndTheProgramNamingThePath) {
  SetVariable("HOME", "@/home");
  ASSERT_EQ(unlink("data/sample.jar"), 0);
  const std::string work = dir_.path() + "/home/.local/share/kelvora";
  ChildRun run = Choose(dir_.path() + "/start");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "[FAILED] No JAR in " + work + "/jar/, and no sample game: " +
                            dir_.path() + "/data/sample.jar: " + ErrorText(ENOENT) + "!\n");
  // A file where the data folder's kelvora/ would be.
  ASSERT_EQ(system("rm -rf home && mkdir -p home/.local/share && touch home/.local/share/kelvora"), 0);
  run = Choose(dir_.path() + "/start");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "[FAILED] " + work + ": " + ErrorText(ENOTDIR) + "!\n");
}

}  // namespace
