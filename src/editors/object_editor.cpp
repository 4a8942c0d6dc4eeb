// The object editor: a modal screen over the whole window with the 19 object
// tiles and the values the new object gets; choosing a tile adds the object
// at the map point that was under the pointer when the editor opened, or
// writes the values into the object it was opened for. The values stay as
// the user left them from one visit to the next.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "editors/editors.h"
#include "editors/modal_input.h"
#include "editors/object_tiles.h"
#include "level/object_kinds.h"
#include "level/objects.h"
#include "media/media.h"
#include "screen/screen.h"

// The object editor's state: open or not, the point to add at (the values
// of every tile are arFront, editors/object_tiles.cpp).
int iChangeFront = 0;
int iCFX = 0, iCFY = 0;
int iFrontValuesSet = 0;

namespace {

// Layout units.
constexpr int kBoxSize = 96;
constexpr int kColumnX[kTileColumns] = {2, 226, 450};
constexpr int kRowY[kTileRows] = {2, 99, 196, 293, 390, 487, 584};
constexpr int kNumberX[kTileColumns] = {133, 357, 581};  // number position of each column
constexpr int kGuardHPRed = 6;
constexpr int kMessageX = 6, kMessageY = 662, kMessageFontSize = 13;
// The title goes on two lines in the tile ("Editing", "raise button 2"),
// smaller where a line would be wider than the tile.
constexpr int kTitleFontSize = 11, kTitleSmallestSize = 8, kTitleInset = 2;
constexpr Uint8 kDimAlpha = 150;

// A value's number lies this far below the top of its tile's box: the
// first two values of any tile, then the guard's further ones.
constexpr int kValueDy[kMaxKindValues] = {28, 73, 122, 151, 180, 209, 238, 267};
constexpr int kGuardHP = 1;  // the guard's value drawn red from kGuardHPRed

// One value of a tile as the editor shows it.
struct EditorValue {
  int tile;
  int n;  // the value's place among its kind's values
  int y;
  const KindValue* range;
};
constexpr int kMostEditorValues = kObjectTiles * kMaxKindValues;

// Every tile's values, in the order of the tiles: drawn, hit-tested and
// typed in this order. Every value's minimum is 0; the maxima are the kind
// table's.
struct EditorValues {
  EditorValue value[kMostEditorValues];
  TypedField field[kMostEditorValues];
  int count;
};
EditorValues MakeValues() {
  EditorValues made{};
  for (int tile = 1; tile <= kObjectTiles; tile++) {
    const ObjectTile& entry = kObjectTileTable[tile];
    for (int n = 0; n < KindValues(entry.kind); n++) {
      const int y = kRowY[entry.row - 1] + kValueDy[n];
      made.value[made.count] = {tile, n, y, &kObjectKindTable[entry.kind].values[n]};
      made.field[made.count] = {kNumberX[entry.column - 1], y, 0, kObjectKindTable[entry.kind].values[n].maximum};
      made.count++;
    }
  }
  return made;
}
// Built from the kind table, whose rows are constant from the start.
const EditorValues kValues = MakeValues();

int& ValueOf(const EditorValue& entry) { return arFront[entry.tile][entry.n]; }

struct ValueButton {
  int offset;  // from the number position
  int step;
};

constexpr ValueButton kButtons[] = {{-28, -10}, {-13, -1}, {57, 1}, {72, 10}};

int BoxLeft(int tile) { return kColumnX[kObjectTileTable[tile].column - 1]; }
int BoxTop(int tile) { return kRowY[kObjectTileTable[tile].row - 1]; }
int NumberX(const EditorValue& entry) { return kNumberX[kObjectTileTable[entry.tile].column - 1]; }

const TypedFields kTyped = {kValues.field, kValues.count, [](int n) { return ValueOf(kValues.value[n]); },
                            [](int n, int value) { ValueOf(kValues.value[n]) = value; }};

// The object tile under the pointer, or 0 for none.
int TileUnderPointer() {
  for (int tile = 1; tile <= kObjectTiles; tile++) {
    if (InArea(BoxLeft(tile), BoxTop(tile), BoxLeft(tile) + kBoxSize, BoxTop(tile) + kBoxSize)) {
      return tile;
    }
  }
  return 0;
}

void LeftReleased() {
  if (TypedClick(kTyped)) return;
  for (int n = 0; n < kValues.count; n++) {
    const EditorValue& entry = kValues.value[n];
    for (const ValueButton& button : kButtons) {
      PlusMinus(&ValueOf(entry), NumberX(entry) + button.offset, entry.y, 0, entry.range->maximum, button.step);
    }
  }
  if (TileUnderPointer() != 0) ChangeFrontAction("select");
}

// Outside every box the cursor stays where it was.
void PointerMoved() {
  int tile = TileUnderPointer();
  if (tile != 0) iOnTile = tile;
}

// Whether the event is a key or button of the screen's table: choosing,
// moving the cursor or closing.
bool Acts(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN) return ModalKeyAction(event.key.keysym.sym) != nullptr;
  if (event.type == SDL_CONTROLLERBUTTONUP) return ModalPadAction(event.cbutton.button) != nullptr;
  return false;
}

constexpr EditorScreen kEditor = {&iChangeFront, ShowChangeFront, ChangeFrontAction, PointerMoved, LeftReleased};
bool EditorEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && TypedKey(kTyped, event.key.keysym)) {
    ShowChangeFront();
    return false;
  }
  // The values are chosen, and kept for the next visit, as typed: every key
  // and button that acts takes the number being typed first, as a click
  // elsewhere does; only Escape, which TypedKey took, drops it.
  if (Acts(event)) TypedApply(kTyped);
  return EditorScreenEvent(event, kEditor);
}
constexpr ModalScreen kScreen = {ShowChangeFront, EditorEvent, nullptr, false, {kCloseStrip}};

// Runs the editor with the cursor on the tile, for the map point under the
// pointer.
void RunEditor(int tile) {
  iChangeFront = 1;
  iOnTile = tile;
  TypedReset();
  iCFX = (iXPos - MapStartX()) / iZoom;
  iCFY = (iYPos - MapStartY()) / iZoom;
  RunModalLoop(kScreen);
  PlaySound("wav/ok_close.wav");
  ShowScreen();
}

void SetOpeningValues() {
  if (iFrontValuesSet == 1) return;
  for (int n = 0; n < kValues.count; n++) ValueOf(kValues.value[n]) = kValues.value[n].range->opening;
  iFrontValuesSet = 1;
}

// The line that says what the editor did or refused, at the bottom left.
void ShowMessage() {
  // The newer of the two: a refusal takes the clamp's message off.
  const char* message = TypedMessage() != nullptr ? TypedMessage() : EditRefusal();
  if (message == nullptr) return;
  snprintf(arText[0], kScratchTextBound, "%s", message);
  DisplayText(kMessageX, kMessageY, kMessageFontSize, 1, color_wh, 1);
}

// Opened for an object: every other tile dimmed, and the title on its own.
void ShowEditing() {
  const int edited = EditedTile();
  if (edited == 0) return;
  SDL_BlendMode blend;
  Uint8 r, g, b, a;
  SDL_GetRenderDrawBlendMode(ascreen, &blend);
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  SDL_SetRenderDrawBlendMode(ascreen, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(ascreen, 0, 0, 0, kDimAlpha);
  for (int tile = 1; tile <= kObjectTiles; tile++) {
    if (tile == edited) continue;
    const SDL_Rect box = {BoxLeft(tile) * iScale, BoxTop(tile) * iScale, (kBoxSize + 1) * iScale,
                          (kBoxSize + 1) * iScale};
    SDL_RenderFillRect(ascreen, &box);
  }
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
  SDL_SetRenderDrawBlendMode(ascreen, blend);
  const char* title = EditingTitle();
  const char* space = strchr(title, ' ');
  const int first = space != nullptr ? static_cast<int>(space - title) : static_cast<int>(strlen(title));
  snprintf(arText[0], kScratchTextBound, "%.*s", first, title);
  snprintf(arText[1], kScratchTextBound, "%s", space != nullptr ? space + 1 : "");
  const int size = FitLines(2, kTitleFontSize, kTitleSmallestSize, kBoxSize - 2 * kTitleInset);
  DisplayText(BoxLeft(edited) + kTitleInset, BoxTop(edited) + kTitleInset, size, 2, color_wh, 1);
}

}  // namespace

void ChangeFront() {
  SetOpeningValues();
  RunEditor(1);
}

void EditObject(const ObjectRef& object) {
  SetOpeningValues();
  // The object's values fill its tile for this visit only.
  int remembered[kMostEditorValues];
  for (int n = 0; n < kValues.count; n++) remembered[n] = ValueOf(kValues.value[n]);
  const int tile = EditObjectValues(object);
  RunEditor(tile != 0 ? tile : 1);
  EndObjectEdit();
  for (int n = 0; n < kValues.count; n++) {
    if (kValues.value[n].tile == tile) ValueOf(kValues.value[n]) = remembered[n];
  }
}

void ShowChangeFront() {
  ShowImage(imgfront, 0, 0, "imgfront", ascreen, iScale, 1);
  ShowImage(imgclose[iCloseOn == 1 ? 2 : 1], kCloseX, kCloseY, "imgclose", ascreen, iScale, 1);
  int cursor = iOnTile;
  if (cursor < 1 || cursor > kObjectTiles) {
    ConsoleWarn("Unknown tile: %i!", cursor);
    cursor = 1;
  }
  ShowImage(imghoverfront, BoxLeft(cursor), BoxTop(cursor), "imghoverfront", ascreen, iScale, 1);
  for (int n = 0; n < kValues.count; n++) {
    const EditorValue& entry = kValues.value[n];
    const bool hp = kObjectTileTable[entry.tile].kind == kKindGuard && entry.n == kGuardHP;
    CenterNumber(ValueOf(entry), NumberX(entry), entry.y, hp && ValueOf(entry) >= kGuardHPRed ? color_red : color_bl);
  }
  ShowEditing();
  DrawTyped(kTyped);
  ShowMessage();
  SDL_RenderPresent(ascreen);
}
