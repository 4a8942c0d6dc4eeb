// What differs between the platforms the editor builds for (Linux and other
// POSIX systems, and Windows): one source file per platform gives these
// functions (app/platform_posix.cpp, app/platform_windows.cpp; the build
// picks one). The paths given to them are UTF-8 on both; failures return -1
// with errno set, so callers report them with strerror as for any other call.
#pragma once

#include <cstddef>

// Called first thing: the working folder and the console. Standard output
// is made to send every line at once. On POSIX systems the editor stays in
// the folder it was started in (kelvora.sh picks it; without jar/ there the
// work folder rule of package/work_folder.cpp moves it). On Windows, with no
// launcher script, it works in the program's own folder (a double click or a
// shortcut may start it anywhere), or in the sample work folder sample/
// beside it while its jar/ holds no JAR; its console lines go to standard
// output when it was started from a console or with its output redirected,
// else to kelvora.log beside the program. Returns true when it went into
// the sample work folder.
bool StartPlatform();
// Whether someone may read the console lines: false on Windows while they go
// to kelvora.log (the program was started without a console, as by a double
// click) and on POSIX systems while standard output is closed.
bool ConsoleSeen();
// Finds the editor's own files (png/, wav/, the sample game) and its font:
// sDataFolder and sFontFile of app/app.h. On POSIX systems the files are in
// ../share/kelvora/ beside the program when that is there (the installed
// program, or its package unpacked anywhere), with the font of Debian's
// ttf-bitstream-vera, on which the package depends; else in the working
// folder at start, with the font's copy in its ttf/ (a clone's build,
// started where the built files are). On Windows both stay as they start:
// the working folder, which is the program's own (StartPlatform).
void FindDataFiles();
// The user's folder for the data of programs, into path: $XDG_DATA_HOME
// when it is an absolute path, else $HOME/.local/share. Returns -1 when there
// is none: no home, and on Windows always, where the program's own folder is
// its work folder.
int UserDataFolder(char* path, size_t size);
// Makes path the working folder.
int ChangeFolder(const char* path);

// The text of an errno value, as strerror gives it, or the platform's own
// where strerror's says nothing useful: on Windows a file that another
// program holds open (a sharing or lock violation), which every function
// here reports as an errno of its own.
const char* ErrorReason(int error);

// Whether the file may be read and written, as access(2) with R_OK | W_OK
// tells; on Windows also that no other program holds it open without
// sharing it, which would refuse the reading or the rename that replaces it.
int CheckReadWrite(const char* path);

// open(2) with its flags, for exact bytes (no line-end translation); the
// descriptor is never inherited by a program the editor starts. A new file
// gets mode where the platform has modes.
int OpenBytes(const char* path, int flags, int mode = 0600);
// The file's or folder's data and entries on the disk.
int SyncPath(const char* path);
// Renames from to to, replacing a file of that name.
int RenameOver(const char* from, const char* to);
// Gives the file from the second name to, which must not exist (EEXIST).
// Fails with EPERM where the file system or the platform has no links;
// the caller then copies the file instead.
int LinkFile(const char* from, const char* to);
// Sets the permission bits of an open file; nothing where the platform has
// none.
int SetFileMode(int fd, int mode);
// Makes one folder.
int MakeFolder(const char* path);
// Makes a new folder, named prefix and a few random characters, in the
// system's folder for temporary files, and puts its path into path.
int MakeTemporaryFolder(const char* prefix, char* path, size_t size);

// What a path names, links not followed.
enum class PathKind { kMissing, kFile, kFolder, kOther };
PathKind KindOf(const char* path);

// The characters that end a part of a path ("/", and "\\" on Windows).
extern const char kPathSeparators[];

// Starts the program arguments[0] (found on the search path) with the
// arguments as they are, never through a shell, with its output discarded
// and none of the editor's open files (on POSIX systems it keeps standard
// input and error; on Windows it gets no handle at all), and waits for it to
// end. Returns 0 once it ran (whatever its status), -1 when it could not start.
int RunAndWait(const char* const arguments[]);
// The search path's separator and the ending of a program's file name, for
// finding a program there as RunAndWait does.
extern const char kSearchPathSeparator;
extern const char kProgramSuffix[];
// Whether path is a file that may be run.
bool IsRunnable(const char* path);

// Sets a variable of the environment, or removes it when value is null.
int SetVariable(const char* name, const char* value);
