// The main screen: the level's back grid with the hovered cell, every object
// at its anchor, the deletion marker, then the interface frame and buttons.
//
// A level may be 255 by 255 cells with a thousand objects per list, and the
// screen is redrawn after every event, so copies that leave no visible pixel
// behind are left out: cells and objects wholly off the screen (the
// renderer's output, which a window manager may have made larger), the clearing
// picture where opaque back tiles cover it, and the interface picture where
// it is clear over the map area. Opaque back tiles are copied without
// blending, which gives the same pixels. What a picture holds is learnt once
// per texture (CoverageOf); a picture that does not qualify is drawn whole.
// The warnings about unknown values are still printed on every redraw.
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <cstdio>

#include "app/app.h"
#include "level/grid.h"
#include "level/object_kinds.h"
#include "level/objects.h"
#include "level/snap.h"
#include "level/tables.h"
#include "level/values.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"
#include "session/selection_mark.h"

int iDrawAll = 0;

namespace {

bool OnScreen(const MapView& sc, long long x, long long y, long long w, long long h) {
  if (iDrawAll == 1) return true;
  return x < sc.w && y < sc.h && x + w > 0 && y + h > 0;
}

// Where the picture of the object marked for deletion was drawn, screen
// pixels; w is 0 while it has not been drawn in this frame.
SDL_Rect markedPicture;
// Whether Ctrl+Delete's mark holds in this frame: each object of a list in
// the marked rectangle is framed red as it is drawn.
bool bSelectionMarked = false;

void RedFrame(const MapView& sc, const SDL_Rect& picture) {
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  SDL_SetRenderDrawColor(ascreen, 255, 40, 40, 255);
  const int thick = 2 * sc.s;
  for (int k = 1; k <= thick; k++) {
    const SDL_Rect ring = {picture.x - k, picture.y - k, picture.w + 2 * k, picture.h + 2 * k};
    SDL_RenderDrawRect(ascreen, &ring);
  }
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
}

// Draws a picture with its top-left corner at map point (X + dx, Y + dy),
// X and Y read as map positions (MapValue). An object of a list names its
// kind, so the marked one's place is noted.
void MapPicture(const MapView& sc, SDL_Texture* texture, const char* name, uint32_t mapx,
                uint32_t mapy, int dx, int dy, int frames = 1, int kind = 0) {
  const long long x = sc.mapX + (static_cast<long long>(MapValue(mapx)) + dx) * sc.z;
  const long long y = sc.mapY + (static_cast<long long>(MapValue(mapy)) + dy) * sc.z;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  if (!OnScreen(sc, x, y, static_cast<long long>(w) * sc.z / frames,
                static_cast<long long>(h) * sc.z)) {
    return;
  }
  if (x < INT_MIN / 2 || y < INT_MIN / 2 || x > INT_MAX / 2 || y > INT_MAX / 2) return;
  ShowImage(texture, static_cast<int>(x), static_cast<int>(y), name, ascreen,
            static_cast<float>(sc.z), 0);
  const SDL_Rect drawn = {static_cast<int>(x), static_cast<int>(y), w * sc.z / frames, h * sc.z};
  if (kind != 0 && kind == deleteMark.what && MapValue(mapx) == deleteMark.x &&
      MapValue(mapy) == deleteMark.y) {
    markedPicture = drawn;
  }
  if (kind != 0 && bSelectionMarked && InMarkedRect(MapValue(mapx), MapValue(mapy))) RedFrame(sc, drawn);
}

// A frame around the marked object's picture, above everything of the map.
void MarkFrame(const MapView& sc) {
  if (markedPicture.w == 0 || !DeleteMarked()) return;
  RedFrame(sc, markedPicture);
}

// A label of the map (gate number, gate of a raise button) at map point
// (X + dx, Y + dy); the type is 10 * z points high on screen. The text is
// formatted only for a label that may show.
template <typename Value>
void MapLabel(const MapView& sc, uint32_t mapx, uint32_t mapy, int dx, int dy,
              const char* format, Value value) {
  const long long x = sc.mapX + (static_cast<long long>(MapValue(mapx)) + dx) * sc.z;
  const long long y = sc.mapY + (static_cast<long long>(MapValue(mapy)) + dy) * sc.z;
  // Text grows right and down from its corner, so a corner right of or below
  // the screen leaves nothing to see; SDL clips the rest.
  const int size = (10 * sc.z) / sc.s;
  if (iDrawAll == 0 && (x >= sc.w || y >= sc.h)) return;
  // A rendered line is exactly as high as its font.
  if (iDrawAll == 0 && size >= 1 && size <= kFontSizes && font[size] != nullptr &&
      y + TTF_FontHeight(font[size]) <= 0) {
    return;
  }
  if (x < INT_MIN / 2 || y < INT_MIN / 2 || x > INT_MAX / 2 || y > INT_MAX / 2) return;
  snprintf(arText[0], kScratchTextBound, format, value);
  DisplayText(static_cast<int>(x), static_cast<int>(y), size, 1, color_wh, 0);
}

// Copies a picture with the renderer clipped to each of the rectangles: the
// same pixels inside them as the whole copy, nothing outside.
void ShowImageIn(const SDL_Rect* parts, int count, SDL_Texture* texture, const char* name,
                 float scale) {
  for (int n = 0; n < count; n++) {
    if (parts[n].w <= 0 || parts[n].h <= 0) continue;
    SDL_RenderSetClipRect(ascreen, &parts[n]);
    ShowImage(texture, 0, 0, name, ascreen, scale, 1);
  }
  SDL_RenderSetClipRect(ascreen, nullptr);
}

// Step 1, the clearing picture. Where the opaque grid will lie over it, it is
// left out; a picture of one opaque colour becomes a fill.
void Clear(const MapView& sc, bool gridOpaque) {
  if (!sc.exact || !gridOpaque) {
    ShowImage(imgblack, 0, 0, "imgblack", ascreen, static_cast<float>(sc.s), 1);
    return;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(imgblack, nullptr, nullptr, &w, &h);
  const int right = std::min(sc.w, w * sc.s), bottom = std::min(sc.h, h * sc.s);
  const int gridLeft = std::clamp(sc.mapX, 0, right);
  const int gridTop = std::clamp(sc.mapY, 0, bottom);
  const long long gridEndX = sc.mapX + 1LL * sc.columns * kCellWidth * sc.z;
  const long long gridEndY = sc.mapY + 1LL * sc.rows * kCellHeight * sc.z;
  const int gridRight = static_cast<int>(std::clamp<long long>(gridEndX, 0, right));
  const int gridBottom = static_cast<int>(std::clamp<long long>(gridEndY, 0, bottom));
  SDL_Rect parts[4];
  int count = 0;
  if (gridLeft >= gridRight || gridTop >= gridBottom) {
    parts[count++] = {0, 0, right, bottom};
  } else {
    parts[count++] = {0, 0, right, gridTop};
    parts[count++] = {0, gridBottom, right, bottom - gridBottom};
    parts[count++] = {0, gridTop, gridLeft, gridBottom - gridTop};
    parts[count++] = {gridRight, gridTop, right - gridRight, gridBottom - gridTop};
  }

  const PictureCoverage& black = CoverageOf(imgblack);
  Uint8 modR, modG, modB;
  SDL_GetTextureColorMod(imgblack, &modR, &modG, &modB);
  if (black.uniform && CopiesOpaque(imgblack) && modR == 255 && modG == 255 && modB == 255) {
    SDL_BlendMode blend;
    Uint8 r, g, b, a;
    SDL_GetRenderDrawBlendMode(ascreen, &blend);
    SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
    SDL_SetRenderDrawBlendMode(ascreen, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ascreen, black.colour.r, black.colour.g, black.colour.b, 255);
    for (int n = 0; n < count; n++) {
      if (parts[n].w > 0 && parts[n].h > 0) SDL_RenderFillRect(ascreen, &parts[n]);
    }
    SDL_SetRenderDrawColor(ascreen, r, g, b, a);
    SDL_SetRenderDrawBlendMode(ascreen, blend);
  } else {
    ShowImageIn(parts, count, imgblack, "imgblack", static_cast<float>(sc.s));
  }
}

// The labels drawn over gates (their number, from 0) and raise buttons (the
// gate they open).
void Label(const MapView& sc, const Level& level, int kind, uint32_t index) {
  if (kind == kKindGate) {
    MapLabel(sc, level.ulGateX[index], level.ulGateY[index], -1, -42, "%i", static_cast<int>(index) - 1);
  } else if (kind == kKindRaise) {
    MapLabel(sc, level.ulRaiseX[index], level.ulRaiseY[index], -4, -15, "%lu",
             static_cast<unsigned long>(level.ulRaiseGate[index]));
  }
}

// The entries of one kind: its columns and what picks its pictures are
// looked up once, then read per entry.
void DrawKind(const MapView& sc, Level& level, int kind) {
  const ObjectList list = ListOf(level, kind);
  const PickColumn picks = PickColumnOf(level, kind);
  const int marked = kind <= kObjectKinds ? kind : 0;
  uint32_t first = 0, last = 0;
  DrawnEntries(list, &first, &last);
  for (uint32_t i = first; i <= last; i++) {
    const ObjectPicture picture = PictureOfPick(kind, PickAt(level, picks, i));
    if (!picture.known) {
      WarnNoPicture(kind, picture.value);
      continue;
    }
    MapPicture(sc, picture.texture, picture.name, list.x[i], list.y[i], picture.dx, picture.dy,
               picture.frames, marked);
    Label(sc, level, kind, i);
  }
}

}  // namespace

void DrawMapObjects(const MapView& sc) {
  markedPicture.w = 0;
  bSelectionMarked = SelectedObjectsMarked(Selection());
  Level& level = ShownLevel();
  for (int kind : kDrawOrder) DrawKind(sc, level, kind);
}

namespace {

// The delete mark, with a frame around the marked object's picture.
void DeleteMarkPicture(const MapView& sc) {
  if (DeleteMarked()) {
    MapPicture(sc, imgdelete, "imgdelete", static_cast<uint32_t>(deleteMark.x),
               static_cast<uint32_t>(deleteMark.y), -3, -3);
  }
  MarkFrame(sc);
}

// While the pointer rests on a raise button or a gate: a line from each raise button
// to the gate it opens, between the middles of their pictures.
constexpr int kRaiseMiddleDy = -8, kGateMiddleDy = -23;
constexpr long kLinkHoverReach = 40;  // map pixels, across plus down: about a cell
constexpr long long kLineBound = 1 << 24;  // far off the screen, still an int

int ScreenPoint(long long origin, uint32_t value, int dy, int z) {
  return static_cast<int>(std::clamp(origin + (static_cast<long long>(MapValue(value)) + dy) * z,
                                     -kLineBound, kLineBound));
}

uint32_t Count(uint32_t count) { return std::min<uint32_t>(count, kListSlots - 1); }

void RaiseLinks(const MapView& sc) {
  const int hovered = HoveredObject(sc, kLinkHoverReach).kind;
  if (hovered != kKindRaise && hovered != kKindGate) return;
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  SDL_SetRenderDrawColor(ascreen, 255, 220, 0, 255);
  const Level& level = ShownLevel();
  const uint32_t gates = Count(level.ulNrGates);
  for (uint32_t i = 1; i <= Count(level.ulNrRaise); i++) {
    if (level.ulRaiseGate[i] >= gates) continue;
    const uint32_t gate = level.ulRaiseGate[i] + 1;
    const int x1 = ScreenPoint(sc.mapX, level.ulRaiseX[i], 0, sc.z);
    const int y1 = ScreenPoint(sc.mapY, level.ulRaiseY[i], kRaiseMiddleDy, sc.z);
    const int x2 = ScreenPoint(sc.mapX, level.ulGateX[gate], 0, sc.z);
    const int y2 = ScreenPoint(sc.mapY, level.ulGateY[gate], kGateMiddleDy, sc.z);
    for (int k = 0; k < 2 * sc.s; k++) {
      SDL_RenderDrawLine(ascreen, x1 + k, y1, x2 + k, y2);
      SDL_RenderDrawLine(ascreen, x1, y1 + k, x2, y2 + k);
    }
  }
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
}

void Button(SDL_Texture* texture, const char* name, int x, int y) {
  ShowImage(texture, x, y, name, ascreen, static_cast<float>(iScale), 1);
}

// The interface picture; where it is clear over the map area only the four
// strips of the frame around it are copied.
void Frame(const MapView& sc) {
  // Without a picture (the tests of other screens draw none) the call fails
  // and leaves blend as set here.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(imginterface, &blend);
  if (!sc.exact || blend != SDL_BLENDMODE_BLEND || !CoverageOf(imginterface).clearOverMap) {
    Button(imginterface, "imginterface", 0, 0);
    return;
  }
  const int s = sc.s;
  const int top = kMapAreaTop * s, below = (kMapAreaBottom + 1) * s;
  const int left = kMapAreaLeft * s, beyond = (kMapAreaRight + 1) * s;
  const SDL_Rect strips[4] = {
      {0, 0, sc.w, top},
      {0, below, sc.w, sc.h - below},
      {0, top, left, below - top},
      {beyond, top, sc.w - beyond, below - top},
  };
  ShowImageIn(strips, 4, imginterface, "imginterface", static_cast<float>(s));
}

// The pictures of the interface buttons, in the order of kInterfaceButtons:
// the one shown while the button can do nothing (none when it always can),
// while it is held down (iDownAt is its place in the table plus one), and
// otherwise.
struct ButtonPictures {
  bool (*off)();
  SDL_Texture* const* offPicture;
  const char* offName;
  SDL_Texture* const* held;
  const char* heldName;
  SDL_Texture* const* shown;
  const char* shownName;
};
constexpr ButtonPictures kButtonPictures[] = {
    {[] { return iCurLevel == 0; }, &imgprevoff, "imgprevoff", &imgprevon_1, "imgprevon_1", &imgprevon_0,
     "imgprevon_0"},
    {[] { return iCurLevel == kLevels - 1; }, &imgnextoff, "imgnextoff", &imgnexton_1, "imgnexton_1",
     &imgnexton_0, "imgnexton_0"},
    {nullptr, nullptr, nullptr, &imgexeon_1, "imgexeon_1", &imgexeon_0, "imgexeon_0"},
    {nullptr, nullptr, nullptr, &imgtexton_1, "imgtexton_1", &imgtexton_0, "imgtexton_0"},
    {nullptr, nullptr, nullptr, &imgplayon_1, "imgplayon_1", &imgplayon_0, "imgplayon_0"},
    {nullptr, nullptr, nullptr, &imghelpon_1, "imghelpon_1", &imghelpon_0, "imghelpon_0"},
    {[] { return ShownOpen().iChanged == 0; }, &imgsaveoff, "imgsaveoff", &imgsaveon_1, "imgsaveon_1", &imgsaveon_0,
     "imgsaveon_0"},
    {nullptr, nullptr, nullptr, &imgquit_1, "imgquit_1", &imgquit_0, "imgquit_0"},
};
static_assert(std::size(kButtonPictures) == std::size(kInterfaceButtons));

void Buttons() {
  for (size_t n = 0; n < std::size(kButtonPictures); n++) {
    const ButtonPictures& pictures = kButtonPictures[n];
    const int x = kInterfaceButtons[n].left, y = kInterfaceButtons[n].top;
    if (pictures.off != nullptr && pictures.off()) {
      Button(*pictures.offPicture, pictures.offName, x, y);
    } else if (iDownAt == static_cast<int>(n) + 1) {
      Button(*pictures.held, pictures.heldName, x, y);
    } else {
      Button(*pictures.shown, pictures.shownName, x, y);
    }
  }
}

void Interface(const MapView& sc) {
  Frame(sc);
  Buttons();
  snprintf(arText[0], kScratchTextBound, "%i", iCurLevel);
  DisplayText(33, 3, 20, 1, color_wh, 1);
  // A small star beside the number while the level has unsaved changes.
  if (ShownOpen().iChanged != 0) {
    snprintf(arText[0], kScratchTextBound, "*");
    DisplayText(45, 2, 14, 1, color_wh, 1);
  }
  DrawBottomBar(sc);
  if (iEmulator == 1) Button(imgemulator, "imgemulator", 4, 29);
}

// The screen's size in drawing units: the renderer's output, at least the
// layout. A window that a window manager made larger than the layout shows
// the map beyond it too, so nothing there may be left out.
void OutputExtent(float scaleX, float scaleY, int* w, int* h) {
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(ascreen, &outW, &outH) != 0) outW = outH = 0;
  const auto units = [](int pixels, float scale) {
    return scale > 0 ? static_cast<int>(std::ceil(static_cast<float>(pixels) / scale)) : pixels;
  };
  *w = std::max(kLayoutWidth * iScale, units(outW, scaleX));
  *h = std::max(kLayoutHeight * iScale, units(outH, scaleY));
}

}  // namespace

void ShowScreen() {
  MapView sc;
  sc.s = iScale;
  sc.z = iZoom;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(ascreen, &scaleX, &scaleY);
  OutputExtent(scaleX, scaleY, &sc.w, &sc.h);
  sc.mapX = MapStartX();
  sc.mapY = MapStartY();
  sc.columns = static_cast<int>(std::min<uint32_t>(ShownLevel().ulWidth, kBackSlots - 1));
  sc.rows = static_cast<int>(std::min<uint32_t>(ShownLevel().ulHeight, kBackSlots - 1));
  sc.exact = iDrawAll == 0 && (sc.s == 1 || sc.s == 2) && scaleX == 1.0f && scaleY == 1.0f &&
             !SDL_RenderIsClipEnabled(ascreen);

  const bool gridOpaque = sc.exact && GridOpaque();
  PlaceFloatingForDrawing();
  Clear(sc, gridOpaque);
  DrawBackGrid(sc, gridOpaque);
  PlaceHeldForDrawing();
  DrawMapObjects(sc);
  DeleteMarkPicture(sc);
  RaiseLinks(sc);
  DrawOutline(sc);
  DrawSelection(sc);
  DrawFloatingOutline(sc);
  RestoreHeldAfterDrawing();
  RestoreFloatingAfterDrawing();
  DrawOverview(sc);
  Interface(sc);
  DrawPaintBar();
  UpdateTitle();
  SDL_RenderPresent(ascreen);
}
