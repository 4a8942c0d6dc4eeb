// Moving (M) and editing (V) the objects already on the map, through the
// main screen's handlers event by event and the real object editor: which
// object is taken, where it lands, what is written, and that each is one
// counted, undoable edit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

struct Point {
  uint32_t x, y;
  bool operator==(const Point& other) const { return x == other.x && y == other.y; }
};

// Kinds 1 to 8 are lists, 9 to 13 the single positions.
Point At(int kind, uint32_t index) {
  const ObjectRef object = {kind, index};
  return {ObjectX(ShownLevel(), object), ObjectY(ShownLevel(), object)};
}

// Every list holds entry 1 far away at (600, 500); every single position is
// far away too, the prince where the map's origin stays at the map area's
// corner (4, 29) at zoom 1. The fronts' types are the seven kind codes in
// order.
void FarLevel() {
  ShownLevel().ulWidth = ShownLevel().ulHeight = 100;
  ShownLevel().ulFrontTypes = 7;
  for (uint32_t i = 1; i <= 7; i++) ShownLevel().ulFrontTypeNr[i] = 0x2F + i;
  uint32_t* counts[] = {&ShownLevel().ulNrFront, &ShownLevel().ulNrChompers, &ShownLevel().ulNrSpikes, &ShownLevel().ulNrGates,
                        &ShownLevel().ulNrRaise, &ShownLevel().ulNrGuards,   &ShownLevel().ulNrPotions, &ShownLevel().ulNrLoose};
  for (int kind = 1; kind <= kObjectKinds; kind++) {
    *counts[kind - 1] = 1;
    ObjectX(ShownLevel(), {kind, 1}) = 600;
    ObjectY(ShownLevel(), {kind, 1}) = 500;
  }
  ShownLevel().ulFrontType[1] = 0;
  ShownLevel().ulPotionType[1] = 0;
  ShownLevel().ulLooseRight[1] = 0;
  for (int kind = kKindPrince; kind <= kAllKinds; kind++) {
    ObjectX(ShownLevel(), {kind, 0}) = 600;
    ObjectY(ShownLevel(), {kind, 0}) = 520 + static_cast<uint32_t>(kind);
  }
  ShownLevel().ulPrinceX = 330;
  ShownLevel().ulPrinceY = 300;
}

// The object under test at map point (100, 100): entry 2 of its list, or
// the single position itself; value is its kind code, potion type or loose
// floor side where that decides its place.
ObjectRef PlaceTarget(int kind, uint32_t value) {
  FarLevel();
  const ObjectRef object = {kind, kind >= kKindPrince ? 0u : 2u};
  if (kind < kKindPrince) {
    uint32_t* counts[] = {&ShownLevel().ulNrFront, &ShownLevel().ulNrChompers, &ShownLevel().ulNrSpikes, &ShownLevel().ulNrGates,
                          &ShownLevel().ulNrRaise, &ShownLevel().ulNrGuards,   &ShownLevel().ulNrPotions, &ShownLevel().ulNrLoose};
    *counts[kind - 1] = 2;
  }
  ObjectX(ShownLevel(), object) = 100;
  ObjectY(ShownLevel(), object) = 100;
  if (kind == kKindFront) ShownLevel().ulFrontType[2] = value - 0x30;
  if (kind == kKindPotion) ShownLevel().ulPotionType[2] = value;
  if (kind == kKindLoose) ShownLevel().ulLooseRight[2] = value;
  return object;
}

class ObjectsOnTheMap : public SampleWorkTest {
 protected:
  // The state every test starts from, also for each case of a table.
  void StartFresh() override {
    iNoAnim = 1;
    iNoAudio = 1;
    iCurLevel = 0;
    LevelLoad(0);  // a fresh history
    ShownOpen().iChanged = 0;
    iZoom = 1;
    iXPosDragOffset = iYPosDragOffset = 0;
    DropDeleteMark();
    iDraggingMap = iDraggingMoved = 0;
    iXPos = iYPos = -1;
    iFullscreen = 0;
    PutBackHeld();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { PutBackHeld(); }

  // Points at map point (x, y).
  static void PointAtMap(int x, int y) { MainEvent(MotionEvent(MapStartX() + x, MapStartY() + y)); }
  static void Click(Uint8 button) {
    MainEvent(ButtonEvent(SDL_MOUSEBUTTONDOWN, button));
    MainEvent(ButtonEvent(SDL_MOUSEBUTTONUP, button));
  }
  static void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) { MainEvent(KeyEvent(key, mod)); }

  TestClock clock_;
};

// Map point (200, 150) snapped as the object editor places each kind there:
// 200 = 12 * 16 + 8, 150 = 6 * 24 + 6.
const struct MoveCase {
  const char* what;
  int kind;
  uint32_t value;
  Point to;
} kMoves[] = {
    {"torch", kKindFront, 0x30, {200, 150}},
    {"pillar", kKindFront, 0x31, {196, 141}},
    {"floor front", kKindFront, 0x36, {195, 147}},
    {"chomper", kKindChomper, 0, {200, 142}},
    {"spikes", kKindSpikes, 0, {201, 144}},
    {"gate", kKindGate, 0, {198, 142}},
    {"raise button", kKindRaise, 0, {207, 144}},
    {"guard", kKindGuard, 0, {200, 138}},
    {"potion 0", kKindPotion, 0, {205, 138}},
    {"potion 3", kKindPotion, 3, {200, 142}},
    {"loose floor, left", kKindLoose, 0, {204, 145}},
    {"loose floor, right", kKindLoose, 1, {206, 145}},
    {"prince", kKindPrince, 0, {200, 139}},
    {"exit trigger", kKindExitTrigger, 0, {200, 138}},
    {"save trigger", kKindSaveTrigger, 0, {199, 139}},
    {"entrance picture", kKindEntranceImage, 0, {200, 153}},
    {"exit picture", kKindExitImage, 0, {200, 153}},
};

}  // namespace

TEST_F(ObjectsOnTheMap, MPicksUpTheNearestAndAClickPutsItDownSnapped) {
  for (const MoveCase& c : kMoves) {
    StartFresh();
    const ObjectRef object = PlaceTarget(c.kind, c.value);
    const Point far = c.kind < kKindPrince ? At(c.kind, 1) : Point{600, 500};
    PointAtMap(103, 98);
    Key(SDLK_m);
    ASSERT_TRUE(Holding()) << c.what;
    EXPECT_EQ(HeldObjectRef().kind, object.kind) << c.what;
    EXPECT_EQ(HeldObjectRef().index, object.index) << c.what;
    PointAtMap(200, 150);
    EXPECT_EQ(At(c.kind, object.index), (Point{100, 100})) << c.what << ": held, not yet moved";
    EXPECT_EQ(ShownOpen().iChanged, 0) << c.what;
    Click(SDL_BUTTON_LEFT);
    EXPECT_FALSE(Holding()) << c.what;
    EXPECT_EQ(At(c.kind, object.index), c.to) << c.what;
    if (c.kind < kKindPrince) {
      EXPECT_EQ(At(c.kind, 1), far) << c.what << ": the other entry";
    }
    EXPECT_EQ(ShownOpen().iChanged, 1) << c.what;
    EXPECT_STREQ(StatusText(), ("Moved " + std::string(ObjectName(c.kind))).c_str());
    EXPECT_STREQ(UndoLevelEdit(), ("move " + std::string(ObjectName(c.kind))).c_str());
    EXPECT_EQ(At(c.kind, object.index), (Point{100, 100})) << c.what << ": undone";
    EXPECT_EQ(ShownOpen().iChanged, 0) << c.what;
    EXPECT_EQ(UndoLevelEdit(), nullptr) << c.what << ": one step";
  }
}

// A first Delete marks the object; once M has moved it, the mark (on its old
// place) is gone, so the next Delete marks afresh instead of confirming.
TEST_F(ObjectsOnTheMap, MovingAnObjectDropsTheDeleteMark) {
  PlaceTarget(kKindGuard, 0);
  PointAtMap(103, 98);
  Key(SDLK_DELETE);
  ASSERT_EQ(deleteMark.what, kKindGuard);
  ASSERT_EQ(deleteMark.x, 100);
  ASSERT_EQ(deleteMark.y, 100);
  Key(SDLK_m);
  PointAtMap(200, 150);
  Click(SDL_BUTTON_LEFT);
  ASSERT_EQ(At(kKindGuard, 2), (Point{200, 138}));
  EXPECT_EQ(deleteMark.x, -1);
  EXPECT_EQ(deleteMark.y, -1);
  Key(SDLK_DELETE);
  EXPECT_EQ(ShownLevel().ulNrGuards, 2u) << "the second Delete only marks";
  EXPECT_EQ(deleteMark.x, 200);
  EXPECT_EQ(deleteMark.y, 138);
}

// A level of 10 by 5 cells lies at the right of the map area, which shows
// map points left of the level. A click there leaves every kind held where
// it was, unchanged; just past the left edge, where the snap of spikes
// brings them back to x -7, spikes go down and a chomper (placed as is
// across) does not.
TEST_F(ObjectsOnTheMap, MDoesNotPutAnObjectDownOutsideTheLevel) {
  for (const MoveCase& c : kMoves) {
    SCOPED_TRACE(c.what);
    StartFresh();
    const ObjectRef object = PlaceTarget(c.kind, c.value);
    ShownLevel().ulWidth = 10;
    ShownLevel().ulHeight = 5;
    PointAtMap(103, 98);
    Key(SDLK_m);
    ASSERT_TRUE(Holding());
    PointAtMap(-200, 50);
    Click(SDL_BUTTON_LEFT);
    EXPECT_TRUE(Holding());
    EXPECT_EQ(At(c.kind, object.index), (Point{100, 100}));
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_STREQ(StatusText(), ("Cannot put " + std::string(ObjectName(c.kind)) + " down outside the level").c_str());
  }
  const struct {
    int kind;
    bool down;
  } edges[] = {{kKindSpikes, true}, {kKindChomper, false}};
  for (const auto& edge : edges) {
    StartFresh();
    const ObjectRef object = PlaceTarget(edge.kind, 0);
    ShownLevel().ulWidth = 10;
    ShownLevel().ulHeight = 5;
    PointAtMap(103, 98);
    Key(SDLK_m);
    PointAtMap(-3, 48);
    Click(SDL_BUTTON_LEFT);
    EXPECT_EQ(Holding(), !edge.down) << ObjectName(edge.kind);
    if (edge.down) {
      EXPECT_EQ(MapValue(ObjectX(ShownLevel(), object)), -7);
    }
  }
}

// Beside a level of 10 by 5 cells, on the black of the map area, V and M
// find no object under the pointer: nothing opens, nothing is held, the bar
// says so. On the top of a chomper's picture, more than a cell above its
// point, M takes the chomper.
TEST_F(ObjectsOnTheMap, VAndMActOnlyOnAnObjectUnderThePointer) {
  const struct {
    const char* what;
    SDL_Keycode key;
  } keys[] = {{"V", SDLK_v}, {"M", SDLK_m}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.what);
    StartFresh();
    PlaceTarget(kKindGuard, 0);
    ShownLevel().ulWidth = 10;
    ShownLevel().ulHeight = 5;
    PointAtMap(-200, 50);
    ASSERT_TRUE(InMapArea());
    {
      Closer closer(SDLK_ESCAPE);
      Key(k.key);
      EXPECT_FALSE(closer.fired()) << "no editor opened";
    }
    EXPECT_FALSE(Holding());
    EXPECT_EQ(ShownOpen().iChanged, 0);
    ASSERT_NE(StatusText(), nullptr);
    EXPECT_STREQ(StatusText(), "No object here");
  }
  StartFresh();
  PlaceTarget(kKindChomper, 0);
  int w = 0, h = 0;
  SDL_QueryTexture(imgchomper, nullptr, nullptr, &w, &h);
  ASSERT_GT(h, 40);
  // The chomper's picture starts 8 left of and 46 above its point.
  PointAtMap(100 - 8 + w / 2, 100 - 46 + 1);
  Key(SDLK_m);
  ASSERT_TRUE(Holding());
  EXPECT_EQ(HeldObjectRef().kind, kKindChomper);
  EXPECT_EQ(HeldObjectRef().index, 2u);
}

// Delete still marks the nearest object however far it lies; one off the
// map area is brought into view with the pointer on it, and the next Delete
// removes it.
TEST_F(ObjectsOnTheMap, DeleteBringsAFarMarkIntoView) {
  FarLevel();
  for (int kind = 1; kind <= kObjectKinds; kind++) {
    ObjectX(ShownLevel(), {kind, 1}) = 1500;
    ObjectY(ShownLevel(), {kind, 1}) = 2000;
  }
  ShownLevel().ulNrGuards = 2;
  ShownLevel().ulGuardX[2] = 1000, ShownLevel().ulGuardY[2] = 900;
  PointAtMap(600, 500);
  ASSERT_GT(MapStartX() + 1000, kMapAreaRight) << "the guard starts off the map area";
  Key(SDLK_DELETE);
  ASSERT_EQ(deleteMark.what, kKindGuard);
  ASSERT_EQ(deleteMark.index, 2u);
  const int x = MapStartX() + 1000, y = MapStartY() + 900;
  EXPECT_GE(x - 13, kMapAreaLeft);
  EXPECT_LE(x + 13, kMapAreaRight);
  EXPECT_GE(y - 27, kMapAreaTop);
  EXPECT_LE(y, kMapAreaBottom);
  EXPECT_EQ(iXPos, x);
  EXPECT_EQ(iYPos, y);
  Key(SDLK_DELETE);
  EXPECT_EQ(ShownLevel().ulNrGuards, 1u);
  EXPECT_EQ(ShownLevel().ulGuardX[1], 1500u);
}

// Nearest as the delete mark's search: the sum of both distances, the first
// of equals kept, the lists before the single positions.
TEST_F(ObjectsOnTheMap, NearestIsMeasuredAsTheDeleteMarkIs) {
  FarLevel();
  // From (100, 110) the gate, the guard and the prince are all 10 away.
  ShownLevel().ulGateX[1] = 104, ShownLevel().ulGateY[1] = 104;
  ShownLevel().ulGuardX[1] = 110, ShownLevel().ulGuardY[1] = 110;
  ShownLevel().ulPrinceX = 100, ShownLevel().ulPrinceY = 120;
  ShownLevel().ulSpikeX[1] = static_cast<uint32_t>(-7);      // stored negative: x -7
  ShownLevel().ulSpikeY[1] = 0x0001FFF0;                     // the low 16 bits: y -16
  const struct {
    int x, y;
    int kind;
    uint32_t index;
  } cases[] = {
      {100, 110, kKindGate, 1},  {101, 110, kKindGate, 1},   {110, 111, kKindGuard, 1},
      {100, 119, kKindPrince, 0}, {-6, -15, kKindSpikes, 1}, {600, 500, kKindFront, 1},
      {600, 534, kKindExitImage, 0},
  };
  for (const auto& c : cases) {
    const ObjectRef found = NearestObject(ShownLevel(), c.x, c.y);
    EXPECT_EQ(found.kind, c.kind) << c.x << ", " << c.y;
    EXPECT_EQ(found.index, c.index) << c.x << ", " << c.y;
  }
}

// M again, a right click (which opens no editor then) and a level switch put
// the held object back where it was, counting nothing.
TEST_F(ObjectsOnTheMap, PutBackByMRightClickOrLevelSwitch) {
  const struct {
    const char* what;
    void (*putBack)();
  } cases[] = {
      {"M", [] { Key(SDLK_m); }},
      {"right click", [] { Click(SDL_BUTTON_RIGHT); }},
      {"next level", [] { Key(SDLK_EQUALS); }},
  };
  for (const auto& c : cases) {
    StartFresh();
    PlaceTarget(kKindGuard, 0);
    PointAtMap(100, 100);
    Key(SDLK_m);
    ASSERT_TRUE(Holding()) << c.what;
    PointAtMap(200, 150);
    {
      Closer closer(SDLK_ESCAPE);
      c.putBack();
      EXPECT_FALSE(closer.fired()) << c.what << ": no screen opened";
    }
    EXPECT_EQ(HeldObjectRef().kind, 0) << c.what;
    EXPECT_EQ(ShownOpen().iChanged, 0) << c.what;
    if (iCurLevel == 0) {
      EXPECT_EQ(At(kKindGuard, 2), (Point{100, 100})) << c.what;
    }
    // A later click is an ordinary one again: it puts nothing down.
    Click(SDL_BUTTON_MIDDLE);
    EXPECT_EQ(ShownOpen().iChanged, 0) << c.what;
  }
}

// The held object is drawn at its snapped place under the pointer, not at
// its own, and the bottom bar says how to put it down or back.
TEST_F(ObjectsOnTheMap, HeldObjectIsDrawnAtThePointer) {
  PlaceTarget(kKindGuard, 0);
  ShownLevel().ulGuardDir[2] = 0;
  PointAtMap(100, 100);
  Key(SDLK_m);
  PointAtMap(200, 150);
  ShowScreen();
  const uint32_t guard = PlainColour(imgguardl);
  // The guard's picture starts 13 left of and 27 above its point.
  EXPECT_EQ(PixelAt(MapStartX() + 200 - 13 + 5, MapStartY() + 138 - 27 + 5), guard);
  EXPECT_NE(PixelAt(MapStartX() + 100 - 13 + 5, MapStartY() + 100 - 27 + 5), guard);
  EXPECT_EQ(At(kKindGuard, 2), (Point{100, 100})) << "drawing moves nothing";
  EXPECT_STREQ(HeldHint(), "Moving a guard: click puts it down, M, Escape or right click put it back");
}

// A gate moved keeps its number: the raise buttons still open it, and no
// other entry is renumbered.
TEST_F(ObjectsOnTheMap, MovingAGateRenumbersNothing) {
  PlaceTarget(kKindGate, 0);
  ShownLevel().ulGateTimeOpen[1] = 24, ShownLevel().ulGateTimeOpen[2] = 36;
  ShownLevel().ulRaiseGate[1] = 1;
  PointAtMap(100, 100);
  Key(SDLK_m);
  PointAtMap(200, 150);
  Click(SDL_BUTTON_LEFT);
  ASSERT_EQ(ShownLevel().ulNrGates, 2u);
  EXPECT_EQ(At(kKindGate, 2), (Point{198, 142}));
  EXPECT_EQ(ShownLevel().ulGateTimeOpen[2], 36u);
  EXPECT_EQ(At(kKindGate, 1), (Point{600, 500}));
  EXPECT_EQ(ShownLevel().ulRaiseGate[1], 1u);
}

// V over an object, the first value of its tile stepped by +1 in the editor,
// then Return: the values are written in place; the position and every value
// not changed stay exactly as they were.
TEST_F(ObjectsOnTheMap, VEditsTheNearestObjectInPlace) {
  const struct {
    const char* what;
    int kind;
    uint32_t value;  // kind code, potion type, loose floor side
    int tile;
    int numberX, fieldY;  // the stepped field
    uint32_t* column;     // its column, holding before, then after
    uint32_t before, after;
    uint32_t* kept;  // another column that must not change, or nullptr
  } cases[] = {
      {"torch", kKindFront, 0x30, 1, 133, 30, ShownLevel().ulFrontA, 7, 8, ShownLevel().ulFrontB},
      {"pillar", kKindFront, 0x31, 2, 133, 127, ShownLevel().ulFrontA, 0, 1, ShownLevel().ulFrontB},
      {"skeleton", kKindFront, 0x32, 3, 133, 224, ShownLevel().ulFrontA, 1, 2, ShownLevel().ulFrontB},
      {"wall slash", kKindFront, 0x33, 4, 133, 321, ShownLevel().ulFrontA, 2, 3, ShownLevel().ulFrontB},
      {"wall dot", kKindFront, 0x34, 5, 133, 418, ShownLevel().ulFrontA, 3, 4, ShownLevel().ulFrontB},
      {"wall bottom", kKindFront, 0x35, 6, 133, 515, ShownLevel().ulFrontA, 4, 5, ShownLevel().ulFrontB},
      {"climbable", kKindFront, 0x36, 7, 133, 612, ShownLevel().ulFrontA, 5, 6, ShownLevel().ulFrontB},
      {"chomper", kKindChomper, 0, 13, 357, 515, ShownLevel().ulChomperA, 9, 10, nullptr},
      {"spikes", kKindSpikes, 0, 14, 357, 612, ShownLevel().ulSpikeRight, 0, 1, nullptr},
      {"gate: 30 ticks is step 2, then 3", kKindGate, 0, 15, 581, 30, ShownLevel().ulGateTimeOpen, 30, 36,
       nullptr},
      {"raise button", kKindRaise, 0, 16, 581, 127, ShownLevel().ulRaiseGate, 2, 3, nullptr},
      {"guard direction, HP kept", kKindGuard, 0, 17, 581, 224, ShownLevel().ulGuardDir, 0, 1, ShownLevel().ulGuardHP},
      {"potion", kKindPotion, 1, 18, 581, 515, ShownLevel().ulPotionType, 1, 2, nullptr},
      {"loose floor", kKindLoose, 0, 19, 581, 612, ShownLevel().ulLooseRight, 0, 1, nullptr},
  };
  for (const auto& c : cases) {
    StartFresh();
    iFrontValuesSet = 0;
    const ObjectRef object = PlaceTarget(c.kind, c.value);
    c.column[2] = c.before;
    c.column[1] = 1;
    if (c.kept != nullptr) c.kept[2] = 300;  // beyond what its field can show
    PointAtMap(101, 99);
    Push(MotionEvent(c.numberX + 57 + 5, c.fieldY + 5));
    PushClick(SDL_BUTTON_LEFT);
    PushKey(SDLK_RETURN);
    {
      Closer closer(SDLK_ESCAPE);
      Key(SDLK_v);
      EXPECT_FALSE(closer.fired()) << c.what << ": Return closed the editor";
    }
    EXPECT_EQ(iOnTile, c.tile) << c.what << ": its tile marked";
    EXPECT_EQ(c.column[object.index], c.after) << c.what;
    EXPECT_EQ(c.column[1], 1u) << c.what << ": the other entry";
    if (c.kept != nullptr) {
      EXPECT_EQ(c.kept[2], 300u) << c.what;
    }
    EXPECT_EQ(At(c.kind, 2), (Point{100, 100})) << c.what << ": not moved";
    EXPECT_EQ(ShownOpen().iChanged, 1) << c.what;
    EXPECT_STREQ(UndoLevelEdit(), ("edit " + std::string(ObjectName(c.kind))).c_str());
    EXPECT_EQ(c.column[object.index], c.before) << c.what << ": undone";
    EXPECT_EQ(UndoLevelEdit(), nullptr) << c.what << ": one step";
  }
}

// Choosing the tile without a change, or leaving with Escape or C after a
// change, writes nothing: a gate time that is no multiple of 12 stays.
TEST_F(ObjectsOnTheMap, VLeavesOrAddsWithoutTouchingTheObject) {
  const struct {
    const char* what;
    bool step;
    SDL_Keycode key;
  } cases[] = {
      {"Return, nothing stepped", false, SDLK_RETURN},
      {"Escape after a step", true, SDLK_ESCAPE},
      {"C after a step", true, SDLK_c},
  };
  for (const auto& c : cases) {
    StartFresh();
    PlaceTarget(kKindGate, 0);
    ShownLevel().ulGateTimeOpen[2] = 30;
    PointAtMap(100, 100);
    if (c.step) {
      Push(MotionEvent(581 + 72 + 5, 30 + 5));
      PushClick(SDL_BUTTON_LEFT);
    }
    PushKey(c.key);
    Key(SDLK_v);
    EXPECT_EQ(ShownLevel().ulGateTimeOpen[2], 30u) << c.what;
    EXPECT_EQ(ShownOpen().iChanged, 0) << c.what;
  }
}

// Opened by V the editor says which object it edits, over that object's
// tile, and dims every other tile; choosing another tile (by a click or by
// the keys) adds nothing and says so, and the editor stays open.
TEST_F(ObjectsOnTheMap, VOffersOnlyTheEditedTile) {
  const struct {
    const char* what;
    int kind;
    const char* title;
  } kTitles[] = {
      {"gate", kKindGate, "Editing gate 1"},  // the second gate, 1 on the map
      {"guard", kKindGuard, "Editing guard 2"},
      {"spikes", kKindSpikes, "Editing spikes 2"},
      {"prince", kKindPrince, "Editing the prince"},
  };
  for (const auto& t : kTitles) {
    StartFresh();
    PlaceTarget(t.kind, 0);
    PointAtMap(100, 100);
    std::string title;
    PushKey(SDLK_ESCAPE);
    const int first = clock_.passes + 1;
    clock_.onPass = [&](int pass) {
      if (pass == first) title = EditingTitle() != nullptr ? EditingTitle() : "";
    };
    Key(SDLK_v);
    clock_.onPass = nullptr;
    EXPECT_EQ(title, t.title) << t.what;
  }

  const struct {
    const char* what;
    std::vector<SDL_Event> choose;
  } kOthers[] = {
      {"a click on the guard's tile",
       {MotionEvent(450 + 40, 196 + 40), ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
        ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}},
      {"Down and Return", {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)}},
      // The refusal stays while the cursor moves on.
      {"Down, Return and Up", {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN), KeyEvent(SDLK_UP)}},
  };
  for (const auto& c : kOthers) {
    StartFresh();
    PlaceTarget(kKindGate, 0);
    ShownLevel().ulGateTimeOpen[2] = 30;
    const uint32_t guards = ShownLevel().ulNrGuards, raises = ShownLevel().ulNrRaise;
    PointAtMap(101, 99);
    Push(c.choose);
    std::string said;
    Frame frame;
    bool stayedOpen = false;
    // After the first pass the editor is still open: Escape closes it.
    const int first = clock_.passes + 1;
    clock_.onPass = [&](int pass) {
      if (pass != first) return;
      said = EditRefusal() != nullptr ? EditRefusal() : "";
      frame = ReadFrame();
      stayedOpen = iChangeFront == 1;
      PushKey(SDLK_ESCAPE);
    };
    Key(SDLK_v);
    EXPECT_TRUE(stayedOpen) << c.what;
    clock_.onPass = nullptr;
    EXPECT_EQ(said, "Editing gate 1: only its own tile chooses here (Escape leaves)") << c.what;
    EXPECT_EQ(ShownLevel().ulNrGuards, guards) << c.what;
    EXPECT_EQ(ShownLevel().ulNrRaise, raises) << c.what;
    EXPECT_EQ(ShownLevel().ulGateTimeOpen[2], 30u) << c.what;
    EXPECT_EQ(At(kKindGate, 2), (Point{100, 100})) << c.what;
    EXPECT_EQ(ShownOpen().iChanged, 0) << c.what;
    // The plain editor picture is one colour: the gate's tile (15, top of
    // column 3) shows it, a dimmed tile (1) is darker.
    ASSERT_GT(frame.width, 0);
    const uint32_t plain = PlainColour(imgfront);
    EXPECT_EQ(frame.At(450 + 50, 2 + 60), plain) << c.what << ": the edited tile";
    EXPECT_NE(frame.At(2 + 50, 2 + 60), plain) << c.what << ": a dimmed tile";
  }
  // Opened to add, no tile is dimmed and no title shows.
  StartFresh();
  PointAtMap(150, 100);
  Frame frame;
  const int first = clock_.passes + 1;
  clock_.onPass = [&](int pass) {
    if (pass == first) frame = ReadFrame();
  };
  PushKey(SDLK_ESCAPE);
  ChangeFront();
  clock_.onPass = nullptr;
  EXPECT_EQ(EditingTitle(), nullptr);
  EXPECT_EQ(frame.At(2 + 50, 2 + 60), PlainColour(imgfront));
}

// A single position has no values: its tile is marked and choosing it
// changes nothing (it does not jump to the pointer either).
// The line at the bottom shows the newer of a refusal and a clamp, each
// staying until the other comes.
TEST_F(ObjectsOnTheMap, BottomLineShowsTheNewerOfRefusalAndClamp) {
  constexpr char kRefused[] = "Editing gate 1: only its own tile chooses here (Escape leaves)";
  constexpr char kClamped[] = "300 is above 255, the most here: set to 255.";
  // The gate's time: a click on its number, 300 typed and applied.
  const std::vector<SDL_Event> clamp = {MotionEvent(600, 40), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
                                        KeyEvent(SDLK_3), KeyEvent(SDLK_0), KeyEvent(SDLK_0),
                                        KeyEvent(SDLK_RETURN)};
  const std::vector<SDL_Event> refuse = {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)};
  PlaceTarget(kKindGate, 0);
  PointAtMap(100, 100);
  Push(clamp);
  std::vector<std::string> said;
  const int first = clock_.passes + 1;
  clock_.onPass = [&](int pass) {
    said.push_back(arText[0]);  // the last text drawn: the bottom line
    if (pass == first) Push(refuse);
    if (pass == first + 1) {
      Push(clamp);
      PushKey(SDLK_UP);
    }
    if (pass == first + 2) PushKey(SDLK_ESCAPE);
  };
  Key(SDLK_v);
  clock_.onPass = nullptr;
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(said[0], kClamped);
  EXPECT_EQ(said[1], kRefused);
  EXPECT_EQ(said[2], kClamped);
}

TEST_F(ObjectsOnTheMap, VOnASinglePositionMarksItsTile) {
  for (int kind = kKindPrince; kind <= kAllKinds; kind++) {
    StartFresh();
    PlaceTarget(kind, 0);
    PointAtMap(108, 100);
    PushKey(SDLK_RETURN);
    Key(SDLK_v);
    EXPECT_EQ(iOnTile, kind - 1) << ObjectName(kind);
    EXPECT_EQ(At(kind, 0), (Point{100, 100})) << ObjectName(kind);
    EXPECT_EQ(ShownOpen().iChanged, 0) << ObjectName(kind);
  }
}

// The editor keeps each tile's values from one visit to the next, opening
// with the first values at the first visit; a visit for an object shows that
// object's values in its tile only for that visit.
TEST_F(ObjectsOnTheMap, EditorRemembersValuesAcrossVisits) {
  iFrontValuesSet = 0;
  iFront1702 = 99;
  iFront1501 = 99;
  PointAtMap(300, 300);
  PushKey(SDLK_ESCAPE);
  ChangeFront();
  EXPECT_EQ(iFront1702, 3) << "the guard's HP opens at 3";
  EXPECT_EQ(iFront1501, 0);
  Push(MotionEvent(581 + 57 + 5, 30 + 5));  // gate time +1
  PushClick(SDL_BUTTON_LEFT);
  PushKey(SDLK_ESCAPE);
  ChangeFront();
  EXPECT_EQ(iFront1501, 1);
  PushKey(SDLK_ESCAPE);
  ChangeFront();
  EXPECT_EQ(iFront1501, 1) << "kept at the next visit";
  PlaceTarget(kKindGuard, 0);
  ShownLevel().ulGuardHP[2] = 9;
  PointAtMap(100, 100);
  PushKey(SDLK_ESCAPE);
  Key(SDLK_v);
  EXPECT_EQ(iFront1702, 3) << "the edited guard's HP was for that visit only";
  EXPECT_EQ(iFront1501, 1);
}

// Ctrl with a letter never acts as the letter alone: nothing is picked up,
// no screen opens, the window stays and nothing is printed.
TEST_F(ObjectsOnTheMap, CtrlWithALetterIsNotTheLetter) {
  PlaceTarget(kKindGuard, 0);
  PointAtMap(100, 100);
  for (SDL_Keycode key : {SDLK_m, SDLK_v, SDLK_e, SDLK_t, SDLK_d, SDLK_f}) {
    for (Uint16 mod : {Uint16{KMOD_LCTRL}, Uint16{KMOD_RCTRL | KMOD_LSHIFT}}) {
      testing::internal::CaptureStdout();
      Closer closer(SDLK_ESCAPE);
      Key(key, mod);
      EXPECT_FALSE(closer.fired()) << SDL_GetKeyName(key);
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << SDL_GetKeyName(key);
      EXPECT_FALSE(Holding()) << SDL_GetKeyName(key);
      EXPECT_EQ(iFullscreen, 0) << SDL_GetKeyName(key);
    }
  }
  // Ctrl+Q does not quit: the child ends with its own status.
  EXPECT_EXIT(
      {
        alarm(10);
        Key(SDLK_q, KMOD_LCTRL);
        exit(3);
      },
      testing::ExitedWithCode(3), "");
}

// An object snapped to a place left of or above the map's first cell holds
// a negative position, in the form the level file gives it back: picked up
// and put down where it is, it changes nothing, before a reload and after.
TEST_F(ObjectsOnTheMap, PuttingAnObjectDownWhereItIsCountsNothingAtTheEdges) {
  const std::string level = ReadFile("uncomp/0.lvl");
  const struct {
    const char* what;
    int kind;
    int x, y;  // the map point pointed at
  } cases[] = {
      {"loose floor at the left edge", kKindLoose, 1, 100},
      {"chomper at the top edge", kKindChomper, 100, 1},
      {"chomper at the corner", kKindChomper, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    const ObjectRef object = PlaceTarget(c.kind, 0);
    PointAtMap(100, 100);
    Key(SDLK_m);
    PointAtMap(c.x, c.y);
    Click(SDL_BUTTON_LEFT);
    const Point placed = At(c.kind, object.index);
    ASSERT_TRUE(MapValue(placed.x) < 0 || MapValue(placed.y) < 0);
    ASSERT_EQ(ShownOpen().iChanged, 1);
    for (const char* when : {"as placed", "after a reload"}) {
      SCOPED_TRACE(when);
      if (std::string(when) == "after a reload") {
        ASSERT_EQ(LevelWriteFile(ShownLevel(), "uncomp/0.lvl"), 0);
        LevelLoad(0);
        ShownOpen().iChanged = 0;
        PointAtMap(c.x, c.y);
      }
      const int changes = ShownOpen().iChanged;
      Key(SDLK_m);
      ASSERT_TRUE(Holding());
      Click(SDL_BUTTON_LEFT);
      EXPECT_EQ(At(c.kind, object.index), placed);
      EXPECT_EQ(ShownOpen().iChanged, changes);
    }
  }
  ASSERT_TRUE(WriteFile("uncomp/0.lvl", level));
}
