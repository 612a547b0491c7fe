#pragma once
// Scenes read on a worker thread before they are asked for, so that a scene
// switch (the title's START, an ending, a restart) costs the main thread no
// parsing. The worker reads a scene as a load would (its binary cache, else
// its files, writing the cache afresh) into plain data and holds it; a load
// takes it if it was read under the same stamp of the scene files (a
// designer may edit them while the game runs). A scene that fails to read is
// dropped here: the load reads it again itself and reports what is wrong.
// Where there are no threads (the browser) it holds nothing and every load
// reads as before.

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/SceneData.h"

namespace nr {

class SceneReadAhead {
 public:
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  static constexpr bool kReadsAhead = false;  // no threads: Want does nothing
#else
  static constexpr bool kReadsAhead = true;
#endif

  SceneReadAhead(std::string assetDir, std::string cacheDir);
  ~SceneReadAhead();  // waits for a scene being read, not for those queued
  SceneReadAhead(const SceneReadAhead&) = delete;
  SceneReadAhead& operator=(const SceneReadAhead&) = delete;

  // Every scene file under <assetDir>/scenes, by name.
  static std::vector<std::string> SceneNames(const std::string& assetDir);

  // Queues the scenes not held, queued or being read already.
  void Want(const std::vector<std::string>& names);

  struct Read {
    SceneData data;
    bool fromCache = false;  // read from the binary cache (a refusal discards the cache)
  };
  // The scene read ahead under `stamp`: waits while the worker is reading
  // it; nothing when it was not read (or only queued: the caller reads it
  // sooner itself), failed, or was read under another stamp.
  std::optional<Read> Take(std::string_view name, const std::string& stamp);

  // Waits until the worker has nothing left to read (a bench's pause
  // between frames, standing for the time a player spends on a view).
  void WaitIdle();

 private:
  void Work();

  const std::string assetDir_, cacheDir_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::string reading_;  // the scene the worker reads now (empty: none)
  struct Held {
    std::string stamp;
    Read read;
  };
  std::map<std::string, Held, std::less<>> held_;
  bool stop_ = false;
  std::thread worker_;  // started on the first Want
};

}  // namespace nr
