// Reading JARs back in the tests of the game package, and the order in which
// the system lists a folder (the order the editor walks it in).
#pragma once

#include <string>
#include <vector>

// Entry names in index order; empty when the archive cannot be opened.
std::vector<std::string> JarNames(const std::string& path);
// The content of one entry; "<missing>" when it cannot be read.
std::string JarContent(const std::string& path, const std::string& name);
// The names of a folder in listing order, without "." and "..".
std::vector<std::string> ListingOrder(const std::string& folder);
