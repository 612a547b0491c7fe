#pragma once
// The decoded picture files a front-end keeps for drawing, within a memory
// bound. A file is loaded the first time a view draws it; when the decoded
// pictures together pass the bound, the ones drawn longest ago are dropped
// (and loaded again if a view needs them later). A picture decoded ahead
// of its first draw is offered to the cache and kept only if it fits
// without pushing out one the view may draw. A file that fails to load
// is remembered as failed, so it is reported once and its greybox drawn,
// not retried every frame. The bound must hold the pictures of one view and
// its close-ups (docs/ART.md budgets 24 MiB a view); a single picture larger
// than the bound is kept alone.
//
// Texture is the front-end's handle (an SDL_Texture*, an image id); Texture{}
// means "none". Free the texture through the cache only.

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace nr {

template <typename Texture>
class PictureCache {
 public:
  struct Loaded {
    Texture texture{};  // Texture{}: the file could not be loaded
    size_t bytes = 0;   // decoded size (width * height * 4)
  };
  using LoadFn = std::function<Loaded(const std::string& file)>;
  using FreeFn = std::function<void(Texture)>;

  PictureCache(size_t boundBytes, LoadFn load, FreeFn free)
      : bound_(boundBytes), load_(std::move(load)), free_(std::move(free)) {}
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  ~PictureCache() { Clear(); }

  // The picture of file, loading it on first need; Texture{} when it failed.
  Texture Get(const std::string& file) {
    if (auto it = index_.find(file); it != index_.end()) {
      used_.splice(used_.begin(), used_, it->second);  // drawn now: the most recent
      return it->second->loaded.texture;
    }
    Loaded loaded = load_(file);
    if (loaded.texture == Texture{}) loaded.bytes = 0;
    used_.push_front(Entry{file, loaded});
    index_[file] = used_.begin();
    bytes_ += loaded.bytes;
    DropOldest();
    return loaded.texture;
  }

  // Whether file is kept (loaded, or remembered as failed); not a use.
  bool Has(const std::string& file) const { return index_.count(file) != 0; }

  // A picture decoded ahead of its first draw, kept as the least recently
  // drawn. It never pushes out a picture the view may draw: only those
  // `stale` says the view no longer names go to make room. False (and the
  // texture freed) when it does not fit, or file is kept already.
  template <typename Stale>
  bool Offer(const std::string& file, Loaded loaded, Stale stale) {
    if (index_.count(file) != 0 || loaded.texture == Texture{} || loaded.bytes > bound_) {
      if (loaded.texture != Texture{}) free_(loaded.texture);
      return false;
    }
    for (auto it = used_.end(); bytes_ + loaded.bytes > bound_ && it != used_.begin();) {
      --it;
      if (it->loaded.texture == Texture{} || !stale(it->file)) continue;
      free_(it->loaded.texture);
      bytes_ -= it->loaded.bytes;
      index_.erase(it->file);
      it = used_.erase(it);
    }
    if (bytes_ + loaded.bytes > bound_) {
      free_(loaded.texture);
      return false;
    }
    used_.push_back(Entry{file, loaded});
    index_[file] = std::prev(used_.end());
    bytes_ += loaded.bytes;
    return true;
  }

  // Drops every picture (a renderer going away, a lost device).
  void Clear() {
    for (Entry& e : used_)
      if (e.loaded.texture != Texture{}) free_(e.loaded.texture);
    used_.clear();
    index_.clear();
    bytes_ = 0;
  }

  size_t bytes() const { return bytes_; }
  size_t count() const { return used_.size(); }

 private:
  struct Entry {
    std::string file;
    Loaded loaded;
  };

  // The least recently drawn go first; the one just drawn always stays, and
  // a failed file (it costs nothing) stays remembered.
  void DropOldest() {
    auto it = used_.end();
    while (bytes_ > bound_) {
      if (it == used_.begin()) return;
      --it;
      if (it == used_.begin()) return;
      if (it->loaded.texture == Texture{}) continue;
      free_(it->loaded.texture);
      bytes_ -= it->loaded.bytes;
      index_.erase(it->file);
      it = used_.erase(it);
    }
  }

  size_t bound_;
  LoadFn load_;
  FreeFn free_;
  std::list<Entry> used_;  // most recently drawn first
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
  size_t bytes_ = 0;
};

}  // namespace nr
