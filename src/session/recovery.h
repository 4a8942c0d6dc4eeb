// Crash recovery: a copy of every unsaved level in recovery/ beside jar/, so
// that a killed editor, a crash or a power cut loses no edit older than two
// seconds, and nothing reaches the game before the user saves.
//
// On disk a recovery set is the copies <n>.lvl, in the level file layout,
// and one description, recovery.txt, naming the JAR (its file name and the
// size and CRC-32 of each of its level entries), the levels held and when
// each copy was made, with its size and CRC-32. The session writes its own
// set in recovery/ itself; sets of earlier sessions wait in folders of their
// own and are changed only by the user's answer to them. Every file goes to
// a temporary file, is flushed and renamed, and the folder is flushed: the
// copies are staged first, then the description is written, then the copies
// are renamed into place and those no longer held are removed. A kill at any moment leaves a set whose every file is whole, and
// a copy the description does not name by size and CRC-32 is never applied.
//
// In the session: the shown level's tables are copied kCopyDelayMs of the
// loop clock after an edit, or at once when another level is shown; the copy
// is built on the main thread (the level file image) and written by a worker
// thread. A copy goes once its level is saved, undone back to its saved
// state, or dropped; a clean quit removes every copy this session made and
// leaves those of a set kept for later.
//
// Layer rule: as level/level.h. It reads the JAR's stamps through package/
// and the loop clock of media/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "package/package.h"

constexpr const char kRecoveryFolder[] = "recovery";
constexpr const char kRecoveryDescription[] = "recovery.txt";
constexpr const char kDroppedFolder[] = "dropped";
constexpr const char kRestoredFolder[] = "restored";
// An unsaved edit is copied this long (on the loop clock) after it was made,
// unless it was copied with an earlier one; the write takes a few
// milliseconds more, well within two seconds.
constexpr uint32_t kCopyDelayMs = 1000;

// ---- The sets on disk (level/recovery_set.cpp) -----------------------------
//
// These never report: they return 0 or the errno of the step that failed, so
// that the worker thread can use them and the session says what went wrong.

// What a description names.
struct RecoveryDescription {
  char jar[kMessageSize + 1];  // the JAR's file name, without its folder
  LevelEntryStamp game[kLevels];
  // While a level is being saved: its entry in the new JAR, which the
  // description accepts as well as the old one.
  LevelEntryStamp next[kLevels];
  bool held[kLevels];
  time_t time[kLevels];          // when each held copy was made
  LevelEntryStamp copy[kLevels];  // each held copy's size and CRC-32
};

// The CRC-32 of the bytes (as zip archives use it), and the stamp of bytes.
uint32_t Crc32(const unsigned char* bytes, size_t count);
LevelEntryStamp StampOf(const std::vector<unsigned char>& bytes);
// Reads the whole file at path into bytes when it is a plain file (a link, a
// folder or a pipe is EINVAL, never followed or waited for) of at most max
// bytes (EFBIG); ENOENT when there is none.
int ReadPlainFile(const char* path, size_t max, std::vector<unsigned char>* bytes);
// recovery/<name>, and folder/<n>.lvl, into path.
void RecoveryPath(char* path, size_t size, const char* name);
void RecoveryCopyPath(char* path, size_t size, const char* folder, int level);
// The session's own set lies in recovery/ itself; a set of an earlier
// session waits in a folder of recovery/ whose name starts with a digit.
// A copy is written in two steps around the description that names it, so
// that the described copy is whole on disk at every moment: staged (its
// temporary file written and flushed, making recovery/ when missing), then,
// once the description names it, committed (renamed into place, the folder
// flushed).
int StageRecoveryCopy(int level, const unsigned char* bytes, size_t count);
int CommitRecoveryCopy(int level);
// A writer killed between the two steps left the described copy staged:
// each such copy, when whole, is put in place.
void FinishRecoveryCopies();
// Writes the description and flushes recovery/; with no level held it
// removes the description instead.
int WriteRecoveryDescription(const RecoveryDescription& description);
// Removes a level's copy and its temporary file (a missing one is no error).
int RemoveRecoveryCopy(int level);
// Removes the temporary files a killed writer left in recovery/.
void RemoveRecoveryTemporaries();
// Reads folder/recovery.txt: 0 when it was read, ENOENT when there is
// none, EINVAL when it is not a description this editor wrote.
int ReadRecoveryDescription(const char* folder, RecoveryDescription* description);
// Whether the JAR's entry of the level is one the description accepts.
bool SameLevelEntry(const RecoveryDescription& description, int level,
                    const LevelEntryStamp& stamp);
// Reads the copy of a level held by the set in folder: 0 when it is a plain
// file of the size and CRC-32 its description names, EINVAL when it is not,
// ENOENT when it is missing.
int ReadRecoveryCopy(const char* folder, int level, const RecoveryDescription& description,
                     std::vector<unsigned char>* bytes);
// Moves the description and every copy of the set in folder into
// recovery/<into>/ (a real folder, made when missing), replacing what that
// folder held of them, description first, then flushes both folders; the
// set's folder goes once empty (recovery/ itself stays).
int MoveRecoverySet(const char* folder, const char* into);

// ---- The session (level/recovery.cpp) --------------------------------------

// What a waiting set offers.
struct RecoveryOffer {
  char folder[kMessageSize + 1];  // recovery/<date>-<time>
  int held = 0;                   // the levels whose copies may be applied, a bit mask
  int unusable = 0;  // named levels whose copy is damaged, missing or of another level file
  time_t time = 0;   // when its newest copy was made
};

// Reads recovery/ against the JAR in sPathFile and starts the writer. The
// set a killed session left in recovery/ itself first moves into a folder of
// its own, recovery/<date>-<time>/ (its newest copy's time), so that this
// session writes only files of its own. Each waiting set is then read: one
// of another game (another JAR name, or no level entry it was made on), or
// one that cannot be read, is never applied: it is moved into
// recovery/other-<time>/ and one Warning says where it is. Returns the
// levels offered by all waiting sets as a bit mask (bit n for level n), 0
// for none.
int RecoveryStart();
// The sets offered, oldest first.
int RecoveryOfferCount();
const RecoveryOffer& RecoveryOffered(int set);
// Every usable copy of the set is brought back into its level as unsaved
// edits, one step "restore unsaved edits" on top of the level's history (the
// saved level, or the edits of a set restored before), so that undo steps
// back and redo brings them again. When the level shown has none, the lowest
// level that has is shown. Once this session's copies hold the edits, the
// set moves into recovery/restored/ (replacing an earlier one); while they
// cannot be written it stays where it is. Returns the levels brought back.
int RecoveryRestore(int set);
// Moves the set into recovery/dropped/ (replacing an earlier dropped set);
// false, after a Warning, when it could not (recovery/dropped is no real
// folder, say), and the set then stays where it is.
bool RecoveryDrop(int set);

// A save is about to replace the JAR: the description accepts the level
// entries of the new JAR (stamps, one for each of the count levels) as well
// as the old ones, on disk before this returns.
void RecoverySaving(const int* levels, const LevelEntryStamp* stamps, int count);
// The save is over, whatever its outcome: the description names the JAR on
// disk as it is now.
void RecoverySaved();

// The per-level hooks. The shown level's changes (an edit, undo, redo, a
// keystroke) are found by RecoveryPass itself; the callers say the rest.
// The level was saved into the JAR: its copy goes.
void RecoveryLevelSaved(int level);
// The user dropped the level's unsaved edits: its copy goes.
void RecoveryLevelDropped(int level);
// Another level is about to be shown: the level shown now is copied at
// once when it changed since its last copy, while its tables are in the
// tables.
void RecoveryLevelLeaving();

// At every pass of every loop: notices changes of the shown level, copies
// it when due, removes its copy when it is back at its saved state, and
// reports what the writer did (--debug) and a failure (one Warning).
void RecoveryPass();
// Blocks until the writer has done everything asked of it so far.
void RecoveryWait();
// The clean end of a session: every copy this session made goes, the writer
// finishes and stops.
void RecoveryQuit();

// "level 2", "levels 2 and 5", "levels 0, 3 and 5" for a bit mask of levels.
void LevelListText(int mask, char* text, size_t size);
