// Writes the sample game package: kelvora_samplegen <path of the JAR>.
#include <cstdio>

#include "sample.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fprintf(stderr, "Usage: %s <path of the JAR>\n", argv[0]);
    return 2;
  }
  if (!WriteSampleJar(argv[1])) {
    fprintf(stderr, "Could not write the sample game package to %s.\n", argv[1]);
    return 1;
  }
  return 0;
}
