// What the object editor's choices do: each object tile adds an object to the
// level (or moves a single position) at the editor's map point, snapped to
// the game's 16 by 24 grid at an offset of its own, or, when the editor was
// opened for an object, writes the changed values into that object in place;
// and the cursor moves among the 19 tiles. Opened for an object, only that
// object's tile chooses; another says so and does nothing.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "editors/editors.h"
#include "editors/object_tiles.h"
#include "level/level.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

constexpr int kEditNameSize = 40;

// An editor value and the column of the object it fills: the column holds
// scale times the value.
struct Field {
  int* value;
  Column column;
  int scale;
};
constexpr int kMaxFields = 8;

// What each tile places: an object of the kind (a front of code
// kFirstFrontCode + tile - 1, a single position moved, or a list entry
// appended), snapped as the level's snap of its kind says (potions and
// loose floors by the value of their first field).
struct TileObject {
  int kind;
  Field fields[kMaxFields];
};

constexpr TileObject kTiles[kObjectTiles + 1] = {
    {},
    {kKindFront, {{&iFront0101, ColumnOf(&Level::ulFrontA), 1}, {&iFront0102, ColumnOf(&Level::ulFrontB), 1}}},
    {kKindFront, {{&iFront0201, ColumnOf(&Level::ulFrontA), 1}, {&iFront0202, ColumnOf(&Level::ulFrontB), 1}}},
    {kKindFront, {{&iFront0301, ColumnOf(&Level::ulFrontA), 1}, {&iFront0302, ColumnOf(&Level::ulFrontB), 1}}},
    {kKindFront, {{&iFront0401, ColumnOf(&Level::ulFrontA), 1}, {&iFront0402, ColumnOf(&Level::ulFrontB), 1}}},
    {kKindFront, {{&iFront0501, ColumnOf(&Level::ulFrontA), 1}, {&iFront0502, ColumnOf(&Level::ulFrontB), 1}}},
    {kKindFront, {{&iFront0601, ColumnOf(&Level::ulFrontA), 1}, {&iFront0602, ColumnOf(&Level::ulFrontB), 1}}},
    {kKindFront, {{&iFront0701, ColumnOf(&Level::ulFrontA), 1}, {&iFront0702, ColumnOf(&Level::ulFrontB), 1}}},
    {kKindPrince, {}},
    {kKindExitTrigger, {}},
    {kKindSaveTrigger, {}},
    {kKindEntranceImage, {}},
    {kKindExitImage, {}},
    {kKindChomper, {{&iFront1301, ColumnOf(&Level::ulChomperA), 1}}},
    {kKindSpikes, {{&iFront1401, ColumnOf(&Level::ulSpikeRight), 1}}},
    {kKindGate, {{&iFront1501, ColumnOf(&Level::ulGateTimeOpen), kTicksPerStep}}},
    {kKindRaise, {{&iFront1601, ColumnOf(&Level::ulRaiseGate), 1}}},
    {kKindGuard, {{&iFront1701, ColumnOf(&Level::ulGuardDir), 1}, {&iFront1702, ColumnOf(&Level::ulGuardHP), 1}, {&iFront1703, ColumnOf(&Level::ulGuardA), 1},
      {&iFront1704, ColumnOf(&Level::ulGuardB), 1}, {&iFront1705, ColumnOf(&Level::ulGuardC), 1}, {&iFront1706, ColumnOf(&Level::ulGuardD), 1},
      {&iFront1707, ColumnOf(&Level::ulGuardE), 1}, {&iFront1708, ColumnOf(&Level::ulGuardF), 1}}},
    {kKindPotion, {{&iFront1801, ColumnOf(&Level::ulPotionType), 1}}},
    {kKindLoose, {{&iFront1901, ColumnOf(&Level::ulLooseRight), 1}}},
};

bool ValidTile(int tile) { return tile >= 1 && tile <= kObjectTiles; }

// The tile of an existing object: a front's by its kind code, every other
// kind's by its own; 0 for a front of an unknown code.
int TileOf(const ObjectRef& object) {
  if (object.kind == kKindFront) {
    const uint32_t code = FrontCode(ShownLevel(), object.index);
    return KnownFrontCode(code) ? static_cast<int>(code - kFirstFrontCode) + 1 : 0;
  }
  for (int tile = 1; tile <= kObjectTiles; tile++) {
    if (kTiles[tile].kind == object.kind) return tile;
  }
  return 0;
}

// A full list refuses the addition with a warning, and the status line says why.
void Append(const TileObject& tile, int x, int y) {
  const ObjectList kind = ListOf(ShownLevel(), tile.kind);
  if (*kind.count >= kListCapacity) {
    snprintf(sWarning, sizeof(sWarning), "Cannot add: the level holds %lu %s already!",
             static_cast<unsigned long>(*kind.count), kind.info.plural);
    Warning();
    ShowStatus("The level holds %lu %s already", static_cast<unsigned long>(*kind.count), kind.info.plural);
    return;
  }
  const ObjectRef entry = {tile.kind, *kind.count + 1};
  for (const Field& field : tile.fields) {
    if (field.value != nullptr) field.column.In(ShownLevel())[entry.index] = Stored(field.scale * *field.value);
  }
  const int first = tile.fields[0].value != nullptr ? *tile.fields[0].value : 0;
  const Snap snap = SnapOf(tile.kind, static_cast<uint32_t>(first));
  ObjectX(ShownLevel(), entry) = Stored(SnapX(x, snap));
  ObjectY(ShownLevel(), entry) = Stored(SnapY(y, snap));
  *kind.count = entry.index;
}

// Adds the object of the tile (or moves its single position) at (x, y).
void AddObject(int number, int x, int y) {
  const TileObject& tile = kTiles[number];
  if (tile.kind == kKindFront) {
    const uint32_t code = kFirstFrontCode + static_cast<uint32_t>(number) - 1;
    const Snap snap = SnapOf(tile.kind, code);
    AddFront(ShownLevel(), SnapX(x, snap), SnapY(y, snap), static_cast<int>(code), Stored(*tile.fields[0].value),
             Stored(*tile.fields[1].value));
  } else if (!IsListKind(tile.kind)) {
    const ObjectRef position = {tile.kind, 0};
    const Snap snap = SnapOf(tile.kind, 0);
    ObjectX(ShownLevel(), position) = Stored(SnapX(x, snap));
    ObjectY(ShownLevel(), position) = Stored(SnapY(y, snap));
  } else {
    Append(tile, x, y);
  }
}

// ---- The object the editor was opened for (V) ------------------------------

ObjectRef editedObject = {0, 0};
int arShown[kMaxFields];  // its tile's values as the editor opened
char sEditing[kEditNameSize + 20];  // "Editing gate 3"
char sRefusal[kEditNameSize + 60];  // what choosing another tile said

// Writes into the edited object the values of its tile that were changed;
// the others keep the object's exact values.
void WriteEdited() {
  const TileObject& tile = kTiles[TileOf(editedObject)];
  for (int n = 0; n < kMaxFields && tile.fields[n].value != nullptr; n++) {
    const Field& field = tile.fields[n];
    if (*field.value != arShown[n]) {
      field.column.In(ShownLevel())[editedObject.index] = Stored(field.scale * *field.value);
    }
  }
}

// The object's kind without its article, and its number as the map shows
// it (gates from 0, as raise buttons name them; other lists from 1).
void SetEditingTitle() {
  const char* name = ObjectName(editedObject.kind);
  if (name[0] == 'a' && name[1] == ' ') name += 2;
  if (editedObject.index == 0) {
    snprintf(sEditing, sizeof sEditing, "Editing %s", name);
    return;
  }
  const uint32_t number = editedObject.kind == kKindGate ? editedObject.index - 1 : editedObject.index;
  snprintf(sEditing, sizeof sEditing, "Editing %s %lu", name, static_cast<unsigned long>(number));
}

void Select() {
  if (!ValidTile(iOnTile)) return;
  char name[kEditNameSize];
  const bool editing = editedObject.kind != 0 && ObjectExists(ShownLevel(), editedObject);
  if (editing && TileOf(editedObject) != iOnTile) {
    snprintf(sRefusal, sizeof sRefusal, "%s: only its own tile chooses here (Escape leaves)", sEditing);
    // The refusal is now the editor's latest word, shown in place of an
    // earlier clamp's.
    TypedMessageOff();
    return;
  }
  if (editing) {
    snprintf(name, sizeof name, "edit %s", ObjectName(editedObject.kind));
    BeginLevelEdit(name);
    const bool inside = PlaceInside(ShownLevel(), editedObject, MapValue(ObjectX(ShownLevel(), editedObject)), MapValue(ObjectY(ShownLevel(), editedObject)));
    WriteEdited();
    // A new potion type or side snaps elsewhere: an object that was inside
    // stays inside.
    if (inside) PlaceIntoLevel(ShownLevel(), editedObject);
    EndLevelEditSaying(name);
  } else {
    const int kind = kTiles[iOnTile].kind;
    snprintf(name, sizeof name, "%s %s", kind >= kKindPrince ? "move" : "add", ObjectName(kind));
    BeginLevelEdit(name);
    AddObject(iOnTile, iCFX, iCFY);
    EndLevelEditSaying(name);
  }
  iChangeFront = 0;
}

// ---- Cursor moves ----------------------------------------------------------

enum Direction { kLeft, kRight, kUp, kDown };

// New cursor for each tile and direction; the three columns are 1-7, 8-14
// and 15-19, tile 17 standing for rows 3 to 5 of the third column.
constexpr int kMoves[kObjectTiles + 1][4] = {
    {0, 0, 0, 0},
    {15, 8, 7, 2},   {16, 9, 1, 3},   {17, 10, 2, 4},  {17, 11, 3, 5},  {17, 12, 4, 6},
    {18, 13, 5, 7},  {19, 14, 6, 1},  {1, 15, 14, 9},  {2, 16, 8, 10},  {3, 17, 9, 11},
    {4, 17, 10, 12}, {5, 17, 11, 13}, {6, 18, 12, 14}, {7, 19, 13, 8},  {8, 1, 19, 16},
    {9, 2, 15, 17},  {10, 3, 16, 18}, {13, 6, 17, 19}, {14, 7, 18, 15},
};

struct Move {
  const char* action;
  Direction direction;
};

constexpr Move kMoveActions[] = {
    {"left", kLeft}, {"right", kRight}, {"up", kUp}, {"down", kDown}};

}  // namespace

int EditObjectValues(const ObjectRef& object) {
  editedObject = object;
  sRefusal[0] = '\0';
  const int number = TileOf(object);
  if (number == 0) {
    editedObject = {0, 0};
    return 0;
  }
  SetEditingTitle();
  const TileObject& tile = kTiles[number];
  for (int n = 0; n < kMaxFields && tile.fields[n].value != nullptr; n++) {
    const Field& field = tile.fields[n];
    *field.value = static_cast<int>(field.column.In(ShownLevel())[object.index] / static_cast<uint32_t>(field.scale));
    arShown[n] = *field.value;
  }
  return number;
}

void EndObjectEdit() {
  editedObject = {0, 0};
  sRefusal[0] = '\0';
}

int EditedTile() { return editedObject.kind != 0 ? TileOf(editedObject) : 0; }

const char* EditingTitle() { return EditedTile() != 0 ? sEditing : nullptr; }

const char* EditRefusal() { return sRefusal[0] != '\0' ? sRefusal : nullptr; }

void ChangeFrontAction(const char* action) {
  if (strcmp(action, "select") == 0) {
    Select();
    return;
  }
  if (iOnTile < 1 || iOnTile > kObjectTiles) return;
  for (const Move& move : kMoveActions) {
    if (strcmp(action, move.action) == 0) {
      iOnTile = kMoves[iOnTile][move.direction];
      return;
    }
  }
}
