// The game package: finding the JAR in jar/, unpacking it into uncomp/,
// checking that it is the supported build, keeping its original and its
// backup, and rebuilding it from uncomp/ after every save; and the durable
// writes every save goes through.
//
// Layer rule: a folder includes only folders below it. package/ sits just
// above app/.
#pragma once

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"

// Path of the game's JAR ("jar/<name>"), fixed after start-up.
extern char sPathFile[kMessageSize + 1];
// 1 when a JAR was found that may be read and written.
extern int iJAR;
// The one archive handle; open only inside Decompress and Compress.
extern zip_t* zip;
// Names of the JAR's entries that did not unpack at start: uncomp/ holds
// nothing of theirs that may be trusted, so every rebuild copies them over
// from the old JAR as they are.
extern std::set<std::string> sUnpackFailed;

constexpr const char kJarFolder[] = "jar";
constexpr const char kWorkFolder[] = "uncomp";

// The manifest of the supported build, one line each (written with a line
// feed after every line: 311 bytes).
constexpr int kMetaLines = 9;
extern const char* const sMeta[kMetaLines];

// ---- The work folder (package/work_folder.cpp) -----------------------------
// Chooses the folder the editor works in and makes it the working folder:
// the one it was started in when that holds jar/, else kelvora/ in the
// user's data folder ($XDG_DATA_HOME, ~/.local/share), made with jar/ and its
// README on first start, or sample/ there, with the sample game of the
// editor's own files, while that jar/ holds no JAR. Ends the program when a
// folder cannot be made or the sample game cannot be copied.
void ChooseWorkFolder();
// While the editor works on the sample game in the user's data folder: the
// full path of the jar/ folder where the user's JAR goes, as the start-up
// pop-up and the bottom bar name it; else empty.
extern char sSampleJarFolder[kMessageSize + 1];

int SetPathFile();
// Removes the leftovers of a killed run, then unpacks the JAR.
void Decompress();
// Unpacks the archive at path into uncomp/ as Decompress does. Returns 0 once
// the archive was read (entries that failed are reported on the console, and
// together in one warning box), or -1 with the reason in sError when it
// cannot be opened, would unpack beyond the bounds below or holds an
// encrypted entry (then nothing is written); never ends the program.
int DecompressJar(const char* path);
// A game for the phones this build runs on is a few hundred kilobytes: a JAR
// that unpacks to more than this in all, or holds an entry above
// kGrowthFloor bytes that grows more than kMaxGrowth times on unpacking, is
// refused before anything is written.
constexpr unsigned long long kMaxUnpacked = 64ull * 1024 * 1024;
constexpr unsigned long long kGrowthFloor = 1024ull * 1024;
constexpr unsigned long long kMaxGrowth = 300;
void VerifyVersion();

// ---- Which JAR uncomp/ holds (package/source.cpp) --------------------------
// The record of it, in the work folder.
constexpr const char kSourceRecord[] = "uncomp.source";
// Before the unpack: moves uncomp/ aside whole, with a warning that names
// the new folder, when it holds anything and was not unpacked from the JAR
// of sPathFile as it is now; ends the program when it cannot be moved.
void SetAsideOtherGame();
// After the unpack: records the JAR as the one uncomp/ holds.
void RecordUnpacked();
// Before a rebuilt JAR (written to temporary) replaces the old one: records
// it beside the old one, on the disk. Returns 0, or -1 after a warning, and
// then the JAR must not be replaced.
int RecordNewJar(const char* temporary);
// Once the rebuilt JAR is in place.
void NewJarInPlace();

// The copy of the game as it came: "<the JAR's path>.original.bak".
constexpr const char kOriginalSuffix[] = ".original.bak";
// Beside the JAR, "<the JAR's path>.no-original": left by the first save
// that changed the JAR without its original, before the JAR changed. While
// it is there no original is ever made (the JAR is no longer the game as it
// came) and no save asks for want of one.
constexpr const char kChangedSuffix[] = ".no-original";
// Keeps the JAR as its original copy unless that file exists: a hard link,
// or a full copy where links are refused; the editor never replaces or
// removes it. When no copy can be made, AskChangeWithoutOriginal is asked
// with the reason (the system's error text). Returns 0 when the original is
// kept (now or before), the JAR was changed without one before, or the user
// agreed to go on without it; -1 when the JAR must not be changed.
int KeepOriginal();
// Asks whether to change the JAR although its original cannot be kept; true
// for yes. The start-up sets the editor's prompt; without one the answer is no.
extern bool (*AskChangeWithoutOriginal)(const char* reason);
// 1 while the save under way goes on without the original because the user
// said yes; every save's KeepOriginal sets it anew, so each later save tries
// again to keep the original.
extern int iWithoutOriginal;
// Called by the rebuild right before the new JAR replaces the old one: when
// the save goes on without the original, leaves the mark of kChangedSuffix
// (on the disk). Returns 0, or -1 after a warning when the mark cannot be
// written, and then the JAR must not be replaced.
int MarkChangedWithoutOriginal();
// Called before every change of the JAR: keeps the original (KeepOriginal),
// then copies the JAR to jar/backup.bak (a console line when that fails; the
// change goes on). Returns -1 when the JAR must not be changed, else 0.
int PrepareJarChange();

// Rebuilds the JAR from uncomp/. Each entry named in staged (a file of
// uncomp/, such as "2.lvl") is packed from that file's temporary file, which
// the caller renames into place once the JAR is written. Returns 0 when
// the new JAR was written, -1 when the old JAR was kept: a file of uncomp/
// that cannot be packed keeps it, and the new JAR holds every entry of the
// old one (those missing from uncomp/ copied over still compressed), except
// the old signatures in META-INF/.
int Compress(const std::vector<std::string>& staged = {});
int ZIPDir(const char* name);
int ZIPFile(const char* path, const char* name);
void CreateMeta(const char* path);

// The editor's temporary files: the target's path and this suffix, which no
// game file has (the archive library adds six characters to the JAR's).
constexpr const char kTemporarySuffix[] = ".kelvora-part";
// Room for any path the editor builds, its original copy's suffix and the
// temporary suffix.
constexpr size_t kTemporaryPathSize =
    kMessageSize + sizeof kOriginalSuffix + sizeof kTemporarySuffix;
// Fills path with the temporary file of target; -1 (errno ENAMETOOLONG) when
// it does not fit into size.
int TemporaryPath(const char* target, char* path, size_t size);
// True when a file name is one of the editor's temporary files.
bool IsTemporaryName(const char* name);
// Removes the temporary files that a killed run left in uncomp/ (at any
// depth), beside the JAR and of the record of which JAR uncomp/ holds, one
// console line each.
void RemoveLeftovers();

// ---- Durable writes (package/durable.cpp) ----------------------------------
// Each returns 0, or the errno of the failure (-1 with errno set for the fd).

// Opens target's temporary file: created or truncated, write-only, owner only.
int OpenTemporary(const char* target);
// Writes every byte to fd, going on after partial writes.
int WriteAllBytes(int fd, const void* bytes, size_t count);
// Removes target's temporary file.
void DropTemporary(const char* target);
// Closes fd, target's temporary file, after writing it with the given
// result; the temporary file goes when the writing or the close failed.
// Returns the first error.
int CloseTemporary(int fd, const char* target, int error);
// Renames target's temporary file over target, nothing flushed.
int RenameTemporary(const char* target);
// Makes target's whole temporary file the target: flushed, renamed, the
// folder flushed; the temporary file goes when it fails before the rename.
int CommitTemporary(const char* target);
// Writes the bytes as the file target through its temporary file, durably.
int WriteDurably(const char* target, const void* bytes, size_t count);
// Copies the file from to the temporary file of to, which is left for the
// caller to commit (nothing is left when the copy fails).
int CopyToTemporary(const char* from, const char* to);
// Copies the file from to the file to through its temporary file, durably.
int CopyDurably(const char* from, const char* to);
// Makes to a hard link of from (which fails when to exists), on the disk.
int LinkDurably(const char* from, const char* to);
// Renames from to to (replacing it), both folders flushed.
int MoveDurably(const char* from, const char* to);
// Removes path and flushes its folder; a missing file is no error.
int RemoveDurably(const char* path);

// ---- The JAR's level entries (package/stamps.cpp) --------------------------

// What tells one game's levels from another's: the size and CRC-32 of each
// entry <n>.lvl of the JAR, as its directory records them.
struct LevelEntryStamp {
  bool present;
  uint32_t size, crc;
};
// The stamps of entries 0.lvl to (levels - 1).lvl of the JAR at path; -1
// when the JAR cannot be opened (then every stamp is absent).
int JarLevelStamps(const char* path, LevelEntryStamp* stamps, int levels);
