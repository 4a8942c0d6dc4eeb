// The game package's state: the JAR's path, the one archive handle, the
// entries that did not unpack and what the user said about the original copy.
#include "package/package.h"

char sPathFile[kMessageSize + 1];
int iJAR = 0;
zip_t* zip = nullptr;
std::set<std::string> sUnpackFailed;
int iWithoutOriginal = 0;
bool (*AskChangeWithoutOriginal)(const char* reason) = nullptr;
