// The delete mark: the object that the first Delete (or middle click) marked
// and a second one from the same pointer place removes. It is one entry of
// one list, noted with its position; whenever the tables change (an edit, an
// undo or redo, a level shown) the mark stays only while that entry still
// lies where it was marked, so that the red frame and the next Delete never
// land on an object the user did not mark.
#include "level/level.h"

#include "media/media.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"

namespace {
// Nothing marked.
constexpr DeleteMark kNoMark = {0, 0, -1, -1, 0, 0};
}  // namespace

DeleteMark deleteMark = kNoMark;

bool DeleteMarked() { return deleteMark.x != -1 || deleteMark.y != -1; }

void DropDeleteMark() { deleteMark = kNoMark; }

void MarkNearest(int x, int y, int pointerX, int pointerY) {
  long distance = 0;
  const ObjectRef nearest = NearestObject(ShownLevel(), x, y, kObjectKinds, &distance);
  if (!ObjectExists(ShownLevel(), nearest) || distance >= kDeleteReach) return;
  MarkObject(nearest, pointerX, pointerY);
}

void MarkObject(const ObjectRef& object, int pointerX, int pointerY) {
  if (object.kind < 1 || object.kind > kObjectKinds || !ObjectExists(ShownLevel(), object)) return;
  deleteMark = {object.kind, object.index, MapValue(ObjectX(ShownLevel(), object)), MapValue(ObjectY(ShownLevel(), object)),
                pointerX, pointerY};
}

void DeleteMarkFollowTables() {
  if (!DeleteMarked()) return;
  const ObjectRef marked = {deleteMark.what, deleteMark.index};
  if (marked.kind < 1 || marked.kind > kObjectKinds || !ObjectExists(ShownLevel(), marked) ||
      MapValue(ObjectX(ShownLevel(), marked)) != deleteMark.x || MapValue(ObjectY(ShownLevel(), marked)) != deleteMark.y) {
    DropDeleteMark();
  }
}

void Del() {
  if (deleteMark.what < 1 || deleteMark.what > kObjectKinds) return;
  const ObjectList list = ListOf(ShownLevel(), deleteMark.what);
  uint32_t found = 0;
  for (uint32_t i = 1; i <= *list.count && found == 0; i++) {
    if (MapValue(list.x[i]) == deleteMark.x && MapValue(list.y[i]) == deleteMark.y) found = i;
  }
  // Nothing at the mark: nothing changes.
  if (found == 0) return;
  for (uint32_t* field : list.fields) {
    if (field == nullptr) break;
    for (uint32_t i = found; i < *list.count; i++) field[i] = field[i + 1];
  }
  (*list.count)--;
  if (list.count == &ShownLevel().ulNrGates) GateRemoved(ShownLevel(), found - 1, *list.count + 1);
  PlaySound("wav/hum_adj.wav");
}
