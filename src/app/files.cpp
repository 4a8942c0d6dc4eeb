// The folder helpers: making a folder when it is missing, and telling a
// JAR by its name.
#include <cctype>
#include <cstring>

#include "app/app.h"
#include "app/platform.h"

int IsJarName(const char* name) {
  const char* dot = strrchr(name, '.');
  if (dot == nullptr) return 0;
  constexpr char kExtension[] = "JAR";
  for (int i = 0; i < 3; i++) {
    // The terminator never matches, so a short extension stops the loop here.
    if (toupper(static_cast<unsigned char>(dot[1 + i])) != kExtension[i]) return 0;
  }
  return 1;
}

// An existing path, folder or not, is left as it is: a later open inside it
// reports the real problem.
int CreateDir(const char* path) {
  if (KindOf(path) != PathKind::kMissing) return 0;
  return MakeFolder(path);
}
