// Loading every picture of the editor into a texture at start, behind a
// loading screen whose bar grows as the pictures arrive.
#include <SDL_image.h>

#include <cstdlib>

#include "app/app.h"
#include "media/media.h"

namespace {

constexpr int kBarFullHeight = 658;
constexpr int kBarStep = 9;  // redraw only after a growth of 10 or more
constexpr SDL_Color kTroughColour = {34, 34, 34, 255};
constexpr SDL_Color kBarColour = {68, 68, 68, 255};

void FillLayoutRect(int x, int y, int w, int h, SDL_Color colour) {
  SDL_Rect rect = {x * iScale, y * iScale, w * iScale, h * iScale};
  SDL_SetRenderDrawColor(ascreen, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(ascreen, &rect);
}

constexpr const char* B = nullptr;  // the button folder, chosen at load time

}  // namespace

const PictureFile kPictureTable[kPictureFiles] = {
    {"various", "back_tiles.png", &imgbacktiles},
    {"various", "hover_back_l.png", &imghoverbackl},
    {"various", "hover_back_l_live.png", &imghoverbackllive},
    {"various", "front.png", &imgfront},
    {"various", "hover_front.png", &imghoverfront},
    {B, "previous_off.png", &imgprevoff},
    {B, "previous_on_0.png", &imgprevon_0},
    {B, "previous_on_1.png", &imgprevon_1},
    {B, "next_off.png", &imgnextoff},
    {B, "next_on_0.png", &imgnexton_0},
    {B, "next_on_1.png", &imgnexton_1},
    {B, "exe_off.png", &imgexeoff},
    {B, "exe_on_0.png", &imgexeon_0},
    {B, "exe_on_1.png", &imgexeon_1},
    {B, "OK.png", &imgok[1]},
    {B, "sel_OK.png", &imgok[2]},
    {B, "close_0.png", &imgclose[1]},
    {B, "close_1.png", &imgclose[2]},
    {B, "save_off.png", &imgsaveoff},
    {B, "save_on_0.png", &imgsaveon_0},
    {B, "save_on_1.png", &imgsaveon_1},
    {B, "Yes.png", &imgyes[1]},
    {B, "sel_Yes.png", &imgyes[2]},
    {B, "No.png", &imgno[1]},
    {B, "sel_No.png", &imgno[2]},
    {B, "Cancel.png", &imgcancel[1]},
    {B, "sel_Cancel.png", &imgcancel[2]},
    {B, "quit_0.png", &imgquit_0},
    {B, "quit_1.png", &imgquit_1},
    {B, "Save.png", &imgsave[1]},
    {B, "sel_Save.png", &imgsave[2]},
    {B, "text_off.png", &imgtextoff},
    {B, "text_on_0.png", &imgtexton_0},
    {B, "text_on_1.png", &imgtexton_1},
    {B, "playtest_off.png", &imgplayoff},
    {B, "playtest_on_0.png", &imgplayon_0},
    {B, "playtest_on_1.png", &imgplayon_1},
    {B, "help_off.png", &imghelpoff},
    {B, "help_on_0.png", &imghelpon_0},
    {B, "help_on_1.png", &imghelpon_1},
    {"various", "black.png", &imgblack},
    {"various", "interface.png", &imginterface},
    {"various", "exe.png", &imgexe},
    {"various", "text.png", &imgtext},
    {"various", "hover_text.png", &imghovertext},
    {"various", "help.png", &imghelp},
    {"various", "hover_back_s.png", &imghoverbacks},
    {"various", "entrance.png", &imgentrance},
    {"various", "exit.png", &imgexit},
    {"various", "prince_r.png", &imgprincer},
    {"various", "exit_trigger.png", &imgexittrigger},
    {"various", "save_trigger.png", &imgsavetrigger},
    {"various", "chomper.png", &imgchomper},
    {"various", "spikes_0.png", &imgspikes0},
    {"various", "spikes_1.png", &imgspikes1},
    {"various", "gate.png", &imggate},
    {"various", "raise.png", &imgraise},
    {"various", "guard_r.png", &imgguardr},
    {"various", "guard_l.png", &imgguardl},
    {"various", "potion_0.png", &imgpotion0},
    {"various", "potion_1.png", &imgpotion1},
    {"various", "potion_2.png", &imgpotion2},
    {"various", "potion_3.png", &imgpotion3},
    {"various", "loose_0.png", &imgloose0},
    {"various", "loose_1.png", &imgloose1},
    {"various", "faded.png", &imgfaded},
    {"various", "popup_yn.png", &imgpopup_yn},
    {"various", "emulator.png", &imgemulator},
    {"various", "delete.png", &imgdelete},
    {"various", "statusbar_sprite.png", &imgstatusbarsprite},
    {"various", "popup.png", &imgpopup},
    {"front", "torch_sprite.png", &imgtorchsprite},
    {"front", "pillar_front.png", &imgpillarfront},
    {"front", "skeleton.png", &imgskeleton},
    {"front", "wall_top_left_slash.png", &imgwalltopleftslash},
    {"front", "wall_top_left_dot.png", &imgwalltopleftdot},
    {"front", "floor_climbable.png", &imgfloorclimbable},
    {"front", "wall_bottom_left.png", &imgwallbottomleft},
};

void PreLoad(const char* folder, const char* file, SDL_Texture** slot) {
  char path[kMessageSize + 1];
  snprintf(path, sizeof(path), "png%s%s%s%s", kDirSep, folder, kDirSep, file);
  *slot = IMG_LoadTexture(ascreen, path);
  if (*slot == nullptr) {
    ConsoleFailed("IMG_LoadTexture: %s!", IMG_GetError());
    exit(EXIT_FAILURE);
  }
  iPreLoaded++;
  if (iNrToPreLoad == 0) return;  // the loading screen itself
  int height = static_cast<int>(static_cast<float>(iPreLoaded) /
                                static_cast<float>(iNrToPreLoad) * kBarFullHeight);
  if (height > iCurrentBarHeight + kBarStep) LoadingBar(height);
}

void LoadingBar(int height) {
  FillLayoutRect(12, 670 - height, 16, height, kBarColour);
  iCurrentBarHeight = height;
  SDL_RenderPresent(ascreen);
}

void LoadPictures() {
  PreLoad("various", "loading.png", &imgloading);
  ShowImage(imgloading, 0, 0, "imgloading", ascreen, static_cast<float>(iScale), 1);
  FillLayoutRect(10, 10, 20, 662, kTroughColour);
  SDL_RenderPresent(ascreen);

  iPreLoaded = 0;
  iCurrentBarHeight = 0;
  iNrToPreLoad = kPicturesToPreLoad;
  SDL_SetCursor(curWait);

  for (int back = 0; back < kBackPictures; back++) {
    char file[100];
    snprintf(file, sizeof(file), "%02X.png", back);
    PreLoad("back", file, &imgback[back]);
  }
  const char* buttons = (iController == 1) ? "gamepad" : "buttons";
  for (const PictureFile& picture : kPictureTable) {
    PreLoad(picture.folder != nullptr ? picture.folder : buttons, picture.file, picture.slot);
  }
}
