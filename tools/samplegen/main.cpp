// Writes the sample game package: kelvora_samplegen <path of the JAR>.
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fprintf(stderr, "Usage: %s <path of the JAR>\n", argv[0]);
    return 2;
  }
  fprintf(stderr, "The sample game package is not written yet.\n");
  return 1;
}
