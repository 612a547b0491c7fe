#include "platform/SceneReadAhead.h"

#include <algorithm>
#include <filesystem>

#include "platform/JsonCheck.h"
#include "platform/SceneCache.h"
#include "platform/SceneLoader.h"

namespace nr {

SceneReadAhead::SceneReadAhead(std::string assetDir, std::string cacheDir)
    : assetDir_(std::move(assetDir)), cacheDir_(std::move(cacheDir)) {}

SceneReadAhead::~SceneReadAhead() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::vector<std::string> SceneReadAhead::SceneNames(const std::string& assetDir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(std::filesystem::path(assetDir) / "scenes", ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path& p = it->path();
    if (p.extension() == ".json" && it->is_regular_file(ec) && IsValidSceneName(p.stem().string()))
      names.push_back(p.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void SceneReadAhead::Want(const std::vector<std::string>& names) {
  if (!kReadsAhead) return;
  {
    std::lock_guard lock(mutex_);
    if (stop_) return;
    for (const std::string& name : names)
      if (!held_.contains(name) && reading_ != name && std::find(queue_.begin(), queue_.end(), name) == queue_.end())
        queue_.push_back(name);
    if (queue_.empty()) return;
  }
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  changed_.notify_all();
}

std::optional<SceneReadAhead::Read> SceneReadAhead::Take(std::string_view name, const std::string& stamp) {
  std::unique_lock lock(mutex_);
  // Still only queued: reading it here is sooner than waiting for the rest.
  if (auto q = std::find(queue_.begin(), queue_.end(), name); q != queue_.end()) {
    queue_.erase(q);
    return std::nullopt;
  }
  changed_.wait(lock, [&] { return reading_ != name; });
  auto it = held_.find(name);
  if (it == held_.end()) return std::nullopt;
  std::optional<Read> read;
  if (it->second.stamp == stamp) read = std::move(it->second.read);
  held_.erase(it);
  return read;
}

void SceneReadAhead::WaitIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stop_ || (queue_.empty() && reading_.empty()); });
}

// One scene at a time, as a load reads it: the cache while it matches the
// files, else the files (then cached for the next run). The stamp is taken
// once for the scenes queued together and before any of them is read: a
// file edited meanwhile makes the stamp older than what was read, so the
// load refuses the copy and reads again, never the other way round.
void SceneReadAhead::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    lock.unlock();
    const std::string stamp = SceneFilesStamp(assetDir_);
    lock.lock();
    while (!stop_ && !queue_.empty()) {
      reading_ = std::move(queue_.front());
      queue_.pop_front();
      const std::string name = reading_;
      lock.unlock();
      Held held;
      held.stamp = stamp;
      bool ok = ReadCachedScene(cacheDir_, name, stamp, held.read.data);
      held.read.fromCache = ok;
      if (!ok) {
        Problems problems;
        ok = ReadScene(assetDir_, name, held.read.data, problems);
        if (ok) WriteCachedScene(cacheDir_, name, stamp, held.read.data);
      }
      lock.lock();
      if (ok) held_.insert_or_assign(name, std::move(held));
      reading_.clear();
      changed_.notify_all();
    }
  }
}

}  // namespace nr
