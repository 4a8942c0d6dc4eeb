// The main screen: its loop with every input binding, and the map view with
// the geometry that every screen shares (layout units, the map origin, the
// hit test of buttons, the one way text is drawn).
#pragma once

#include <SDL.h>

constexpr int kScratchLines = 11;
constexpr int kScratchLineSize = 65002;
constexpr int kScratchTextBound = 65000;

// Colours shared by every screen.
extern const SDL_Color color_bl, color_wh, color_red, color_blue, color_f4;

// Scratch text lines that callers fill before DisplayText.
extern char arText[kScratchLines][kScratchLineSize];

// Main screen state.
extern int iZoom;                // map zoom, 1 to 7
extern int iXPos, iYPos;         // pointer, screen pixels, from the last motion event
extern int iDownAt;              // interface button under a held mouse button, 0 for none
extern int iDraggingMap, iDraggingMoved;
extern int iXPosDragStart, iYPosDragStart;
extern int iXPosDragOffset, iYPosDragOffset;
extern int iHoverRow, iHoverColumn;  // hovered map cell (1-based), 0 for none
extern int iEmulator;                // 1 while the pointer is over the play-test button
extern Uint32 oldticks, looptime, gamespeed, trigleft, trigright;

// Map geometry.
int MapStartX();
int MapStartY();
bool InArea(int left, int top, int right, int bottom);

// Drawing.
void CustomRenderCopy(SDL_Texture* texture, SDL_Rect* dest, const char* name, int scale);
void DisplayText(int x, int y, int size, int lines, SDL_Color back, int scale);
void ShowScreen();
// 1 makes ShowScreen copy every cell and object, also those wholly off the
// screen; 0 (the default) skips those, which gives the same pixels faster.
extern int iDrawAll;
// The map area in layout units, both edges included.
constexpr int kMapAreaLeft = 4, kMapAreaTop = 29, kMapAreaRight = 708, kMapAreaBottom = 653;
// One drawing of the main screen: where the map lies and what may be left out.
constexpr int kCellWidth = 16, kCellHeight = 24;  // a back cell in map pixels
struct MapView {
  int s, z;           // interface scale, map zoom
  int w, h;           // screen size in pixels
  int mapX, mapY;     // screen position of map point (0, 0)
  int columns, rows;  // cells of the back grid
  // Copies may be clipped or left out: the renderer draws at scale 1 without
  // a clip of its own, and the interface scale maps a picture's pixels onto
  // whole screen pixels the same way for a part as for the whole picture.
  bool exact;
};
// Whether a copy of the texture replaces what lies beneath it (it may then be
// copied without blending), and whether every back cell is covered so by what
// is drawn for it.
bool CopiesOpaque(SDL_Texture* texture);
bool GridOpaque();
// The back grid with the hovered cell's highlight; sets iHoverRow and
// iHoverColumn.
void DrawBackGrid(const MapView& view, bool gridOpaque);
// Lets go of the drawn back grid kept between frames.
void ForgetGridCache();

// What the main screen knows about a picture's own pixels (at its natural
// size, colour and alpha modulation aside). Nothing is known (known false)
// when the renderer cannot read a texture back.
struct PictureCoverage {
  bool known;
  bool opaque;        // every pixel has alpha 255
  bool uniform;       // opaque, and every pixel is colour
  bool clearOverMap;  // every pixel inside the map area has alpha 0
  SDL_Color colour;   // the top-left pixel
  unsigned serial;    // new for every texture examined, also at a reused address
};
// Examines a texture on its first use and answers from then on.
const PictureCoverage& CoverageOf(SDL_Texture* texture);
// Forgets the textures the main screen keeps between frames (the rendered
// texts of DisplayText, the drawn back grid); needed whenever the fonts are
// reopened and before the renderer is destroyed.
void ClearTextCache();

// The loop part of InitScreen: the start of the main screen, then the loop.
[[noreturn]] void MainLoop();
// One pass of the main loop: the timed redraw, every waiting event (each
// followed by a redraw where MainEvent asks for one), then the pacing.
void MainPass();
// Handles one event of the main screen as its dispatch table says; returns
// whether the screen must be redrawn after it.
bool MainEvent(const SDL_Event& event);
// The handlers MainEvent dispatches to. MainMotion and MainRelease return
// whether a redraw follows.
void MainKey(SDL_Keycode key);
bool MainMotion(int x, int y);
void MainPress();
bool MainRelease(Uint8 button);
void MainTrigger(Uint8 axis);
void MainControllerButton(Uint8 button);
// The clock of every loop (the pacing, the timed torch redraw, the trigger
// repeat): SDL's ticks and delay, replaced by tests with a clock they step.
struct LoopClock {
  Uint32 (*ticks)();
  void (*sleep)(Uint32 ms);
};
extern LoopClock loopClock;
// Sleeps in 10 ms steps until gamespeed (25) ms have passed since looptime,
// then sets looptime: the pacing at the end of every pass of every loop.
void WaitForNextPass();
// The loop of every modal screen: each pass runs everyPass (when given), then
// hands every waiting event to handle, which returns true when that event
// closes the screen, then paces. The screen closes at the end of such a pass,
// so the events already waiting are still handled.
void RunModalLoop(bool (*handle)(const SDL_Event& event), void (*everyPass)() = nullptr);

void InitScreenAction(const char* action);
void PrevLevel();
void NextLevel();
void SetZoom(int zoom);
