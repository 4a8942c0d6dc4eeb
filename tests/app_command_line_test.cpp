// The command line: the settings each argument list gives, and the argument
// lists that end the program with the usage text or the version line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "screen/screen.h"
#include "start/start.h"
#include "support/package_child.h"
#include "support/testenv.h"

namespace {

const char kUsage[] =
    "kelvora v0.9b (June 2018)\n"
    "A level editor for a J2ME platform game.\n"
    "\n"
    "Usage:\n"
    "  kelvora [OPTIONS]\n"
    "\n"
    "Options:\n"
    "  -h, -?,    --help           display this help and exit\n"
    "  -v,        --version        output version information and exit\n"
    "  -d,        --debug          also show levels on the console\n"
    "  -n,        --noaudio        do not play sound effects\n"
    "  -z,        --zoom           double the interface size\n"
    "  -f,        --fullscreen     start in fullscreen mode\n"
    "  -l=NR,     --level=NR       start in level NR\n"
    "  -s,        --static         do not display animations\n"
    "  -k,        --keyboard       do not use a game controller\n"
    "  -c,        --check          check every level, list its problems and exit\n"
    "                              (status 1 when there are any)\n"
    "\n"
    "Work folder:\n"
    "  Started in a folder that holds jar/, the editor works there: the game's\n"
    "  JAR in jar/, its unpacked copy in uncomp/, crash recovery in recovery/.\n"
    "  Started anywhere else, it works in $XDG_DATA_HOME/kelvora/\n"
    "  (~/.local/share/kelvora/ by default): put the game's JAR into its jar/;\n"
    "  until a JAR is there, it works on a sample game in its sample/.\n"
    "\n";
const char kVersion[] = "kelvora v0.9b (June 2018)\n";

struct Settings {
  int level, scale, fullscreen, debug, noAudio, noAnim, noController, check;
  bool operator==(const Settings& o) const {
    return level == o.level && scale == o.scale && fullscreen == o.fullscreen &&
           debug == o.debug && noAudio == o.noAudio && noAnim == o.noAnim &&
           noController == o.noController && check == o.check;
  }
};

std::ostream& operator<<(std::ostream& out, const Settings& s) {
  return out << "{level " << s.level << ", scale " << s.scale << ", fullscreen " << s.fullscreen
             << ", debug " << s.debug << ", noaudio " << s.noAudio << ", static " << s.noAnim
             << ", keyboard " << s.noController << ", check " << s.check << "}";
}

std::vector<char*> Argv(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>("kelvora")};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return argv;
}

Settings Current() {
  return {iStartLevel, iScale, iFullscreen, iDebug, iNoAudio, iNoAnim, iNoController, iCheckOnly};
}

// The settings as the program starts, before any test changed them: the
// variables are constant-initialised, so they hold their initialisers before
// this is made.
const Settings kAtStart = Current();
const int kZoomAtStart = iZoom, kLastBackAtStart = iLastBack, kEmulatorAtStart = iEmulator;
const int kChangedAtStart = iChanged, kDelXAtStart = deleteMark.x, kDelYAtStart = deleteMark.y;

void RestoreSettings() {
  iStartLevel = kAtStart.level;
  iScale = kAtStart.scale;
  iFullscreen = kAtStart.fullscreen;
  iDebug = kAtStart.debug;
  iNoAudio = kAtStart.noAudio;
  iNoAnim = kAtStart.noAnim;
  iNoController = kAtStart.noController;
  iCheckOnly = kAtStart.check;
}

Settings Parse(const std::vector<std::string>& args) {
  RestoreSettings();
  std::vector<char*> argv = Argv(args);
  ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
  Settings s = Current();
  RestoreSettings();
  return s;
}

constexpr Settings kDefault{0, 1, 0, 0, 0, 0, 0, 0};

Settings Level(int level) {
  Settings s = kDefault;
  s.level = level;
  return s;
}

}  // namespace

TEST(CommandLine, EverySettingStartsAtItsDefault) {
  EXPECT_EQ(kAtStart, kDefault);
  EXPECT_EQ(kZoomAtStart, 4);
  EXPECT_EQ(kLastBackAtStart, 4);
  EXPECT_EQ(kEmulatorAtStart, 0);
  EXPECT_EQ(kChangedAtStart, 0);
  EXPECT_EQ(kDelXAtStart, -1);
  EXPECT_EQ(kDelYAtStart, -1);
}

TEST(CommandLine, ArgumentsGiveSettings) {
  struct Case {
    std::vector<std::string> args;
    Settings expected;
  };
  const Case cases[] = {
      {{}, kDefault},
      {{"-d", "-n", "-z", "-f", "-s", "-k"}, {0, 2, 0x1001, 1, 1, 1, 1, 0}},
      {{"--debug", "--noaudio", "--zoom", "--fullscreen", "--static", "--keyboard"},
       {0, 2, 4097, 1, 1, 1, 1, 0}},
      {{"-z", "-z", "--zoom", "-n", "--noaudio"}, {0, 2, 0, 0, 1, 0, 0, 0}},
      {{"-c"}, {0, 1, 0, 0, 0, 0, 0, 1}},
      {{"--check", "-l=3"}, {3, 1, 0, 0, 0, 0, 0, 1}},
      {{"-l=6"}, Level(6)},
      {{"--level=0"}, Level(0)},
      {{"-l=7"}, Level(0)},
      {{"--level=12"}, Level(0)},
      {{"-l=-1"}, Level(0)},
      {{"-l="}, Level(0)},
      {{"-l=abc"}, Level(0)},
      {{"-l=2x"}, Level(2)},
      {{"-l=+3"}, Level(3)},
      {{"--level=3=4"}, Level(4)},
      {{"-l=3", "-l=5"}, Level(5)},
      {{"-l=5", "-l=9"}, Level(0)},
      {{"-l=99999999999999999999"}, Level(0)},
      {{"-l=-4294967295"}, Level(0)},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += arg + " ";
    EXPECT_EQ(Parse(c.args), c.expected) << "arguments: " << shown;
  }
}

TEST(CommandLine, HelpVersionAndUnknownArgumentsEndWithStatusZero) {
  struct Case {
    std::vector<std::string> args;
    const char* output;
  };
  const Case cases[] = {
      {{"-h"}, kUsage},          {{"-?"}, kUsage},         {{"--help"}, kUsage},
      {{"-v"}, kVersion},        {{"--version"}, kVersion}, {{"-d", "-v"}, kVersion},
      {{"-v", "-x"}, kVersion},  {{"-x", "-v"}, kUsage},    {{"-l"}, kUsage},
      {{"--level"}, kUsage},     {{"-L=2"}, kUsage},        {{"--zoom=2"}, kUsage},
      {{"-D"}, kUsage},          {{""}, kUsage},            {{"-d", "--HELP"}, kUsage},
      {{"-level=2"}, kUsage},
  };
  for (const Case& c : cases) {
    std::vector<char*> argv = Argv(c.args);
    ChildRun run = RunInChild([&] {
      RestoreSettings();
      ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
    });
    EXPECT_EQ(run.status, 0) << c.args[0];
    EXPECT_EQ(run.output, c.output) << c.args[0];
  }
}

// README's block under "Command line" is the help text from the first
// option on, so that what README says cannot drift from --help.
TEST(CommandLine, ReadmeShowsTheHelpText) {
  const std::string readme = ReadFile(SourceDir() + "/README.md");
  const size_t section = readme.find("\n## Command line\n");
  ASSERT_NE(section, std::string::npos);
  const size_t start = readme.find("```\n", section) + 4;
  const size_t end = readme.find("```\n", start);
  ASSERT_NE(end, std::string::npos);
  const std::string usage = kUsage;
  const size_t options = usage.find("Options:\n") + 9;
  EXPECT_EQ(readme.substr(start, end - start), usage.substr(options, usage.size() - options - 1));
}

TEST(CommandLine, ProgramEntryStopsAtVersionBeforeTheStartUpChain) {
  TempWorkDir dir;  // no jar/: the chain would fail with status 1
  ChildRun run = RunProgram({"--debug", "--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, kVersion);
}

TEST(CommandLine, OptionValueIsTheTextAfterTheLastEquals) {
  struct Case {
    std::string option, value;
  };
  const Case cases[] = {
      {"--level=3", "3"},
      {"--level=3=4", "4"},
      {"-l=", ""},
      {"-l=" + std::string(150, '7'), std::string(kOptionValueSize, '7')},
  };
  for (const Case& c : cases) {
    char value[kOptionValueSize + 1];
    GetOptionValue(c.option.c_str(), value);
    EXPECT_EQ(value, c.value) << c.option;
  }
}

TEST(CreateDir, MakesOneMissingLevelAndLeavesWhatExists) {
  TempWorkDir dir;
  EXPECT_EQ(CreateDir("made"), 0);
  struct stat status;
  ASSERT_EQ(stat("made", &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(CreateDir("made"), 0);
  ASSERT_TRUE(WriteFile("plain", "x"));
  EXPECT_EQ(CreateDir("plain"), 0);  // an existing file is not checked
  EXPECT_EQ(CreateDir("missing/inner"), -1);
  EXPECT_NE(stat("missing", &status), 0);
}
