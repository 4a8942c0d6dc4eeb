// Console lines. Every line starts with one of four prefixes; "[  OK  ]" and
// "[ INFO ]" lines appear only with --debug. Standard output is line-buffered
// (set at start-up), so a log piped to a file is complete even if the program
// is killed.
#include <cstdarg>
#include <cstdio>

#include "app/app.h"

static void ConsoleLine(const char* prefix, const char* format, va_list args) {
  fputs(prefix, stdout);
  vprintf(format, args);
  fputc('\n', stdout);
  fflush(stdout);
}

void ConsoleOK(const char* format, ...) {
  if (iDebug != 1) return;
  va_list args;
  va_start(args, format);
  ConsoleLine("[  OK  ] ", format, args);
  va_end(args);
}

void ConsoleInfo(const char* format, ...) {
  if (iDebug != 1) return;
  va_list args;
  va_start(args, format);
  ConsoleLine("[ INFO ] ", format, args);
  va_end(args);
}

void ConsoleWarn(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ConsoleLine("[ WARN ] ", format, args);
  va_end(args);
}

void ConsoleFailed(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ConsoleLine("[FAILED] ", format, args);
  va_end(args);
}
