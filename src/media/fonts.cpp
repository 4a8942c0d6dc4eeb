// The font table: one font file opened at every layout size from 1 to 70,
// rasterised for the current interface scale. The file is read once and every
// size opens from that copy, which takes about half the time of opening the
// file 70 times. Whoever keeps texts rendered with them forgets those when the
// fonts are reopened.
#include "app/app.h"
#include "media/media.h"

namespace {
// The font file's bytes, kept while any size is open.
void* sFontBytes = nullptr;
size_t iFontBytes = 0;
}  // namespace

TTF_Font* font[kFontSizes + 1];

void LoadFonts() {
  if (sFontBytes == nullptr) sFontBytes = SDL_LoadFile(sFontFile, &iFontBytes);
  for (int n = 1; n <= kFontSizes; n++) {
    font[n] = (sFontBytes == nullptr)
                  ? nullptr
                  : TTF_OpenFontRW(SDL_RWFromConstMem(sFontBytes, static_cast<int>(iFontBytes)),
                                   1, n * iScale);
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
  SDL_free(sFontBytes);
  sFontBytes = nullptr;
}
