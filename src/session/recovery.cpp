// The recovery session: which levels have a copy in recovery/, noticing the
// shown level's edits, and the writer thread that puts the set on disk.
//
// The main thread decides what the set should be (the wanted set: a copy's
// bytes for each level held) and hands it over; the writer thread makes the
// disk follow it, taking only the latest wanted set when several came while
// it was busy. Only the writer touches recovery/ while the session runs, so
// that its files change in the order the set's safety needs.
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "level/level.h"
#include "media/media.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/recovery.h"

namespace {

using Copy = std::shared_ptr<const std::vector<unsigned char>>;

// A set as the main thread wants it or as the writer left it on disk. A
// copy that was on disk before the session is held by a placeholder of no
// bytes, never written again.
struct Set {
  Copy copy[kLevels];
  time_t time[kLevels] = {};
};

// ---- The writer thread ------------------------------------------------------

struct Writer {
  std::mutex lock;
  std::condition_variable wake, done;
  Set wanted;
  unsigned wantedSerial = 0, doneSerial = 0;
  bool stop = false;
  // Reported to the main thread: levels written and removed since the last
  // look, and the error of the last set (0 when it went to disk whole).
  int written = 0, removed = 0;
  int error = 0;
  char failedPath[kMessageSize + 1] = "";
  std::thread thread;
};
Writer writer;

// What the writer left on disk; a null copy is no file. Only the writer
// thread touches it once it runs.
Set onDisk;

// The JAR's file name, without its folder.
const char* JarName() {
  const char* slash = strrchr(sPathFile, '/');
  return slash != nullptr ? slash + 1 : sPathFile;
}

// Makes the disk hold the set; the error and the file it was about go to
// *failed.
int Follow(const Set& set, int* written, int* removed, char* failed, size_t size) {
  for (int level = 0; level < kLevels; level++) {
    const Copy& copy = set.copy[level];
    if (copy == nullptr || copy == onDisk.copy[level]) continue;
    RecoveryCopyPath(failed, size, level);
    const int error = WriteRecoveryCopy(level, copy->data(), copy->size());
    if (error != 0) return error;
    onDisk.copy[level] = copy;
    *written |= 1 << level;
  }
  RecoveryDescription description;
  snprintf(description.jar, sizeof description.jar, "%s", JarName());
  JarLevelStamps(sPathFile, description.game, kLevels);
  for (int level = 0; level < kLevels; level++) {
    description.held[level] = set.copy[level] != nullptr;
    description.time[level] = set.time[level];
  }
  RecoveryPath(failed, size, kRecoveryDescription);
  int error = WriteRecoveryDescription(description);
  if (error != 0) return error;
  for (int level = 0; level < kLevels; level++) {
    if (set.copy[level] != nullptr || onDisk.copy[level] == nullptr) continue;
    RecoveryCopyPath(failed, size, level);
    error = RemoveRecoveryCopy(level);
    if (error != 0) return error;
    onDisk.copy[level] = nullptr;
    *removed |= 1 << level;
  }
  return 0;
}

void WriterLoop() {
  std::unique_lock<std::mutex> hold(writer.lock);
  for (;;) {
    writer.wake.wait(hold, [] { return writer.stop || writer.wantedSerial != writer.doneSerial; });
    if (writer.wantedSerial == writer.doneSerial) return;
    const Set set = writer.wanted;
    const unsigned serial = writer.wantedSerial;
    hold.unlock();
    int written = 0, removed = 0;
    char failed[kMessageSize + 1];
    const int error = Follow(set, &written, &removed, failed, sizeof failed);
    hold.lock();
    writer.written |= written;
    writer.removed |= removed;
    writer.error = error;
    if (error != 0) snprintf(writer.failedPath, sizeof writer.failedPath, "%s", failed);
    writer.doneSerial = serial;
    writer.done.notify_all();
  }
}

// Lets the writer finish the set it holds and ends it. Also run as the
// program ends, on a fatal error as much as on a quit, so that every way out
// leaves the set on disk whole and none meets the thread running.
void StopWriter() {
  if (!writer.thread.joinable()) return;
  {
    std::lock_guard<std::mutex> hold(writer.lock);
    writer.stop = true;
    writer.wake.notify_one();
  }
  writer.thread.join();
}

// ---- The session ------------------------------------------------------------

// Each open level's part of the session is its recovery state.
RecoveryState& Entry(int level) { return OpenLevelOf(level).recovery; }
bool running = false;
int seenLevel = -1, seenChanged = 0;
unsigned seenSerial = 0;
bool warned = false;  // a failure was reported; the next one is said again after a success

// A copy that was on disk when the session started.
const Copy kOnDiskBefore = std::make_shared<const std::vector<unsigned char>>();

void Hand() {
  std::lock_guard<std::mutex> hold(writer.lock);
  for (int level = 0; level < kLevels; level++) {
    writer.wanted.copy[level] = Entry(level).copy;
    writer.wanted.time[level] = Entry(level).time;
  }
  writer.wantedSerial++;
  writer.wake.notify_one();
}

void Forget(int level) {
  RecoveryState& entry = Entry(level);
  entry.dirty = false;
  if (entry.copy == nullptr) return;
  entry = RecoveryState();
  if (running) Hand();
}

// The level file image of the tables, which the text's byte count (recounted
// by the image) is left out of: the copy changes nothing in the tables.
Copy ImageOfTables() {
  const uint32_t nrText = ShownLevel().ulNrText;
  Copy copy = std::make_shared<const std::vector<unsigned char>>(LevelFileImage(ShownLevel()));
  ShownLevel().ulNrText = nrText;
  return copy;
}

void CopyShownLevel() {
  RecoveryState& entry = ShownOpen().recovery;
  entry.dirty = false;
  if (ShownOpen().iChanged == 0) {
    // Back at its saved state: a copy of this session goes, one kept from
    // before stays.
    if (entry.ours) Forget(iCurLevel);
    return;
  }
  Copy copy = ImageOfTables();
  if (entry.copy != nullptr && *entry.copy == *copy) return;
  entry.copy = std::move(copy);
  entry.time = time(nullptr);
  entry.ours = true;
  Hand();
}

// The level shown changed: its copy is due kCopyDelayMs after the first
// change since the last copy.
void LevelChanged(int level) {
  RecoveryState& entry = Entry(level);
  if (entry.dirty) return;
  entry.dirty = true;
  entry.dirtySince = loopClock.ticks();
}

// A change of the level shown: its count or the edit serial moved. Right
// after another level was shown only the serial tells, which the level left
// was copied at (an edit may follow the switch within the same pass).
// Takes the level shown as it is now as seen.
void SeeShownLevel() {
  seenLevel = iCurLevel;
  seenChanged = ShownOpen().iChanged;
  seenSerial = LevelEditSerial();
}

void FollowShownLevel() {
  const bool changed =
      LevelEditSerial() != seenSerial || (iCurLevel == seenLevel && ShownOpen().iChanged != seenChanged);
  if (changed) LevelChanged(iCurLevel);
  SeeShownLevel();
}

void SayLevels(int mask, const char* what) {
  for (int level = 0; level < kLevels; level++) {
    if ((mask & (1 << level)) != 0) ConsoleInfo("%s the recovery copy of level %i.", what, level);
  }
}

void Report() {
  int written, removed, error;
  char failed[kMessageSize + 1];
  {
    std::lock_guard<std::mutex> hold(writer.lock);
    written = writer.written;
    removed = writer.removed;
    error = writer.error;
    if (error != 0) snprintf(failed, sizeof failed, "%s", writer.failedPath);
    writer.written = 0;
    writer.removed = 0;
  }
  SayLevels(written, "Wrote");
  SayLevels(removed, "Removed");
  if (error == 0) {
    warned = false;
    return;
  }
  if (warned) return;
  warned = true;
  snprintf(sWarning, sizeof sWarning,
           "Could not keep a recovery copy (%s): %s! Unsaved edits are safe only once saved.",
           failed, strerror(error));
  Warning();
}

// A set that this editor must not apply goes into a folder of its own, so
// that this session's copies never mix with it.
void SetAside(const char* why) {
  char folder[32];
  const time_t now = time(nullptr);
  strftime(folder, sizeof folder, "other-%Y%m%d-%H%M%S", localtime(&now));
  const int error = MoveRecoverySet(folder);
  char path[kMessageSize + 1];
  RecoveryPath(path, sizeof path, folder);
  if (error == 0) {
    snprintf(sWarning, sizeof sWarning,
             "The recovery files in %s/ %s: they are not applied and are kept in %s/.",
             kRecoveryFolder, why, path);
  } else {
    snprintf(sWarning, sizeof sWarning,
             "The recovery files in %s/ %s: they are not applied and stay there (%s).",
             kRecoveryFolder, why, strerror(error));
  }
  Warning();
}

// Brings a held copy back into its level as one undo step.
bool ApplyCopy(int level) {
  char path[kMessageSize + 1];
  RecoveryCopyPath(path, sizeof path, level);
  if (RestoreUnsavedEdits(level, path) != 0) {
    // A copy that does not read leaves the saved level as it is.
    snprintf(sWarning, sizeof sWarning, "%s", sError);
    Warning();
    return false;
  }
  // From now on the edits are this session's: copied again when they change,
  // removed when they are saved, dropped or undone. The copy on disk holds
  // them as they are.
  Entry(level).ours = true;
  return true;
}

// Copies the shown level when it changed since its last copy, at once.
void CopyShownLevelNow() {
  FollowShownLevel();
  if (ShownOpen().recovery.dirty) CopyShownLevel();
}

}  // namespace

int RecoveryStart() {
  for (int level = 0; level < kLevels; level++) Entry(level) = RecoveryState();
  RemoveRecoveryTemporaries();
  RecoveryDescription description;
  const int read = ReadRecoveryDescription(&description);
  LevelEntryStamp stamps[kLevels];
  JarLevelStamps(sPathFile, stamps, kLevels);
  const char* jarName = JarName();
  const bool ours = read == 0 && SameGame(description, jarName, stamps);
  if (read == EINVAL) {
    SetAside("cannot be read");
  } else if (read == 0 && !ours) {
    char why[kMessageSize + 1];
    snprintf(why, sizeof why, "were made on another game than %s as it is now", jarName);
    SetAside(why);
  }
  // Every copy in the folder is the writer's to keep or remove, also one
  // that no description names (a kill before its first description).
  onDisk = Set();
  int held = 0;
  for (int level = 0; level < kLevels; level++) {
    char path[kMessageSize + 1];
    RecoveryCopyPath(path, sizeof path, level);
    if (access(path, F_OK) != 0) continue;
    onDisk.copy[level] = kOnDiskBefore;
    if (!ours || !description.held[level]) continue;
    Entry(level).copy = kOnDiskBefore;
    Entry(level).time = description.time[level];
    held |= 1 << level;
  }
  writer.wantedSerial = writer.doneSerial = 0;
  writer.stop = false;
  writer.error = 0;
  writer.written = writer.removed = 0;
  for (int level = 0; level < kLevels; level++) writer.wanted.copy[level] = Entry(level).copy;
  AtProgramEnd(StopWriter);
  writer.thread = std::thread(WriterLoop);
  running = true;
  warned = false;
  SeeShownLevel();
  return held;
}

time_t RecoveryTime() {
  time_t newest = 0;
  for (int level = 0; level < kLevels; level++) {
    const RecoveryState& entry = Entry(level);
    if (entry.copy != nullptr && entry.time > newest) newest = entry.time;
  }
  return newest;
}

int RecoveryRestore() {
  int held = 0;
  for (int level = 0; level < kLevels; level++) {
    if (Entry(level).copy != nullptr && !Entry(level).ours) held |= 1 << level;
  }
  if (held == 0) return 0;
  // The edits show at once: on the level shown when it has some, else on
  // the lowest level that has.
  if ((held & (1 << iCurLevel)) == 0) {
    int first = 0;
    while ((held & (1 << first)) == 0) first++;
    ShowLevel(first);
  }
  int restored = 0;
  for (int level = 0; level < kLevels; level++) {
    if ((held & (1 << level)) != 0 && ApplyCopy(level)) restored |= 1 << level;
  }
  SeeShownLevel();
  return restored;
}

void RecoveryDrop() {
  RecoveryWait();
  char folder[kMessageSize + 1];
  RecoveryPath(folder, sizeof folder, kDroppedFolder);
  const int error = MoveRecoverySet(kDroppedFolder);
  if (error != 0) {
    snprintf(sWarning, sizeof sWarning, "Could not move the recovery files into %s/: %s!", folder,
             strerror(error));
    Warning();
    return;
  }
  // The writer's picture of the disk: the set has gone.
  {
    std::lock_guard<std::mutex> hold(writer.lock);
    for (int level = 0; level < kLevels; level++) {
      onDisk.copy[level] = nullptr;
      Entry(level) = RecoveryState();
      writer.wanted.copy[level] = nullptr;
    }
  }
}

void RecoveryLevelSaved(int level) { Forget(level); }

void RecoveryLevelDropped(int level) { Forget(level); }

void RecoveryLevelLeaving() {
  if (running) CopyShownLevelNow();
}

void RecoveryPass() {
  if (!running) return;
  FollowShownLevel();
  const RecoveryState& shown = ShownOpen().recovery;
  if (shown.dirty && loopClock.ticks() - shown.dirtySince >= kCopyDelayMs) CopyShownLevel();
  Report();
}

void RecoveryWait() {
  if (!running) return;
  std::unique_lock<std::mutex> hold(writer.lock);
  writer.done.wait(hold, [] { return writer.doneSerial == writer.wantedSerial; });
}

void RecoveryQuit() {
  if (!running) return;
  for (int level = 0; level < kLevels; level++) {
    if (Entry(level).ours) Entry(level) = RecoveryState();
  }
  Hand();
  StopWriter();
  running = false;
  Report();
}

void LevelListText(int mask, char* text, size_t size) {
  std::vector<int> list;
  for (int level = 0; level < kLevels; level++) {
    if ((mask & (1 << level)) != 0) list.push_back(level);
  }
  CountedList("level", list, text, size);
}
