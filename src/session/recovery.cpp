// The recovery session: which levels have a copy in recovery/, noticing the
// shown level's edits, and the writer thread that puts the set on disk.
//
// The main thread decides what the set should be (the wanted set: a copy's
// bytes for each level held) and hands it over; the writer thread makes the
// disk follow it, taking only the latest wanted set when several came while
// it was busy. Only the writer touches the session's own set while the
// session runs, so that its files change in the order the set's safety
// needs; the main thread handles the sets waiting from earlier sessions.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>

#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/platform.h"
#include "level/level.h"
#include "media/media.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/recovery.h"

namespace {

using Copy = std::shared_ptr<const std::vector<unsigned char>>;

// A set as the main thread wants it or as the writer left it on disk, and
// the JAR's level entries its description accepts.
struct Set {
  Copy copy[kLevels];
  time_t time[kLevels] = {};
  LevelEntryStamp game[kLevels] = {}, next[kLevels] = {};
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
  int staged = 0;
  for (int level = 0; level < kLevels; level++) {
    const Copy& copy = set.copy[level];
    if (copy == nullptr || copy == onDisk.copy[level]) continue;
    RecoveryCopyPath(failed, size, kRecoveryFolder, level);
    const int error = StageRecoveryCopy(level, copy->data(), copy->size());
    if (error != 0) return error;
    staged |= 1 << level;
  }
  RecoveryDescription description;
  snprintf(description.jar, sizeof description.jar, "%s", JarName());
  for (int level = 0; level < kLevels; level++) {
    description.game[level] = set.game[level];
    description.next[level] = set.next[level];
    description.held[level] = set.copy[level] != nullptr;
    description.time[level] = set.time[level];
    if (description.held[level]) description.copy[level] = StampOf(*set.copy[level]);
  }
  RecoveryPath(failed, size, kRecoveryDescription);
  int error = WriteRecoveryDescription(description);
  if (error != 0) return error;
  for (int level = 0; level < kLevels; level++) {
    if ((staged & (1 << level)) == 0) continue;
    RecoveryCopyPath(failed, size, kRecoveryFolder, level);
    error = CommitRecoveryCopy(level);
    if (error != 0) return error;
    onDisk.copy[level] = set.copy[level];
    *written |= 1 << level;
  }
  for (int level = 0; level < kLevels; level++) {
    if (set.copy[level] != nullptr || onDisk.copy[level] == nullptr) continue;
    RecoveryCopyPath(failed, size, kRecoveryFolder, level);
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
// The JAR's level entries as the description names them, and those of the
// JAR a save is writing (absent when none).
LevelEntryStamp jarStamps[kLevels], savingStamps[kLevels];
// The sets of earlier sessions, oldest first.
std::vector<RecoveryOffer> offers;
bool running = false;
int seenLevel = -1, seenChanged = 0;
unsigned seenSerial = 0;
bool warned = false;  // a failure was reported; the next one is said again after a success

void Hand() {
  std::lock_guard<std::mutex> hold(writer.lock);
  for (int level = 0; level < kLevels; level++) {
    writer.wanted.copy[level] = Entry(level).copy;
    writer.wanted.time[level] = Entry(level).time;
    writer.wanted.game[level] = jarStamps[level];
    writer.wanted.next[level] = savingStamps[level];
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

// The level file image of a level's tables, which the text's byte count
// (recounted by the image) is left out of: the copy changes nothing in them.
Copy ImageOfTables(Level& level) {
  const uint32_t nrText = level.ulNrText;
  Copy copy = std::make_shared<const std::vector<unsigned char>>(LevelFileImage(level));
  level.ulNrText = nrText;
  return copy;
}

void CopyShownLevel() {
  RecoveryState& entry = ShownOpen().recovery;
  entry.dirty = false;
  if (ShownOpen().iChanged == 0) {
    // Back at its saved state: its copy goes.
    Forget(iCurLevel);
    return;
  }
  Copy copy = ImageOfTables(ShownLevel());
  if (entry.copy != nullptr && *entry.copy == *copy) return;
  entry.copy = std::move(copy);
  entry.time = time(nullptr);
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

// A folder of recovery/ named prefix and the time, with "-002", "-003" ...
// when that name is taken, so that no set ever lands on another and the
// names sort as the sets were made.
void FreeFolderName(const char* prefix, time_t when, char* name, size_t size) {
  char stamp[32];
  strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", localtime(&when));
  char path[kMessageSize + 1];
  for (int n = 1;; n++) {
    if (n == 1) {
      snprintf(name, size, "%s%s", prefix, stamp);
    } else {
      snprintf(name, size, "%s%s-%03i", prefix, stamp, n);
    }
    RecoveryPath(path, sizeof path, name);
    if (KindOf(path) == PathKind::kMissing) return;
  }
}

// A set that this editor must not apply goes into a folder of its own, so
// that no session's copies ever mix with it.
void SetAside(const char* folder, const char* why) {
  char name[48];
  FreeFolderName("other-", time(nullptr), name, sizeof name);
  const int error = MoveRecoverySet(folder, name);
  char path[kMessageSize + 1];
  RecoveryPath(path, sizeof path, name);
  if (error == 0) {
    snprintf(sWarning, sizeof sWarning,
             "The recovery files in %s/ %s: they are not applied and are kept in %s/.", folder,
             why, path);
  } else {
    snprintf(sWarning, sizeof sWarning,
             "The recovery files in %s/ %s: they are not applied and stay there (%s).", folder,
             why, strerror(error));
  }
  Warning();
}

// Whether recovery/ itself holds a file of a set.
bool SetInRecovery() {
  char path[kMessageSize + 1];
  RecoveryPath(path, sizeof path, kRecoveryDescription);
  bool any = KindOf(path) != PathKind::kMissing;
  for (int level = 0; level < kLevels; level++) {
    RecoveryCopyPath(path, sizeof path, kRecoveryFolder, level);
    any = any || KindOf(path) != PathKind::kMissing;
  }
  return any;
}

// The set a killed session left in recovery/ itself moves into a folder of
// its own, named by its newest copy's time. False when it could not: then
// this session writes no copies, so as to leave it as it is.
bool MoveLastSet() {
  if (!SetInRecovery()) return true;
  RecoveryDescription description;
  time_t newest = 0;
  if (ReadRecoveryDescription(kRecoveryFolder, &description) == 0) {
    for (int level = 0; level < kLevels; level++) {
      if (description.held[level]) newest = std::max(newest, description.time[level]);
    }
  }
  char name[48];
  FreeFolderName("", newest != 0 ? newest : time(nullptr), name, sizeof name);
  const int error = MoveRecoverySet(kRecoveryFolder, name);
  if (error == 0) return true;
  snprintf(sWarning, sizeof sWarning,
           "Could not move the recovery files in %s/ into a folder of their own: %s! They stay "
           "as they are, and this session keeps no recovery copies: unsaved edits are safe only "
           "once saved.",
           kRecoveryFolder, strerror(error));
  Warning();
  return false;
}

// Reads the waiting set in folder: offered when a copy of it may be
// applied, an empty folder removed, anything else set aside.
void ReadWaitingSet(const char* folder) {
  RecoveryDescription description;
  const int read = ReadRecoveryDescription(folder, &description);
  if (read == ENOENT && rmdir(folder) == 0) return;
  if (read != 0) {
    SetAside(folder, "cannot be read");
    return;
  }
  RecoveryOffer offer;
  snprintf(offer.folder, sizeof offer.folder, "%s", folder);
  int otherEntry = 0;
  std::vector<unsigned char> bytes;
  for (int level = 0; level < kLevels; level++) {
    if (!description.held[level]) continue;
    if (!SameLevelEntry(description, level, jarStamps[level])) {
      otherEntry |= 1 << level;
    } else if (ReadRecoveryCopy(folder, level, description, &bytes) != 0) {
      offer.unusable |= 1 << level;
    } else {
      offer.held |= 1 << level;
      offer.time = std::max(offer.time, description.time[level]);
    }
  }
  offer.unusable |= otherEntry;
  char why[kMessageSize + 1], list[kMessageSize + 1];
  LevelListText(offer.unusable & ~otherEntry, list, sizeof list);
  if (strcmp(description.jar, JarName()) != 0 || (offer.held == 0 && offer.unusable == otherEntry)) {
    snprintf(why, sizeof why, "were made on another game than %s as it is now", JarName());
    SetAside(folder, why);
  } else if (offer.held == 0) {
    snprintf(why, sizeof why, "hold no whole copy (that of %s is damaged or missing)", list);
    SetAside(folder, why);
  } else {
    offers.push_back(offer);
  }
}

// The waiting sets: the folders of recovery/ whose names start with a
// digit, oldest first. Anything else of that name is left alone, said once.
void ReadWaitingSets() {
  offers.clear();
  std::vector<std::string> names;
  DIR* listing = opendir(kRecoveryFolder);
  if (listing == nullptr) return;
  for (const dirent* item = readdir(listing); item != nullptr; item = readdir(listing)) {
    if (isdigit(static_cast<unsigned char>(item->d_name[0])) != 0) names.push_back(item->d_name);
  }
  closedir(listing);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    char folder[kMessageSize + 1];
    RecoveryPath(folder, sizeof folder, name.c_str());
    if (KindOf(folder) == PathKind::kFolder) {
      ReadWaitingSet(folder);
      continue;
    }
    snprintf(sWarning, sizeof sWarning,
             "%s is not a folder of recovery files: it is left as it is and not read.", folder);
    Warning();
  }
}

// Brings the copy of a level held by the set in folder back into its level
// as one undo step, and makes it this session's copy.
bool ApplyCopy(const char* folder, int level, const RecoveryDescription& description) {
  char path[kMessageSize + 1];
  RecoveryCopyPath(path, sizeof path, folder, level);
  std::vector<unsigned char> bytes;
  const int check = ReadRecoveryCopy(folder, level, description, &bytes);
  if (check != 0) {
    snprintf(sWarning, sizeof sWarning,
             "The recovery copy %s is damaged (%s): level %i is not restored from it.", path,
             strerror(check), level);
    Warning();
    return false;
  }
  if (RestoreUnsavedEdits(level, path) != 0) {
    // A copy that does not read leaves the level as it was.
    snprintf(sWarning, sizeof sWarning, "%s", sError);
    Warning();
    return false;
  }
  // From now on the edits are this session's: copied again when they change,
  // removed when they are saved, dropped or undone.
  Entry(level).copy = ImageOfTables(*LevelOf(level));
  Entry(level).time = time(nullptr);
  Entry(level).dirty = false;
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
  JarLevelStamps(sPathFile, jarStamps, kLevels);
  for (LevelEntryStamp& stamp : savingStamps) stamp = {false, 0, 0};
  FinishRecoveryCopies();
  RemoveRecoveryTemporaries();
  const bool free = MoveLastSet();
  ReadWaitingSets();
  int held = 0;
  for (const RecoveryOffer& offer : offers) held |= offer.held;
  onDisk = Set();
  warned = false;
  SeeShownLevel();
  if (!free) return held;
  writer.wantedSerial = writer.doneSerial = 0;
  writer.stop = false;
  writer.error = 0;
  writer.written = writer.removed = 0;
  writer.wanted = Set();
  AtProgramEnd(StopWriter);
  writer.thread = std::thread(WriterLoop);
  running = true;
  return held;
}

int RecoveryOfferCount() { return static_cast<int>(offers.size()); }

const RecoveryOffer& RecoveryOffered(int set) { return offers[static_cast<size_t>(set)]; }

int RecoveryRestore(int set) {
  const RecoveryOffer& offer = offers[static_cast<size_t>(set)];
  RecoveryDescription description;
  if (ReadRecoveryDescription(offer.folder, &description) != 0) {
    snprintf(sWarning, sizeof sWarning, "Could not read %s%s%s any more: nothing is restored.",
             offer.folder, kDirSep, kRecoveryDescription);
    Warning();
    return 0;
  }
  // The edits show at once: on the level shown when it has some, else on
  // the lowest level that has.
  if ((offer.held & (1 << iCurLevel)) == 0) {
    int first = 0;
    while ((offer.held & (1 << first)) == 0) first++;
    ShowLevel(first);
  }
  int restored = 0;
  for (int level = 0; level < kLevels; level++) {
    if ((offer.held & (1 << level)) != 0 && ApplyCopy(offer.folder, level, description)) {
      restored |= 1 << level;
    }
  }
  SeeShownLevel();
  if (!running) return restored;
  // The set goes from its place only once this session's copies hold it.
  Hand();
  RecoveryWait();
  int error;
  {
    std::lock_guard<std::mutex> hold(writer.lock);
    error = writer.error;
  }
  if (error == 0) error = MoveRecoverySet(offer.folder, kRestoredFolder);
  if (error != 0) {
    snprintf(sWarning, sizeof sWarning,
             "The recovery files in %s/ stay there (%s): the next start offers them again.",
             offer.folder, strerror(error));
    Warning();
  }
  return restored;
}

bool RecoveryDrop(int set) {
  const RecoveryOffer& offer = offers[static_cast<size_t>(set)];
  const int error = MoveRecoverySet(offer.folder, kDroppedFolder);
  if (error == 0) return true;
  char folder[kMessageSize + 1];
  RecoveryPath(folder, sizeof folder, kDroppedFolder);
  snprintf(sWarning, sizeof sWarning, "Could not move the recovery files of %s/ into %s/: %s!",
           offer.folder, folder, strerror(error));
  Warning();
  return false;
}

void RecoverySaving(const int* saved, const LevelEntryStamp* stamps, int count) {
  if (!running) return;
  for (int i = 0; i < count; i++) savingStamps[saved[i]] = stamps[i];
  Hand();
  RecoveryWait();
}

void RecoverySaved() {
  if (!running) return;
  LevelEntryStamp now[kLevels];
  if (JarLevelStamps(sPathFile, now, kLevels) == 0) std::copy(now, now + kLevels, jarStamps);
  for (LevelEntryStamp& stamp : savingStamps) stamp = {false, 0, 0};
  Hand();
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
  for (int level = 0; level < kLevels; level++) Entry(level) = RecoveryState();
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
