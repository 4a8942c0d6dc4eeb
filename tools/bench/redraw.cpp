// The redraw case: times the main screen's redraw on the software renderer
// (run it with SDL_VIDEODRIVER=dummy from the editor's folder): the median of many redraws
// of a small level and of the largest possible level full of objects, at map
// zoom 1 and 4, while the pointer moves; then the same while the map is
// dragged, which changes the whole grid on every redraw; and the largest level
// with the overview hidden and shown. The two levels take
// turns in short blocks, so that a busy machine slows both alike. Pictures
// come from png/ when it is there, else plain textures of the sizes the
// drawing expects stand in. An optional argument sets the number of blocks.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <random>
#include <vector>

#include "app/app.h"
#include "bench.h"
#include "level/tables.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"

namespace {

constexpr int kBlockRedraws = 10;
int iBlocks = 40;

SDL_Texture* Plain(int w, int h, Uint32 colour) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, colour);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(ascreen, surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  return texture;
}

void PlainPictures() {
  for (SDL_Texture*& back : imgback) back = Plain(16, 24, 0xFF336699);
  for (const PictureFile& picture : kPictureTable) *picture.slot = Plain(20, 30, 0xFF996633);
  imgblack = Plain(712, 682, 0xFF000000);
  imginterface = Plain(712, 682, 0x00000000);
  imgtorchsprite = Plain(170, 40, 0xFFFFAA00);
}

void SmallLevel() {
  ShownLevel().ulWidth = 10;
  ShownLevel().ulHeight = 10;
  for (uint32_t r = 1; r <= 10; r++)
    for (uint32_t c = 1; c <= 10; c++) ShownLevel().ulBack[r][c] = (r * 10 + c) % kBackPictures;
  ShownLevel().ulPrinceX = 80;
  ShownLevel().ulPrinceY = 120;
  ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions =
      ShownLevel().ulNrLoose = 2;
  for (int i = 1; i <= 2; i++) {
    ShownLevel().ulFrontX[i] = ShownLevel().ulChomperX[i] = ShownLevel().ulSpikeX[i] = ShownLevel().ulGateX[i] = ShownLevel().ulRaiseX[i] = ShownLevel().ulGuardX[i] =
        ShownLevel().ulPotionX[i] = ShownLevel().ulLooseX[i] = 40 * i;
    ShownLevel().ulFrontY[i] = ShownLevel().ulChomperY[i] = ShownLevel().ulSpikeY[i] = ShownLevel().ulGateY[i] = ShownLevel().ulRaiseY[i] = ShownLevel().ulGuardY[i] =
        ShownLevel().ulPotionY[i] = ShownLevel().ulLooseY[i] = 60 * i;
    ShownLevel().ulFrontType[i] = 0;
    ShownLevel().ulSpikeRight[i] = ShownLevel().ulGuardDir[i] = ShownLevel().ulLooseRight[i] = ShownLevel().ulPotionType[i] = 0;
    ShownLevel().ulRaiseGate[i] = 0;
  }
  ShownLevel().ulFrontTypes = 1;
  ShownLevel().ulFrontTypeNr[1] = '0';
}

void LargestLevel() {
  std::mt19937 random(1);
  ShownLevel().ulWidth = 255;
  ShownLevel().ulHeight = 255;
  for (uint32_t r = 1; r <= 255; r++)
    for (uint32_t c = 1; c <= 255; c++) ShownLevel().ulBack[r][c] = random() % kBackPictures;
  ShownLevel().ulPrinceX = 2000;
  ShownLevel().ulPrinceY = 3000;
  const uint32_t full = kListSlots - 1;
  ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions =
      ShownLevel().ulNrLoose = full;
  for (uint32_t i = 1; i <= full; i++) {
    auto x = [&] { return static_cast<uint32_t>(random() % 4080); };
    auto y = [&] { return static_cast<uint32_t>(random() % 6120); };
    ShownLevel().ulFrontX[i] = x(), ShownLevel().ulFrontY[i] = y(), ShownLevel().ulFrontType[i] = random() % 7;
    ShownLevel().ulChomperX[i] = x(), ShownLevel().ulChomperY[i] = y();
    ShownLevel().ulSpikeX[i] = x(), ShownLevel().ulSpikeY[i] = y(), ShownLevel().ulSpikeRight[i] = random() % 2;
    ShownLevel().ulGateX[i] = x(), ShownLevel().ulGateY[i] = y();
    ShownLevel().ulRaiseX[i] = x(), ShownLevel().ulRaiseY[i] = y(), ShownLevel().ulRaiseGate[i] = random() % full;
    ShownLevel().ulGuardX[i] = x(), ShownLevel().ulGuardY[i] = y(), ShownLevel().ulGuardDir[i] = random() % 2;
    ShownLevel().ulPotionX[i] = x(), ShownLevel().ulPotionY[i] = y(), ShownLevel().ulPotionType[i] = random() % 4;
    ShownLevel().ulLooseX[i] = x(), ShownLevel().ulLooseY[i] = y(), ShownLevel().ulLooseRight[i] = random() % 2;
  }
  // A type table of the seven kinds of decoration, so that every decoration
  // has a picture.
  ShownLevel().ulFrontTypes = 7;
  for (int t = 1; t <= 7; t++) ShownLevel().ulFrontTypeNr[t] = static_cast<uint32_t>('0' + t - 1);
}

// Adds the time of one block of redraws per redraw to times.
void TimeBlock(bool drag, std::vector<double>& times) {
  for (int n = 0; n < kBlockRedraws; n++) {
    iXPos = 100 + (n * 37) % 500;  // the pointer moves, as it does while the user works
    iYPos = 100 + (n * 53) % 400;
    if (drag) iXPosDragOffset = iYPosDragOffset = -(n % 2);
    const BenchClock::time_point start = BenchClock::now();
    ShowScreen();
    times.push_back(MillisecondsSince(start));
  }
  iXPosDragOffset = iYPosDragOffset = 0;
}

void Measure(int zoom, bool drag) {
  iZoom = zoom;
  std::vector<double> small, largest;
  for (int block = 0; block < iBlocks; block++) {
    SmallLevel();
    TimeBlock(drag, small);
    LargestLevel();
    TimeBlock(drag, largest);
  }
  const double smallMs = Median(small), largestMs = Median(largest);
  printf("zoom %d%s: small level %.3f ms, largest level %.3f ms per redraw, ratio %.2f\n", zoom,
         drag ? ", dragging" : "", smallMs, largestMs, largestMs / smallMs);
}

// The largest level at zoom 1, the pointer moving, with the overview hidden
// and shown in turns; its picture is made before the timing, as it is once
// per edit.
void MeasureOverview() {
  iZoom = 1;
  LargestLevel();
  ShowOverview(true);
  ShowScreen();
  std::vector<double> hidden, shown;
  for (int block = 0; block < iBlocks; block++) {
    ShowOverview(false);
    TimeBlock(false, hidden);
    ShowOverview(true);
    TimeBlock(false, shown);
  }
  ShowOverview(false);
  const double hiddenMs = Median(hidden), shownMs = Median(shown);
  printf("zoom 1, largest level: overview hidden %.3f ms, shown %.3f ms per redraw, %+.3f ms\n", hiddenMs,
         shownMs, shownMs - hiddenMs);
}

}  // namespace

int BenchRedraw(int argc, char* argv[]) {
  if (argc > 0) iBlocks = std::max(1, atoi(argv[0]));
  iScale = 1;
  iNoAnim = 0;
  InitVideo();
  InitFonts();
  InitCursors();
  const bool artwork = access("png/various/loading.png", R_OK) == 0;
  if (artwork) {
    LoadPictures();
  } else {
    PlainPictures();
  }
  printf("pictures: %s\n", artwork ? "png/" : "plain stand-ins");
  DropDeleteMark();
  for (bool drag : {false, true}) {
    for (int zoom : {1, 4}) Measure(zoom, drag);
  }
  MeasureOverview();
  return 0;
}
