// Placeholders that let the program link while the subsystems are written.
// Each is weak: the real definition replaces it. This file goes away once
// every subsystem has landed.
#include <cstdlib>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"

// Each function here either does nothing, hands back a fixed value or an unchanged argument, or
// ends the program. None keeps state or calls another. With the SDL_main below, main() gets status
// 1 at once; with the real start-up chain linked in, the empty steps are passed over and the run
// stops at InitScreen.
#define PENDING __attribute__((weak))

// The parameter types are part of a C++ function's link name, so in this list they have to match
// the headers exactly: a changed type would define a separate overload and leave the declared
// function without its placeholder.
PENDING int SDL_main(int, char*[]) { return 1; }
PENDING void ShowUsage() {}
// The tests of CreateDir expect -1 for a folder that could not be made and 0 for one that is made
// or already there.
PENDING int CreateDir(const char*) { return -1; }
// Leaves the caller's buffer unwritten, so its contents stay whatever they were.
PENDING void GetOptionValue(const char*, char*) {}

PENDING int SetPathFile() { return 0; }
PENDING void Decompress() {}
PENDING void VerifyVersion() {}
PENDING int Compress() { return -1; }
PENDING int ZIPDir(const char*) { return -1; }
PENDING int ZIPFile(const char*, const char*) { return -1; }
PENDING void CreateMeta(const char*) {}

PENDING void LevelLoad(int) {}
PENDING uint32_t ReadFromFile(int, int, unsigned char*) { return 0; }
PENDING uint32_t BytesAsLU(const unsigned char*, int) { return 0; }
PENDING void LevelSave() {}
PENDING void CreateBAK() {}
PENDING int WriteByte(int, int) { return -1; }
PENDING int WriteWord(int, int) { return -1; }
PENDING void ClearLevel() {}
PENDING int AddFront(int, int, int) { return -1; }
PENDING void DelWhat(int, int, int) {}
PENDING void Del() {}

// Aborts rather than returns, because SDL_main goes straight on to MainLoop, which needs a window.
PENDING void InitScreen() { abort(); }
PENDING void LoadFonts() {}
PENDING void PreLoad(const char*, const char*, SDL_Texture**) {}
PENDING void LoadingBar(int) {}
PENDING void ShowImage(SDL_Texture*, int, int, const char*, SDL_Renderer*, float, int) {}
PENDING void Zoom(int) {}
PENDING void PlaySound(const char*) {}
PENDING void MixAudio(void*, Uint8*, int) {}
PENDING void InitController() {}

PENDING int MapStartX() { return 0; }
PENDING int MapStartY() { return 0; }
PENDING bool InArea(int, int, int, int) { return false; }
PENDING void CustomRenderCopy(SDL_Texture*, SDL_Rect*, const char*, int) {}
PENDING void DisplayText(int, int, int, int, SDL_Color, int) {}
PENDING void ShowScreen() {}
// SDL_main ends with this call and has no return statement after it, so returning from here would
// be undefined behaviour.
PENDING void MainLoop() { abort(); }
PENDING void WaitForNextPass() {}
PENDING void InitScreenAction(const char*) {}
PENDING void PrevLevel() {}
PENDING void NextLevel() {}
PENDING void SetZoom(int) {}

PENDING int TileHexToNr(unsigned int) { return 20; }
PENDING int TileNrToHex(unsigned int) { return 4; }
PENDING void ChangeBack() {}
PENDING void ShowChangeBack() {}
PENDING void ChangeBackAction(const char*) {}
PENDING void ChangeFront() {}
PENDING void ShowChangeFront() {}
PENDING void CenterNumber(int, int, int, SDL_Color) {}
PENDING void PlusMinus(int*, int, int, int, int, int) {}
PENDING void ChangeFrontAction(const char*) {}
PENDING int AlignX(int x, int) { return x; }
PENDING int AlignY(int y, int) { return y; }
PENDING void Text() {}
PENDING void ShowText() {}
PENDING void EXE() {}
PENDING int EXELoad() { return -1; }
PENDING void EXESave() {}
PENDING int OpenClass(const char*, char) { return -1; }
PENDING void UpdateStatusBar() {}
PENDING void ShowEXE() {}

// Unlike the two aborts, this is a normal end: exit handlers run and the status is 0.
PENDING void Quit() { exit(0); }
PENDING void PopUpSave() {}
PENDING void ShowPopUpSave() {}
PENDING void InitPopUp() {}
PENDING void ShowPopUp() {}
PENDING void Help() {}
PENDING void ShowHelp() {}
PENDING void OpenURL(const char*) {}
PENDING void Playtest() {}
PENDING int StartGame(void*) { return 0; }
