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
#include "media/media.h"
#include "screen/screen.h"

// The object editor's state: open or not, the point to add at, the values
// of every tile (kept from one visit to the next).
int iChangeFront = 0;
int iCFX = 0, iCFY = 0;
int iFront0101, iFront0102, iFront0201, iFront0202, iFront0301, iFront0302, iFront0401,
    iFront0402, iFront0501, iFront0502, iFront0601, iFront0602, iFront0701, iFront0702;
int iFront1301, iFront1401, iFront1501, iFront1601;
int iFront1701, iFront1702, iFront1703, iFront1704, iFront1705, iFront1706, iFront1707,
    iFront1708;
int iFront1801, iFront1901;
int iFrontValuesSet = 0;

namespace {

// Layout units.
constexpr int kBoxSize = 96;
constexpr int kColumnX[] = {2, 226, 450};
constexpr int kRowY[] = {2, 99, 196, 293, 390, 487, 584};
constexpr int kNumberX[] = {133, 357, 581};  // number position of each column
constexpr int kGuardHPRed = 6;
constexpr int kMessageX = 6, kMessageY = 662, kMessageFontSize = 13;
// The title goes on two lines in the tile ("Editing", "raise button 2"),
// smaller where a line would be wider than the tile.
constexpr int kTitleFontSize = 11, kTitleSmallestSize = 8, kTitleInset = 2;
constexpr Uint8 kDimAlpha = 150;

struct Box {
  int column, row;  // 1-based
};

// Box of every object tile; index 0 is unused. Column 3 has no box in rows 4
// and 5, where the guard's further values lie.
constexpr Box kBoxes[kObjectTiles + 1] = {
    {0, 0},
    {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7},
    {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7},
    {3, 1}, {3, 2}, {3, 3}, {3, 6}, {3, 7},
};

struct EditorValue {
  int* value;
  int tile;
  int y;
  int maximum;
  int opening;
};

// Every value's minimum is 0; the maxima are the level's value ranges.
// Drawn and hit-tested in this order.
constexpr EditorValue kValues[] = {
    {&iFront0101, 1, 30, kMaxEditorValue, 0},   {&iFront0102, 1, 75, kMaxEditorValue, 0},
    {&iFront0201, 2, 127, kMaxEditorValue, 0},  {&iFront0202, 2, 172, kMaxEditorValue, 0},
    {&iFront0301, 3, 224, kMaxEditorValue, 0},  {&iFront0302, 3, 269, kMaxEditorValue, 0},
    {&iFront0401, 4, 321, kMaxEditorValue, 0},  {&iFront0402, 4, 366, kMaxEditorValue, 0},
    {&iFront0501, 5, 418, kMaxEditorValue, 0},  {&iFront0502, 5, 463, kMaxEditorValue, 0},
    {&iFront0601, 6, 515, kMaxEditorValue, 0},  {&iFront0602, 6, 560, kMaxEditorValue, 0},
    {&iFront0701, 7, 612, kMaxEditorValue, 0},  {&iFront0702, 7, 657, kMaxEditorValue, 0},
    {&iFront1301, 13, 515, kMaxEditorValue, 0}, {&iFront1401, 14, 612, kMaxSide, 0},
    {&iFront1501, 15, 30, kMaxEditorValue, 0},  {&iFront1601, 16, 127, kMaxEditorValue, 0},
    {&iFront1701, 17, 224, kMaxGuardDir, 0},   {&iFront1702, 17, 269, kMaxEditorValue, 3},
    {&iFront1703, 17, 318, kMaxEditorValue, 0}, {&iFront1704, 17, 347, kMaxEditorValue, 5},
    {&iFront1705, 17, 376, kMaxEditorValue, 0}, {&iFront1706, 17, 405, kMaxEditorValue, 6},
    {&iFront1707, 17, 434, kMaxEditorValue, 0}, {&iFront1708, 17, 463, kMaxEditorValue, 8},
    {&iFront1801, 18, 515, kMaxPotionType, 0},   {&iFront1901, 19, 612, kMaxSide, 0},
};
constexpr int kEditorValues = sizeof(kValues) / sizeof(kValues[0]);
static_assert(kEditorValues == 28, "the editor has 28 values");

struct ValueButton {
  int offset;  // from the number position
  int step;
};

constexpr ValueButton kButtons[] = {{-28, -10}, {-13, -1}, {57, 1}, {72, 10}};

int BoxLeft(int tile) { return kColumnX[kBoxes[tile].column - 1]; }
int BoxTop(int tile) { return kRowY[kBoxes[tile].row - 1]; }
int NumberX(const EditorValue& entry) { return kNumberX[kBoxes[entry.tile].column - 1]; }

// The values as typed fields, in the order of the table.
struct Fields {
  TypedField field[kEditorValues];
};
constexpr Fields MakeFields() {
  Fields made{};
  for (int n = 0; n < kEditorValues; n++) {
    const EditorValue& entry = kValues[n];
    made.field[n] = {kNumberX[kBoxes[entry.tile].column - 1], entry.y, 0, entry.maximum};
  }
  return made;
}
constexpr Fields kFields = MakeFields();
constexpr TypedFields kTyped = {kFields.field, kEditorValues,
                                [](int n) { return *kValues[n].value; },
                                [](int n, int value) { *kValues[n].value = value; }};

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
  for (const EditorValue& entry : kValues) {
    for (const ValueButton& button : kButtons) {
      PlusMinus(entry.value, NumberX(entry) + button.offset, entry.y, 0, entry.maximum,
                button.step);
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

constexpr TileScreen kEditor = {&iChangeFront, ShowChangeFront, ChangeFrontAction, PointerMoved, LeftReleased};
bool EditorEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && TypedKey(kTyped, event.key.keysym)) {
    ShowChangeFront();
    return false;
  }
  // The values are chosen, and kept for the next visit, as typed: every key
  // and button that acts takes the number being typed first, as a click
  // elsewhere does; only Escape, which TypedKey took, drops it.
  if (Acts(event)) TypedApply(kTyped);
  return TileScreenEvent(event, kEditor);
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
  for (const EditorValue& entry : kValues) *entry.value = entry.opening;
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
  int remembered[kEditorValues];
  for (int n = 0; n < kEditorValues; n++) remembered[n] = *kValues[n].value;
  const int tile = EditObjectValues(object);
  RunEditor(tile != 0 ? tile : 1);
  EndObjectEdit();
  for (int n = 0; n < kEditorValues; n++) {
    if (kValues[n].tile == tile) *kValues[n].value = remembered[n];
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
  for (const EditorValue& entry : kValues) {
    bool red = entry.value == &iFront1702 && *entry.value >= kGuardHPRed;
    CenterNumber(*entry.value, NumberX(entry), entry.y, red ? color_red : color_bl);
  }
  ShowEditing();
  DrawTyped(kTyped);
  ShowMessage();
  SDL_RenderPresent(ascreen);
}
