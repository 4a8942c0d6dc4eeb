// The sample game package: manifest, game class, icon, the seven levels and a
// resource folder, written as a JAR with the same bytes on every run.
#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "jarwriter.h"
#include "level/writer.h"
#include "package/package.h"
#include "sample.h"
#include "session/open_levels.h"
#include "support_files.h"

namespace {

// Builds the bytes of each package entry in memory and hands the ordered list to WriteJar. Levels
// pass through the shared ShownLevel tables: they are filled, written to a scratch file and read
// back, so building a package replaces the level held there. An icon or level that fails comes
// back as an empty string, which empties the entry list and makes the writers return false without
// calling WriteJar.
constexpr int kIconSize = 16;

// A small turban: a gold dome with a red jewel on a blue night sky.
Uint32 IconPixel(const SDL_PixelFormat* format, int x, int y) {
  // Coordinates are doubled so that the dome's centre can lie between pixels, at (7.5, 9.5), with
  // a radius of 6 pixels, 12 when doubled. Pixel (7, 7) gives dx -1 and dy -5, and 26 is within
  // 144.
  int dx = 2 * x - (kIconSize - 1);
  int dy = 2 * y - (kIconSize + 3);
  if (dx * dx + dy * dy <= 12 * 12 && y <= 11) {
    if ((x - 7) * (x - 7) + (y - 7) * (y - 7) <= 2) return SDL_MapRGBA(format, 200, 20, 30, 255);
    return SDL_MapRGBA(format, 230, 180, 40, 255);
  }
  if (y > 11) return SDL_MapRGBA(format, 120, 80, 40, 255);
  return SDL_MapRGBA(format, 20, 30, 90, 255);
}

std::vector<JarEntry> Entries(bool withStartLevel) {
  std::vector<JarEntry> entries;
  entries.push_back({"META-INF/", ""});
  entries.push_back({"META-INF/MANIFEST.MF", SampleManifest()});
  entries.push_back({"popicon.png", SampleIcon()});
  entries.push_back({"F.class", SampleClassFile()});
  for (int level = withStartLevel ? 0 : 1; level < kSampleLevels; level++) {
    std::string bytes = SampleLevelBytes(level);
    if (bytes.empty()) return {};
    entries.push_back({std::to_string(level) + ".lvl", bytes});
  }
  entries.push_back({"res/", ""});
  entries.push_back({"res/readme.txt", "Resources of the sample game package.\n"});
  // Index 2 is the icon, so entries added before it would shift this check.
  if (entries[2].bytes.empty()) return {};
  return entries;
}

}  // namespace

std::string SampleManifest() {
  std::string text;
  for (const char* line : sMeta) text += std::string(line) + "\n";
  return text;
}

// The class file's magic number and version (minor 3, major 45), as the
// phones' virtual machines read them, then made-up bytes.
std::string SampleClassFile() {
  std::string bytes(kSampleClassSize, '\0');
  const unsigned char head[] = {0xCA, 0xFE, 0xBA, 0xBE, 0x00, 0x03, 0x00, 0x2D};
  constexpr int kHead = static_cast<int>(sizeof head);
  for (int i = 0; i < kSampleClassSize; i++) {
    // The product alone repeats every 256 bytes; the shifted term makes the runs differ: byte 8 is
    // 40, byte 264 is 42.
    unsigned value = i < kHead ? head[i] : (static_cast<unsigned>(i) * 37u + (i >> 7)) & 0xFFu;
    bytes[i] = static_cast<char>(value);
  }
  // These settings go in after the fill, which would otherwise overwrite them.
  bytes[kMenuSelectionOffset] = static_cast<char>(kSampleMenuSelection);
  bytes[kFontEmphasisOffset] = static_cast<char>(kSampleFontEmphasis);
  bytes[kTextLinesOffset] = static_cast<char>(kSampleTextLines);
  return bytes;
}

std::string SampleIcon() {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return "";
  for (int y = 0; y < kIconSize; y++) {
    // Rows are stepped by pitch, in bytes, because a surface row may be padded.
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kIconSize; x++) row[x] = IconPixel(surface->format, x, y);
  }
  std::string png;
  ScratchFile file("popicon.png");
  if (file.ok() && IMG_SavePNG(surface, file.path().c_str()) == 0) png = ReadWholeFile(file.path());
  SDL_FreeSurface(surface);
  return png;
}

std::string LevelFileBytes() {
  ScratchFile file("level.lvl");
  if (!file.ok() || LevelWriteFile(ShownLevel(), file.path().c_str()) != 0) return "";
  // The result is read before the scratch file's destructor removes the folder.
  return ReadWholeFile(file.path());
}

std::string SampleLevelBytes(int level) {
  FillSampleLevel(level);
  return LevelFileBytes();
}

bool WriteSampleJar(const std::string& path) {
  std::vector<JarEntry> entries = Entries(true);
  return !entries.empty() && WriteJar(path, entries);
}

bool WriteSampleJarWithoutStartLevel(const std::string& path) {
  std::vector<JarEntry> entries = Entries(false);
  return !entries.empty() && WriteJar(path, entries);
}
