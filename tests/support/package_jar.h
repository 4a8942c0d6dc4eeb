// Reading JARs back in the tests of the game package, the manifest they
// expect, and the order in which the system lists a folder (the order the
// editor walks it in), and bytes that do not compress.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The manifest the editor writes in place of the game's own, byte by byte.
inline constexpr char kFixedManifest[] =
    "Manifest-Version: 1.0\n"
    "MicroEdition-Configuration: CLDC-1.0\n"
    "MicroEdition-Profile: MIDP-2.0\n"
    "MIDlet-Name: Prince of Persia: Harem Adventures\n"
    "MIDlet-1: Prince of Persia: Harem Adventures, popicon.png, PrinceOfPersia\n"
    "MIDlet-Icon: popicon.png\n"
    "MIDlet-Version: 1.0.9\n"
    "MIDlet-Vendor: Gameloft\n"
    "Nokia-MIDlet-Category: Game\n";

// Bytes that no compression shrinks (the same for a size every time), so
// that they really fill a disk or make a JAR as large as they are.
std::string Noise(size_t size);
// Entry names in index order; empty when the archive cannot be opened.
std::vector<std::string> JarNames(const std::string& path);
// The content of one entry; "<missing>" when it cannot be read.
std::string JarContent(const std::string& path, const std::string& name);
// The names of a folder in listing order, without "." and "..".
std::vector<std::string> ListingOrder(const std::string& folder);
