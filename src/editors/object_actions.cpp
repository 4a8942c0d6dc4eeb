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
#include "level/grid.h"
#include "level/lists.h"
#include "level/object_kinds.h"
#include "level/objects.h"
#include "level/snap.h"
#include "level/tables.h"
#include "level/values.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

constexpr int kEditNameSize = 40;

const ObjectKindInfo& KindOf(int tile) { return kObjectKindTable[kObjectTileTable[tile].kind]; }

bool ValidTile(int tile) { return tile >= 1 && tile <= kObjectTiles; }

// The tile of an existing object: a front's by its kind code, every other
// kind's by its own; 0 for a front of an unknown code.
int TileOf(const ObjectRef& object) {
  const uint32_t pick = PickOf(ShownLevel(), object.kind, object.index);
  for (int tile = 1; tile <= kObjectTiles; tile++) {
    const ObjectTile& entry = kObjectTileTable[tile];
    if (entry.kind == object.kind && (entry.kind != kKindFront || static_cast<uint32_t>(entry.front) == pick)) {
      return tile;
    }
  }
  return 0;
}

// Value n of the tile as its column holds it: step times the value shown.
uint32_t ColumnValue(int tile, int n) { return Stored(KindOf(tile).values[n].step * arFront[tile][n]); }

// A full list refuses the addition with a warning, and the status line says why.
void Append(int tile, int x, int y) {
  const int kind = kObjectTileTable[tile].kind;
  const ObjectList list = ListOf(ShownLevel(), kind);
  if (*list.count >= kListCapacity) {
    snprintf(sWarning, sizeof(sWarning), "Cannot add: the level holds %lu %s already!",
             static_cast<unsigned long>(*list.count), list.info.plural);
    Warning();
    ShowStatus("The level holds %lu %s already", static_cast<unsigned long>(*list.count), list.info.plural);
    return;
  }
  const ObjectRef entry = {kind, *list.count + 1};
  for (int n = 0; n < KindValues(kind); n++) {
    list.info.values[n].column.In(ShownLevel())[entry.index] = ColumnValue(tile, n);
  }
  const Snap snap = SnapOf(kind, PickOf(ShownLevel(), kind, entry.index));
  ObjectX(ShownLevel(), entry) = Stored(SnapX(x, snap));
  ObjectY(ShownLevel(), entry) = Stored(SnapY(y, snap));
  *list.count = entry.index;
}

// Adds the object of the tile (or moves its single position) at (x, y).
void AddObject(int tile, int x, int y) {
  const ObjectTile& entry = kObjectTileTable[tile];
  if (entry.kind == kKindFront) {
    const Snap snap = SnapOf(entry.kind, static_cast<uint32_t>(entry.front));
    AddFront(ShownLevel(), SnapX(x, snap), SnapY(y, snap), static_cast<int>(kFirstFrontCode) + entry.front,
             ColumnValue(tile, 0), ColumnValue(tile, 1));
  } else if (!IsListKind(entry.kind)) {
    const ObjectRef position = {entry.kind, 0};
    const Snap snap = SnapOf(entry.kind, 0);
    ObjectX(ShownLevel(), position) = Stored(SnapX(x, snap));
    ObjectY(ShownLevel(), position) = Stored(SnapY(y, snap));
  } else {
    Append(tile, x, y);
  }
}

// ---- The object the editor was opened for (V) ------------------------------

ObjectRef editedObject = {0, 0};
int arShown[kMaxKindValues];  // its tile's values as the editor opened
char sEditing[kEditNameSize + 20];  // "Editing gate 3"
char sRefusal[kEditNameSize + 60];  // what choosing another tile said

// Writes into the edited object the values of its tile that were changed;
// the others keep the object's exact values.
void WriteEdited() {
  const int tile = TileOf(editedObject);
  for (int n = 0; n < KindValues(editedObject.kind); n++) {
    if (arFront[tile][n] != arShown[n]) {
      KindOf(tile).values[n].column.In(ShownLevel())[editedObject.index] = ColumnValue(tile, n);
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
    const int kind = kObjectTileTable[iOnTile].kind;
    snprintf(name, sizeof name, "%s %s", kind >= kKindPrince ? "move" : "add", ObjectName(kind));
    BeginLevelEdit(name);
    AddObject(iOnTile, iCFX, iCFY);
    EndLevelEditSaying(name);
  }
  iChangeFront = 0;
}

// ---- Cursor moves ----------------------------------------------------------

// Left and right go to the box beside in the same row, or, where that
// column has none, to the nearest box above it (the guard's tile stands for
// rows 3 to 5 of the third column); up and down go to the next box of the
// column. Every move wraps around at the edges.
int Beside(int tile, int step) {
  const int column = (kObjectTileTable[tile].column - 1 + step + kTileColumns) % kTileColumns + 1;
  int row = kObjectTileTable[tile].row;
  while (row > 1 && TileAt(column, row) == 0) row--;
  return TileAt(column, row);
}

int Along(int tile, int step) {
  const int column = kObjectTileTable[tile].column;
  int row = kObjectTileTable[tile].row;
  do {
    row = (row - 1 + step + kTileRows) % kTileRows + 1;
  } while (TileAt(column, row) == 0);
  return TileAt(column, row);
}

struct Move {
  const char* action;
  int (*to)(int tile, int step);
  int step;
};

constexpr Move kMoveActions[] = {{"left", Beside, -1}, {"right", Beside, 1}, {"up", Along, -1}, {"down", Along, 1}};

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
  for (int n = 0; n < KindValues(object.kind); n++) {
    const KindValue& value = kObjectKindTable[object.kind].values[n];
    arFront[number][n] = static_cast<int>(value.column.In(ShownLevel())[object.index] / static_cast<uint32_t>(value.step));
    arShown[n] = arFront[number][n];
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
      iOnTile = move.to(iOnTile, move.step);
      return;
    }
  }
}
