// A virtual X server of the test's own, on a display it picks itself.
#include "support/xserver.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

bool XvfbInstalled() { return system("command -v Xvfb > /dev/null") == 0; }

std::string StartXServer(pid_t* server) {
  *server = -1;
  int report[2];
  if (pipe(report) != 0) return "";
  fflush(stdout);
  fflush(stderr);
  const pid_t child = fork();
  if (child < 0) return "";
  if (child == 0) {
    close(report[0]);
    if (freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
    const std::string fd = std::to_string(report[1]);
    // Only the abstract socket: a socket file left in the X11 socket folder
    // by another server (another user's, or one that was killed) would
    // otherwise take the display number this server reports. No reset when
    // the last client leaves: a client connecting during one may be refused.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-nolisten", "unix",
           "-noreset", "-screen", "0", "1600x1400x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(report[1]);
  // The server writes the number and the newline with two writes, and a
  // pipe closed between them ends it: read up to the newline.
  std::string display = ":";
  char c = 0;
  while (read(report[0], &c, 1) == 1 && c != '\n') display += c;
  close(report[0]);
  if (c != '\n' || display.size() < 2) {
    StopXServer(child);
    return "";
  }
  *server = child;
  return display;
}

void StopXServer(pid_t server) {
  if (server <= 0) return;
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}
