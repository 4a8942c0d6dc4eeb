// Media: the window and its renderer, fonts, cursors and every picture of the
// editor (loaded once at start), the one routine that draws a picture, the
// window size steps, the sound effects and the game controller.
//
// Layer rule: a folder includes only folders below it. media/ sits above
// app/ and package/ and knows nothing of the level or of any screen.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>

// ---- Window, renderer, fonts, cursors -------------------------------------

constexpr int kLayoutWidth = 712;
constexpr int kLayoutHeight = 682;
constexpr int kFontSizes = 70;
constexpr int kPicturesToPreLoad = 146;
constexpr int kBackPictures = 56;

// The clock of every loop and of the torch (the pacing, the timed redraw,
// the torch's frames, the trigger repeat, the status line): SDL's ticks and
// delay, replaced by tests with a clock they step (media/image.cpp).
struct LoopClock {
  Uint32 (*ticks)();
  void (*sleep)(Uint32 ms);
};
extern LoopClock loopClock;

extern SDL_Window* window;
extern SDL_Renderer* ascreen;
extern TTF_Font* font[kFontSizes + 1];  // entry n: n * iScale points; 0 unused
extern SDL_Cursor* curArrow;
extern SDL_Cursor* curWait;
extern SDL_Cursor* curHand;
extern SDL_Cursor* curText;

// Loading progress.
extern int iPreLoaded, iNrToPreLoad, iCurrentBarHeight;

// Animation state read by ShowImage.
extern int iFlameFrame;       // torch frame, 1 to 5
extern int iStatusBarFrame;   // status-bar frame, 1 to 18
extern Uint32 oldticksf;      // tick of the last torch step
extern Uint32 newticks;       // last tick read (shared with the main loop)

// Pictures. Two-entry tables are indexed 1 (normal) and 2 (selected).
extern SDL_Texture* imgloading;
extern SDL_Texture* imgback[kBackPictures];
extern SDL_Texture *imgbacktiles, *imghoverbackl, *imghoverbackllive, *imgfront, *imghoverfront;
extern SDL_Texture *imgprevoff, *imgprevon_0, *imgprevon_1;
extern SDL_Texture *imgnextoff, *imgnexton_0, *imgnexton_1;
extern SDL_Texture *imgexeoff, *imgexeon_0, *imgexeon_1;
extern SDL_Texture* imgok[3];
extern SDL_Texture* imgclose[3];
extern SDL_Texture *imgsaveoff, *imgsaveon_0, *imgsaveon_1;
extern SDL_Texture* imgyes[3];
extern SDL_Texture* imgno[3];
extern SDL_Texture* imgcancel[3];
extern SDL_Texture* imgrestore[3];
extern SDL_Texture* imgdrop[3];
extern SDL_Texture* imglater[3];
extern SDL_Texture* imgplay[3];  // the problem prompt's Play and Show
extern SDL_Texture* imgshow[3];
extern SDL_Texture *imgquit_0, *imgquit_1;
extern SDL_Texture* imgsave[3];
extern SDL_Texture *imgtextoff, *imgtexton_0, *imgtexton_1;
extern SDL_Texture *imgplayoff, *imgplayon_0, *imgplayon_1;
extern SDL_Texture *imghelpoff, *imghelpon_0, *imghelpon_1;
extern SDL_Texture *imgblack, *imginterface, *imgexe, *imgtext, *imghovertext, *imghelp;
extern SDL_Texture* imglevelsize;
extern SDL_Texture *imghoverbacks, *imgentrance, *imgexit, *imgprincer, *imgexittrigger,
    *imgsavetrigger, *imgchomper, *imgspikes0, *imgspikes1, *imggate, *imgraise, *imgguardr,
    *imgguardl, *imgpotion0, *imgpotion1, *imgpotion2, *imgpotion3, *imgloose0, *imgloose1;
extern SDL_Texture *imgfaded, *imgpopup_yn, *imgemulator, *imgdelete, *imgstatusbarsprite,
    *imgpopup, *imgpopup_recovery;
extern SDL_Texture *imgtorchsprite, *imgpillarfront, *imgskeleton, *imgwalltopleftslash,
    *imgwalltopleftdot, *imgfloorclimbable, *imgwallbottomleft;

void InitScreen();
// What drawing needs without a window or a display: a software renderer
// (ascreen) on a picture of the layout's size, the fonts and the pictures.
void InitOffscreen();
// The format it draws in: a window's usual one.
constexpr Uint32 kOffscreenFormat = SDL_PIXELFORMAT_RGB888;

// The set-up steps of InitScreen, in the order it runs them; the test screens
// reuse them so that they open exactly what the editor opens.
void InitVideo();     // SDL, the window, its renderer, the scale hint
void InitFonts();     // SDL_ttf and every font size
void InitCursors();   // the four system cursors
void InitAudio();     // the audio device, unless --noaudio
void LoadIcon();      // the window icon; a missing icon only warns
void StartPictureDecoding();  // starts decoding every picture on worker threads
void LoadPictures();  // the loading screen, then every counted picture (starts decoding if needed)

// The pictures loaded after the back tiles, in loading order. A null folder is
// the button folder: "gamepad" with a game controller, else "buttons".
struct PictureFile {
  const char* folder;
  const char* file;
  SDL_Texture** slot;
};
constexpr int kPictureFiles = kPicturesToPreLoad - kBackPictures;
extern const PictureFile kPictureTable[kPictureFiles];

void LoadFonts();
void CloseFonts();
void LoadingBar(int height);
void ShowImage(SDL_Texture* texture, int x, int y, const char* name, SDL_Renderer* renderer,
               float scale, int scalepos);
// Steps the window state (mode 1 toggles full screen, 0 steps the size) and
// reopens the fonts for the new scale.
void StepWindowState(int mode);

// ---- Sound effects --------------------------------------------------------

constexpr int kSoundSlots = 20;

struct sound {
  Uint8* samples;  // buffer in the device format, owned by the slot
  Uint32 played;   // bytes already mixed
  Uint32 length;   // bytes in all
};
extern sound sounds[kSoundSlots];
// The audio device whose lock guards the slots. 1 is the device that
// SDL_OpenAudio opens; whoever opens the device with SDL_OpenAudioDevice
// stores the id it returned here.
extern SDL_AudioDeviceID iAudioDevice;

// Plays name, a file of wav/ among the editor's own files (sDataFolder).
void PlaySound(const char* name);
void MixAudio(void* userdata, Uint8* stream, int size);

// ---- Game controller ------------------------------------------------------

constexpr int kControllerNameSize = 30;

extern int iController;
extern SDL_GameController* controller;
extern SDL_Joystick* joystick;
extern SDL_Haptic* haptic;
extern char sControllerName[kControllerNameSize];

// Opens every connected game controller (step 11 of InitScreen).
void InitController();
