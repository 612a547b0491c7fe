#pragma once
// A piece of music as written in a score file (assets/sound/SCORE_FORMAT.md):
// tempo, instruments, the notes of each part in beats, and where it loops.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Room.h"
#include "platform/audio/Voice.h"

namespace nr::audio {

struct ScoreNote {
  double beat = 0, beats = 1;  // start and length
  float midi = 60, velocity = 1;
  int instrument = 0;
};

struct Score {
  float tempo = 100;  // beats a minute
  int beatsPerBar = 4;
  float volume = 1;
  RoomSettings room;
  std::vector<std::string> instrumentNames;
  std::vector<Patch> instruments;
  std::vector<ScoreNote> notes;  // by start
  double lengthBeats = 0;
  double loopBeat = 0;  // where a pass after the first begins
  bool loops = true;    // false: plays once and ends (the endings)

  double SecondsPerBeat() const { return 60.0 / tempo; }
};

// The score, or nothing with *error naming the line and what is wrong.
std::optional<Score> ParseScore(std::string_view text, std::string* error);

}  // namespace nr::audio
