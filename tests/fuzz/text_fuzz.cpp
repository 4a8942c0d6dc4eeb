// Fuzz target of the level's text form.
//
// For any bytes as a text the reader must not crash or touch memory past a
// table; a text it refuses leaves the level as it was and names the file; a
// text it accepts gives a level whose own text reads back to the same level
// file, and is that text again.
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "fuzz_support.h"
#include "level/tables.h"
#include "level/text_form.h"
#include "level/writer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  static const LevelPointer level = NewLevel();
  const std::vector<unsigned char> before = LevelFileImage(*level);
  sError[0] = '\0';
  if (LevelFromText(text, "in.json", *level) != 0) {
    FUZZ_CHECK(strncmp(sError, "in.json: ", 9) == 0, "refused with \"%s\"", sError);
    FUZZ_CHECK(LevelFileImage(*level) == before, "a refused text changed the level");
    return 0;
  }
  const std::vector<unsigned char> file = LevelFileImage(*level);
  const std::string own = LevelText(*level);
  const LevelPointer again = NewLevel();
  FUZZ_CHECK(LevelFromText(own, "own.json", *again) == 0, "the level's own text was refused: %s", sError);
  FUZZ_CHECK(LevelFileImage(*again) == file, "the level's own text reads back to another level file");
  FUZZ_CHECK(LevelText(*again) == own, "the level's own text is not written again the same");
  return 0;
}
