// Which picture the main screen draws for each object and where, by the
// object's kind and the value that picks among its pictures (a spike's or a
// loose floor's side, a guard's direction, a potion's type, a decoration's
// kind code). The drawing and the commands that act on the object under the
// pointer both read it here, so that what is hit is what is shown. Each
// kind's row also says what the console warns of a value without a picture.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "app/app.h"
#include "level/grid.h"
#include "level/object_kinds.h"
#include "level/objects.h"
#include "level/snap.h"
#include "level/values.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"

namespace {

struct Anchor {
  SDL_Texture** picture;
  const char* name;
  int dx, dy;  // the picture's top-left corner from the object's position
  int frames;  // pictures side by side in the texture, one shown at a time
};

constexpr Anchor kChomper[] = {{&imgchomper, "imgchomper", -8, -46, 1}};
constexpr Anchor kSpikes[] = {{&imgspikes0, "imgspikes0", -10, -24, 1},
                              {&imgspikes1, "imgspikes1", -10, -24, 1}};
constexpr Anchor kGate[] = {{&imggate, "imggate", -6, -46, 1}};
constexpr Anchor kRaise[] = {{&imgraise, "imgraise", -14, -15, 1}};
constexpr Anchor kGuards[] = {{&imgguardl, "imgguardl", -13, -27, 1},
                              {&imgguardr, "imgguardr", -13, -27, 1}};
constexpr Anchor kPotions[] = {
    {&imgpotion0, "imgpotion0", -4, -7, 1},
    {&imgpotion1, "imgpotion1", -3, -7, 1},
    {&imgpotion2, "imgpotion2", -3, -6, 1},
    {&imgpotion3, "imgpotion3", -11, -12, 1},
};
constexpr Anchor kLoose[] = {{&imgloose0, "imgloose0", -13, -20, 1},
                             {&imgloose1, "imgloose1", -15, -20, 1}};
constexpr int kTorchFrames = 5;
constexpr Anchor kFronts[] = {
    {&imgtorchsprite, "imgtorchsprite", -17, -28, kTorchFrames},
    {&imgpillarfront, "imgpillarfront", -1, -45, 1},
    {&imgskeleton, "imgskeleton", -9, -8, 1},
    {&imgwalltopleftslash, "imgwalltopleftslash", -9, -24, 1},
    {&imgwalltopleftdot, "imgwalltopleftdot", -9, -24, 1},
    {&imgwallbottomleft, "imgwallbottomleft", -9, -24, 1},
    {&imgfloorclimbable, "imgfloorclimbable", -3, -12, 1},
};
constexpr Anchor kPrince[] = {{&imgprincer, "imgprincer", -3, -26, 1}};
constexpr Anchor kExitTrigger[] = {{&imgexittrigger, "imgexittrigger", -9, -9, 1}};
constexpr Anchor kSaveTrigger[] = {{&imgsavetrigger, "imgsavetrigger", -9, -9, 1}};
constexpr Anchor kEntrance[] = {{&imgentrance, "imgentrance", -19, -33, 1}};
constexpr Anchor kExit[] = {{&imgexit, "imgexit", -19, -33, 1}};

// The console's warning for a picking value that has no picture.
using NoPictureWarning = void (*)(uint32_t pick);

void WarnFront(uint32_t pick) {
  const uint32_t code = pick + kFirstFrontCode;
  if (code == kNoFrontCode) {
    ConsoleWarn("Unknown front: its type lies past the level's type table");
  } else {
    ConsoleWarn("Unknown front: %lu (0x%02X)", static_cast<unsigned long>(code), code);
  }
}
void WarnSpikes(uint32_t side) { ConsoleWarn("Unknown spikes right: %lu!", static_cast<unsigned long>(side)); }
void WarnPotion(uint32_t type) { ConsoleWarn("Unknown potion: %lu", static_cast<unsigned long>(type)); }
void WarnLoose(uint32_t side) { ConsoleWarn("Unknown loose: %lu", static_cast<unsigned long>(side)); }

// A kind's pictures: one, or one per value of what picks among its forms
// (PickOf, level/object_kinds.h); and the warning when the value has none
// (nullptr: the map leaves such an object out silently).
struct KindPictures {
  const Anchor* anchors;
  uint32_t count;
  NoPictureWarning warn;
};

constexpr KindPictures kKindPictures[kAllKinds + 1] = {
    {nullptr, 0, nullptr},
    {kFronts, std::size(kFronts), WarnFront},
    {kChomper, 1, nullptr},
    {kSpikes, std::size(kSpikes), WarnSpikes},
    {kGate, 1, nullptr},
    {kRaise, 1, nullptr},
    {kGuards, std::size(kGuards), nullptr},
    {kPotions, std::size(kPotions), WarnPotion},
    {kLoose, std::size(kLoose), WarnLoose},
    {kPrince, 1, nullptr},
    {kExitTrigger, 1, nullptr},
    {kSaveTrigger, 1, nullptr},
    {kEntrance, 1, nullptr},
    {kExit, 1, nullptr},
};
static_assert(std::size(kFronts) == kFrontCodes, "a picture for every kind of decoration");

}  // namespace

ObjectPicture PictureOfPick(int kind, uint32_t pick) {
  if (kind < 1 || kind > kAllKinds || pick >= kKindPictures[kind].count) {
    return {false, pick, nullptr, nullptr, 0, 0, 1};
  }
  const Anchor& anchor = kKindPictures[kind].anchors[pick];
  return {true, pick, *anchor.picture, anchor.name, anchor.dx, anchor.dy, anchor.frames};
}

ObjectPicture PictureOf(const ObjectRef& object) {
  if (object.kind < 1 || object.kind > kAllKinds) return {false, 0, nullptr, nullptr, 0, 0, 1};
  return PictureOfPick(object.kind, PickOf(ShownLevel(), object.kind, object.index));
}

void WarnNoPicture(int kind, uint32_t pick) {
  if (kind >= 1 && kind <= kAllKinds && kKindPictures[kind].warn != nullptr) kKindPictures[kind].warn(pick);
}

bool PictureBox(const ObjectRef& object, int* x1, int* y1, int* x2, int* y2) {
  const ObjectPicture picture = PictureOf(object);
  if (!picture.known || !ObjectExists(ShownLevel(), object)) return false;
  int w = 0, h = 0;
  SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
  *x1 = MapValue(ObjectX(ShownLevel(), object)) + picture.dx;
  *y1 = MapValue(ObjectY(ShownLevel(), object)) + picture.dy;
  *x2 = *x1 + w / picture.frames;
  *y2 = *y1 + h;
  return true;
}

bool OnPicture(const ObjectRef& object, int x, int y) {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  return PictureBox(object, &x1, &y1, &x2, &y2) && x >= x1 && x < x2 && y >= y1 && y < y2;
}

MapBox ObjectBox(const ObjectRef& object) {
  if (!ObjectExists(ShownLevel(), object)) return kNoReach;
  const int x = MapValue(ObjectX(ShownLevel(), object)), y = MapValue(ObjectY(ShownLevel(), object));
  MapBox box = {x, y, x + 1, y + 1};
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!PictureBox(object, &x1, &y1, &x2, &y2)) return box;
  return {std::min(box.x1, x1), std::min(box.y1, y1), std::max(box.x2, x2), std::max(box.y2, y2)};
}

void DrawnEntries(const ObjectList& list, uint32_t* first, uint32_t* last) {
  *first = list.count == nullptr ? 0 : 1;
  *last = list.count == nullptr ? 0 : std::min<uint32_t>(*list.count, kListSlots - 1);
}

ObjectRef ObjectAtMapPoint(int x, int y) {
  const ObjectRef nearest = NearestObject(ShownLevel(), x, y);
  if (ObjectExists(ShownLevel(), nearest)) {
    const long across = labs(static_cast<long>(MapValue(ObjectX(ShownLevel(), nearest))) - x);
    const long down = labs(static_cast<long>(MapValue(ObjectY(ShownLevel(), nearest))) - y);
    if ((across < kCellWidth && down < kCellHeight) || OnPicture(nearest, x, y)) return nearest;
  }
  // Otherwise the picture drawn last (on top) at the point.
  ObjectRef shown = {0, 0};
  for (int kind : kDrawOrder) {
    uint32_t first = 0, last = 0;
    DrawnEntries(ListOf(ShownLevel(), kind), &first, &last);
    for (uint32_t i = first; i <= last; i++) {
      if (OnPicture({kind, i}, x, y)) shown = {kind, i};
    }
  }
  return shown;
}
