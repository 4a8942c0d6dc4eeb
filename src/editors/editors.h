// The four editing screens: the back-tile picker, the object editor with its
// actions, the level text editor and the game options editor. Each is a modal
// loop that the main screen calls and that returns when it is closed.
//
// Layer rule: a folder includes only folders below it. editors/ sits above
// dialogs/ and below main_screen/ and start/; a window closed in an editor is
// handed to the quit dialog below it.
#pragma once

#include <SDL.h>

#include "level/level.h"

// ---- Back-tile picker ----------------------------------------------------

extern int iOnTile;      // cursor of the picker and of the object editor
extern int iChangeBack;  // 1 while the picker is open
extern int iCloseOn;     // 1 while the left button is held over the close strip

int TileHexToNr(unsigned int back);
int TileNrToHex(unsigned int tile);
void ChangeBack();
void ShowChangeBack();
void ChangeBackAction(const char* action);

// ---- Object editor ---------------------------------------------------------

extern int iChangeFront;  // 1 while the object editor is open
extern int iCFX, iCFY;    // map point at which the object will be added

// Editor values: iFront, two digits for the object tile, two for the value.
extern int iFront0101, iFront0102, iFront0201, iFront0202, iFront0301, iFront0302, iFront0401,
    iFront0402, iFront0501, iFront0502, iFront0601, iFront0602, iFront0701, iFront0702;
extern int iFront1301, iFront1401, iFront1501, iFront1601;
extern int iFront1701, iFront1702, iFront1703, iFront1704, iFront1705, iFront1706, iFront1707,
    iFront1708;
extern int iFront1801, iFront1901;

// 1 once the editor values hold what the user left them at: the opening
// values are set at the first visit of the session only.
extern int iFrontValuesSet;

// Opens the editor to add an object at the map point under the pointer.
void ChangeFront();
// Opens it for an existing object, saying so: its tile is marked and shows
// the object's values, the other tiles are dimmed; choosing that tile writes
// the changed ones into the object in place, choosing another only says that
// it does not choose here. The tile's remembered values are back once the
// editor closes.
void EditObject(const ObjectRef& object);
void ShowChangeFront();
void CenterNumber(int value, int x, int y, SDL_Color color);
void PlusMinus(int* value, int x, int y, int minimum, int maximum, int step);
void ChangeFrontAction(const char* action);
// The editor's choices act on the object from here on: its tile's values
// are set from the object's (a gate's time in steps of 12, rounded down).
// Returns that tile, or 0 (then nothing is edited) for an object no tile
// stands for. EndObjectEdit goes back to adding.
int EditObjectValues(const ObjectRef& object);
void EndObjectEdit();
// While the editor acts on an object: its tile, 0 while adding; the title
// the editor shows ("Editing gate 3"), nullptr while adding; and what
// choosing another tile said, until the editor closes, nullptr for nothing.
int EditedTile();
const char* EditingTitle();
const char* EditRefusal();

// ---- Level text editor ---------------------------------------------------

extern int iLine;    // line under the pointer, 1 to 12, 0 for none
extern int iTextOK;  // 1 while the left button is held after a press on OK

void Text();
void ShowText();
// What the editor said about the last character it refused ("The line is
// full: 22 characters."), until the next refusal or the end of the visit;
// nullptr for nothing refused.
const char* TextMessage();

// ---- Level size screen (editors/level_size.cpp) -------------------------

// R on the main screen: grow or shrink the level at any edge, applied as
// one level edit when chosen, nothing changed when left.
void LevelSize();

// ---- Level check screen (editors/level_check.cpp) -----------------------

// K: the problems of the level shown (the level check). Choosing one closes
// the screen and brings its place into view, the pointer on it and its object
// marked for Delete; nothing changes when it is left.
void LevelCheck();

// ---- Game options editor -------------------------------------------------

constexpr int kStatusSize = 100;

extern int iEXEMenuInitialSelection;
extern int iEXECutscenesFontEmphasis;
extern int iEXECutscenesTextLines;
extern char sStatus[kStatusSize + 1];
extern char sStatusOld[kStatusSize + 1];
extern int iEXESave;  // 1 while the left button is held after a press on Save

void EXE();
// Returns 0 when the three option bytes were read, -1 after a warning.
int EXELoad();
void EXESave();
int OpenClass(const char* file, char mode);
void UpdateStatusBar();
void ShowEXE();

// ---- Typed numbers (editors/value_controls.cpp) --------------------------

// A number of a screen that the user may also type: its corner as
// CenterNumber takes it (layout units; the number's field is the 57 by 20
// units right of and below it, between the step buttons) and its range.
struct TypedField {
  int x, y;
  int minimum, maximum;
};
// A screen's typed numbers, in the order Tab goes through them, and how a
// field's value is read and set.
struct TypedFields {
  const TypedField* fields;
  int count;
  int (*get)(int field);
  void (*set)(int field, int value);
};
// Begins a visit of a screen: nothing focused, nothing typed, no message.
void TypedReset();
// The field being typed into, -1 for none.
int TypedFocus();
// A key of the screen. Tab focuses the next field (Shift+Tab the one
// before), applying what was typed; while a field is focused, digits type,
// Backspace deletes, Return applies the number alone and Escape leaves it as
// it was. Returns true when the key was taken so; the screen's own binding
// then does nothing.
bool TypedKey(const TypedFields& typed, const SDL_Keysym& key);
// A left release: over a field's number it focuses that field; anywhere
// else it applies what was typed. Returns true when it was over a number.
bool TypedClick(const TypedFields& typed);
// Applies what was typed into the focused field, if anything: the number
// clamped to the field's range (a clamp is said in TypedMessage), then the
// field is left. A screen calls it before every key or button that uses,
// adds or saves its values, so that only Escape drops what was typed.
void TypedApply(const TypedFields& typed);
// The focused field drawn over its number: the digits typed so far (or its
// value until the first digit) and a frame around it.
void DrawTyped(const TypedFields& typed);
// What the last clamp did ("300 is above 255, the most here: set to 255."),
// until the next clamp or the end of the visit; nullptr when nothing was
// clamped.
const char* TypedMessage();
// Takes the last clamp's message off, for a screen that has said something
// newer in its place.
void TypedMessageOff();

