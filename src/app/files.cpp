// Making a folder when it is missing. An existing path, folder or not, is
// left as it is: a later open inside it reports the real problem.
#include <sys/stat.h>

#include "app/app.h"

int CreateDir(const char* path) {
  struct stat status;
  int result = stat(path, &status);
  if (result == -1) result = mkdir(path, 0777);
  return result;
}
