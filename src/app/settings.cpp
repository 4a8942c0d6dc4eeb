// The command-line settings and the report buffers.
#include "app/app.h"

// Holds the command line's choices and the message texts as plain globals that other code reads
// directly.
int iDebug = 0;
int iStartLevel = 0;
int iLevelOutOfRange = 0;
int iScale = 1;
int iFullscreen = 0;
int iNoAudio = 0;
int iNoAnim = 0;
int iNoController = 0;
// At 1, FatalStatus gives exit status 2 for a fatal error; at any other value it gives 1.
int iCheckOnly = 0;
char sExportPath[kMessageSize + 1] = "";
char sImportPath[kMessageSize + 1] = "";

char sError[kMessageSize + 1];
char sWarning[kMessageSize + 1];
