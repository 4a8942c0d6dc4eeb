// Starting a child program and waiting for it, the one platform-specific
// piece of the play-test. The arguments go to the program as they are, never
// through a shell, so no character of a file name can change what runs. The
// child gets standard input, output and error only: every other descriptor
// the editor holds (font and picture files, pipes of the libraries) is
// closed in it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include "dialogs/dialogs.h"

extern char** environ;

int RunAndWait(const char* const arguments[]) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  int result = -1;
  pid_t child = 0;
  if (posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0 &&
      posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
      posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments),
                   environ) == 0) {
    int status = 0;
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    result = 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}
