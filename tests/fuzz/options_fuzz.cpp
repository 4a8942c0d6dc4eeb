// Fuzz target of the game options reader.
//
// Any bytes as uncomp/F.class: a file too short to hold the three option
// bytes is refused and leaves the values alone; any other gives the three
// bytes at their offsets, each as a signed byte; the file is never changed.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "editors/editors.h"
#include "fuzz_support.h"

namespace {

constexpr size_t kNeeded = 23291;  // one past the last option byte
constexpr int kUntouched = 1000;   // no signed byte has this value

struct Option {
  int* value;
  size_t offset;
};
const Option kOptions[] = {
    {&iEXEMenuInitialSelection, 20182},
    {&iEXECutscenesFontEmphasis, 23290},
    {&iEXECutscenesTextLines, 23270},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FreshWorkDir work;
  if (mkdir("uncomp", 0700) != 0 || !WriteBytes("uncomp/F.class", data, size)) {
    FuzzFailure("cannot write uncomp/F.class");
  }
  for (const Option& option : kOptions) *option.value = kUntouched;

  int result = EXELoad();
  if (size < kNeeded) {
    FUZZ_CHECK(result == -1, "a class file of %zu bytes was read", size);
    for (const Option& option : kOptions) {
      FUZZ_CHECK(*option.value == kUntouched, "a refused class file set an option to %d",
                 *option.value);
    }
  } else {
    FUZZ_CHECK(result == 0, "a class file of %zu bytes was refused", size);
    for (const Option& option : kOptions) {
      int expected = static_cast<int8_t>(data[option.offset]);
      FUZZ_CHECK(*option.value == expected, "the option at %zu is %d, the file holds %d",
                 option.offset, *option.value, expected);
    }
  }
  std::string after;
  FUZZ_CHECK(ReadBytes("uncomp/F.class", &after) &&
                 after == std::string(reinterpret_cast<const char*>(data), size),
             "reading the options changed the class file");
  return 0;
}
