// The game package's state: the JAR's path and the one archive handle.
#include "package/package.h"

char sPathFile[kMessageSize + 1];
int iJAR = 0;
zip_t* zip = nullptr;
