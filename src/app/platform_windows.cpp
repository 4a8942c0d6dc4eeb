// The platform functions on Windows (app/platform.h). Paths arrive as UTF-8
// and go to the wide-character functions, since the narrow ones read them in
// the ANSI code page (UTF-8 too only where the program's manifest is heeded:
// Windows 10 1903 and later). Files open in binary mode, never inherited;
// renames replace and reach the disk before they return; there are no links,
// so the caller copies; a program is started with CreateProcessW. A file that
// another program holds open has an errno and a text of its own.
#define _CRT_RAND_S  // rand_s, for the names of temporary folders
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/platform.h"

const char kPathSeparators[] = "/\\";
const char kSearchPathSeparator = ';';
const char kProgramSuffix[] = ".exe";

namespace {

std::wstring Wide(const char* text) {
  int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  if (size <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, &wide[0], size);
  wide.resize(static_cast<size_t>(size - 1));
  return wide;
}

// The errno of a file that another program holds open: one that the C
// runtime never sets, whose strerror text ("Unknown error") ErrorReason
// replaces.
constexpr int kInUse = ETXTBSY;
constexpr char kInUseText[] =
    "the file is open in another program; close it there and try again";

// errno for the Windows error of the last call that failed.
struct ErrorMapping {
  DWORD windows;
  int error;
};
constexpr ErrorMapping kErrors[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},      {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, kInUse}, {ERROR_LOCK_VIOLATION, kInUse},
    {ERROR_WRITE_PROTECT, EROFS},      {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},  {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM}, {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
};

int FailWithLastError() {
  const DWORD code = GetLastError();
  errno = EIO;
  for (const ErrorMapping& mapping : kErrors) {
    if (mapping.windows == code) errno = mapping.error;
  }
  return -1;
}

// Whether another program holds the file open without letting it be
// removed or replaced.
bool HeldOpen(const std::wstring& path) {
  HANDLE handle = CreateFileW(path.c_str(), DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  return handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION;
}

// The program's own folder, with a separator at its end.
std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return std::wstring();
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::string Narrow(const wchar_t* text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::string();
  std::string narrow(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &narrow[0], size, nullptr, nullptr);
  narrow.resize(static_cast<size_t>(size - 1));
  return narrow;
}

// Whether the folder holds a file with a JAR's name.
bool HoldsJar(const wchar_t* folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((std::wstring(folder) + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool jar = false;
  do {
    jar = !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
          IsJarName(Narrow(found.cFileName).c_str()) == 1;
  } while (!jar && FindNextFileW(search, &found));
  FindClose(search);
  return jar;
}

// Sends standard output to the file or console (bytes as written, as on
// POSIX). A program started without standard handles (by a double click) has
// a standard output stream without a descriptor; Windows' C runtime reopens
// it all the same, Wine's refuses, so then the file becomes descriptor 1 and
// the stream is given it.
bool SendOutputTo(const std::wstring& path) {
  if (_wfreopen(path.c_str(), L"wb", stdout) != nullptr) return true;
  const int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                        _S_IREAD | _S_IWRITE);
  if (fd == -1) return false;
  const bool sent = _dup2(fd, 1) == 0;
  if (sent) stdout->_file = 1;
  _close(fd);
  return sent;
}

// Whether the console lines go where someone may read them.
bool consoleSeen = true;

// Standard output as it came when it leads somewhere (a file or pipe it was
// redirected to), else the console of the program that started this one,
// else kelvora.log in folder, which nobody watches.
void StartConsole(const std::wstring& folder) {
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE &&
      GetFileType(output) != FILE_TYPE_UNKNOWN) {
    return;
  }
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    SetConsoleOutputCP(CP_UTF8);
    if (SendOutputTo(L"CONOUT$")) return;
  }
  consoleSeen = false;
  SendOutputTo(folder + L"kelvora.log");
}

// One argument of a command line as the C runtime of the child splits it:
// quoted, with backslashes doubled where a quote follows them.
void AppendArgument(std::wstring* line, const std::wstring& argument) {
  if (!line->empty()) line->push_back(L' ');
  line->push_back(L'"');
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      backslashes++;
      continue;
    }
    line->append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    line->push_back(c);
  }
  line->append(2 * backslashes, L'\\');
  line->push_back(L'"');
}

}  // namespace

// There is no launcher script on Windows, so the program picks its work
// folder as kelvora.sh does: its own, or while its jar/ holds no JAR the
// sample work folder beside it (sample/, shipped in the Windows zip).
bool StartPlatform() {
  std::wstring folder = ProgramFolder();
  if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
  StartConsole(folder);
  // The C runtime buffers whole blocks where line buffering is asked for.
  setvbuf(stdout, nullptr, _IONBF, 0);
  return !HoldsJar(L"jar") && HoldsJar(L"sample\\jar") && SetCurrentDirectoryW(L"sample");
}

bool ConsoleSeen() { return consoleSeen; }

const char* ErrorReason(int error) { return error == kInUse ? kInUseText : strerror(error); }

int CheckReadWrite(const char* path) {
  const std::wstring wide = Wide(path);
  if (_waccess(wide.c_str(), 06) != 0) return -1;
  // What a save does to the JAR: read it, and replace it (DELETE).
  HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return FailWithLastError();
  CloseHandle(handle);
  return 0;
}

void FindDataFiles() {}

int UserDataFolder(char* path, size_t size) {
  (void)path;
  (void)size;
  errno = ENOENT;
  return -1;
}

int ChangeFolder(const char* path) {
  return SetCurrentDirectoryW(Wide(path).c_str()) ? 0 : FailWithLastError();
}

int OpenBytes(const char* path, int flags, int mode) {
  (void)mode;
  const int fd = _wopen(Wide(path).c_str(), flags | O_BINARY | O_NOINHERIT, _S_IREAD | _S_IWRITE);
  // The C runtime calls a sharing violation EACCES; the Windows error it
  // leaves tells it apart.
  if (fd == -1 && errno == EACCES) FailWithLastError();
  return fd;
}

int SyncPath(const char* path) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return FailWithLastError();
  // A folder's entries are on the disk already: RenameOver returns only
  // once the rename is (MOVEFILE_WRITE_THROUGH).
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  // Flushing needs write access.
  HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return FailWithLastError();
  const BOOL flushed = FlushFileBuffers(handle);
  const int result = flushed ? 0 : FailWithLastError();
  CloseHandle(handle);
  return result;
}

int RenameOver(const char* from, const char* to) {
  if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return 0;
  }
  // A target that another program holds open is refused as access denied.
  if (GetLastError() == ERROR_ACCESS_DENIED && HeldOpen(Wide(to))) {
    errno = kInUse;
    return -1;
  }
  return FailWithLastError();
}

int LinkFile(const char* from, const char* to) {
  (void)from;
  if (GetFileAttributesW(Wide(to).c_str()) != INVALID_FILE_ATTRIBUTES) {
    errno = EEXIST;
  } else {
    errno = EPERM;
  }
  return -1;
}

int SetFileMode(int fd, int mode) {
  (void)fd;
  (void)mode;
  return 0;
}

int MakeFolder(const char* path) { return _wmkdir(Wide(path).c_str()); }

int MakeTemporaryFolder(const char* prefix, char* path, size_t size) {
  wchar_t folder[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return FailWithLastError();
  const std::string base = Narrow(folder) + prefix;
  // Tried until a name is free: _wmkdir makes only a folder that is new.
  for (int tries = 0; tries < 100; tries++) {
    unsigned int random = 0;
    if (rand_s(&random) != 0) break;
    if (snprintf(path, size, "%s%08x", base.c_str(), random) >= static_cast<int>(size)) {
      errno = ENAMETOOLONG;
      return -1;
    }
    if (MakeFolder(path) == 0) return 0;
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

PathKind KindOf(const char* path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::kMissing;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return PathKind::kOther;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::kFolder;
  return PathKind::kFile;
}

int RunAndWait(const char* const arguments[]) {
  std::wstring line;
  for (int i = 0; arguments[i] != nullptr; i++) AppendArgument(&line, Wide(arguments[i]));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // No handle is inherited, so the child's output goes nowhere.
  if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                      nullptr, &startup, &process)) {
    return FailWithLastError();
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}

int SetVariable(const char* name, const char* value) {
  // An empty value removes the variable.
  return _putenv_s(name, value != nullptr ? value : "") == 0 ? 0 : -1;
}

bool IsRunnable(const char* path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
