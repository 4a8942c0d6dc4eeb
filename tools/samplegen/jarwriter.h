// Writes a JAR (a zip archive) from a list of entries, in the given order.
// Used for the sample game package and for the test fixtures.
#pragma once

#include <string>
#include <vector>

struct JarEntry {
  std::string name;   // a name ending in "/" is a folder entry
  std::string bytes;  // content of a file entry
};

// Returns true when the whole archive was written.
bool WriteJar(const std::string& path, const std::vector<JarEntry>& entries);
