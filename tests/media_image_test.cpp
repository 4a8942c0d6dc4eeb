// ShowImage: scaling with and without the position, the torch strip and its
// timing (fixed with --static), the status-bar strip, and a failed copy.
#include <gtest/gtest.h>

#include "app/app.h"
#include "media/media.h"
#include "support/events.h"
#include "support/screenenv.h"

namespace {

// A strip of `frames` frames, each `step` pixels wide and of its own colour.
SDL_Texture* Strip(int frames, int step, int h, uint32_t (*colour)(int)) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, frames * step, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int f = 0; f < frames; f++) {
    SDL_Rect frame = {f * step, 0, step, h};
    // The alpha byte is set here, so colour functions return RGB only.
    SDL_FillRect(surface, &frame, 0xFF000000u | colour(f));
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(ascreen, surface);
  // The texture holds its own copy of the pixels, so the surface can go. The caller destroys the
  // texture.
  SDL_FreeSurface(surface);
  return texture;
}
// No frame below 15 is black or exceeds 24 bits: frame 0 gives 0x102030 and frame 6 gives
// 0x70E150. From f = 15 the product spills into the alpha byte.
uint32_t FrameColour(int f) { return 0x102030u * static_cast<uint32_t>(f + 1); }

void Clear() {
  SDL_SetRenderDrawColor(ascreen, 0, 0, 0, 255);
  SDL_RenderClear(ascreen);
}

// Each test starts from an opaque black screen at scale 1, so a pixel that reads 0 was not drawn
// on.
class ShowImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    iScale = 1;
    OpenTestScreen(false);
    Clear();
  }
};

TEST_F(ShowImageTest, ScaleWithAndWithoutPosition) {
  SDL_Texture* one = Strip(1, 10, 10, FrameColour);
  // The 10 by 10 picture covers x 50 to 69 and y 60 to 79.
  ShowImage(one, 50, 60, "one", ascreen, 2.0f, 0);  // position kept, size doubled
  EXPECT_EQ(PixelAt(50, 60), FrameColour(0));
  EXPECT_EQ(PixelAt(69, 79), FrameColour(0));
  EXPECT_EQ(PixelAt(70, 60), 0u);
  EXPECT_EQ(PixelAt(49, 60), 0u);
  Clear();
  ShowImage(one, 50, 60, "one", ascreen, 2.0f, 1);  // position doubled too
  EXPECT_EQ(PixelAt(100, 120), FrameColour(0));
  EXPECT_EQ(PixelAt(119, 139), FrameColour(0));
  EXPECT_EQ(PixelAt(99, 120), 0u);
  SDL_DestroyTexture(one);
}

TEST_F(ShowImageTest, TorchStripStepsAtMostOncePer34Ms) {
  SDL_Texture* torch = Strip(5, 34, 20, FrameColour);
  iNoAnim = 0;
  iFlameFrame = 5;
  TestClock clock;
  // The last step lies 100 ms back, so the first call is due to step.
  oldticksf = clock.now - 100;
  ShowImage(torch, 0, 0, "imgtorchsprite", ascreen, 1.0f, 1);
  EXPECT_EQ(iFlameFrame, 1) << "after 5 comes 1";
  EXPECT_EQ(PixelAt(0, 0), FrameColour(0));
  EXPECT_EQ(PixelAt(33, 19), FrameColour(0));
  EXPECT_EQ(PixelAt(34, 0), 0u) << "one frame wide";
  clock.now += 33;
  ShowImage(torch, 0, 0, "imgtorchsprite", ascreen, 1.0f, 1);
  EXPECT_EQ(iFlameFrame, 1) << "no second step within 34 ms";
  // Now 34 ms have passed since the last step. The call at 33 ms must not have restarted the
  // count, or this one would not step.
  clock.now += 1;
  ShowImage(torch, 0, 0, "imgtorchsprite", ascreen, 3.0f, 1);
  EXPECT_EQ(iFlameFrame, 2);
  EXPECT_EQ(PixelAt(101, 59), FrameColour(1));
  EXPECT_EQ(PixelAt(102, 0), 0u) << "one frame, 3 * 34 wide";

  // With --static the torch keeps its first frame.
  iNoAnim = 1;
  iFlameFrame = 1;
  oldticksf = 0;
  Clear();
  ShowImage(torch, 0, 0, "imgtorchsprite", ascreen, 1.0f, 1);
  EXPECT_EQ(iFlameFrame, 1);
  EXPECT_EQ(PixelAt(10, 10), FrameColour(0));
  SDL_DestroyTexture(torch);
}

TEST_F(ShowImageTest, StatusBarStripShowsItsFrame) {
  SDL_Texture* bar = Strip(18, 20, 10, FrameColour);
  // Frames count from 1, so frame 7 has the colour of index 6. At x 5 its 20 pixels end at x 24.
  iStatusBarFrame = 7;
  ShowImage(bar, 5, 5, "imgstatusbarsprite", ascreen, 1.0f, 1);
  EXPECT_EQ(PixelAt(5, 5), FrameColour(6));
  EXPECT_EQ(PixelAt(24, 14), FrameColour(6));
  EXPECT_EQ(PixelAt(25, 5), 0u);
  SDL_DestroyTexture(bar);
}

TEST_F(ShowImageTest, FailedCopyWarnsAndGoesOn) {
  testing::internal::CaptureStdout();
  // SDL_RenderCopy fails on a null texture, and the call must still return.
  ShowImage(nullptr, 0, 0, "imgmissing", ascreen, 1.0f, 1);
  const std::string out = testing::internal::GetCapturedStdout();
  // Searching back from position 0 can match only at the start, which leaves SDL's own reason
  // unchecked.
  EXPECT_EQ(out.rfind("[ WARN ] SDL_RenderCopy (imgmissing): ", 0), 0u) << out;
}

}  // namespace
