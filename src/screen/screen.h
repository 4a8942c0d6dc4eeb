// The part every screen shares: the map view with its drawing and state, the
// geometry (layout units, the map origin, the hit test of buttons), the one
// way text is drawn, the status line, the window size steps and the modal
// loop.
//
// Layer rule: a folder includes only folders below it. screen/ sits above
// app/, package/, media/ and level/, and below dialogs/, editors/,
// main_screen/ and start/.
#pragma once

#include <SDL.h>

#include "level/grid.h"
#include "level/object_kinds.h"
#include "level/objects.h"
#include "level/paint.h"
#include "level/tables.h"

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
// 1 while Home's view holds: the whole level centred in the map area, until
// the next zoom change or drag.
extern int iFitView;
// Map pixels beyond the level's cells that the map may be moved to show as
// well as the level: widened when an object outside the level is brought
// into view, so that the level's edges do not hold the view short of it;
// kNoReach (the start, and a level shown the first time) for none.
constexpr MapBox kNoReach = {0, 0, -1, -1};
extern MapBox viewReach;
extern int iEmulator;                // 1 while the pointer is over the play-test button
extern Uint32 oldticks, looptime, trigleft, trigright;

// Map geometry.
int MapStartX();
int MapStartY();
bool InArea(int left, int top, int right, int bottom);
// Drags the map so that its point (x, y) lies in the middle of the map area,
// as far as the level's edges let it (MapStartX and MapStartY hold it there).
void CentreMapOn(int x, int y);
// The back cell (1-based) under screen point (x, y), as the map is drawn now;
// beyond the level's cells (below 1 or past its size) where the point is.
void CellAt(int x, int y, int* row, int* column);

// Drawing.
void CustomRenderCopy(SDL_Texture* texture, SDL_Rect* dest, const char* name, int scale);
void DisplayText(int x, int y, int size, int lines, SDL_Color back, int scale);
// One line in the ink colour over what lies beneath, centred on centreX, its
// top at y (layout units).
void DisplayCentred(const char* text, int centreX, int y, int size, SDL_Color ink);
// The width of a UTF-8 text drawn at a font size, in layout units; 0 when it
// cannot be measured.
int TextWidth(const char* text, int size);
// Fits the first lines scratch lines to width layout units at one size, the
// largest from size down to smallest at which each fits; a line that does not
// fit even then is cut at a character's edge and ends in an ellipsis. Returns
// the size.
int FitLines(int lines, int size, int smallest, int width);
void ShowScreen();
// The window title of the level in memory, and setting it when it differs
// (every ShowScreen does).
void WindowTitle(char* title, size_t size);
void UpdateTitle();
// 1 makes ShowScreen copy every cell and object, also those wholly off the
// screen; 0 (the default) skips those, which gives the same pixels faster.
extern int iDrawAll;
// The map area in layout units, both edges included.
constexpr int kMapAreaLeft = 4, kMapAreaTop = 29, kMapAreaRight = 708, kMapAreaBottom = 653;
constexpr int kMapAreaWidth = kMapAreaRight - kMapAreaLeft + 1;
constexpr int kMapAreaHeight = kMapAreaBottom - kMapAreaTop + 1;
// Whether the pointer is over the map area.
bool InMapArea();
// Whether the map box lies wholly inside the map area as the map lies now.
bool InView(const MapBox& box);
// Moves the map so that the box lies as near the middle of the map area as
// the level's edges (widened to the box) let it, leaving Home's view, and
// puts the pointer on map point (x, y), or as near as the map area lets it.
void BringIntoView(const MapBox& box, int x, int y);
// One drawing of the main screen: where the map lies and what may be left out.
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
// Every object of the level shown with the labels of gates and raise
// buttons, as the map shows them (screen/draw.cpp).
void DrawMapObjects(const MapView& view);
// The level shown as the map draws it at the zoom, with nothing hovered and
// the torches at their first frame: every cell and object, no frame, bar,
// pointer, delete mark or selection; 16 by 24 pixels a cell times the zoom
// (screen/level_picture.cpp). nullptr with the reason in sError.
SDL_Surface* DrawLevelPicture(int zoom);
// DrawLevelPicture saved as a PNG file at path, through its temporary file.
// Returns 0, or -1 with the reason in sError.
int SaveLevelPicture(int zoom, const char* path);

// The interface buttons of the main screen (layout units, edges included)
// with the hint the bottom bar shows while the pointer is over one.
struct InterfaceButton {
  int left, top, right, bottom;
  const char* hint;
};
constexpr InterfaceButton kInterfaceButtons[] = {
    {2, 2, 27, 27, "Previous level (-)"},  {52, 2, 77, 27, "Next level (=)"},
    {610, 2, 635, 27, "Game options (E)"}, {635, 2, 660, 27, "Level text (T)"},
    {660, 2, 685, 27, "Play-test (D)"},    {685, 2, 710, 27, "Help (F1)"},
    {2, 655, 27, 680, "Save (S), all levels (Shift+S)"}, {685, 655, 710, 680, "Quit (Q)"},
};
// The bottom bar's message as it would be drawn now (after the back grid
// has set the hovered cell), the first that applies: the status line, the
// held object's hint, the floating paste's hint, the hint of the button
// under the pointer, the hovered cell with its tile code and the nearest
// object with its values, the painting bindings; and drawing it.
void BottomBarText(const MapView& view, char* text, size_t size);
// The pointer's map point, then the message from where the point's text
// ends (at least kBarLeft).
void DrawBottomBar(const MapView& view);
// The object of the lists nearest the pointer, less than reach map pixels
// away (across plus down; the bar names the one within the delete search's
// reach), while the pointer is over the map; kind 0 for none.
ObjectRef HoveredObject(const MapView& view, long reach);

// What the main screen knows about a picture's own pixels (at its natural
// size, colour and alpha modulation aside). Nothing is known (known false)
// when the renderer cannot read a texture back.
struct PictureCoverage {
  bool known;
  bool opaque;        // every pixel has alpha 255
  bool uniform;       // opaque, and every pixel is colour
  bool clearOverMap;  // every pixel inside the map area has alpha 0
  SDL_Color colour;   // the top-left pixel
  SDL_Color mean;     // the mean colour of its pixels, each as much as its alpha
  unsigned serial;    // new for every texture examined, also at a reused address
};
// Examines a texture on its first use and answers from then on.
const PictureCoverage& CoverageOf(SDL_Texture* texture);
// Forgets the textures the main screen keeps between frames (the rendered
// texts of DisplayText, the drawn back grid); needed whenever the fonts are
// reopened and before the renderer is destroyed.
void ClearTextCache();

// The loop's pace: a pass of every loop takes at least this long.
constexpr Uint32 kPassMs = 25;
// Sleeps in 10 ms steps until kPassMs have passed since looptime, then sets
// looptime: the pacing at the end of every pass of every loop.
void WaitForNextPass();

// ---- The objects' pictures (screen/object_pictures.cpp) -----------------

// The kinds in the order the map draws them (later ones over earlier ones).
constexpr int kDrawOrder[kAllKinds] = {
    kKindEntranceImage, kKindExitImage, kKindPrince, kKindExitTrigger, kKindSaveTrigger,
    kKindChomper,       kKindSpikes,    kKindGate,   kKindRaise,       kKindGuard,
    kKindPotion,        kKindLoose,     kKindFront};
// The picture the map shows for an object: known false for a value that has
// none (value then holds it), else the texture with its top-left corner at
// (dx, dy) from the object's position, one of frames side by side.
struct ObjectPicture {
  bool known;
  uint32_t value;  // what picks the picture (PickOf), 0 for kinds with one
  SDL_Texture* texture;
  const char* name;
  int dx, dy;
  int frames;
};
ObjectPicture PictureOf(const ObjectRef& object);
// The same for an object of the kind whose picking value is pick
// (PickOf, PickAt), for the redraw that reads the picks itself.
ObjectPicture PictureOfPick(int kind, uint32_t pick);
// The map pixels the object's picture covers, right and bottom edges
// excluded; false for an object without one.
bool PictureBox(const ObjectRef& object, int* x1, int* y1, int* x2, int* y2);
bool OnPicture(const ObjectRef& object, int x, int y);
// The map box that shows the object: its picture with its position.
MapBox ObjectBox(const ObjectRef& object);
// Prints on the console why an object of the kind whose picking value is
// pick has no picture (an unknown decoration code, a side past left and
// right, ...); says nothing for kinds whose unknown values the map leaves
// out silently (guards).
void WarnNoPicture(int kind, uint32_t pick);
// The entries of a kind the map shows: 1 to its count (within the tables'
// slots) for a list, 0 alone for a single position.
void DrawnEntries(const ObjectList& list, uint32_t* first, uint32_t* last);
// The object under map point (x, y), kind 0 for none: the nearest one (as
// the delete mark measures) when the point lies within one cell of it or on
// its picture, otherwise the one whose picture is drawn on top there.
ObjectRef ObjectAtMapPoint(int x, int y);

// ---- The modifiers at the event (screen/key_modifiers.cpp) ---------------

// Every loop hands each event here before it acts on it: a key event (down
// or up) brings the modifiers it carries.
void FollowModifiers(const SDL_Event& event);
// The modifiers (KMOD_ bits) at the event being handled: a key event's own,
// for any other event as the key events handled so far left them. Bindings
// read these, never SDL's present state, which may already hold a release
// that comes later in the queue.
Uint16 EventModifiers();

// ---- The status line (screen/status.cpp) ---------------------------------

// What an action did, shown in the main screen's bottom bar beside the
// pointer's map point for kStatusMs on the loop clock; a new one replaces it.
constexpr int kStatusLineSize = 160;
constexpr Uint32 kStatusMs = 2000;
void ShowStatus(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The message while it is shown, nullptr otherwise.
const char* StatusText();
// True once, at the first call after the shown message's time is up: the
// main loop then redraws, which takes it off the bar.
bool StatusExpired();

// ---- What actions did (screen/action_status.cpp) --------------------------

// EndLevelEdit, saying the step in the past tense when the tables changed:
// "add a guard" as "Added a guard".
// A problem the edit gave the level (an object outside it, a raise button
// that names no gate, a value out of range) follows: "Deleted a gate - raise
// button 2 at 255, 72 opens gate 1; the level has 1 gate."
bool EndLevelEditSaying(const char* step);
// What an edit did, as EndLevelEditSaying says it, for an edit that has
// ended (EndLevelEdit) and words its own message.
void ShowEditDone(const char* done);
// Saves the level when it has unsaved changes and, when the save worked,
// says so: "Saved level 3 into game.jar".
void SaveLevelSaying();
// Saves every level with unsaved changes in one go (Shift+S, the prompt's
// Yes) and says which: "Saved levels 0, 3 and 5 into game.jar".
void SaveAllSaying();

// ---- The painting tools' marks (screen/paint_marks.cpp) ------------------

// The cells outlined on the map while a rectangle is dragged; empty (as at
// start) for none.
extern CellRect outlinedCells;
// Whether Shift + left drag paints a straight line rather than a stroke (L
// switches it); false at start.
extern bool bStraightLines;
// The outline, over the map's cells and objects.
void DrawOutline(const MapView& view);
// The bottom bar's paste tile (iLastBack), with a small line mark across it
// while straight lines are on.
void DrawPaintBar();
// The paste tile's left edge; the bottom bar's message ends before it.
constexpr int kPasteTileLeft = 663;

// ---- Modal screens -------------------------------------------------------

// A button of a modal screen, shown pressed while the left button is held
// after a press on it. A null flag is no button.
struct ModalButton {
  int* pressed;
  int left, top, right, bottom;  // layout units, edges included
};
constexpr int kModalButtons = 3;

// Every modal screen (the tile screens, the editors, the informing screens,
// the save prompt) is one of these, run by RunModalLoop.
struct ModalScreen {
  void (*show)();  // draws the screen and presents it
  // The screen's own part of one event; draws what the event changed and
  // returns true when the event closes the screen.
  bool (*handle)(const SDL_Event& event);
  void (*everyPass)();  // at the start of every pass, or nullptr
  bool overMain;        // drawn over the main screen, which an expose redraws first
  ModalButton buttons[kModalButtons];
};

bool OnButton(const ModalButton& button);
// One event of a modal screen: a left press on one of its buttons marks that
// button pressed and any release lets go of them all; an expose redraws the
// screen (and the main screen beneath it first); every other event goes to the
// screen's handler. Returns true when the event closes the screen.
bool ModalEvent(const ModalScreen& screen, const SDL_Event& event);
// The loop of every modal screen: it shows the screen, then each pass runs
// everyPass (when given), hands every waiting event to ModalEvent, and paces.
// The screen closes at the end of a pass in which an event closed it, so the
// events already waiting are still handled.
void RunModalLoop(const ModalScreen& screen);

// ---- The overview (screen/overview.cpp) ----------------------------------

// The whole level scaled to fit kOverviewWidth by kOverviewHeight layout
// units, each cell in the mean colour of its picture and a dot for each
// object, with the part of the level in view outlined; shown in the corner
// of the map area farthest from the pointer at the time it is shown. Its
// picture is made again only after the tables changed by an edit, an undo or
// a redo, a level switch or a change of the interface scale.
constexpr int kOverviewWidth = 176, kOverviewHeight = 208;
void ShowOverview(bool shown);
bool OverviewShown();
// Where it lies now, in screen pixels.
SDL_Rect OverviewRect();
// Whether the pointer is over it while it is shown.
bool OverOverview();
// The level's map point under the pointer's place on it, held to the level.
void OverviewPoint(int* x, int* y);
// Over the map of one drawing of the main screen.
void DrawOverview(const MapView& view);
// Lets go of its picture (with the other textures kept between frames).
void ForgetOverview();

// The window size steps: F (and Alt+Return) toggles full screen, Z steps
// from the window at scale 1 to scale 2 to full screen and back. The fonts
// are reopened for the new scale and the texts drawn with the old ones
// forgotten. The map's own zoom is SetZoom (main_screen/main_screen.h).
void ToggleFullScreen();
void StepWindowSize();

// ---- The object held by M (screen/held_object.cpp) -----------------------

// While an object is held it keeps its place in the tables; the main screen
// draws it at the map point under the pointer, snapped as the snap function
// says (the editor that places objects gives it), with its labels.
using SnapFunction = void (*)(Level& level, const ObjectRef& object, int x, int y, int* snappedX, int* snappedY);
// Picks up an existing object.
void HoldObject(const ObjectRef& object, SnapFunction snap);
// Lets go of the held object, which stays where it was.
void PutBackHeld();
// The held object; kind 0 when none is held (Holding also checks it).
ObjectRef HeldObjectRef();
// Whether an object is held. One that is no longer at its place (an undo or
// a delete changed the tables under it) is let go.
bool Holding();
// The snapped map point under the pointer for the held object.
void HeldPlace(int* x, int* y);
// Around the drawing of the objects: the held one is put at the pointer,
// then back at its place.
void PlaceHeldForDrawing();
void RestoreHeldAfterDrawing();
// The bottom bar's hint while an object is held, nullptr otherwise.
const char* HeldHint();

// ---- The floating paste (screen/floating_paste.cpp) ----------------------

// Ctrl+V lifts the clipboard into a copy that floats over the map with its
// top-left cell at the cell under the pointer, until it is put down (one
// edit) or dropped. A level switch drops it.
void StartFloating();
void DropFloating();
bool Floating();
// The cell (1-based) the floating copy's top-left cell lies on now; false
// while the pointer is not over a cell of the level.
bool FloatingCell(int* row, int* column);
// Around the drawing of the map: the copy pasted into the tables where it
// floats, then the tables put back as they were; and its outline.
void PlaceFloatingForDrawing();
void RestoreFloatingAfterDrawing();
void DrawFloatingOutline(const MapView& view);
// The bottom bar's hint while a copy floats, nullptr otherwise.
const char* FloatingHint();
// The stamp drag's copies, drawn with the floating one until they are taken:
// the first at a cell, then one at each place StampPlaces gives as the
// pointer's cell moves on; StampTaken hands them over (and forgets them), as
// DropFloating forgets them.
void StampStart(CellSpot at);
void StampFollow(CellSpot pointer);
std::vector<CellSpot> StampTaken();
