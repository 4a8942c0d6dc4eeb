// The back-tile picker: a modal screen over the whole window that shows the
// tile sheet and writes the chosen back value into the hovered cell.
#include <cstring>

#include "app/app.h"
#include "editors/editors.h"
#include "editors/modal_input.h"
#include "editors/tiles.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"

// 1 while the picker is open.
int iChangeBack = 0;

namespace {

// Layout units.
constexpr int kTileStepX = 67, kTileStepY = 99;
constexpr int kTileLeft = 4, kTileTop = 4;
constexpr int kTileWidth = 64, kTileHeight = 96;
constexpr int kFrameLeft = 1, kFrameTop = 1;
constexpr int kClickRight = 671, kClickBottom = 595;

int TileColumn(int tile) { return (tile - 1) % kSheetColumns; }  // 0-based
int TileRow(int tile) { return (tile - 1) / kSheetColumns; }     // 0-based

bool OnTileBox(int tile) {
  int left = kTileLeft + kTileStepX * TileColumn(tile);
  int top = kTileTop + kTileStepY * TileRow(tile);
  return InArea(left, top, left + kTileWidth, top + kTileHeight);
}

void ShowFrame(SDL_Texture* texture, const char* name, int tile) {
  ShowImage(texture, kFrameLeft + kTileStepX * TileColumn(tile),
            kFrameTop + kTileStepY * TileRow(tile), name, ascreen, iScale, 1);
}

// One cursor step; the cursor wraps within its row or column.
int StepLeft(int n) { return (n - 1) % kSheetColumns == 0 ? n + kSheetColumns - 1 : n - 1; }
int StepRight(int n) { return n % kSheetColumns == 0 ? n - kSheetColumns + 1 : n + 1; }
constexpr int kFirstToLastRow = kSheetTiles - kSheetColumns;  // 50: row 1 to row 6
int StepUp(int n) { return n - kSheetColumns <= 0 ? n + kFirstToLastRow : n - kSheetColumns; }
int StepDown(int n) {
  return n + kSheetColumns > kSheetTiles ? n - kFirstToLastRow : n + kSheetColumns;
}

struct CursorMove {
  const char* action;
  int (*step)(int);
};

constexpr CursorMove kMoves[] = {
    {"left", StepLeft}, {"right", StepRight}, {"up", StepUp}, {"down", StepDown}};

// The cell the picker was opened for. The hovered cell is recomputed by any
// redraw of the main screen (as a save prompt over it does), so the picker
// keeps its own.
int iPickRow = 0, iPickColumn = 0;

void SelectTile() {
  int back = TileNrToHex(static_cast<unsigned int>(iOnTile));
  BeginLevelEdit("choose a tile");
  ShownLevel().ulBack[iPickRow][iPickColumn] = static_cast<uint32_t>(back);
  if (EndLevelEdit()) ShowStatus("Chose tile 0x%02X", static_cast<unsigned>(back));
  iLastBack = back;
  iChangeBack = 0;
}

// A pointer in a gap or on an empty place leaves the cursor where it was.
void PointerMoved() {
  for (int tile = 1; tile <= kSheetTiles; tile++) {
    if (!TileIsEmpty(tile) && OnTileBox(tile)) iOnTile = tile;
  }
}

void LeftReleased() {
  if (InArea(kTileLeft, kTileTop, kClickRight, kClickBottom)) ChangeBackAction("select");
}

constexpr TileScreen kPicker = {&iChangeBack, ShowChangeBack, ChangeBackAction, PointerMoved, LeftReleased};
bool PickerEvent(const SDL_Event& event) { return TileScreenEvent(event, kPicker); }
constexpr ModalScreen kScreen = {ShowChangeBack, PickerEvent, nullptr, false, {kCloseStrip}};

}  // namespace

void ChangeBack() {
  iChangeBack = 1;
  iPickRow = iHoverRow;
  iPickColumn = iHoverColumn;
  iOnTile = TileHexToNr(ShownLevel().ulBack[iPickRow][iPickColumn]);
  RunModalLoop(kScreen);
  PlaySound("wav/ok_close.wav");
  ShowScreen();
}

void ShowChangeBack() {
  ShowImage(imgbacktiles, 0, 0, "imgbacktiles", ascreen, iScale, 1);
  ShowImage(imgclose[iCloseOn == 1 ? 2 : 1], kCloseX, kCloseY, "imgclose", ascreen, iScale, 1);
  ShowFrame(imghoverbackllive, "imghoverbackllive", TileHexToNr(ShownLevel().ulBack[iPickRow][iPickColumn]));
  ShowFrame(imghoverbackl, "imghoverbackl", iOnTile);
  SDL_RenderPresent(ascreen);
}

void ChangeBackAction(const char* action) {
  if (strcmp(action, "select") == 0) {
    SelectTile();
    return;
  }
  for (const CursorMove& move : kMoves) {
    if (strcmp(action, move.action) != 0) continue;
    int n = iOnTile;
    do {
      n = move.step(n);
    } while (TileIsEmpty(n));
    iOnTile = n;
    return;
  }
}
