#pragma once
// The words the score and effect files share: `key=value` settings of a
// patch (see assets/sound/SCORE_FORMAT.md), pitch names (c4, f#3, bb2;
// c4 is middle C, MIDI 60) and numbers written as fractions (3/4).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Room.h"
#include "platform/audio/Voice.h"

namespace nr::audio {

// The words of a line, without its comment (a # starting a word).
std::vector<std::string_view> Words(std::string_view line);
std::optional<float> Number(std::string_view text);  // 0.5, 3/4, -2
std::optional<float> Pitch(std::string_view text);   // a MIDI note number
float MidiToHz(float note);
// "kind" words of an instrument or a layer: tone, noise, pluck, bell.
bool StartPatch(std::string_view kind, Patch& p);
// One key=value setting of a patch; false with *why when it is none.
bool ApplyPatchKey(Patch& p, std::string_view key, std::string_view value, std::string* why);
// One key=value setting of a room: mix, size, damping, echo, echofb, echomix.
bool ApplyRoomKey(RoomSettings& r, std::string_view key, std::string_view value, std::string* why);
// Splits key=value; false when the word has no '='.
bool SplitKey(std::string_view word, std::string_view* key, std::string_view* value);

}  // namespace nr::audio
