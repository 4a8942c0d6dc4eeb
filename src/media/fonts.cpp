// The font table: one font file opened at every layout size from 1 to 70,
// rasterised for the current interface scale. Whoever keeps texts rendered
// with them forgets those when the fonts are reopened.
#include "app/app.h"
#include "media/media.h"

namespace {
constexpr const char kFontFile[] = "ttf/Bitstream-Vera-Sans-Bold.ttf";
}

void LoadFonts() {
  for (int n = 1; n <= kFontSizes; n++) {
    font[n] = TTF_OpenFont(kFontFile, n * iScale);
    if (font[n] == nullptr) {
      snprintf(sError, sizeof(sError), "Could not load font!");
      ErrorAndExit();
    }
  }
}

void CloseFonts() {
  for (int n = 1; n <= kFontSizes; n++) {
    if (font[n] != nullptr) TTF_CloseFont(font[n]);
    font[n] = nullptr;
  }
}
