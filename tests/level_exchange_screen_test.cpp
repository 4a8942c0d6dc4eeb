// The level's picture against the editor's own drawing of the same cells,
// pixel by pixel, with the editor's pictures; and Ctrl+E and Ctrl+I on the
// main screen: what they write and read, the undo step, the bottom bar.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/tables.h"
#include "level/text_form.h"
#include "level/writer.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "sample.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/delete_mark.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/import.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace {

// The sample's levels in uncomp/, the screen open with the editor's pictures.
class LevelExchangeScreen : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    work = new TempWorkDir();
    LinkAssets();
    mkdir("uncomp", 0700);
    for (int n = 0; n < kSampleLevels; n++) {
      ASSERT_TRUE(WriteFile("uncomp/" + std::to_string(n) + ".lvl", SampleLevelBytes(n)));
    }
    CloseTestScreen();
    OpenTestScreen(true);
  }
  static void TearDownTestSuite() {
    CloseTestScreen();
    delete work;
    work = nullptr;
  }
  void TearDown() override {
    ClearSelection();
    DropDeleteMark();
  }
  inline static TempWorkDir* work = nullptr;
  TestClock clock_;
};

// The screen's pixels in the rectangle, row by row.
std::vector<uint32_t> ScreenPart(const SDL_Rect& part) {
  std::vector<uint32_t> pixels;
  for (int y = part.y; y < part.y + part.h; y++) {
    for (int x = part.x; x < part.x + part.w; x++) pixels.push_back(PixelAt(x, y));
  }
  return pixels;
}

std::vector<uint32_t> PicturePixels(SDL_Surface* picture) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < picture->h; y++) {
    const Uint8* row = static_cast<const Uint8*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch;
    for (int x = 0; x < picture->w; x++) {
      pixels.push_back(static_cast<uint32_t>(row[3 * x]) << 16 | row[3 * x + 1] << 8 | row[3 * x + 2]);
    }
  }
  return pixels;
}

TEST_F(LevelExchangeScreen, PictureIsTheMapAsTheEditorDrawsIt) {
  for (int zoom : {1, 2}) {
    SCOPED_TRACE(zoom);
    // Sample level 1: 3 by 2 cells with a torch, a gate and a raise button
    // whose pictures and labels overlap its edges.
    ResetMainScreen(1);
    // Its torch in the middle, so that the frame drawn shows.
    for (uint32_t j = 1; j <= ShownLevel().ulNrFront; j++) {
      if (FrontCode(ShownLevel(), j) == kFirstFrontCode) {
        ShownLevel().ulFrontX[j] = 24;
        ShownLevel().ulFrontY[j] = 36;
      }
    }
    iZoom = zoom;
    iFlameFrame = 1;
    ShowScreen();
    const SDL_Rect map = {MapStartX(), MapStartY(), 3 * 16 * zoom, 2 * 24 * zoom};
    const std::vector<uint32_t> drawn = ScreenPart(map);
    // Nothing of what the editor shows around the level comes into the
    // picture: the hovered cell, the delete mark, the selection, the
    // torch's present frame.
    iXPos = map.x + 8;
    iYPos = map.y + 8;
    MarkObject(NearestObject(ShownLevel(), 8, 8), map.x + 8, map.y + 8);
    ASSERT_TRUE(DeleteMarked());
    Select(1, 1, 2, 2);
    iFlameFrame = 3;
    ShowScreen();
    ASSERT_NE(ScreenPart(map), drawn);
    // Wherever the pointer is, the picture shows no cell hovered.
    for (int at = 0; at < 640; at += 12) {
      iXPos = iYPos = at;
      SDL_Surface* picture = DrawLevelPicture(zoom);
      ASSERT_NE(picture, nullptr) << sError;
      EXPECT_EQ(picture->w, map.w);
      EXPECT_EQ(picture->h, map.h);
      EXPECT_EQ(PicturePixels(picture), drawn) << "pointer at " << at;
      SDL_FreeSurface(picture);
    }
    // The editor's own state is as it was.
    EXPECT_EQ(iXPos, 636);
    EXPECT_EQ(iFlameFrame, 3);
    EXPECT_EQ(iNoAnim, 1);
  }
}

TEST_F(LevelExchangeScreen, OnlyTheFirstThreeKindsOfProblemBarAnImport) {
  struct Case {
    const char* what;
    void (*spoil)(Level&);
    int kind;
    ImportOutcome outcome;
  };
  const Case cases[] = {
      {"an object outside", [](Level& l) { l.ulGuardX[1] = 5000; }, kProblemOutside, kImportBarred},
      {"a raise button naming no gate", [](Level& l) { l.ulRaiseGate[1] = 9; }, kProblemNoGate, kImportBarred},
      {"a value the object editor does not allow", [](Level& l) { l.ulGuardDir[1] = 7; }, kProblemValue,
       kImportBarred},
      {"a back code without a tile", [](Level& l) { l.ulBack[1][1] = 0xFF; }, kProblemUnknownTile, kImported},
      {"a text line the text editor refuses", [](Level& l) { l.arTextLine[1][0] = '%'; }, kProblemText, kImported},
      {"no potion", [](Level& l) { l.ulNrPotions = 0; }, kProblemCount, kImported},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetMainScreen(2);
    ASSERT_EQ(mkdir("export", 0700) == 0 || errno == EEXIST, true);
    FillSampleLevel(2);
    c.spoil(ShownLevel());
    const std::vector<unsigned char> spoilt = LevelFileImage(ShownLevel());
    ASSERT_TRUE(WriteFile("export/level-2.json", LevelText(ShownLevel())));
    ResetMainScreen(2);
    const std::vector<unsigned char> before = LevelImageOf(2);
    std::vector<LevelProblem> problems;
    EXPECT_EQ(ImportLevelText("export/level-2.json", &problems), c.outcome);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, c.kind);
    EXPECT_EQ(LevelImageOf(2), c.outcome == kImported ? spoilt : before);
  }
}

// With opaque back tiles the map keeps its drawn grid between frames; the
// pictures, drawn into a texture, keep nothing and take nothing kept.
class LevelPictureOpaqueTiles : public SampleWorkTest {
 protected:
  void StartFresh() override { ResetMainScreen(1); }
};

TEST_F(LevelPictureOpaqueTiles, PicturesInARowAreTheMapEachTime) {
  iZoom = 1;
  ShowScreen();
  ShowScreen();  // the second frame of an unchanged view keeps its grid
  const std::vector<uint32_t> drawn = ScreenPart({MapStartX(), MapStartY(), 3 * 16, 2 * 24});
  for (int n = 0; n < 3; n++) {
    SCOPED_TRACE(n);
    SDL_Surface* picture = DrawLevelPicture(1);
    ASSERT_NE(picture, nullptr) << sError;
    EXPECT_EQ(PicturePixels(picture), drawn);
    SDL_FreeSurface(picture);
  }
  ShowScreen();
  EXPECT_EQ(ScreenPart({MapStartX(), MapStartY(), 3 * 16, 2 * 24}), drawn);
}

// The main screen's key with Ctrl, in one pass.
void CtrlKey(SDL_Keycode key) {
  PushKey(key, KMOD_CTRL);
  MainPass();
}

TEST_F(LevelExchangeScreen, CtrlEExportsTheLevelAsItIsInMemory) {
  ResetMainScreen(2);
  BeginLevelEdit("edit a guard");
  ShownLevel().ulGuardX[1] = 24;
  ASSERT_TRUE(EndLevelEdit());
  CtrlKey(SDLK_e);
  EXPECT_STREQ(StatusText(), "Exported level 2 to export/level-2.png and export/level-2.json");
  EXPECT_EQ(ReadFile("export/level-2.json"), LevelText(ShownLevel()));
  // Sample level 2 is 40 by 12 cells.
  SDL_Surface* picture = IMG_Load("export/level-2.png");
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 40 * 16);
  EXPECT_EQ(picture->h, 12 * 24);
  SDL_FreeSurface(picture);
  // Exported, not saved.
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(ReadFile("uncomp/2.lvl"), SampleLevelBytes(2));
}

TEST_F(LevelExchangeScreen, CtrlIImportsAsOneUndoStep) {
  ResetMainScreen(2);
  ASSERT_EQ(mkdir("export", 0700) == 0 || errno == EEXIST, true);
  FillSampleLevel(2);
  const std::string before = LevelFileBytes();
  ShownLevel().ulGuardX[1] = 24;
  strcpy(ShownLevel().arTextLine[1], "Imported");
  const std::string imported = LevelFileBytes();
  ASSERT_TRUE(WriteFile("export/level-2.json", LevelText(ShownLevel())));
  ResetMainScreen(2);

  CtrlKey(SDLK_i);
  EXPECT_STREQ(StatusText(), "Imported export/level-2.json (unsaved until S)");
  EXPECT_EQ(LevelImageOf(2), std::vector<unsigned char>(imported.begin(), imported.end()));
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(ReadFile("uncomp/2.lvl"), before);
  // The same text again changes nothing.
  CtrlKey(SDLK_i);
  EXPECT_STREQ(StatusText(), "Level 2 already is what export/level-2.json describes");
  EXPECT_EQ(ShownOpen().iChanged, 1);
  MainUndo();
  EXPECT_STREQ(StatusText(), "Undone: import level");
  EXPECT_EQ(LevelImageOf(2), std::vector<unsigned char>(before.begin(), before.end()));
  EXPECT_EQ(ShownOpen().iChanged, 0);
}

TEST_F(LevelExchangeScreen, CtrlIRefusesAndSaysWhy) {
  struct Case {
    std::string text;
    const char* status;
  };
  FillSampleLevel(2);
  ShownLevel().ulGuardX[1] = 5000;
  const std::string outside = LevelText(ShownLevel());
  const Case cases[] = {
      {"{,", "Not imported: export/level-2.json: line 1, column 2: not valid JSON (syntax error while parsing "
             "object key - unexpected ','; expected string literal)"},
      {outside, "Not imported: guard 1 at 5000, 18 lies outside the level (40 by 12 cells)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    ResetMainScreen(2);
    ASSERT_EQ(mkdir("export", 0700) == 0 || errno == EEXIST, true);
    ASSERT_TRUE(WriteFile("export/level-2.json", c.text));
    const std::vector<unsigned char> shown = LevelImageOf(2);
    CtrlKey(SDLK_i);
    EXPECT_STREQ(StatusText(), c.status);
    EXPECT_EQ(LevelImageOf(2), shown);
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(UndoName(ShownOpen()), nullptr);
  }
  // No file at all.
  ResetMainScreen(3);
  CtrlKey(SDLK_i);
  EXPECT_EQ(std::string(StatusText()),
            "Not imported: Could not open \"export/level-3.json\": " + ErrorText(ENOENT) + "!");
}

}  // namespace
