// Child processes for the tests of the paths that end the program.
#include "support/package_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/app.h"
#include "start/start.h"

// Runs test code in a forked child and turns its output and its end into a ChildRun. RunInChild
// points the child's standard output at a pipe, which the parent drains before it waits;
// RunProgram hands it a call of SDL_main, while RunCommand goes through popen instead. Both ways
// map a signal to 128 plus its number.
ChildRun RunInChild(const std::function<void()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) abort();
  // Text still buffered here would be copied by fork and printed a second time by the child.
  fflush(stdout);
  fflush(stderr);
  pid_t child = fork();
  if (child < 0) abort();
  if (child == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[1]);
    body();
    fflush(stdout);
    // _exit skips the exit handlers and static destructors inherited from the test program.
    _exit(kChildReturned);
  }
  // While the parent held this end open, read would never report the end of the output.
  close(pipeEnds[1]);
  ChildRun run{-1, ""};
  char buffer[4096];
  ssize_t count;
  while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    run.output.append(buffer, static_cast<size_t>(count));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

ChildRun RunProgram(std::initializer_list<const char*> args) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(kProgramName));
  for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
  argv.push_back(nullptr);
  return RunInChild([&] { SDL_main(static_cast<int>(argv.size()) - 1, argv.data()); });
}

ChildRun RunCommand(const std::string& command) {
  fflush(stdout);
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  ChildRun run{-1, ""};
  char buffer[4096];
  size_t count;
  while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, count);
  const int status = pclose(pipe);
  if (status != -1) run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}
