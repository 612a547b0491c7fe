#pragma once
// Parses the command line of `ninerooms` into AppOptions.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace nr {

struct CommandLine {
  enum class Outcome { Run, Help, Version, Error };
  Outcome outcome = Outcome::Run;
  AppOptions options;
  std::string error;  // for Outcome::Error: what was wrong, in one line
};

// args excludes the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The command line of a program: the options to run with, or (after
// printing the help or the error as `program`) the exit code to end with.
CommandLine ReadCommandLine(int argc, char** argv, const char* program, int* exitCode);
std::string Usage();

}  // namespace nr
