// Fuzz target of the unpacker.
//
// Any bytes as the game's JAR, unpacked in a fresh scratch folder: nothing
// may appear outside uncomp/, every file in uncomp/ must be named by an entry
// and hold that entry's bytes as the archive library reads them, and an entry
// that did not arrive whole must have been reported on the console. An
// archive that states more than 64 MB in all, or an entry above 1 MB that
// grows more than 300 times, is refused with nothing written.
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/app.h"
#include "fuzz_support.h"
#include "package/package.h"

namespace fs = std::filesystem;

namespace {

// What one name of the archive should become under uncomp/.
struct Target {
  bool whole = false;  // the last file entry of the name read without error
  std::string bytes;
};

struct Expected {
  bool opens = false;
  bool bounded = true;  // within what a game may unpack to, and nothing encrypted
  bool mustReport = false;  // some entry cannot arrive as it is
  std::map<std::string, Target> files;
  std::set<std::string> folderEntries;
  std::set<std::string> folders;  // every folder an entry may make
};

// The path an entry name stands for below uncomp/ ("a//./b" is "a/b"), or
// empty when it leaves uncomp/ or names nothing.
std::string Inside(const std::string& name) {
  if (name.empty() || name[0] == '/') return "";
  std::string path;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    if (part == "..") return "";
    if (!part.empty() && part != ".") path += (path.empty() ? "" : "/") + part;
    start = end + 1;
  }
  return path;
}

bool ReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size, std::string* bytes) {
  zip_file_t* entry = zip_fopen_index(archive, index, 0);
  if (entry == nullptr) return false;
  char buffer[4096];
  zip_int64_t count;
  while ((count = zip_fread(entry, buffer, sizeof buffer)) > 0) {
    bytes->append(buffer, static_cast<size_t>(count));
  }
  zip_fclose(entry);
  return count == 0 && bytes->size() == size;
}

Expected Expect(const std::string& path) {
  Expected expected;
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), 0, &error);
  if (archive == nullptr) return expected;
  expected.opens = true;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  unsigned long long total = 0;
  for (zip_int64_t index = 0; index < count && expected.bounded; index++) {
    zip_stat_t stat;
    constexpr zip_uint64_t kSizes = ZIP_STAT_NAME | ZIP_STAT_SIZE;
    if (zip_stat_index(archive, index, 0, &stat) == -1 || (stat.valid & kSizes) != kSizes) continue;
    const bool grows = (stat.valid & ZIP_STAT_COMP_SIZE) != 0 && stat.size > 1024 * 1024 &&
                       stat.size / 300 > stat.comp_size;
    const bool encrypted =
        (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE;
    expected.bounded = !grows && !encrypted && stat.size <= 64ull * 1024 * 1024 - total;
    total += stat.size;
  }
  if (!expected.bounded) {
    zip_discard(archive);
    return expected;
  }
  const size_t bound = kMessageSize - strlen(kWorkFolder) - strlen(kDirSep);
  for (zip_int64_t index = 0; index < count; index++) {
    zip_stat_t stat;
    constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE;
    if (zip_stat_index(archive, index, 0, &stat) == -1 || (stat.valid & kNeeded) != kNeeded) {
      continue;  // skipped without a message
    }
    std::string name = stat.name;
    std::string inside = Inside(name);
    if (inside.empty() || name.size() > bound) {
      expected.mustReport = true;
      continue;
    }
    // The folders come from the name as it stands: "a/./b/." makes a/ and
    // a/b/ before its file is refused as a folder.
    for (size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1)) {
      std::string folder = Inside(name.substr(0, slash));
      if (!folder.empty()) expected.folders.insert(folder);
    }
    if (name.back() == '/') {
      expected.folders.insert(inside);
      expected.folderEntries.insert(inside);
      continue;
    }
    // "a/." names a folder: no file can be made there.
    if (name.size() >= 2 && name.compare(name.size() - 2, 2, "/.") == 0) {
      expected.mustReport = true;
      continue;
    }
    Target& target = expected.files[inside];
    target.bytes.clear();
    target.whole = ReadEntry(archive, static_cast<zip_uint64_t>(index), stat.size, &target.bytes);
  }
  zip_discard(archive);
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string jar = ScratchDir() + "/input.jar";
  if (!WriteBytes(jar, data, size)) FuzzFailure("cannot write input.jar");
  FreshWorkDir scratch;
  const std::string& work = scratch.path;
  Expected expected = Expect(jar);

  BeginConsoleCapture();
  sError[0] = '\0';
  int result = DecompressJar(jar.c_str());
  std::string console = EndConsoleCapture();
  bool reported = !console.empty();

  FUZZ_CHECK((result == 0) == (expected.opens && expected.bounded),
             "the archive %s, the archive library %s%s", result == 0 ? "was unpacked" : "was refused",
             expected.opens ? "opens it" : "refuses it",
             expected.bounded ? "" : ", and it unpacks beyond the bound");
  FUZZ_CHECK(expected.bounded || !fs::exists(fs::path(work) / kWorkFolder),
             "an archive beyond the bound wrote into %s", kWorkFolder);
  if (result != 0) FUZZ_CHECK(sError[0] != '\0', "a refused archive without a message");

  for (const std::string& name : FolderNames(ScratchDir())) {
    FUZZ_CHECK(name == "run" || name == "input.jar" || name == "console.txt",
               "\"%s\" appeared beside the working folder", name.c_str());
  }
  std::string jarAfter;
  FUZZ_CHECK(ReadBytes(jar, &jarAfter) &&
                 jarAfter == std::string(reinterpret_cast<const char*>(data), size),
             "the archive itself changed");
  for (const std::string& name : FolderNames(work)) {
    FUZZ_CHECK(name == kWorkFolder, "\"%s\" appeared outside %s", name.c_str(), kWorkFolder);
  }
  if (result != 0) return 0;

  // Everything on disk must come from an entry.
  std::set<std::string> filesOnDisk, foldersOnDisk;
  const fs::path uncomp = fs::path(work) / kWorkFolder;
  std::error_code error;
  for (fs::recursive_directory_iterator it(uncomp, error), end; it != end && !error;
       it.increment(error)) {
    std::string relative = it->path().lexically_relative(uncomp).string();
    fs::file_status status = it->symlink_status();
    if (fs::is_directory(status)) {
      FUZZ_CHECK(expected.folders.count(relative) == 1, "folder \"%s\" is named by no entry",
                 relative.c_str());
      foldersOnDisk.insert(relative);
      continue;
    }
    FUZZ_CHECK(fs::is_regular_file(status), "\"%s\" is neither file nor folder",
               relative.c_str());
    auto target = expected.files.find(relative);
    FUZZ_CHECK(target != expected.files.end(), "file \"%s\" is named by no file entry",
               relative.c_str());
    std::string bytes;
    FUZZ_CHECK(ReadBytes(it->path().string(), &bytes), "cannot read \"%s\"", relative.c_str());
    if (target->second.whole) {
      FUZZ_CHECK(bytes == target->second.bytes,
                 "\"%s\" holds %zu bytes that differ from the entry's %zu", relative.c_str(),
                 bytes.size(), target->second.bytes.size());
    } else {
      FUZZ_CHECK(reported, "\"%s\" did not arrive whole and nothing was reported",
                 relative.c_str());
    }
    filesOnDisk.insert(relative);
  }
  FUZZ_CHECK(!error, "cannot walk %s: %s", kWorkFolder, error.message().c_str());

  // And every entry that cannot have arrived must have been reported.
  if (expected.mustReport) FUZZ_CHECK(reported, "a skipped entry was not reported");
  for (const auto& [name, target] : expected.files) {
    if (filesOnDisk.count(name) == 0) {
      FUZZ_CHECK(reported, "file entry \"%s\" was lost without a report", name.c_str());
    }
  }
  for (const std::string& name : expected.folderEntries) {
    if (foldersOnDisk.count(name) == 0) {
      FUZZ_CHECK(reported, "folder entry \"%s\" was lost without a report", name.c_str());
    }
  }
  return 0;
}
