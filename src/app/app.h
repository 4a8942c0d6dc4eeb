// The base of every folder: the command-line settings and their parsing, the
// console log, the two report functions and the folder helpers.
//
// Every other folder reports through ErrorAndExit (fatal) and Warning (carry
// on), and logs console lines through the four Console* helpers, which add the
// prefix and the line feed and print "[  OK  ]" and "[ INFO ]" lines only with
// --debug.
//
// Layer rule: a folder includes only folders below it. app/ is the lowest
// and includes no other folder.
#pragma once

#include <cstddef>
#include <string>

constexpr const char kProgramName[] = "kelvora";
constexpr const char kProgramVersion[] = "v0.9b (June 2018)";

// The native directory separator, used in every path the editor builds.
constexpr const char kDirSep[] = "/";

// Bound of every message buffer and of every path the editor builds.
constexpr int kMessageSize = 200;

// The game's levels, numbered 0 to kLevels - 1.
constexpr int kLevels = 7;

// SDL's desktop full-screen window flag, as --fullscreen stores it.
constexpr int kFullscreenFlag = 0x1001;

// Settings from the command line; each starts at its default.
extern int iDebug;
extern int iStartLevel;
// Whether --level named a level outside 0 to kLevels - 1 (the editor then
// starts in level 0; a command refuses it).
extern int iLevelOutOfRange;
extern int iScale;
extern int iFullscreen;
extern int iNoAudio;
extern int iNoAnim;
extern int iNoController;
extern int iCheckOnly;  // --check: check every level on the console and end
// --export=FILE and --import=FILE: the file named, empty when not given.
extern char sExportPath[kMessageSize + 1];
extern char sImportPath[kMessageSize + 1];

// Report buffers: a message is formatted here (at most 200 characters) before
// ErrorAndExit or Warning is called.
extern char sError[kMessageSize + 1];
extern char sWarning[kMessageSize + 1];

// Bound of the value of a "-l=NR" style option.
constexpr int kOptionValueSize = 100;

// The options in the order given, over the defaults. Help, version and an
// unrecognised argument end the program with status 0.
void ParseCommandLine(int argc, char* argv[]);

void ShowUsage();
[[noreturn]] void ErrorAndExit();
// A fatal error that the console line alone tells (a picture or a level
// file that cannot be read): "[FAILED]" and sError, and the Error box too
// when nobody sees the console (ConsoleSeen), then the fatal status.
[[noreturn]] void FailedAndExit();
// Whether --export or --import runs: a command for a script, which shows
// no message box.
bool RunsCommand();
// The status of a fatal error: 1, and 2 with --check, --export and
// --import, where it means that the levels could not be checked or the
// command could not do its work.
int FatalStatus();
// Registers a function that runs as the program ends, on every way out
// (exit, a fatal error, the quit path), the last registered first; one
// registered again runs once. For a part whose thread must end before the
// process does: a thread still running when the program's globals go
// aborts the program.
void AtProgramEnd(void (*hook)());
void Warning();
// The video driver in use (or, before the video starts, asked for) when it
// is one that shows no window, else nullptr.
const char* WindowlessVideoDriver();
int CreateDir(const char* path);
// CreateDir, false with the reason in sError when it failed.
bool EnsureFolder(const char* path);
// The whole file at path into bytes, in as few reads as the system takes;
// false with the reason in sError ("Could not open ...", "Could not read ...").
bool ReadWholeFile(const char* path, std::string* bytes);

// The folder of the editor's own files and its font file, found at start
// (FindDataFiles of app/platform.h). The folder ends in a separator; as they
// start, the folder is empty (the working folder) and the font is the copy
// in its ttf/ (kFontCopy).
extern char sDataFolder[kMessageSize + 1];
constexpr const char kFontCopy[] = "ttf/Bitstream-Vera-Sans-Bold.ttf";
extern const char* sFontFile;
// The path of one of the editor's own files ("wav/save.wav") in sDataFolder.
void DataPath(const char* name, char* path, size_t size);
// 1 when the three characters after the name's last "." are J, A, R in any
// case (so "game.jarx" qualifies and "backup.bak" does not), else 0.
int IsJarName(const char* name);
// value holds kOptionValueSize characters and the terminator.
void GetOptionValue(const char* option, char* value);

// Console lines: prefix, the formatted text, a line feed.
void ConsoleOK(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ConsoleInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ConsoleWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ConsoleFailed(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The project's notice, licence and web page, shown by the usage text, the
// start-up pop-up and the help screen.
constexpr const char kNoticeLine[] = "A level editor for a J2ME platform game.";
constexpr const char kLicenceNotice[] = "Free software under the MIT License:";
constexpr const char kLicenceURL[] = "https://opensource.org/licenses/MIT";
constexpr const char kProjectURL[] = "https://kelvora.example.org/";
