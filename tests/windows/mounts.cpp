// The failing media of the tests on Windows, where there are no mounts: none
// is ever made (ok() is false), and the cases that need one are left out of
// the run under Wine (tests/windows_unit_test.sh).
#include <cerrno>
#include <cstring>

#include "support/mounts.h"

bool RunningAsRoot() { return false; }

std::string ReadOnlyReason() { return strerror(EACCES); }

ScopedMount::ScopedMount(const std::string& path, int) : path_(path) {}
ScopedMount::~ScopedMount() = default;
bool ScopedMount::MakeReadOnly() { return false; }

ReadOnlyFolder::ReadOnlyFolder(const std::string& path) : path_(path) {}
ReadOnlyFolder::~ReadOnlyFolder() = default;
