// Pictures decoded ahead on the worker: the same pixels as a decode on the
// drawing thread, a failed file handed back as failed (for the greybox),
// and a picture needed at once taken over, whether it is finished, under
// way or still waiting its turn.
#include "platform/sdl/PictureDecoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace nr::sdl {
namespace {

const std::string kDir = NR_PICTURE_DIR;
const std::vector<std::string> kFiles = {"art/cafe/counter.webp", "art/cafe/dish_curry.webp",
                                         "art/cafe/dish_full.webp"};

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

TEST(PictureDecoder, DecodesAheadWhatADrawWouldAndHandsBackFailures) {
  PictureDecoder decoder(kDir);
  decoder.Want({kFiles[0], "art/none_such.webp"});
  decoder.WaitIdle();
  std::vector<DecodedPicture> got;
  while (auto d = decoder.Take()) got.push_back(std::move(*d));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].file, kFiles[0]);  // in the order wanted
  DecodedPicture here = DecodePicture(kDir, kFiles[0]);
  EXPECT_TRUE(SamePixels(got[0].surface, here.surface));
  EXPECT_EQ(got[0].opaque, here.opaque);
  EXPECT_EQ(got[1].surface, nullptr);
  EXPECT_FALSE(got[1].why.empty());
  EXPECT_FALSE(decoder.Take());
  for (DecodedPicture* d : {&got[0], &got[1], &here}) SDL_FreeSurface(d->surface);
}

TEST(PictureDecoder, APictureNeededNowIsTakenOverAndNotDecodedTwice) {
  PictureDecoder decoder(kDir);
  decoder.Want(kFiles);
  // whichever state the last one is in (waiting, under way, finished), the
  // claim returns it or leaves it to the caller, never both
  std::optional<DecodedPicture> claimed = decoder.Claim(kFiles[2]);
  decoder.WaitIdle();
  int taken = 0;
  while (auto d = decoder.Take()) {
    EXPECT_NE(d->file, kFiles[2]);
    ++taken;
    SDL_FreeSurface(d->surface);
  }
  EXPECT_EQ(taken, 2);
  if (claimed) {
    EXPECT_NE(claimed->surface, nullptr);
    SDL_FreeSurface(claimed->surface);
  }
  EXPECT_FALSE(decoder.Claim(kFiles[0]));  // taken already: the caller decodes
  // past its bound the worker pauses: one finished, the rest waiting
  PictureDecoder small(kDir, 1);
  small.Want(kFiles);
  small.WaitIdle();
  EXPECT_FALSE(small.Claim(kFiles[1]));  // still waiting: off the list, the caller's
  std::vector<std::string> order;
  for (int i = 0; i < 2; ++i) {
    small.WaitIdle();
    auto d = small.Take();
    ASSERT_TRUE(d);
    order.push_back(d->file);
    SDL_FreeSurface(d->surface);
  }
  EXPECT_EQ(order, (std::vector<std::string>{kFiles[0], kFiles[2]}));
  small.WaitIdle();
  EXPECT_FALSE(small.Take());
}

}  // namespace
}  // namespace nr::sdl
