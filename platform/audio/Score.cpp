/*
 * Reads a score's text into a Score, line by line, stopping at the first error with its line
 * number. Parser::Line handles settings and instruments itself and passes part lines to Words,
 * which unrolls repeats and gives each remaining word to Event, where notes are made. Each part
 * has its own time cursor that carries over from line to line. Once all lines are read, ParseScore
 * checks that the parts agree in length, fills in the instruments' own pitches and sorts the notes
 * by time.
 */
#include "platform/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/PatchText.h"

namespace nr::audio {
namespace {

// Scores are outside input: keep them to a sane size.
constexpr size_t kMaxNotes = 20000, kMaxInstruments = 32;
constexpr double kMaxBeats = 2000;

// Lives in Parser::parts for the whole parse, so a second line of the same part goes on at the
// beat and with the length where the first one stopped.
struct Part {
  double beat = 0;                // where the next note goes
  float length = 1;               // the length in force
  std::vector<size_t> lastNotes;  // what `_` extends
};

struct Parser {
  Score score;
  std::map<std::string, Part, std::less<>> parts;
  std::string error;
  int line = 0;

  // Returns false so that a caller can report and give up in one statement.
  bool Fail(const std::string& what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
  }

  // One note, chord, rest or hold word of part `name`.
  bool Event(std::string_view word, int instrument, Part& part) {
    std::string_view body = word;
    float velocity = 1;
    if (size_t at = body.find('@'); at != std::string_view::npos) {
      auto v = Number(body.substr(at + 1));
      if (!v || *v < 0 || *v > 2) return Fail("velocity in " + std::string(word) + " is not a number from 0 to 2");
      velocity = *v;
      body = body.substr(0, at);
    }
    if (size_t colon = body.find(':'); colon != std::string_view::npos) {
      auto len = Number(body.substr(colon + 1));
      if (!len || *len <= 0 || *len > 64)
        return Fail("length in " + std::string(word) + " is not a number of beats above 0");
      // Stays in force for the words that follow: in "c4:1/2 d4" both notes last half a beat.
      part.length = *len;
      body = body.substr(0, colon);
    }
    if (body == "r") {
      // A hold straight after a rest has nothing to extend and is an error.
      part.lastNotes.clear();
    } else if (body == "_") {
      if (part.lastNotes.empty()) return Fail("_ holds nothing (no note before it)");
      // Lengthens every note of the chord. The list is kept, so holds add up: "c4:2 _:1 _" makes
      // one note of 4 beats.
      for (size_t i : part.lastNotes) score.notes[i].beats += part.length;
    } else {
      part.lastNotes.clear();
      size_t start = 0;
      // The <= lets an empty name after a trailing + be looked at and refused, as is a word with
      // no note at all.
      while (start <= body.size()) {
        const size_t plus = std::min(body.find('+', start), body.size());
        const std::string_view name = body.substr(start, plus - start);
        std::optional<float> midi;
        if (name == "x")
          midi = -1;  // the instrument's own pitch
        else
          midi = Pitch(name);
        if (!midi) return Fail(std::string(name) + " is not a note (c4, f#3, bb2), r, _ or x");
        if (score.notes.size() >= kMaxNotes) return Fail("too many notes");
        part.lastNotes.push_back(score.notes.size());
        score.notes.push_back({part.beat, part.length, *midi, velocity, instrument});
        start = plus + 1;
      }
    }
    // Moves on only after the whole word, so the notes of a chord share one start.
    part.beat += part.length;
    if (part.beat > kMaxBeats) return Fail("the part is longer than " + std::to_string(int(kMaxBeats)) + " beats");
    return true;
  }

  // The words of a part line, with [ ... ]*N repeats (nested too).
  bool Words(const std::vector<std::string_view>& w, size_t& i, int instrument, Part& part, int depth) {
    while (i < w.size()) {
      const std::string_view word = w[i++];
      if (word == "|") {
        const double bar = score.beatsPerBar;
        // With 4 beats to the bar, beat 8 is 2 bars and passes, beat 6 is 1.5 and fails.
        if (std::abs(part.beat / bar - std::round(part.beat / bar)) > 1e-4)  // thirds add up inexactly
          return Fail("bar line at beat " + std::to_string(part.beat) + ", not at the end of a bar");
        continue;
      }
      if (word == "[") {
        if (depth > 4) return Fail("repeats nested too deep");
        const size_t first = i;
        int times = 1;
        // Find the matching ]*N, then play the inside that many times.
        size_t end = first;
        // Counts inner brackets so that the outer [ finds its own end. Brackets must stand as
        // separate words, as only whole words are compared.
        for (int level = 1; end < w.size(); ++end) {
          if (w[end] == "[") ++level;
          if (w[end].starts_with("]") && --level == 0) break;
        }
        if (end >= w.size()) return Fail("[ without its ]");
        if (w[end] != "]") {
          if (!w[end].starts_with("]*")) return Fail(std::string(w[end]) + ": a repeat ends ] or ]*N");
          auto n = Number(w[end].substr(2));
          if (!n || *n < 1 || *n > 64 || *n != std::floor(*n))
            return Fail(std::string(w[end]) + ": N is a whole number from 1 to 64");
          times = static_cast<int>(*n);
        }
        // Every pass shares the part, so the length in force carries over as well. Starting at
        // length 1, "[ c4 d4:2 ]*2" lasts 1 + 2 + 2 + 2 = 7 beats, because the second c4 takes the
        // 2 from d4.
        const std::vector<std::string_view> inside(w.begin() + first, w.begin() + end);
        for (int k = 0; k < times; ++k) {
          size_t j = 0;
          if (!Words(inside, j, instrument, part, depth + 1)) return false;
        }
        i = end + 1;
        continue;
      }
      // Matched closing words are skipped above, so one met here was never opened.
      if (word.starts_with("]")) return Fail("] without its [");
      if (!Event(word, instrument, part)) return false;
    }
    return true;
  }

  int Instrument(std::string_view name) const {
    for (size_t i = 0; i < score.instrumentNames.size(); ++i)
      if (score.instrumentNames[i] == name) return static_cast<int>(i);
    return -1;
  }

  bool Line(std::string_view text) {
    const std::vector<std::string_view> w = nr::audio::Words(text);
    if (w.empty()) return true;
    const std::string_view head = w[0];
    if (head.ends_with(":")) {
      // A part is named after its instrument, which must be defined on an earlier line.
      const int instrument = Instrument(head.substr(0, head.size() - 1));
      if (instrument < 0)
        return Fail(std::string(head.substr(0, head.size() - 1)) + " is not an instrument of this score");
      // The key keeps its colon; the error message in ParseScore strips it.
      Part& part = parts[std::string(head)];
      size_t i = 1;
      return Words(w, i, instrument, part, 0);
    }
    auto value = [&](float lo, float hi, float* out) {
      auto n = w.size() == 2 ? Number(w[1]) : std::nullopt;
      if (!n || *n < lo || *n > hi)
        return Fail(std::string(head) + " takes one number from " + std::to_string(lo) + " to " + std::to_string(hi));
      *out = *n;
      return true;
    };
    if (head == "tempo") return value(20, 300, &score.tempo);
    if (head == "volume") return value(0, 2, &score.volume);
    if (head == "bar") {
      float b = 4;
      if (!value(1, 16, &b)) return false;
      score.beatsPerBar = static_cast<int>(b);
      return true;
    }
    if (head == "loop") {
      float bar = 1;
      if (!value(1, 500, &bar)) return false;
      // Bars count from 1: with 4 beats to the bar, loop 5 starts at beat 16. It uses the bar
      // length known at this point, so a bar line has to come before it.
      score.loopBeat = (std::floor(bar) - 1) * score.beatsPerBar;
      return true;
    }
    if (head == "end" && w.size() == 1) {
      score.loops = false;
      return true;
    }
    if (head == "room") {
      for (size_t i = 1; i < w.size(); ++i) {
        std::string_view k, v;
        std::string why;
        if (!SplitKey(w[i], &k, &v)) return Fail(std::string(w[i]) + " is not key=value");
        if (!ApplyRoomKey(score.room, k, v, &why)) return Fail(why);
      }
      return true;
    }
    if (head == "instrument") {
      if (w.size() < 3) return Fail("instrument NAME KIND key=value ...");
      if (Instrument(w[1]) >= 0) return Fail("instrument " + std::string(w[1]) + " is defined twice");
      if (score.instruments.size() >= kMaxInstruments) return Fail("too many instruments");
      Patch p;
      if (!StartPatch(w[2], p)) return Fail(std::string(w[2]) + " is not tone, noise, pluck or bell");
      float pitch = 60;
      for (size_t i = 3; i < w.size(); ++i) {
        std::string_view k, v;
        std::string why;
        if (!SplitKey(w[i], &k, &v)) return Fail(std::string(w[i]) + " is not key=value");
        // The pitch is kept beside the patch, not in it, so it is handled before the patch
        // settings.
        if (k == "pitch") {
          auto m = Pitch(v);
          if (!m) return Fail("pitch " + std::string(v) + " is not a note");
          pitch = *m;
        } else if (!ApplyPatchKey(p, k, v, &why)) {
          return Fail(why);
        }
      }
      // These three lists share one index, which the notes store. They grow together, and only
      // once the whole line has been accepted.
      score.instrumentNames.emplace_back(w[1]);
      score.instruments.push_back(p);
      pitches.push_back(pitch);
      return true;
    }
    return Fail("unknown line " + std::string(head) + " (tempo, bar, volume, room, loop, end, instrument or PART:)");
  }
  std::vector<float> pitches;  // per instrument, for x
};

}  // namespace

std::optional<Score> ParseScore(std::string_view text, std::string* error) {
  Parser p;
  size_t pos = 0;
  // The <= also takes in a last line without a newline; after a final newline it reads one empty
  // line, which does nothing.
  while (pos <= text.size()) {
    const size_t nl = std::min(text.find('\n', pos), text.size());
    ++p.line;
    if (!p.Line(text.substr(pos, nl - pos))) {
      if (error) *error = p.error;
      return std::nullopt;
    }
    pos = nl + 1;
  }
  Score& s = p.score;
  for (const auto& [name, part] : p.parts) s.lengthBeats = std::max(s.lengthBeats, part.beat);
  // The tolerance absorbs the rounding of lengths such as 1/3 added up many times.
  for (const auto& [name, part] : p.parts)
    if (std::abs(part.beat - s.lengthBeats) > 1e-3) {
      if (error)
        *error = "part " + name.substr(0, name.size() - 1) + " lasts " + std::to_string(part.beat) +
                 " beats, the piece " + std::to_string(s.lengthBeats) + ": every part must end together";
      return std::nullopt;
    }
  // Only notes, rests and holds move a part's beat, so zero means that none was written.
  if (s.lengthBeats <= 0) {
    if (error) *error = "the score has no notes";
    return std::nullopt;
  }
  // Checked only now because the length is not known until every part is read. A loop point at the
  // end would leave nothing to repeat.
  if (s.loopBeat >= s.lengthBeats) {
    if (error) *error = "loop starts after the end of the piece";
    return std::nullopt;
  }
  // Only x leaves a negative pitch, since the lowest note Pitch returns is cb0, which is 11.
  for (ScoreNote& n : s.notes)
    if (n.midi < 0) n.midi = p.pitches[n.instrument];
  // Notes were added in the order of the text. Sorting has to wait until parsing is over, because
  // holds refer to notes by index. Notes on the same beat keep their written order.
  std::stable_sort(s.notes.begin(), s.notes.end(),
                   [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
  return s;
}

}  // namespace nr::audio
