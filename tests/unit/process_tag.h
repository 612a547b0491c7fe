// What a test's scratch folders are named after, so that no other test
// process running at the same time shares them.
#pragma once

#include <unistd.h>

#include <random>
#include <string>

namespace nr::test {

// The process id and a random number drawn once per process: under node
// (the browser build's tests) every process has the same id.
inline const std::string& ProcessTag() {
  static const std::string tag = std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}());
  return tag;
}

}  // namespace nr::test
