// The pictures and sounds in png/ and wav/ that the build draws: every file
// the editor loads is there, at the size its screens rely on, and every
// sound loads and is short.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/testenv.h"

namespace {

// Holds the list of pictures the editor needs, each with its size in pixels, and checks it against
// png/ in both directions before loading each picture to measure it. ExpectedPictures builds the
// list from name patterns and tables, so a new picture has to be entered there as well as added to
// the folder. The sounds are checked separately, by name, for their length, for not being silent
// and for their format.
struct Picture {
  std::string path;  // below png/
  int w, h;
};

std::vector<Picture> ExpectedPictures() {
  std::vector<Picture> all;
  // The names are two upper-case hexadecimal digits: 10 gives back/0A.png and the last, 55, gives
  // back/37.png.
  for (int v = 0; v < 56; v++) {
    char file[16];
    snprintf(file, sizeof file, "back/%02X.png", v);
    all.push_back({file, 16, 24});
  }
  const Picture various[] = {
      {"loading.png", 712, 682},       {"black.png", 712, 682},       {"interface.png", 712, 682},
      {"faded.png", 712, 682},         {"back_tiles.png", 712, 682},  {"front.png", 712, 682},
      {"exe.png", 712, 682},           {"text.png", 712, 682},        {"help.png", 712, 682},
      {"level_size.png", 712, 682},
      {"hover_back_l.png", 70, 102},   {"hover_back_l_live.png", 70, 102},
      {"hover_back_s.png", 16, 24},    {"hover_front.png", 97, 97},   {"hover_text.png", 401, 31},
      {"delete.png", 7, 7},            {"statusbar_sprite.png", 18 * 20, 20},
      {"popup_yn.png", 392, 278},      {"popup.png", 494, 446},       {"emulator.png", 300, 44},
      {"popup_recovery.png", 480, 278},
      // The map's objects: sizes that fit their anchor offsets on the cell grid.
      {"entrance.png", 38, 43},        {"exit.png", 38, 43},          {"prince_r.png", 10, 26},
      {"exit_trigger.png", 19, 19},    {"save_trigger.png", 19, 19},  {"chomper.png", 16, 43},
      {"spikes_0.png", 18, 22},        {"spikes_1.png", 18, 22},      {"gate.png", 16, 43},
      {"raise.png", 15, 15},           {"guard_r.png", 26, 28},       {"guard_l.png", 26, 28},
      {"potion_0.png", 7, 8},          {"potion_1.png", 7, 8},        {"potion_2.png", 7, 7},
      {"potion_3.png", 22, 9},         {"loose_0.png", 18, 20},       {"loose_1.png", 18, 20},
      {"kelvora_icon.png", 64, 64},
  };
  for (const Picture& p : various) all.push_back({"various/" + p.path, p.w, p.h});
  const Picture front[] = {
      {"torch_sprite.png", 5 * 34, 34}, {"pillar_front.png", 10, 46},
      {"skeleton.png", 20, 14},         {"wall_top_left_slash.png", 16, 24},
      {"wall_top_left_dot.png", 16, 24}, {"floor_climbable.png", 16, 10},
      {"wall_bottom_left.png", 14, 24},
  };
  for (const Picture& p : front) all.push_back({"front/" + p.path, p.w, p.h});
  // Collected without a folder because the mouse and gamepad sets have the same names and sizes.
  // Seven names in three looks, two quit, ten labels in two looks and two close pictures make 45,
  // added once for each folder.
  std::vector<Picture> buttons;
  for (const char* name : {"previous", "next", "exe", "save", "text", "playtest", "help"})
    for (const char* look : {"_off", "_on_0", "_on_1"}) buttons.push_back({std::string(name) + look + ".png", 25, 25});
  buttons.push_back({"quit_0.png", 25, 25});
  buttons.push_back({"quit_1.png", 25, 25});
  for (const char* name : {"OK", "Yes", "No", "Cancel", "Save", "Restore", "Drop", "Later", "Play", "Show"}) {
    buttons.push_back({std::string(name) + ".png", 86, 33});
    buttons.push_back({std::string("sel_") + name + ".png", 86, 33});
  }
  buttons.push_back({"close_0.png", 37, 679});
  buttons.push_back({"close_1.png", 37, 679});
  for (const char* folder : {"buttons/", "gamepad/"})
    for (const Picture& p : buttons) all.push_back({folder + p.path, p.w, p.h});
  return all;
}

TEST(ArtFiles, EveryPictureExistsAtItsSize) {
  std::vector<Picture> all = ExpectedPictures();
  // png/ holds exactly these pictures: none the list forgets, none missing.
  std::set<std::string> listed, found;
  for (const Picture& p : all) listed.insert(p.path);
  const std::filesystem::path root = SourceDir() + "/png";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png") {
      // The path below png/ with forward slashes on every platform, the form the list uses;
      // otherwise the two sets could not match on Windows.
      found.insert(entry.path().lexically_relative(root).generic_string());
    }
  }
  EXPECT_EQ(found, listed);
  for (const Picture& p : all) {
    std::string path = SourceDir() + "/png/" + p.path;
    SDL_Surface* s = IMG_Load(path.c_str());
    // Stops the test here, since the size checks below read through the pointer.
    ASSERT_NE(s, nullptr) << p.path << ": " << IMG_GetError();
    EXPECT_EQ(s->w, p.w) << p.path;
    EXPECT_EQ(s->h, p.h) << p.path;
    SDL_FreeSurface(s);
  }
}

TEST(ArtFiles, EverySoundLoadsAndIsShort) {
  const char* const kSounds[] = {"screen2or3", "extras", "ok_close", "hum_adj", "level_change", "save",
                                 "popup_yn", "popup", "popup_close", "plus_minus", "emulator"};
  int other_format = 0;
  for (const char* name : kSounds) {
    std::string path = SourceDir() + "/wav/" + name + ".wav";
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &data, &length), nullptr) << name << ": " << SDL_GetError();
    // Bytes for one moment of sound over all channels: 16 bits in stereo give 16 / 8 * 2 = 4.
    int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    // The cast comes first so that short sounds do not round down to 0: 44100 bytes at 4 a frame
    // and 44100 Hz are 0.25 seconds.
    double seconds = static_cast<double>(length) / frame / spec.freq;
    EXPECT_GT(seconds, 0.02) << name;
    EXPECT_LT(seconds, 2.0) << name;
    // Something is heard: not every sample is the same.
    bool varies = false;
    // Compares each byte with the one at the same place in the first frame; with 4-byte frames,
    // byte 9 is held against byte 1. A constant level therefore counts as silent even when it is
    // not zero. The loop starts at the second frame, as the first would only meet itself.
    for (Uint32 i = frame; i < length && !varies; i++) varies = data[i] != data[i % frame];
    EXPECT_TRUE(varies) << name << " is silent";
    // Counts a file once, whichever of rate, channels or sample format differs.
    if (spec.freq != 44100 || spec.channels != 2 || spec.format != AUDIO_S16LSB) other_format++;
    SDL_FreeWAV(data);
  }
  // Converting every sound to 44100 Hz, 16-bit stereo would fail here, so at least one has to stay
  // in another format.
  EXPECT_GE(other_format, 1) << "no sound exercises the conversion to the device format";
}

}  // namespace
