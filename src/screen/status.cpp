// The status line: a short message of what an action did, shown in the main
// screen's bottom bar for a while on the loop clock, then gone.
#include <cstdarg>
#include <cstdio>

#include "media/media.h"
#include "screen/screen.h"

namespace {

char sStatusLine[kStatusLineSize];
Uint32 statusSince = 0;
bool bStatusShown = false;

bool StatusCurrent() { return loopClock.ticks() - statusSince < kStatusMs; }

}  // namespace

void ShowStatus(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(sStatusLine, sizeof sStatusLine, format, arguments);
  va_end(arguments);
  statusSince = loopClock.ticks();
  bStatusShown = true;
}

const char* StatusText() { return bStatusShown && StatusCurrent() ? sStatusLine : nullptr; }

bool StatusExpired() {
  if (!bStatusShown || StatusCurrent()) return false;
  bStatusShown = false;
  return true;
}
