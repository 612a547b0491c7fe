// The picture cache: loaded on first need, the least recently drawn dropped
// past the memory bound, a failed file remembered (loaded once, drawn as
// its greybox), everything freed at the end.
#include "platform/PictureCache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace nr {
namespace {

struct Files {
  std::map<std::string, size_t> sizes;  // a file missing here fails to load
  std::vector<std::string> loads, frees;
  int next = 1;
  std::map<int, std::string> names;
  PictureCache<int> Cache(size_t bound) {
    return PictureCache<int>(
        bound,
        [this](const std::string& f) {
          loads.push_back(f);
          auto it = sizes.find(f);
          if (it == sizes.end()) return PictureCache<int>::Loaded{0, 0};
          names[next] = f;
          return PictureCache<int>::Loaded{next++, it->second};
        },
        [this](int t) { frees.push_back(names[t]); });
  }
};

TEST(PictureCache, LoadsOnFirstNeedAndDropsTheLeastRecentlyDrawnPastItsBound) {
  Files f;
  f.sizes = {{"room", 40}, {"sofa", 10}, {"tank", 30}, {"close", 50}};
  {
    auto cache = f.Cache(100);
    EXPECT_EQ(cache.count(), 0u);  // nothing before a view draws
    const int room = cache.Get("room");
    EXPECT_NE(room, 0);
    cache.Get("sofa");
    cache.Get("tank");
    EXPECT_EQ(cache.Get("room"), room);  // drawn again: not loaded again
    EXPECT_EQ(f.loads, (std::vector<std::string>{"room", "sofa", "tank"}));
    EXPECT_EQ(cache.bytes(), 80u);
    // 130 > 100: sofa is the least recently drawn, then tank
    cache.Get("close");
    EXPECT_EQ(f.frees, (std::vector<std::string>{"sofa", "tank"}));
    EXPECT_EQ(cache.bytes(), 90u);
    cache.Get("sofa");  // needed again: loaded again
    EXPECT_EQ(f.loads.back(), "sofa");
    EXPECT_EQ(f.frees.size(), 2u);
  }
  // the cache's end frees what it still holds
  EXPECT_EQ(f.frees.size(), 5u);
}

TEST(PictureCache, AFailedFileIsTriedOnceAndAPictureLargerThanTheBoundStaysAlone) {
  Files f;
  f.sizes = {{"huge", 500}, {"small", 10}};
  auto cache = f.Cache(100);
  EXPECT_EQ(cache.Get("missing"), 0);
  EXPECT_EQ(cache.Get("missing"), 0);
  EXPECT_EQ(f.loads, (std::vector<std::string>{"missing"}));
  cache.Get("small");
  EXPECT_NE(cache.Get("huge"), 0);  // kept while drawn, the rest dropped
  EXPECT_EQ(f.frees, (std::vector<std::string>{"small"}));
  EXPECT_EQ(cache.bytes(), 500u);
  EXPECT_EQ(cache.Get("missing"), 0);  // still remembered as failed
  EXPECT_EQ(f.loads.size(), 3u);
  cache.Clear();
  EXPECT_EQ(cache.bytes(), 0u);
  EXPECT_EQ(f.frees.back(), "huge");
}

// A picture decoded ahead comes in as the least recently drawn and only ever
// makes room by dropping pictures the view no longer names.
TEST(PictureCache, APictureDecodedAheadNeverPushesOutOneTheViewNames) {
  Files f;
  f.sizes = {{"old", 30}, {"room", 40}};
  auto cache = f.Cache(100);
  cache.Get("old");
  cache.Get("room");
  auto offer = [&](const std::string& file, int texture, size_t bytes) {
    f.names[texture] = file;
    return cache.Offer(file, PictureCache<int>::Loaded{texture, bytes},
                       [](const std::string& k) { return k == "old"; });
  };
  EXPECT_TRUE(offer("sofa", 101, 30));  // fits: nothing dropped
  EXPECT_TRUE(f.frees.empty());
  EXPECT_TRUE(offer("tank", 102, 20));  // makes room by dropping "old" alone
  EXPECT_EQ(f.frees, (std::vector<std::string>{"old"}));
  EXPECT_EQ(cache.bytes(), 90u);
  EXPECT_FALSE(offer("close", 103, 20));  // only named pictures left: refused, freed
  EXPECT_FALSE(offer("room", 104, 1));    // kept already
  EXPECT_EQ(f.frees, (std::vector<std::string>{"old", "close", "room"}));
  EXPECT_EQ(cache.Get("tank"), 102);  // drawn from the offer, not loaded
  EXPECT_EQ(f.loads, (std::vector<std::string>{"old", "room"}));
  // offered ones are the least recently drawn: the first to go for a load
  f.sizes["view"] = 30;
  cache.Get("view");
  EXPECT_EQ(f.frees.back(), "sofa");
  EXPECT_TRUE(cache.Has("tank") && !cache.Has("sofa"));
}

}  // namespace
}  // namespace nr
