#pragma once
// Parses the command line of `ninerooms` into AppOptions.

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace nr {

struct CommandLine {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Run;
  AppOptions options;
  std::string error;  // for Outcome::Error: what was wrong, in one line
};

// args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace nr
