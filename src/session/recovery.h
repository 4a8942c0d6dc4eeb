// Crash recovery: a copy of every unsaved level in recovery/ beside jar/, so
// that a killed editor, a crash or a power cut loses no edit older than two
// seconds, and nothing reaches the game before the user saves.
//
// On disk a recovery set is the copies recovery/<n>.lvl, in the level file
// layout, and one description, recovery/recovery.txt, naming the JAR (its
// file name and the size and CRC-32 of each of its level entries), the levels
// held and when each copy was made. Every file goes to a temporary file, is
// flushed and renamed, and the folder is flushed: the copies first, then the
// description, then the copies no longer held are removed. A kill at any
// moment leaves a set whose every file is whole: the previous one or the new
// one (a copy renamed before the description that names it is the newer
// copy of the level).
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

#include "app/app.h"
#include "level/level.h"
#include "package/package.h"

constexpr const char kRecoveryFolder[] = "recovery";
constexpr const char kRecoveryDescription[] = "recovery.txt";
constexpr const char kDroppedFolder[] = "dropped";
// An unsaved edit is copied this long (on the loop clock) after it was made,
// unless it was copied with an earlier one; the write takes a few
// milliseconds more, well within two seconds.
constexpr uint32_t kCopyDelayMs = 1000;

// ---- The set on disk (level/recovery_set.cpp) ------------------------------
//
// These never report: they return 0 or the errno of the step that failed, so
// that the worker thread can use them and the session says what went wrong.

// What a description names.
struct RecoveryDescription {
  char jar[kMessageSize + 1];  // the JAR's file name, without its folder
  LevelEntryStamp game[kLevels];
  bool held[kLevels];
  time_t time[kLevels];  // when each held copy was made
};

// recovery/<n>.lvl, recovery/recovery.txt and the like, into path.
void RecoveryPath(char* path, size_t size, const char* name);
void RecoveryCopyPath(char* path, size_t size, int level);
// Writes the copy of a level (making recovery/ when missing).
int WriteRecoveryCopy(int level, const unsigned char* bytes, size_t count);
// Writes the description and flushes recovery/; with no level held it
// removes the description instead.
int WriteRecoveryDescription(const RecoveryDescription& description);
// Removes a level's copy and its temporary file (a missing one is no error).
int RemoveRecoveryCopy(int level);
// Removes the temporary files a killed writer left in recovery/.
void RemoveRecoveryTemporaries();
// Reads recovery/recovery.txt: 0 when it was read, ENOENT when there is
// none, EINVAL when it is not a description this editor wrote.
int ReadRecoveryDescription(RecoveryDescription* description);
// Whether the description was made on this JAR (file name and every level
// entry's stamp).
bool SameGame(const RecoveryDescription& description, const char* jarName,
              const LevelEntryStamp* stamps);
// Moves the description and every copy into recovery/<folder>/, replacing
// what that folder held of them, description first (so recovery/ holds no
// set from then on), then flushes both folders.
int MoveRecoverySet(const char* folder);

// ---- The session (level/recovery.cpp) --------------------------------------

// Reads recovery/ against the JAR in sPathFile and starts the writer. A set
// of another game (another JAR name, or other level entries), or one that
// cannot be read, is never applied: it is moved into recovery/other-<time>/
// and one Warning says where it is. Returns the levels held for this game
// as a bit mask (bit n for level n), 0 for none.
int RecoveryStart();
// When the newest copy held was made.
time_t RecoveryTime();
// Every held copy is brought back into its level as unsaved edits, one
// step "restore unsaved edits" after the saved level, so that undo shows the
// saved level and redo the edits. When the level shown holds none, the
// lowest level that does is shown. Returns the levels brought back.
int RecoveryRestore();
// Moves the set into recovery/dropped/ (replacing an earlier dropped set).
void RecoveryDrop();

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
