// The window, renderer, fonts, cursors and every picture, created once at start.
#include "media/media.h"

// Gives the extern names of media.h their storage: window, renderer, fonts, cursors, loading
// progress, animation state and pictures. Nothing is created here, so the pointers stay null until
// the start-up steps fill them.
SDL_Window* window = nullptr;
SDL_Renderer* ascreen = nullptr;
// One entry more than there are sizes, so that a layout size is its own index; entry 0 stays null.
TTF_Font* font[kFontSizes + 1];
SDL_Cursor* curArrow = nullptr;
SDL_Cursor* curWait = nullptr;
SDL_Cursor* curHand = nullptr;
SDL_Cursor* curText = nullptr;

// While iNrToPreLoad is 0, CountPicture returns before dividing by it.
int iPreLoaded = 0, iNrToPreLoad = 0, iCurrentBarHeight = 0;

// Frames count from 1: ShowImage cuts at 34 * (frame - 1), so frame 5 starts at 136.
int iFlameFrame = 1;
int iStatusBarFrame = 1;
// The unsigned difference newticks - oldticksf stays right when the tick count wraps.
Uint32 oldticksf = 0;
Uint32 newticks = 0;

SDL_Texture* imgloading;
// The index is the file's number in hexadecimal: entry 55 comes from 37.png.
SDL_Texture* imgback[kBackPictures];
SDL_Texture *imgbacktiles, *imghoverbackl, *imghoverbackllive, *imgfront, *imghoverfront;
SDL_Texture *imgprevoff, *imgprevon_0, *imgprevon_1;
SDL_Texture *imgnextoff, *imgnexton_0, *imgnexton_1;
SDL_Texture *imgexeoff, *imgexeon_0, *imgexeon_1;
SDL_Texture* imgok[3];
SDL_Texture* imgclose[3];
SDL_Texture *imgsaveoff, *imgsaveon_0, *imgsaveon_1;
SDL_Texture* imgyes[3];
SDL_Texture* imgno[3];
SDL_Texture* imgcancel[3];
SDL_Texture *imgquit_0, *imgquit_1;
SDL_Texture* imgsave[3];
SDL_Texture *imgtextoff, *imgtexton_0, *imgtexton_1;
SDL_Texture *imgplayoff, *imgplayon_0, *imgplayon_1;
SDL_Texture *imghelpoff, *imghelpon_0, *imghelpon_1;
SDL_Texture *imgblack, *imginterface, *imgexe, *imgtext, *imghovertext, *imghelp;
SDL_Texture *imghoverbacks, *imgentrance, *imgexit, *imgprincer, *imgexittrigger,
    *imgsavetrigger, *imgchomper, *imgspikes0, *imgspikes1, *imggate, *imgraise, *imgguardr,
    *imgguardl, *imgpotion0, *imgpotion1, *imgpotion2, *imgpotion3, *imgloose0, *imgloose1;
// ShowImage picks one frame of imgstatusbarsprite by the name passed, not the pointer; another
// name would draw the whole strip.
SDL_Texture *imgfaded, *imgpopup_yn, *imgemulator, *imgdelete, *imgstatusbarsprite, *imgpopup;
SDL_Texture *imgtorchsprite, *imgpillarfront, *imgskeleton, *imgwalltopleftslash,
    *imgwalltopleftdot, *imgfloorclimbable, *imgwallbottomleft;
