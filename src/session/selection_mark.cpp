// The mark of Ctrl+Delete (session/selection_mark.h): a rectangle of one
// level, kept with the edit serial it was made at.
#include "session/selection_mark.h"

#include "level/objects_in_box.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

// Remembers a rectangle rather than a list of objects: marking stores it with its level and edit
// serial, and later queries compare these with the present state.
struct SelectionMark {
  bool made;
  int level;
  unsigned serial;
  CellRect rect;
};
SelectionMark mark = {false, 0, 0, {1, 1, 0, 0}};

bool Holds() {
  // The drop is lasting: returning to the marked level does not revive the mark.
  if (mark.made && (mark.level != iCurLevel || mark.serial != LevelEditSerial())) mark.made = false;
  return mark.made;
}

}  // namespace

int MarkSelectedObjects(const CellRect& rect) {
  using namespace level_boxes;
  const PixelBox box = BoxOf(rect);
  int count = 0;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectList kind = ListOf(ShownLevel(), k);
    for (uint32_t i = 1; i <= *kind.count; i++) count += Inside(box, PositionOf(kind, i)) ? 1 : 0;
  }
  // A count of 0 also overwrites an earlier mark, leaving none.
  mark = {count > 0, iCurLevel, LevelEditSerial(), rect};
  return count;
}

bool SelectedObjectsMarked(const CellRect& rect) {
  // Another rect just gives false; the mark stays for its own rectangle.
  return Holds() && rect.row1 == mark.rect.row1 && rect.column1 == mark.rect.column1 &&
         rect.row2 == mark.rect.row2 && rect.column2 == mark.rect.column2;
}

// Tests the stored rectangle even after the mark was dropped, so SelectedObjectsMarked must be
// asked first.
bool InMarkedRect(int x, int y) { return level_boxes::Inside(level_boxes::BoxOf(mark.rect), {x, y}); }

void DropSelectionMark() { mark.made = false; }
