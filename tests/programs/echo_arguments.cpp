// A child program for the tests of RunAndWait: writes the arguments it was
// given, each followed by a line feed, to the file "arguments" in its
// working folder, so a test can see that each arrived whole.
#include <cstdio>

int main(int argc, char* argv[]) {
  FILE* out = fopen("arguments", "wb");
  if (out == nullptr) return 1;
  for (int i = 1; i < argc; i++) fprintf(out, "%s\n", argv[i]);
  return fclose(out) == 0 ? 0 : 1;
}
