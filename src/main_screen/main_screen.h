// The main screen: its loop, the dispatch of every input binding and its
// commands (zoom, the two-step delete, the level switch).
//
// Layer rule: a folder includes only folders below it. main_screen/ sits
// above every folder but start/, and calls down into the editors and
// dialogs it opens.
#pragma once

#include <SDL.h>

// The main screen: its start, then the loop (the last step of start-up).
[[noreturn]] void MainLoop();
// One pass of the main loop: the timed redraw, every waiting event (each
// followed by a redraw where MainEvent asks for one), then the pacing.
void MainPass();
// Handles one event of the main screen as its dispatch table says; returns
// whether the screen must be redrawn after it.
bool MainEvent(const SDL_Event& event);
// The handlers MainEvent dispatches to. MainMotion and MainRelease return
// whether a redraw follows.
// MainKey takes the key's event: the modifiers it carries and whether it is
// an auto-repeat.
void MainKey(const SDL_KeyboardEvent& key);
bool MainMotion(int x, int y);
void MainPress();
bool MainRelease(Uint8 button);
void MainTrigger(Uint8 axis);
// A controller button's press (only the right stick's counts: it is held to
// stamp) and its release, which acts.
void MainControllerPress(Uint8 button);
void MainControllerButton(Uint8 button);
// Ends the stroke, fill, rectangle or selection drag under way, and counts
// it, as its release would; the release itself then does nothing more. Every
// binding but the pointer's own runs after it, so that nothing it opens (a
// screen, a prompt, the end of the program) cuts an action in two.
void EndToolActions();
// Delete: the first press marks the object nearest the pointer and says what
// it is; a second press from the same place deletes it (one edit).
void DeleteStep();
// The map zoom one step in / out (the controller's triggers), as far as it goes.
void ZoomIn();
void ZoomOut();
// Ctrl+Delete: marks every object in the selection; a second one while the
// mark holds removes them as one edit (the last decoration, spikes, gate and
// potion of the level stay, as with Delete).
void SelectionDeleteStep();
// Ctrl+Z and Ctrl+Y: undo the last edit / redo the next one, saying so in the
// status line with a sound; with nothing to undo / redo they say that.
void MainUndo();
void MainRedo();
void PrevLevel();
void NextLevel();
// Switches to the level, asking first about unsaved changes as - and = do.
void GoToLevel(int level);

// Ctrl+E: the level shown, as it is in memory, to export/level-<n>.png and
// export/level-<n>.json; Ctrl+I: export/level-<n>.json into the level shown
// as one undo step "import level" after the import's checks
// (main_screen/exchange.cpp). The bottom bar says what they did.
void ExportShownLevel();
void ImportShownLevel();

// D: the play-test, after a check of every level (main_screen/playtest_check.cpp).
void CheckedPlaytest();
void SetZoom(int zoom);
// Whether the whole level fits the map area at the zoom.
bool LevelFitsAt(int zoom);
// Home: the whole level centred in the map area at the largest zoom at which
// it fits (iFitView), until the next zoom change or drag.
void FitLevel();

// ---- The painting tools (main_screen/painting.cpp) -----------------------

// A left press over a cell of the level with Shift starts a stroke, with
// Ctrl a fill, with both a rectangle; returns whether it started one (the
// map is then not dragged).
bool PaintPress(Uint8 button);
// The pointer moved: the stroke paints up to its cell, the rectangle's
// outline follows it.
void PaintMotion();
// The left button came up: the action ends as one edit. Returns whether an
// action was held (the release then does nothing else).
bool PaintRelease(Uint8 button);
// Ends the held action, if any, as the release would, so that other input
// comes after it; the release itself then does nothing.
void EndPainting();
// P: the hovered cell's tile becomes the paste tile.
void PickTile();
// L: Shift + left drag paints straight lines / freehand strokes from now on.
void ToggleLines();
// Ctrl+R: every cell holding the hovered cell's tile (inside the selection
// while there is one) gets the paste tile, as one edit.
void ReplaceTileEverywhere();

// ---- The overview (main_screen/overview.cpp) ------------------------------

// Tab and the pad's Back: shows the overview, or hides it.
void ToggleOverview();
// A left press on the shown overview moves the view to its point, and so does
// each motion until the release; OverviewPress and OverviewRelease return
// whether they took the event.
bool OverviewPress(Uint8 button);
void OverviewMotion();
bool OverviewRelease(Uint8 button);

// ---- Objects already on the map (main_screen/move_and_edit.cpp) ----------

// M: over the map, picks up the object nearest the pointer; with one held,
// puts it back where it was.
void MoveKey();
// Puts the held object down at its drawn place (one edit); outside the
// level it stays held, and the bar says so.
void PutDownHeld();
// V: over the map, opens the object editor for the nearest object.
void EditKey();

// One wheel step (1 in, -1 out): over the map the map point under the
// pointer stays under it, as far as the level's edges let the map move.
void WheelZoom(int step);
