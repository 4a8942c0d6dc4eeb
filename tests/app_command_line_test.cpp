// The command line: the settings each argument list gives, and the argument
// lists that end the program with the usage text or the version line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"
#include "start/start.h"
#include "support/package_child.h"
#include "support/testenv.h"

namespace {

// Checks ParseCommandLine through the global variables it writes: each argument list becomes an
// argv, is parsed, and the variables are read back as one Settings value. Because those globals
// are shared by the whole test process, they are put back around each parse. Argument lists that
// end the program run in a child process instead, where status and output are compared. The text
// here is matched byte for byte with that output and, from its options on, with the README.
// GetOptionValue and CreateDir are tested directly at the end.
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
    "             --export=FILE    write level NR (--level) to FILE and exit: its text\n"
    "                              for .json, its picture for .png (zoom 2 with\n"
    "                              --zoom); FOLDER/ takes every level as both\n"
    "             --import=FILE    put the level that the text FILE describes into\n"
    "                              level NR (--level) of the JAR and exit\n"
    "                              (status 1 when the level check refuses it)\n"
    "\n"
    "Work folder:\n"
    "  Started in a folder that holds jar/, the editor works there: the game's\n"
    "  JAR in jar/, its unpacked copy in uncomp/, crash recovery in recovery/.\n"
    "  Started anywhere else, it works in $XDG_DATA_HOME/kelvora/\n"
    "  (~/.local/share/kelvora/ by default): put the game's JAR into its jar/;\n"
    "  until a JAR is there, it works on a sample game in its sample/.\n"
    "\n";
// Also the first line of kUsage, so a new version changes both.
const char kVersion[] = "kelvora v0.9b (June 2018)\n";

// The cases fill this by position, so the order of the fields matters: {3, 1, 0, 0, 0, 0, 0, 1} is
// level 3, scale 1 and check on. A new setting has to be added to the comparison, the printing,
// Current and RestoreSettings as well, or the tests would not notice it or would leak it into each
// other.
struct Settings {
  int level, scale, fullscreen, debug, noAudio, noAnim, noController, check;
  bool operator==(const Settings& o) const {
    return level == o.level && scale == o.scale && fullscreen == o.fullscreen &&
           debug == o.debug && noAudio == o.noAudio && noAnim == o.noAnim &&
           noController == o.noController && check == o.check;
  }
};

// googletest finds this through the namespace of Settings and uses it to show both values when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Settings& s) {
  return out << "{level " << s.level << ", scale " << s.scale << ", fullscreen " << s.fullscreen
             << ", debug " << s.debug << ", noaudio " << s.noAudio << ", static " << s.noAnim
             << ", keyboard " << s.noController << ", check " << s.check << "}";
}

// Borrows the characters of args, so args has to outlive the result. The closing null stands for
// argv[argc] and is not an argument, which is why callers pass size() - 1: for {"-d"} the vector
// has 3 entries and argc is 2. The casts only satisfy the char* type; the parser must not write
// through them.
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
// Settings does not hold these three, and RestoreSettings does not put them back. Keeping the
// starting values lets the defaults test give the same answer whatever ran before it.
const int kZoomAtStart = iZoom, kLastBackAtStart = iLastBack, kEmulatorAtStart = iEmulator;
const int kChangedAtStart = ShownOpen().iChanged, kDelXAtStart = deleteMark.x, kDelYAtStart = deleteMark.y;

// Covers the eight fields of Settings only. The export and import paths and iLevelOutOfRange keep
// their values, so a test that sets them clears them itself.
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

// Restores before parsing so that the list starts from the defaults, and after it so that the next
// test does too. Only for lists that return: one that ends the program would take the whole test
// run with it.
Settings Parse(const std::vector<std::string>& args) {
  RestoreSettings();
  std::vector<char*> argv = Argv(args);
  ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
  Settings s = Current();
  RestoreSettings();
  return s;
}

// Written out by hand rather than copied from kAtStart, so that a changed initialiser in the
// program fails the defaults test.
constexpr Settings kDefault{0, 1, 0, 0, 0, 0, 0, 0};

Settings AtLevel(int level) {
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
  // Levels 0 to 6 are taken and others give 0, even after a good one: "-l=5" then "-l=9" ends at
  // 0, not 5. Digits count up to the first other character, so "2x" is 2. Cut to 32 bits,
  // -4294967295 would become 1, so that case shows the range is checked on the full number.
  // Repeating -z keeps scale 2 instead of doubling again. 0x1001 and 4097 are the same value.
  const Case cases[] = {
      {{}, kDefault},
      {{"-d", "-n", "-z", "-f", "-s", "-k"}, {0, 2, 0x1001, 1, 1, 1, 1, 0}},
      {{"--debug", "--noaudio", "--zoom", "--fullscreen", "--static", "--keyboard"},
       {0, 2, 4097, 1, 1, 1, 1, 0}},
      {{"-z", "-z", "--zoom", "-n", "--noaudio"}, {0, 2, 0, 0, 1, 0, 0, 0}},
      {{"-c"}, {0, 1, 0, 0, 0, 0, 0, 1}},
      {{"--check", "-l=3"}, {3, 1, 0, 0, 0, 0, 0, 1}},
      {{"-l=6"}, AtLevel(6)},
      {{"--level=0"}, AtLevel(0)},
      {{"-l=7"}, AtLevel(0)},
      {{"--level=12"}, AtLevel(0)},
      {{"-l=-1"}, AtLevel(0)},
      {{"-l="}, AtLevel(0)},
      {{"-l=abc"}, AtLevel(0)},
      {{"-l=2x"}, AtLevel(2)},
      {{"-l=+3"}, AtLevel(3)},
      {{"--level=3=4"}, AtLevel(4)},
      {{"-l=3", "-l=5"}, AtLevel(5)},
      {{"-l=5", "-l=9"}, AtLevel(0)},
      {{"-l=99999999999999999999"}, AtLevel(0)},
      {{"-l=-4294967295"}, AtLevel(0)},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += arg + " ";
    EXPECT_EQ(Parse(c.args), c.expected) << "arguments: " << shown;
  }
}

TEST(CommandLine, FileOptionsTakeTheWholeNameAndLevelsOutsideAreNoted) {
  struct Case {
    std::vector<std::string> args;
    std::string exported, imported;
    int outOfRange;
  };
  // A file name runs from the first equals sign, so "--import=a=b.json" keeps "a=b.json", while a
  // level is read after the last one. The note about the level follows the last --level: 9 and
  // then 2 leaves it at 0.
  const Case cases[] = {
      {{}, "", "", 0},
      {{"--export=levels/", "--level=3"}, "levels/", "", 0},
      {{"--import=a=b.json", "-l=7"}, "", "a=b.json", 1},
      {{"--level=9", "--level=2", "--export=x.png"}, "x.png", "", 0},
      {{"--export=a.json", "--export=b.json"}, "b.json", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exported + c.imported);
    Parse(c.args);  // restores the settings Current knows, not these three
    std::vector<char*> argv = Argv(c.args);
    // Parses the list a second time, on top of the paths and the note that Parse left behind, so
    // the result must not depend on them.
    ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data());
    EXPECT_EQ(sExportPath, c.exported);
    EXPECT_EQ(sImportPath, c.imported);
    EXPECT_EQ(iLevelOutOfRange, c.outOfRange);
    // Without this, the "levels/" of one case could still be there in the next, which expects an
    // empty export path.
    sExportPath[0] = sImportPath[0] = '\0';
    iLevelOutOfRange = 0;
    RestoreSettings();
  }
}

TEST(CommandLine, FileOptionWithoutANameOrTooLongEndsWithStatusTwo) {
  // The two ends of the allowed length: an empty name, and one that is a character longer than
  // kMessageSize.
  for (const std::string& arg : {std::string("--export="), "--import=" + std::string(kMessageSize + 1, 'x')}) {
    const std::vector<std::string> args = {arg};
    std::vector<char*> argv = Argv(args);
    const ChildRun run = RunInChild([&] { ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data()); });
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("FILE takes a file name of 1 to 200 characters!"), std::string::npos) << run.output;
  }
}

TEST(CommandLine, HelpVersionAndUnknownArgumentsEndWithStatusZero) {
  struct Case {
    std::vector<std::string> args;
    const char* output;
  };
  // Arguments are handled in order and the first that ends the program decides: "-v -x" prints the
  // version, "-x -v" the usage. Names are case-sensitive, a switch takes no value ("--zoom=2"),
  // and a level needs its equals sign.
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
    // Uses the first argument as the label, so each case needs at least one.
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
  // The 9 skips "Options:" and its line end. The comparison then drops the last character of
  // kUsage, the extra newline that makes the blank line after the help, which the README block
  // does not have.
  const size_t options = usage.find("Options:\n") + 9;
  EXPECT_EQ(readme.substr(start, end - start), usage.substr(options, usage.size() - options - 1));
}

TEST(CommandLine, ProgramEntryStopsAtVersionBeforeTheStartUpChain) {
  TempWorkDir dir;  // no jar/: the chain would fail with status 1
  // SDL_main prepares the platform and looks for the data files before it parses, so the exact
  // match also shows that those steps print nothing here.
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
    // One byte more than kOptionValueSize, for the closing null. The case with 150 digits shows
    // that a longer value is cut to kOptionValueSize characters and still terminated.
    char value[kOptionValueSize + 1];
    GetOptionValue(c.option.c_str(), value);
    EXPECT_EQ(value, c.value) << c.option;
  }
}

// The paths are relative, so the temporary work folder has to be entered first. Only the last part
// of a path is made: "missing/inner" fails and leaves no "missing" behind.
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
