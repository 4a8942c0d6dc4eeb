// The text form of a level as a file: written durably, read whole, its
// refusals named by the file.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app.h"
#include "level/tables.h"
#include "level/text_form.h"
#include "package/package.h"

int WriteLevelText(const Level& level, const char* path) {
  const std::string text = LevelText(level);
  const int error = WriteDurably(path, text.data(), text.size());
  if (error == 0) return 0;
  snprintf(sError, sizeof sError, "Could not write \"%s\": %s!", path, strerror(error));
  return -1;
}

int ReadLevelText(const char* path, Level& level) {
  std::string text;
  if (!ReadWholeFile(path, &text)) return -1;
  return LevelFromText(text, path, level);
}
