// Dialogs: the save prompt and the one way out of the program, the start-up
// pop-up and the help screen, and the play-test in the phone emulator.
//
// Layer rule: a folder includes only folders below it. dialogs/ sits above
// screen/ and below editors/, main_screen/ and start/.
#pragma once

#include <SDL.h>

// ---- Save prompt and quitting --------------------------------------------

extern int iYesOn, iNoOn, iCancelOn;  // 1 while the left button is held on the button
extern int iAnsweredYes;     // 1 when the last save prompt was answered yes
extern int iAnsweredCancel;  // 1 when its last answer was Cancel: the action is not done

// Quits; with unsaved levels the prompt asks first.
void Quit();
// Whether any level has unsaved changes.
bool AnyUnsaved();
// The question under the line that names the unsaved levels.
enum SaveQuestion { kQuitQuestion, kPlayQuestion };
void PopUpSave(SaveQuestion question = kQuitQuestion);
void ShowPopUpSave();
// Asks in the save prompt's pop-up whether to change the JAR although its
// original cannot be kept (the system's reason given); true for yes. The
// start-up makes it the package's AskChangeWithoutOriginal.
bool AskSaveAnyway(const char* reason);

// ---- Recovery prompt (dialogs/recovery_prompt.cpp) -------------------------

// At start, before the pop-up: reads recovery/ and, when it holds unsaved
// edits of this game, asks whether to restore them (Return, R, pad A), drop
// them (D, pad X) or keep them for the next start (Escape, pad B).
void OfferRecovery();

// ---- The prompt before a play-test of levels with problems ---------------

enum ProblemAnswer { kProblemPlay, kProblemShow, kProblemCancel };
// Asks, over the main screen, with the message ("Levels 2 and 5 have
// problems the game may trip over.") whether to play anyway, show the
// problems or cancel.
ProblemAnswer ProblemPrompt(const char* message);

// ---- Start-up pop-up and help --------------------------------------------

extern int iOKOn, iHelpOK;  // 1 while the left button is held on OK

void InitPopUp();
void ShowPopUp();
void Help();
void ShowHelp();
void OpenURL(const char* address);

// ---- Play-test -------------------------------------------------------------

// Starts the play-test on a thread of its own once PlaytestReady.
void Playtest();
// Whether emulator/microemulator.jar can be read and java is on the search
// path; otherwise a Warning says which is missing and where it belongs.
bool PlaytestReady();
int StartGame(void* data);
