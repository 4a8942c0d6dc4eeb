// Runs a piece of the program in a child process and collects what it
// printed and how it ended: for the paths that end the program (usage,
// version, ErrorAndExit) and for the start-up chain as a whole.
#pragma once

#include <functional>
#include <string>

struct ChildRun {
  int status;          // exit status; kChildReturned when the body returned
  std::string output;  // everything the child wrote to standard output
};

constexpr int kChildReturned = 200;
// A child killed by a signal reports 128 + the signal's number.
ChildRun RunInChild(const std::function<void()>& body);

// Runs SDL_main with the given arguments (the program name is added) in a
// child process.
ChildRun RunProgram(std::initializer_list<const char*> args);

// Runs a shell command (through popen) and collects its standard output;
// the status is as for RunInChild, -1 when the shell could not be started.
ChildRun RunCommand(const std::string& command);
