// Every picture of the editor, loaded into a texture at start behind a
// loading screen whose bar grows as the pictures arrive. Worker threads decode
// the files; the main thread, the only one that may use the renderer, turns
// them into textures in the table's order, so the bar, its steps and the
// first failure are those of loading one picture after another.
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "app/app.h"
#include "media/media.h"

int iPreLoaded = 0, iNrToPreLoad = 0, iCurrentBarHeight = 0;

SDL_Texture* imgloading;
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
SDL_Texture* imgrestore[3];
SDL_Texture* imgdrop[3];
SDL_Texture* imglater[3];
SDL_Texture* imgplay[3];
SDL_Texture* imgshow[3];
SDL_Texture *imgquit_0, *imgquit_1;
SDL_Texture* imgsave[3];
SDL_Texture *imgtextoff, *imgtexton_0, *imgtexton_1;
SDL_Texture *imgplayoff, *imgplayon_0, *imgplayon_1;
SDL_Texture *imghelpoff, *imghelpon_0, *imghelpon_1;
SDL_Texture *imgblack, *imginterface, *imgexe, *imgtext, *imghovertext, *imghelp;
SDL_Texture* imglevelsize;
SDL_Texture *imghoverbacks, *imgentrance, *imgexit, *imgprincer, *imgexittrigger,
    *imgsavetrigger, *imgchomper, *imgspikes0, *imgspikes1, *imggate, *imgraise, *imgguardr,
    *imgguardl, *imgpotion0, *imgpotion1, *imgpotion2, *imgpotion3, *imgloose0, *imgloose1;
SDL_Texture *imgfaded, *imgpopup_yn, *imgemulator, *imgdelete, *imgstatusbarsprite, *imgpopup,
    *imgpopup_recovery;
SDL_Texture *imgtorchsprite, *imgpillarfront, *imgskeleton, *imgwalltopleftslash,
    *imgwalltopleftdot, *imgfloorclimbable, *imgwallbottomleft;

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
    {B, "Restore.png", &imgrestore[1]},
    {B, "sel_Restore.png", &imgrestore[2]},
    {B, "Drop.png", &imgdrop[1]},
    {B, "sel_Drop.png", &imgdrop[2]},
    {B, "Later.png", &imglater[1]},
    {B, "sel_Later.png", &imglater[2]},
    {B, "Play.png", &imgplay[1]},
    {B, "sel_Play.png", &imgplay[2]},
    {B, "Show.png", &imgshow[1]},
    {B, "sel_Show.png", &imgshow[2]},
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
    {"various", "level_size.png", &imglevelsize},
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
    {"various", "popup_recovery.png", &imgpopup_recovery},
    {"front", "torch_sprite.png", &imgtorchsprite},
    {"front", "pillar_front.png", &imgpillarfront},
    {"front", "skeleton.png", &imgskeleton},
    {"front", "wall_top_left_slash.png", &imgwalltopleftslash},
    {"front", "wall_top_left_dot.png", &imgwalltopleftdot},
    {"front", "floor_climbable.png", &imgfloorclimbable},
    {"front", "wall_bottom_left.png", &imgwallbottomleft},
};

namespace {

constexpr int kMaxDecoders = 8;
constexpr int kPictureNameSize = 32;  // the longest file name of the tables and a terminator
constexpr int kMapThreshold = 128 * 1024;  // the C library's default
// The decoded pictures that wait for their texture hold at most about this
// many bytes (three full-screen pictures) and what the decoders are at.
constexpr size_t kWaitingBytes = 6u << 20;

// One picture file on its way to its texture. A null folder is the button
// folder, known only once the game controller is looked for.
struct PictureJob {
  const char* folder;
  char file[kPictureNameSize];
  SDL_Texture** slot;
  SDL_Surface* surface;
  char error[kMessageSize + 1];  // the decoder's error text when surface is null
  bool decoded;
};

// The pictures of one start, shared by their decoders and the main thread
// under one lock: first the loading screen, then every counted picture. A
// decoder takes the next picture only while the decoded ones hold fewer than
// kWaitingBytes, so that the decoders may run far ahead while SDL starts but
// never keep much memory. The decoders also free the pictures already made
// into textures, which keeps that work off the main thread.
struct DecodeQueue {
  std::vector<PictureJob> jobs;
  std::mutex lock;
  std::condition_variable room;     // a decoder may take another picture
  std::condition_variable arrived;  // a picture was decoded
  const char* buttons = nullptr;    // the button folder, once known
  size_t next = 0;                  // the next picture a decoder takes
  size_t created = 0;               // the pictures made into textures
  size_t freed = 0;                 // the pictures whose decoded copy is freed
  size_t held = 0;                  // the bytes of the decoded copies not yet freed
  bool stop = false;
  std::vector<std::thread> threads;
};

// The decoding under way, from StartPictureDecoding to the end of
// LoadPictures. Never destroyed while its decoders may run: a start-up step
// that fails in between ends the program with them waiting.
DecodeQueue* sDecoding = nullptr;

void AddJob(DecodeQueue& queue, const char* folder, const char* file, SDL_Texture** slot) {
  PictureJob job{};
  job.folder = folder;
  snprintf(job.file, sizeof(job.file), "%s", file);
  job.slot = slot;
  queue.jobs.push_back(job);
}

void AddEveryPicture(DecodeQueue& queue) {
  queue.jobs.reserve(kPicturesToPreLoad + 1);
  AddJob(queue, "various", "loading.png", &imgloading);
  for (int back = 0; back < kBackPictures; back++) {
    char file[8];
    snprintf(file, sizeof(file), "%02X.png", back);
    AddJob(queue, "back", file, &imgback[back]);
  }
  for (const PictureFile& picture : kPictureTable) {
    AddJob(queue, picture.folder, picture.file, picture.slot);
  }
}

size_t PictureBytes(const SDL_Surface* surface) {
  return surface == nullptr ? 0 : static_cast<size_t>(surface->pitch) * surface->h;
}

// Frees the decoded copies of the pictures made into textures; the caller
// holds the lock, which is let go while freeing. Returns whether it freed any.
bool FreeCreated(DecodeQueue& queue, std::unique_lock<std::mutex>& hold) {
  const bool any = queue.freed < queue.created;
  while (queue.freed < queue.created) {
    SDL_Surface* surface = queue.jobs[queue.freed].surface;
    queue.jobs[queue.freed++].surface = nullptr;
    queue.held -= PictureBytes(surface);
    hold.unlock();
    SDL_FreeSurface(surface);
    hold.lock();
  }
  return any;
}

// Whether a decoder has something to do: free, take the next picture or end.
bool DecoderMayGoOn(const DecodeQueue& queue) {
  if (queue.stop || queue.freed < queue.created || queue.next >= queue.jobs.size()) return true;
  return queue.held < kWaitingBytes &&
         (queue.jobs[queue.next].folder != nullptr || queue.buttons != nullptr);
}

void DecodeJobs(DecodeQueue* queue) {
  std::unique_lock<std::mutex> hold(queue->lock);
  for (;;) {
    queue->room.wait(hold, [queue] { return DecoderMayGoOn(*queue); });
    if (FreeCreated(*queue, hold)) {
      // Memory was given back: the others may take pictures again. The lock
      // was let go meanwhile, so this decoder looks again too.
      queue->room.notify_all();
      continue;
    }
    if (queue->stop || queue->next >= queue->jobs.size()) return;
    PictureJob& job = queue->jobs[queue->next++];
    char path[kMessageSize + 1];
    snprintf(path, sizeof(path), "%spng%s%s%s%s", sDataFolder, kDirSep,
             job.folder != nullptr ? job.folder : queue->buttons, kDirSep, job.file);
    hold.unlock();
    SDL_Surface* surface = IMG_Load(path);
    // SDL keeps its error text per thread: it is copied while it is this one's.
    if (surface == nullptr) snprintf(job.error, sizeof(job.error), "%s", IMG_GetError());
    hold.lock();
    job.surface = surface;
    job.decoded = true;
    queue->held += PictureBytes(surface);
    queue->arrived.notify_one();  // only the main thread waits for pictures
  }
}

// Counts one picture in and grows the bar by whole steps.
void CountPicture() {
  iPreLoaded++;
  if (iNrToPreLoad == 0) return;  // the loading screen itself
  int height = static_cast<int>(static_cast<float>(iPreLoaded) /
                                static_cast<float>(iNrToPreLoad) * kBarFullHeight);
  if (height > iCurrentBarHeight + kBarStep) LoadingBar(height);
}

// Makes the next decoded picture into its texture once it has arrived.
// Returns the error text when it failed, or null.
const char* CreateNextTexture(DecodeQueue& queue) {
  PictureJob& job = queue.jobs[queue.created];
  {
    std::unique_lock<std::mutex> hold(queue.lock);
    queue.arrived.wait(hold, [&job] { return job.decoded; });
  }
  if (job.surface == nullptr) return job.error;
  *job.slot = SDL_CreateTextureFromSurface(ascreen, job.surface);
  if (*job.slot == nullptr) {
    snprintf(job.error, sizeof(job.error), "%s", SDL_GetError());
    return job.error;
  }
  {
    std::lock_guard<std::mutex> hold(queue.lock);
    queue.created++;
  }
  queue.room.notify_one();  // one more picture may be decoded
  CountPicture();
  return nullptr;
}

// The loading screen, then every counted picture in its order. Returns the
// error text of the first picture that failed, or null.
const char* CreateTextures(DecodeQueue& queue) {
  if (const char* error = CreateNextTexture(queue)) return error;
  ShowImage(imgloading, 0, 0, "imgloading", ascreen, static_cast<float>(iScale), 1);
  FillLayoutRect(10, 10, 20, 662, kTroughColour);
  SDL_RenderPresent(ascreen);

  iPreLoaded = 0;
  iCurrentBarHeight = 0;
  iNrToPreLoad = kPicturesToPreLoad;
  SDL_SetCursor(curWait);
  while (queue.created < queue.jobs.size()) {
    if (const char* error = CreateNextTexture(queue)) return error;
  }
  return nullptr;
}

void StopDecoders(DecodeQueue& queue) {
  {
    std::lock_guard<std::mutex> hold(queue.lock);
    queue.stop = true;
  }
  queue.room.notify_all();
  for (std::thread& thread : queue.threads) thread.join();
  for (PictureJob& job : queue.jobs) SDL_FreeSurface(job.surface);
}

}  // namespace

void StartPictureDecoding() {
  if (sDecoding != nullptr) return;
  sDecoding = new DecodeQueue;
  AddEveryPicture(*sDecoding);
  // The image library sets itself up on first use, which is not safe on
  // several threads at once: it is set up here first.
  IMG_Init(IMG_INIT_PNG);
#ifdef __GLIBC__
  // Every decoder allocates from a memory arena of its own. Once a freed
  // full-screen picture has raised the C library's threshold for mapping
  // large blocks, each arena would keep such a picture after it is freed
  // (about 10 MB with 8 decoders); with the threshold fixed, large pictures
  // are mapped and given back when freed.
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
#endif
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned decoders = std::min(cores, static_cast<unsigned>(kMaxDecoders));
  for (unsigned n = 0; n < decoders; n++) sDecoding->threads.emplace_back(DecodeJobs, sDecoding);
}

void LoadingBar(int height) {
  FillLayoutRect(12, 670 - height, 16, height, kBarColour);
  iCurrentBarHeight = height;
  SDL_RenderPresent(ascreen);
}

void LoadPictures() {
  StartPictureDecoding();
  DecodeQueue& queue = *sDecoding;
  {
    std::lock_guard<std::mutex> hold(queue.lock);
    queue.buttons = (iController == 1) ? "gamepad" : "buttons";
  }
  queue.room.notify_all();
  // The error text lives in the queue, which goes before the end.
  const char* error = CreateTextures(queue);
  const bool failed = error != nullptr;
  if (failed) snprintf(sError, sizeof sError, "IMG_LoadTexture: %s!", error);
  StopDecoders(queue);
  delete sDecoding;
  sDecoding = nullptr;
  if (failed) FailedAndExit();
}
