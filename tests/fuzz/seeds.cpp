// Writes the seed corpora of the fuzz targets, made from the sample game
// package, into <folder>/level, <folder>/unpack, <folder>/options and
// <folder>/text:
//   kelvora_fuzz_seeds <folder>
// Besides the sample files it writes the awkward cases the targets should
// start from: short and empty files, counts just past a table, archives with
// names that leave uncomp/, clashing names, missing folder entries.
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "level/tables.h"
#include "level/text_form.h"
#include "sample.h"
#include "session/open_levels.h"

namespace fs = std::filesystem;

namespace {

bool Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

std::string Word(unsigned value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8 & 0xFF)};
}

// A level with an empty grid and empty lists up to the list at position
// `list` (0 = unknown records ... 10 = text), whose count is `count`.
std::string CountAt(int list, unsigned count) {
  std::string bytes(2, '\0');
  for (int i = 0; i < list; i++) {
    bytes += Word(0);
    if (i == 0 || i == 9) bytes += Word(0);   // the ignored words
    if (i == 2) bytes += std::string(20, '\0');  // the single positions
  }
  return bytes + Word(count);
}

std::string TextLevel(const std::string& text) { return CountAt(10, text.size()) + text; }

struct Entry {
  std::string name;
  std::string bytes;
  bool folder = false;
  bool stored = false;
};

bool WriteArchive(const fs::path& path, const std::vector<Entry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  bool ok = true;
  for (const Entry& entry : entries) {
    if (entry.folder) {
      ok = ok && zip_dir_add(archive, entry.name.c_str(), 0) >= 0;
      continue;
    }
    zip_source_t* source =
        zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    zip_int64_t index = source != nullptr
                            ? zip_file_add(archive, entry.name.c_str(), source, 0)
                            : -1;
    if (index < 0) {
      zip_source_free(source);
      ok = false;
      continue;
    }
    if (entry.stored) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
  }
  // Buffers are read when the archive is written, so they must live until here.
  if (zip_close(archive) != 0) {
    zip_discard(archive);
    return false;
  }
  return ok;
}

bool LevelSeeds(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> seeds;
  for (int level = 0; level < kSampleLevels; level++) {
    seeds.emplace_back("sample_" + std::to_string(level) + ".lvl", SampleLevelBytes(level));
  }
  FillLevelToCapacity();
  seeds.emplace_back("capacity.lvl", LevelFileBytes());
  std::string sample = SampleLevelBytes(3);
  seeds.emplace_back("cut_short.lvl", sample.substr(0, sample.size() / 2));
  seeds.emplace_back("empty.lvl", "");
  seeds.emplace_back("two_zero_bytes.lvl", std::string(2, '\0'));
  seeds.emplace_back("unknown_past_table.lvl", CountAt(0, kSmallListSlots));
  seeds.emplace_back("fronts_past_table.lvl", CountAt(2, kListSlots));
  seeds.emplace_back("loose_past_table.lvl", CountAt(9, kListSlots));
  seeds.emplace_back("text_past_buffer.lvl", CountAt(10, kTextSlots));
  seeds.emplace_back("text_lines.lvl", TextLevel("abc\\de\\\\f"));
  seeds.emplace_back("text_thirteen_lines.lvl",
                     TextLevel("1\\2\\3\\4\\5\\6\\7\\8\\9\\10\\11\\12\\13\\14"));
  seeds.emplace_back("text_long_line.lvl",
                     TextLevel(std::string(30, 'x') + std::string("\0y\\", 3)));
  for (const auto& [name, bytes] : seeds) {
    if (!Write(folder / name, bytes)) return false;
  }
  return true;
}

// Texts of levels: the sample's, one with every list full, and a few that
// are refused or at a bound.
bool TextSeeds(const fs::path& folder) {
  std::vector<std::pair<std::string, std::string>> seeds;
  for (int level = 0; level < kSampleLevels; level++) {
    FillSampleLevel(level);
    seeds.emplace_back("sample_" + std::to_string(level) + ".json", LevelText(ShownLevel()));
  }
  FillLevelToCapacity();
  seeds.emplace_back("capacity.json", LevelText(ShownLevel()));
  FillSampleLevel(1);
  const std::string small = LevelText(ShownLevel());
  seeds.emplace_back("cut_short.json", small.substr(0, small.size() / 2));
  seeds.emplace_back("empty.json", "");
  seeds.emplace_back("not_an_object.json", "[1, 2, {\"a\": null}]");
  std::string wide = small;
  seeds.emplace_back("position_17_bits.json", wide.replace(wide.find("\"X\": 16"), 8, "\"X\": 65536"));
  for (const auto& [name, bytes] : seeds) {
    if (!Write(folder / name, bytes)) return false;
  }
  return true;
}

bool UnpackSeeds(const fs::path& folder) {
  if (!WriteSampleJar((folder / "sample.jar").string())) return false;
  if (!WriteSampleJarWithoutStartLevel((folder / "without_start_level.jar").string())) {
    return false;
  }
  const std::string level = SampleLevelBytes(1);
  const std::vector<std::pair<std::string, std::vector<Entry>>> archives = {
      {"outside.jar",
       {{"../outside.lvl", "x"}, {"/absolute.lvl", "x"}, {"a/../../b", "x"},
        {".", "x"}, {"./", "", true}, {"..", "", true}, {"ok/./0.lvl", level}}},
      {"clashing_names.jar",
       {{"a", "file a"}, {"a/", "", true}, {"a/b", "under a file"}, {"c/d", "deep"},
        {"c", "over a folder"}, {"e//f", "double slash"}, {"./e/f", "again"}}},
      {"no_folder_entries.jar",
       {{"deep/er/still/0.lvl", level}, {"deep/er/1.lvl", level}, {"0.lvl", level}}},
      {"stored.jar",
       {{"0.lvl", level, false, true}, {"empty", "", false, true}, {"res/", "", true},
        {"res/a.png", std::string(64, '\x89'), false, true}}},
      {"long_names.jar",
       {{std::string(193, 'n'), "fits"}, {std::string(194, 'n'), "too long"},
        {std::string(100, 'd') + "/" + std::string(92, 'f'), "fits inside a folder"}}},
  };
  for (const auto& [name, entries] : archives) {
    if (!WriteArchive(folder / name, entries)) return false;
  }
  // The archive library writes no file for an archive without entries: the
  // end record alone is an empty archive.
  return Write(folder / "empty.jar", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
}

bool OptionSeeds(const fs::path& folder) {
  const std::string sample = SampleClassFile();
  const std::vector<std::pair<std::string, std::string>> seeds = {
      {"sample.class", sample},
      {"just_long_enough.class", sample.substr(0, kFontEmphasisOffset + 1)},
      {"one_byte_short.class", sample.substr(0, kFontEmphasisOffset)},
      {"only_the_menu_byte.class", sample.substr(0, kMenuSelectionOffset + 1)},
      {"empty.class", ""},
  };
  for (const auto& [name, bytes] : seeds) {
    if (!Write(folder / name, bytes)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fprintf(stderr, "Usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  const std::pair<const char*, bool (*)(const fs::path&)> targets[] = {
      {"level", LevelSeeds}, {"unpack", UnpackSeeds}, {"options", OptionSeeds}, {"text", TextSeeds}};
  for (const auto& [name, write] : targets) {
    std::error_code error;
    fs::remove_all(root / name, error);
    fs::create_directories(root / name, error);
    if (error || !write(root / name)) {
      fprintf(stderr, "Could not write the %s seeds into %s.\n", name, argv[1]);
      return 1;
    }
  }
  return 0;
}
