// The main screen: the level's back grid with the hovered cell, every object
// at its anchor, the deletion marker, then the interface frame and buttons.
//
// A level may be 255 by 255 cells with a thousand objects per list, and the
// screen is redrawn after every event, so copies that leave no visible pixel
// behind are left out: cells and objects wholly off the screen, the clearing
// picture where opaque back tiles cover it, and the interface picture where
// it is clear over the map area. Opaque back tiles are copied without
// blending, which gives the same pixels. What a picture holds is learnt once
// per texture (CoverageOf); a picture that does not qualify is drawn whole.
// The warnings about unknown values are still printed on every redraw.
#include <algorithm>
#include <climits>
#include <iterator>
#include <cstdio>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"

int iDrawAll = 0;

namespace {

constexpr int kCellW = 16, kCellH = 24;
constexpr SDL_Color kUnknownCell = {255, 0, 255, 255};

struct Screen {
  int s, z;          // interface scale, map zoom
  int w, h;          // screen size in pixels
  int mapX, mapY;    // screen position of map point (0, 0)
  int columns, rows;  // cells of the back grid
  // Copies may be clipped or left out: the renderer draws at scale 1 without
  // a clip of its own, and the interface scale maps a picture's pixels onto
  // whole screen pixels the same way for a part as for the whole picture.
  bool exact;
};

// Floor division, for the cell under a pointer left of or above the map.
int FloorDiv(int a, int b) { return (a >= 0) ? a / b : -((-a + b - 1) / b); }

bool OnScreen(const Screen& sc, long long x, long long y, long long w, long long h) {
  if (iDrawAll == 1) return true;
  return x < sc.w && y < sc.h && x + w > 0 && y + h > 0;
}

// Draws a picture with its top-left corner at map point (X + dx, Y + dy).
void MapPicture(const Screen& sc, SDL_Texture* texture, const char* name, uint32_t mapx,
                uint32_t mapy, int dx, int dy, int frames = 1) {
  const long long x = sc.mapX + (static_cast<long long>(mapx) + dx) * sc.z;
  const long long y = sc.mapY + (static_cast<long long>(mapy) + dy) * sc.z;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  if (!OnScreen(sc, x, y, static_cast<long long>(w) * sc.z / frames,
                static_cast<long long>(h) * sc.z)) {
    return;
  }
  if (x < INT_MIN / 2 || y < INT_MIN / 2 || x > INT_MAX / 2 || y > INT_MAX / 2) return;
  ShowImage(texture, static_cast<int>(x), static_cast<int>(y), name, ascreen,
            static_cast<float>(sc.z), 0);
}

// A label of the map (gate number, gate of a raise button) at map point
// (X + dx, Y + dy); the type is 10 * z points high on screen.
void MapLabel(const Screen& sc, uint32_t mapx, uint32_t mapy, int dx, int dy) {
  const long long x = sc.mapX + (static_cast<long long>(mapx) + dx) * sc.z;
  const long long y = sc.mapY + (static_cast<long long>(mapy) + dy) * sc.z;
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
  DisplayText(static_cast<int>(x), static_cast<int>(y), size, 1, color_wh, 0);
}

void UnknownCell(int x, int y, int w, int h) {
  SDL_Rect rect = {x, y, w, h};
  SDL_SetRenderDrawColor(ascreen, kUnknownCell.r, kUnknownCell.g, kUnknownCell.b,
                         kUnknownCell.a);
  SDL_RenderFillRect(ascreen, &rect);
  SDL_SetRenderDrawColor(ascreen, 0, 0, 0, 255);
  SDL_RenderDrawLine(ascreen, x, y, x + w - 1, y + h - 1);
  SDL_RenderDrawLine(ascreen, x + w - 1, y, x, y + h - 1);
}

// Whether a copy of the texture fully replaces what lies beneath it, and
// whether it may then be copied without blending.
bool CopiesOpaque(SDL_Texture* texture) {
  if (!CoverageOf(texture).opaque) return false;
  SDL_BlendMode blend;
  Uint8 alpha;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureAlphaMod(texture, &alpha);
  return blend == SDL_BLENDMODE_NONE || (blend == SDL_BLENDMODE_BLEND && alpha == 255);
}

// True when every cell of the grid is covered by what is drawn for it: each
// back picture opaque and at least a cell large, an unknown cell filled
// opaquely.
bool GridOpaque() {
  for (SDL_Texture* back : imgback) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(back, nullptr, nullptr, &w, &h) != 0 || w < kCellW || h < kCellH ||
        !CopiesOpaque(back)) {
      return false;
    }
  }
  SDL_BlendMode blend;
  SDL_GetRenderDrawBlendMode(ascreen, &blend);
  return blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND;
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
void Clear(const Screen& sc, bool gridOpaque) {
  if (!sc.exact || !gridOpaque) {
    ShowImage(imgblack, 0, 0, "imgblack", ascreen, static_cast<float>(sc.s), 1);
    return;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(imgblack, nullptr, nullptr, &w, &h);
  const int right = std::min(sc.w, w * sc.s), bottom = std::min(sc.h, h * sc.s);
  const int gridLeft = std::clamp(sc.mapX, 0, right);
  const int gridTop = std::clamp(sc.mapY, 0, bottom);
  const int gridRight =
      static_cast<int>(std::clamp<long long>(sc.mapX + 1LL * sc.columns * kCellW * sc.z, 0, right));
  const int gridBottom =
      static_cast<int>(std::clamp<long long>(sc.mapY + 1LL * sc.rows * kCellH * sc.z, 0, bottom));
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

void BackGrid(const Screen& sc, bool gridOpaque) {
  const int cw = kCellW * sc.z, ch = kCellH * sc.z;
  const int width = sc.columns, height = sc.rows;

  iHoverRow = 0;
  iHoverColumn = 0;
  const int column = FloorDiv(iXPos - sc.mapX, cw) + 1;
  const int row = FloorDiv(iYPos - sc.mapY, ch) + 1;
  if (column >= 1 && column <= width && row >= 1 && row <= height) {
    iHoverColumn = column;
    iHoverRow = row;
  }

  // A cell's picture covers its natural size times z from the cell's corner.
  int reachW = cw, reachH = ch;
  for (int n = 0; n <= kBackPictures; n++) {
    int w = 0, h = 0;
    SDL_QueryTexture(n < kBackPictures ? imgback[n] : imghoverbacks, nullptr, nullptr, &w, &h);
    reachW = std::max(reachW, w * sc.z);
    reachH = std::max(reachH, h * sc.z);
  }
  int firstC = 1, lastC = width, firstR = 1, lastR = height;
  if (iDrawAll == 0) {
    firstC = std::max(1, FloorDiv(-sc.mapX - reachW, cw) + 2);
    lastC = std::min(width, FloorDiv(sc.w - 1 - sc.mapX, cw) + 1);
    firstR = std::max(1, FloorDiv(-sc.mapY - reachH, ch) + 2);
    lastR = std::min(height, FloorDiv(sc.h - 1 - sc.mapY, ch) + 1);
  }

  // Opaque tiles leave the same pixels copied as they are as blended.
  SDL_BlendMode blends[kBackPictures];
  const bool unblended = sc.exact && gridOpaque;
  if (unblended) {
    for (int n = 0; n < kBackPictures; n++) SDL_GetTextureBlendMode(imgback[n], &blends[n]);
    for (SDL_Texture* back : imgback) SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
  }
  for (int r = firstR; r <= lastR; r++) {
    for (int c = firstC; c <= lastC; c++) {
      const int x = sc.mapX + (c - 1) * cw;
      const int y = sc.mapY + (r - 1) * ch;
      const uint32_t back = ulBack[r][c];
      if (back < kBackPictures) {
        ShowImage(imgback[back], x, y, "imgback", ascreen, static_cast<float>(sc.z), 0);
      } else {
        UnknownCell(x, y, cw, ch);
      }
      if (r == iHoverRow && c == iHoverColumn) {
        ShowImage(imghoverbacks, x, y, "imghoverbacks", ascreen, static_cast<float>(sc.z), 0);
      }
    }
  }
  if (unblended) {
    for (int n = 0; n < kBackPictures; n++) SDL_SetTextureBlendMode(imgback[n], blends[n]);
  }
}

struct Anchor {
  SDL_Texture** picture;
  const char* name;
  int dx, dy;
};

constexpr Anchor kPotions[] = {
    {&imgpotion0, "imgpotion0", -4, -7},
    {&imgpotion1, "imgpotion1", -3, -7},
    {&imgpotion2, "imgpotion2", -3, -6},
    {&imgpotion3, "imgpotion3", -11, -12},
};
constexpr Anchor kFronts[] = {
    {&imgtorchsprite, "imgtorchsprite", -17, -28},
    {&imgpillarfront, "imgpillarfront", -1, -45},
    {&imgskeleton, "imgskeleton", -9, -8},
    {&imgwalltopleftslash, "imgwalltopleftslash", -9, -24},
    {&imgwalltopleftdot, "imgwalltopleftdot", -9, -24},
    {&imgwallbottomleft, "imgwallbottomleft", -9, -24},
    {&imgfloorclimbable, "imgfloorclimbable", -3, -12},
};
constexpr int kTorchFrames = 5;

uint32_t Count(uint32_t count) { return std::min<uint32_t>(count, kListSlots - 1); }

void Objects(const Screen& sc) {
  MapPicture(sc, imgentrance, "imgentrance", ulEntranceImageX, ulEntranceImageY, -19, -33);
  MapPicture(sc, imgexit, "imgexit", ulExitImageX, ulExitImageY, -19, -33);
  MapPicture(sc, imgprincer, "imgprincer", ulPrinceX, ulPrinceY, -3, -26);
  MapPicture(sc, imgexittrigger, "imgexittrigger", ulExitTriggerX, ulExitTriggerY, -9, -9);
  MapPicture(sc, imgsavetrigger, "imgsavetrigger", ulSaveTriggerX, ulSaveTriggerY, -9, -9);

  for (uint32_t i = 1; i <= Count(ulNrChompers); i++) {
    MapPicture(sc, imgchomper, "imgchomper", ulChomperX[i], ulChomperY[i], -8, -46);
  }
  for (uint32_t i = 1; i <= Count(ulNrSpikes); i++) {
    if (ulSpikeRight[i] > 1) {
      ConsoleWarn("Unknown spikes right: %lu!", static_cast<unsigned long>(ulSpikeRight[i]));
      continue;
    }
    if (ulSpikeRight[i] == 0) {
      MapPicture(sc, imgspikes0, "imgspikes0", ulSpikeX[i], ulSpikeY[i], -10, -24);
    } else {
      MapPicture(sc, imgspikes1, "imgspikes1", ulSpikeX[i], ulSpikeY[i], -10, -24);
    }
  }
  for (uint32_t i = 1; i <= Count(ulNrGates); i++) {
    MapPicture(sc, imggate, "imggate", ulGateX[i], ulGateY[i], -6, -46);
    snprintf(arText[0], kScratchTextBound, "%i", static_cast<int>(i) - 1);
    MapLabel(sc, ulGateX[i], ulGateY[i], -1, -42);
  }
  for (uint32_t i = 1; i <= Count(ulNrRaise); i++) {
    MapPicture(sc, imgraise, "imgraise", ulRaiseX[i], ulRaiseY[i], -14, -15);
    snprintf(arText[0], kScratchTextBound, "%lu", static_cast<unsigned long>(ulRaiseGate[i]));
    MapLabel(sc, ulRaiseX[i], ulRaiseY[i], -4, -15);
  }
  for (uint32_t i = 1; i <= Count(ulNrGuards); i++) {
    if (ulGuardDir[i] == 0) {
      MapPicture(sc, imgguardl, "imgguardl", ulGuardX[i], ulGuardY[i], -13, -27);
    } else if (ulGuardDir[i] == 1) {
      MapPicture(sc, imgguardr, "imgguardr", ulGuardX[i], ulGuardY[i], -13, -27);
    }
  }
  for (uint32_t i = 1; i <= Count(ulNrPotions); i++) {
    if (ulPotionType[i] >= std::size(kPotions)) {
      ConsoleWarn("Unknown potion: %lu", static_cast<unsigned long>(ulPotionType[i]));
      continue;
    }
    const Anchor& potion = kPotions[ulPotionType[i]];
    MapPicture(sc, *potion.picture, potion.name, ulPotionX[i], ulPotionY[i], potion.dx,
               potion.dy);
  }
  for (uint32_t i = 1; i <= Count(ulNrLoose); i++) {
    if (ulLooseRight[i] == 0) {
      MapPicture(sc, imgloose0, "imgloose0", ulLooseX[i], ulLooseY[i], -13, -20);
    } else if (ulLooseRight[i] == 1) {
      MapPicture(sc, imgloose1, "imgloose1", ulLooseX[i], ulLooseY[i], -15, -20);
    } else {
      ConsoleWarn("Unknown loose: %lu", static_cast<unsigned long>(ulLooseRight[i]));
    }
  }
  for (uint32_t j = 1; j <= Count(ulNrFront); j++) {
    // A type beyond the type table has no kind code; it is reported by its number.
    const uint32_t entry = ulFrontType[j] + 1;
    const uint32_t code = (ulFrontType[j] < kSmallListSlots - 1) ? ulFrontTypeNr[entry]
                                                                 : ulFrontType[j];
    if (code < '0' || code > '6') {
      ConsoleWarn("Unknown front: %lu (0x%02X)", static_cast<unsigned long>(code), code);
      continue;
    }
    const Anchor& front = kFronts[code - '0'];
    MapPicture(sc, *front.picture, front.name, ulFrontX[j], ulFrontY[j], front.dx, front.dy,
               code == '0' ? kTorchFrames : 1);
  }
  if (iDelX != -1 && iDelY != -1) {
    MapPicture(sc, imgdelete, "imgdelete", static_cast<uint32_t>(iDelX),
               static_cast<uint32_t>(iDelY), -3, -3);
  }
}

void Button(SDL_Texture* texture, const char* name, int x, int y) {
  ShowImage(texture, x, y, name, ascreen, static_cast<float>(iScale), 1);
}

// The interface picture; where it is clear over the map area only the four
// strips of the frame around it are copied.
void Frame(const Screen& sc) {
  SDL_BlendMode blend;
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

void Interface(const Screen& sc) {
  Frame(sc);
  if (iCurLevel == 0) {
    Button(imgprevoff, "imgprevoff", 2, 2);
  } else if (iDownAt == 1) {
    Button(imgprevon_1, "imgprevon_1", 2, 2);
  } else {
    Button(imgprevon_0, "imgprevon_0", 2, 2);
  }
  snprintf(arText[0], kScratchTextBound, "%i", iCurLevel);
  DisplayText(33, 3, 20, 1, color_wh, 1);
  if (iCurLevel == 6) {
    Button(imgnextoff, "imgnextoff", 52, 2);
  } else if (iDownAt == 2) {
    Button(imgnexton_1, "imgnexton_1", 52, 2);
  } else {
    Button(imgnexton_0, "imgnexton_0", 52, 2);
  }
  if (iDownAt == 3) {
    Button(imgexeon_1, "imgexeon_1", 610, 2);
  } else {
    Button(imgexeon_0, "imgexeon_0", 610, 2);
  }
  if (iDownAt == 4) {
    Button(imgtexton_1, "imgtexton_1", 635, 2);
  } else {
    Button(imgtexton_0, "imgtexton_0", 635, 2);
  }
  if (iDownAt == 5) {
    Button(imgplayon_1, "imgplayon_1", 660, 2);
  } else {
    Button(imgplayon_0, "imgplayon_0", 660, 2);
  }
  if (iDownAt == 6) {
    Button(imghelpon_1, "imghelpon_1", 685, 2);
  } else {
    Button(imghelpon_0, "imghelpon_0", 685, 2);
  }
  if (iChanged == 0) {
    Button(imgsaveoff, "imgsaveoff", 2, 655);
  } else if (iDownAt == 7) {
    Button(imgsaveon_1, "imgsaveon_1", 2, 655);
  } else {
    Button(imgsaveon_0, "imgsaveon_0", 2, 655);
  }
  if (iDownAt == 8) {
    Button(imgquit_1, "imgquit_1", 685, 655);
  } else {
    Button(imgquit_0, "imgquit_0", 685, 655);
  }
  if (InArea(4, 29, 708, 653)) {
    const float x = static_cast<float>(iXPos - sc.mapX) / static_cast<float>(sc.z);
    const float y = static_cast<float>(iYPos - sc.mapY) / static_cast<float>(sc.z);
    snprintf(arText[0], kScratchTextBound, "%.1f, %.1f", x, y);
    DisplayText(35, 660, 11, 1, color_wh, 1);
  }
  if (iEmulator == 1) Button(imgemulator, "imgemulator", 4, 29);
}

}  // namespace

void ShowScreen() {
  Screen sc;
  sc.s = iScale;
  sc.z = iZoom;
  sc.w = kLayoutWidth * iScale;
  sc.h = kLayoutHeight * iScale;
  sc.mapX = MapStartX();
  sc.mapY = MapStartY();
  sc.columns = static_cast<int>(std::min<uint32_t>(ulWidth, kBackSlots - 1));
  sc.rows = static_cast<int>(std::min<uint32_t>(ulHeight, kBackSlots - 1));
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(ascreen, &scaleX, &scaleY);
  sc.exact = iDrawAll == 0 && (sc.s == 1 || sc.s == 2) && scaleX == 1.0f && scaleY == 1.0f &&
             !SDL_RenderIsClipEnabled(ascreen);

  const bool gridOpaque = sc.exact && GridOpaque();
  Clear(sc, gridOpaque);
  BackGrid(sc, gridOpaque);
  Objects(sc);
  Interface(sc);
  SDL_RenderPresent(ascreen);
}
