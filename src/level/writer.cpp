// The level file writer: the level tables in the layout the reader expects.
//
// The new file is written beside the old one under a temporary name and
// renamed over it only once every field is in and on disk, so a full disk or
// a read-only folder never leaves a half-written level behind.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "app/app.h"
#include "level/level.h"

namespace {

// Failed fields of the level file being written; only the first one raises
// a message box, the rest are console lines. Single writes elsewhere (the
// game options) warn with a box each.
int iWriteFailures = 0;
bool bQuietRepeats = false;

constexpr int kLevelLines = 12;

int WriteBytes(int fd, const unsigned char* bytes, size_t count) {
  ssize_t written;
  do {
    written = write(fd, bytes, count);
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(count)) return 0;
  // A short write of a one- or two-byte field means the medium is full.
  const char* reason = written < 0 ? strerror(errno) : strerror(ENOSPC);
  snprintf(sWarning, sizeof sWarning, "Could not write: %s!", reason);
  if (!bQuietRepeats) {
    Warning();
  } else if (iWriteFailures++ == 0) {
    Warning();
  } else {
    ConsoleWarn("%s", sWarning);
  }
  return -1;
}

void Byte(int fd, uint32_t value) { WriteByte(fd, static_cast<int>(value & 0xFF)); }
void Word(int fd, uint32_t value) { WriteWord(fd, static_cast<int>(value & 0xFFFF)); }

void WriteFields(int fd) {
  Byte(fd, ulWidth);
  Byte(fd, ulHeight);
  for (uint32_t row = 1; row <= ulHeight; row++) {
    for (uint32_t column = 1; column <= ulWidth; column++) Byte(fd, ulBack[row][column]);
  }

  Word(fd, ulNrUnknown);
  for (uint32_t i = 1; i <= ulNrUnknown; i++) {
    Byte(fd, ulUnknownA[i]);
    Byte(fd, ulUnknownB[i]);
    Byte(fd, ulUnknownC[i]);
    Byte(fd, ulUnknownD[i]);
  }
  Word(fd, 0);

  Word(fd, ulFrontTypes);
  for (uint32_t i = 1; i <= ulFrontTypes; i++) {
    Byte(fd, ulFrontTypeA[i]);
    Byte(fd, ulFrontTypeB[i]);
    Byte(fd, ulFrontTypeNr[i]);
  }

  Word(fd, ulNrFront);
  for (uint32_t i = 1; i <= ulNrFront; i++) {
    Word(fd, ulFrontX[i]);
    Word(fd, ulFrontY[i]);
    Byte(fd, ulFrontType[i]);
    Byte(fd, ulFrontA[i]);
    Byte(fd, ulFrontB[i]);
  }

  for (uint32_t value : {ulPrinceX, ulPrinceY, ulExitTriggerX, ulExitTriggerY, ulSaveTriggerX,
                         ulSaveTriggerY, ulEntranceImageX, ulEntranceImageY, ulExitImageX,
                         ulExitImageY}) {
    Word(fd, value);
  }

  Word(fd, ulNrChompers);
  for (uint32_t i = 1; i <= ulNrChompers; i++) {
    Word(fd, ulChomperX[i]);
    Word(fd, ulChomperY[i]);
    Byte(fd, ulChomperA[i]);
  }

  Word(fd, ulNrSpikes);
  for (uint32_t i = 1; i <= ulNrSpikes; i++) {
    Word(fd, ulSpikeX[i]);
    Word(fd, ulSpikeY[i]);
    Byte(fd, ulSpikeRight[i]);
  }

  Word(fd, ulNrGates);
  for (uint32_t i = 1; i <= ulNrGates; i++) {
    Word(fd, ulGateX[i]);
    Word(fd, ulGateY[i]);
    Word(fd, ulGateTimeOpen[i]);
  }

  Word(fd, ulNrRaise);
  for (uint32_t i = 1; i <= ulNrRaise; i++) {
    Word(fd, ulRaiseGate[i]);
    Word(fd, ulRaiseX[i]);
    Word(fd, ulRaiseY[i]);
  }

  Word(fd, ulNrGuards);
  for (uint32_t i = 1; i <= ulNrGuards; i++) {
    Word(fd, ulGuardX[i]);
    Word(fd, ulGuardY[i]);
    for (uint32_t value : {ulGuardDir[i], ulGuardHP[i], ulGuardA[i], ulGuardB[i], ulGuardC[i],
                           ulGuardD[i], ulGuardE[i], ulGuardF[i]}) {
      Byte(fd, value);
    }
  }

  Word(fd, ulNrPotions);
  for (uint32_t i = 1; i <= ulNrPotions; i++) {
    Byte(fd, ulPotionType[i]);
    Word(fd, ulPotionX[i]);
    Word(fd, ulPotionY[i]);
  }

  Word(fd, ulNrLoose);
  for (uint32_t i = 1; i <= ulNrLoose; i++) {
    Word(fd, ulLooseX[i]);
    Word(fd, ulLooseY[i]);
    Byte(fd, ulLooseRight[i]);
  }
  Word(fd, 0);

  // Empty rows are left out: they would read back as lines of their own.
  ulNrText = 0;
  for (int row = 1; row <= kLevelLines; row++) {
    size_t length = strlen(arTextLine[row]);
    if (length > 0) ulNrText += static_cast<uint32_t>(length) + 1;
  }
  Word(fd, ulNrText);
  for (int row = 1; row <= kLevelLines; row++) {
    if (arTextLine[row][0] == '\0') continue;
    for (const char* c = arTextLine[row]; *c != '\0'; c++) WriteByte(fd, *c);
    WriteByte(fd, '\\');
  }
}

}  // namespace

int WriteByte(int fd, int value) {
  unsigned char byte = static_cast<unsigned char>(value & 0xFF);
  return WriteBytes(fd, &byte, 1);
}

int WriteWord(int fd, int value) {
  unsigned char bytes[2] = {static_cast<unsigned char>(value & 0xFF),
                            static_cast<unsigned char>((value >> 8) & 0xFF)};
  return WriteBytes(fd, bytes, 2);
}

// A failure after the fields went out (sync, close, rename): the save fails
// all the same, with one message box at most.
static void FailAfterFields(int error) {
  if (iWriteFailures++ > 0) return;
  snprintf(sWarning, sizeof sWarning, "Could not write: %s!", strerror(error));
  Warning();
}

int LevelWriteFile(const char* path) {
  char temporary[kMessageSize + 1];
  int fd = -1;
  if (snprintf(temporary, sizeof temporary, "%s.tmp", path) < static_cast<int>(sizeof temporary)) {
    fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  } else {
    errno = ENAMETOOLONG;
  }
  if (fd < 0) {
    snprintf(sWarning, sizeof sWarning, "Could not open \"%s\": %s!", path, strerror(errno));
    Warning();
    return -1;
  }

  iWriteFailures = 0;
  bQuietRepeats = true;
  WriteFields(fd);
  // The data must be on disk before the rename makes it the level file; an
  // old temporary file reused here may have had another mode.
  if (iWriteFailures == 0 && fchmod(fd, 0600) != 0) FailAfterFields(errno);
  if (iWriteFailures == 0 && fsync(fd) != 0) FailAfterFields(errno);
  if (close(fd) != 0) FailAfterFields(errno);
  if (iWriteFailures == 0 && rename(temporary, path) != 0) FailAfterFields(errno);
  int result = iWriteFailures == 0 ? 0 : -1;
  if (result != 0) unlink(temporary);
  iWriteFailures = 0;
  bQuietRepeats = false;
  return result;
}
