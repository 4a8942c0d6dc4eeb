// The game package: finding the JAR in jar/, unpacking it into uncomp/,
// checking that it is the supported build, and rebuilding it from uncomp/
// after every save.
//
// Layer rule: a folder includes only folders below it. package/ sits just
// above app/.
#pragma once

#include <zip.h>

#include <cstddef>

#include "app/app.h"

// Path of the game's JAR ("jar/<name>"), fixed after start-up.
extern char sPathFile[kMessageSize + 1];
// 1 when a JAR was found that may be read and written.
extern int iJAR;
// The one archive handle; open only inside Decompress and Compress.
extern zip_t* zip;

constexpr const char kJarFolder[] = "jar";
constexpr const char kWorkFolder[] = "uncomp";

// The manifest of the supported build, one line each (written with a line
// feed after every line: 311 bytes).
constexpr int kMetaLines = 9;
extern const char* const sMeta[kMetaLines];

int SetPathFile();
// Removes the leftovers of a killed run, then unpacks the JAR.
void Decompress();
// Unpacks the archive at path into uncomp/ as Decompress does. Returns 0 once
// the archive was read (entries that failed are reported on the console, and
// together in one warning box), or
// -1 with the reason in sError when it cannot be opened; never ends the program.
int DecompressJar(const char* path);
void VerifyVersion();

// Copies the JAR to "<its path>.original.bak" unless that file exists; the
// editor never replaces or removes it. Returns 0 when the original is kept
// (now or before), -1 after a console line saying why not.
int KeepOriginal();

// Returns 0 when the new JAR was written, -1 when the old JAR was kept.
int Compress();
int ZIPDir(const char* name);
int ZIPFile(const char* path, const char* name);
void CreateMeta(const char* path);

// The editor's temporary files: the target's path and this suffix.
constexpr const char kTemporarySuffix[] = ".tmp";
// Room for any path the editor builds and the suffix.
constexpr size_t kTemporaryPathSize = kMessageSize + sizeof kTemporarySuffix;
// Fills path with the temporary file of target; -1 (errno ENAMETOOLONG) when
// it does not fit into size.
int TemporaryPath(const char* target, char* path, size_t size);
// True when a file name is one of the editor's temporary files.
bool IsTemporaryName(const char* name);
// Removes the temporary files that a killed run left in uncomp/ (at any
// depth) and beside the JAR, one console line each.
void RemoveLeftovers();
// Flushes the folder that holds path, after a rename into it.
int SyncFolderOf(const char* path);
